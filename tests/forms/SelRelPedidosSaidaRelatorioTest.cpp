// The sales order and pending deliveries report selections printed through
// the report generator to a text file, on layouts stored as a user makes
// them: the parameter lines reach the layout's select as bound values.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/vendas/SelRelPedidosSaida.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// A layout Pk of the report SQL Pk printing one line "Doc: <DOC>" per row.
std::vector<std::string> LayoutDeDocumentos(int Pk, const char* Grupo, const std::string& Sql) {
  const std::string P = std::to_string(Pk);
  return {"insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (" + P + ", " +
              Grupo + ", " + P + ", 'Documentos', '" + Sql + "')",
          "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,"
          " IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (" + P + ", " + P + ", " + P +
              ", 'Documentos', 'N', 'N', 'N', 6, 'N')",
          "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
          " values (" + P + ", " + P + ", 1, 'DOC', 'N', 'N')",
          "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,"
          " INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (" + P + ", " + P + ", 1, 4, 1, 'N', 'S')",
          "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)"
          " values (" + P + "1, " + P + ", 1, 1, 1, 'Doc:')",
          "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,"
          " POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)"
          " values (" + P + "2, " + P + ", 2, 1, 6, 'DOC', 0, 0, 0, 0, 'N', 'N', 'N')"};
}

// Orders of company 1: #1 open 10.03, #2 to ship 12.03, #3 open 20.02 (before
// the period); #4 open 11.03 of company 2. Purchase orders of company 1 with
// the supplier's numbers AB'1, AB and X. Layout 5001 of group 5 lists the
// company's orders from the issue date on, open ones only when "sEmAberto";
// layout 158 (report SQL 158) lists the purchase orders of one supplier's
// number, or every one for an empty number.
class SelRelPedidosSaidaImpressos : public ::testing::Test {
protected:
  void SetUp() override {
    std::vector<std::string> Comandos = {
        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, USACONFIRMACAOENTREGA) values (1, 1, 'N')",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, DATAEMISSAO, FK_SITUACAOPEDIDO)"
        " values (701, 1, 1, '2026-03-10', 1)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, DATAEMISSAO, FK_SITUACAOPEDIDO)"
        " values (702, 2, 1, '2026-03-12', 2)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, DATAEMISSAO, FK_SITUACAOPEDIDO)"
        " values (703, 3, 1, '2026-02-20', 1)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, DATAEMISSAO, FK_SITUACAOPEDIDO)"
        " values (704, 4, 2, '2026-03-11', 1)",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, DATAEMISSAO, PEDIDOFORNECEDOR)"
        " values (801, 1, 11, '2026-03-01', 'AB''1')",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, DATAEMISSAO, PEDIDOFORNECEDOR)"
        " values (802, 1, 12, '2026-03-01', 'AB')",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO, DATAEMISSAO, PEDIDOFORNECEDOR)"
        " values (803, 1, 13, '2026-03-01', 'X')",
    };
    for (const auto& L :
         {LayoutDeDocumentos(5001, "5",
                             "select cast(P.NUMEROPEDIDOVENDA as varchar(10)) as DOC from PEDIDOVENDA P"
                             " where P.FK_EMPRESAS = :iFK_Empresas and P.DATAEMISSAO >= :dEmissaoInicial"
                             " and (P.FK_SITUACAOPEDIDO <> 1 or :sEmAberto = ''S'')"),
          LayoutDeDocumentos(158, "null",
                             "select P.PEDIDOFORNECEDOR as DOC from PEDIDOCOMPRA P"
                             " where P.FK_EMPRESAS = :iFk_Empresas"
                             " and (cast(:sPedidoFornecedor as varchar(20)) = '''' or P.PEDIDOFORNECEDOR = :sPedidoFornecedor)")})
      Comandos.insert(Comandos.end(), L.begin(), L.end());
    Sessao.Executa(Comandos);
    RecarregaConfiguracaoLoja();
  }

  // The screen opened through its routine, the user's actions, the layout
  // typed and "&Imprime" to a text file: the documents printed, or "vazio"
  // for the generator's empty result stop.
  template <class Form>
  std::vector<std::string> Impressos(const std::function<void()>& Abre, const std::function<void(Form&)>& Acoes,
                                     const char* Layout) {
    const std::string Arquivo = Amb.Filas / "Pedidos.txt";
    std::filesystem::remove(Arquivo);
    std::string Falha = "não aberta";
    Amb.Driver.QuandoAbrir([&](TCustomForm& Aberta) {
      auto& F = dynamic_cast<Form&>(Aberta);
      Acoes(F);
      TDriverSemJanela::Clica(*F.DBLCConfiguracao);
      TDriverSemJanela::Digita(Layout);
      TDriverSemJanela::Pressiona(Teclas::VK_TAB);
      Amb.Configura([](TLibConfigImpressao& Config) { TDriverSemJanela::Clica(*Config.CKArquivo); });
      Amb.SalvaComo(Arquivo);
      Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Falha.clear();
      try {
        F.BtnImprime->Click();
      } catch (const std::exception& E) {
        Falha = E.what();
      }
      F.BtnCancela->Click();
    });
    Abre();
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    if (Falha == "Resultado de relatorio localizado está vazio.") return {"vazio"};
    EXPECT_EQ(Falha, "");
    const std::string Texto = LeArquivo(Arquivo);
    std::vector<std::string> Docs;
    static const std::regex Linha(R"(Doc: ([^ \r\n\f]+))");
    for (std::sregex_iterator I(Texto.begin(), Texto.end(), Linha), Fim; I != Fim; ++I) Docs.push_back((*I)[1]);
    return Docs;
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

void DigitaNo(TControl& Controle, const std::string& Texto) {
  TDriverSemJanela::Clica(Controle);
  TDriverSemJanela::Digita(Texto);
  TDriverSemJanela::Pressiona(Teclas::VK_TAB);
}

// The company's orders from the issue date typed, the open ones only while
// "Em Aberto" is ticked.
TEST_F(SelRelPedidosSaidaImpressos, PedidosDaEmpresaNoPeriodo) {
  const struct {
    const char* Caso;
    std::function<void(TSelRelPedidosSaida&)> Acoes;
    std::vector<std::string> Pedidos;
  } Casos[] = {
      {"em aberto", [](TSelRelPedidosSaida& F) { DigitaNo(*F.EDEmissaoInicial, "01032026"); }, {"1", "2"}},
      {"sem em aberto",
       [](TSelRelPedidosSaida& F) {
         DigitaNo(*F.EDEmissaoInicial, "01032026");
         TDriverSemJanela::Clica(*F.CKEmAberto);
       },
       {"2"}},
      {"desde fevereiro", [](TSelRelPedidosSaida& F) { DigitaNo(*F.EDEmissaoInicial, "01022026"); }, {"1", "2", "3"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Impressos<TSelRelPedidosSaida>([] { AbreSelRelPedidosSaida(nullptr, false); }, C.Acoes, "5001"),
              C.Pedidos);
  }
}

// A supplier's order number with a single quote finds that literal text; a
// text that would change the select finds nothing.
TEST_F(SelRelPedidosSaidaImpressos, PedidoDoFornecedorComAspas) {
  const struct {
    const char* Digitado;
    std::vector<std::string> Pedidos;
  } Casos[] = {
      {"ab'1", {"AB'1"}},
      {"ab", {"AB"}},
      {"", {"AB", "AB'1", "X"}},
      {"x' or ''='", {"vazio"}},
      {"x' or '1'='1", {"vazio"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    EXPECT_EQ(Impressos<TSelRelEntregasPendentes>(
                  [] { AbreSelRelEntregasPendentes(nullptr); },
                  [&C](TSelRelEntregasPendentes& F) {
                    if (*C.Digitado) DigitaNo(*F.EdPedidoFornecedor, C.Digitado);
                  },
                  "158"),
              C.Pedidos);
  }
}

}  // namespace
