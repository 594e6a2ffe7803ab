// The outsourced phase orders' print dialog over a real database, driven
// headless: the keys reach the real form-printing module, which prints each
// order's number on a text layout of purpose 13 into a folder queue; the
// titles of one order and of a range; the e-mail to the address the
// entity's address dialog answers, refused for a range of two suppliers,
// which still prints; the catalogue's tables of the phase order and of the
// production order printed by a layout placing their fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/KvRelatorio.h"
#include "Relatorios.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/comum/Rotinas.h"
#include "forms/producao/SelEmissaoOrdemProducao.h"
#include "forms/producao/SelEmissaoPedidoFaseExterna.h"
#include "platform/base/Texto.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEmissaoFase = TDriverSemJanela;

// Supplier 10 ACABAMENTOS (contact 21) with orders 7, 8 and 9, supplier 11
// PINTURAS with order 10 (keys 100 + number); text layout 130 of purpose 13.
class EmissaoPedidoFaseExterna : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(
        {"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR)"
         " values (10, 1, 10, 'ACABAMENTOS', 'S')",
         "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR)"
         " values (11, 1, 11, 'PINTURAS', 'S')",
         "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (21, 10, 1, 'JOSE')",
         "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
         " values (1, 1, 'epson lx-300', 1, 0)"});
    for (int Numero : {7, 8, 9, 10})
      Sessao.Executa(
          {"insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_ENTIDADESCONTATO, CODIGO,"
           " DATAEMISSAO) values (" +
           std::to_string(100 + Numero) + ", 1, " + (Numero == 10 ? "11, null, " : "10, 21, ") +
           std::to_string(Numero) + ", '2026-03-02')"});
    Sessao.Executa(LayoutNumeroTeste(130, 13, "P.CODIGO"));
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    RecarregaConfiguracaoLoja();
  }

  // The numbers of the orders of the next job printed, in order; empty when no job came.
  std::string Impressos() {
    const std::string T = Amb.Filas.Trabalho(FTrabalhos + 1);
    if (!T.empty()) ++FTrabalhos;
    return NumerosImpressosTeste(T);
  }

  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    DriverEmissaoFase::Clica(*Caixa.Edit());
    DriverEmissaoFase::Digita(Texto);
    DriverEmissaoFase::Pressiona(Teclas::VK_TAB);
  }

  // The dialog opened on Pk, the range typed when given, the layout chosen,
  // Acao run on it, then "C&ancela".
  void NoDialogo(int Pk, const char* Inicial, const char* Final,
                 const std::function<void(TSelEmissaoDocumentoVenda&)>& Acao, const char* Configuracao = "130") {
    bool Abriu = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      Abriu = true;
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
      EXPECT_EQ(D.ClassName(), "TSelEmissaoPedidoFaseExterna");
      EXPECT_EQ(D.Caption(), "Emissão de Pedidos de Fase Externa");
      EXPECT_TRUE(D.CBEmiteSequencia->Checked());
      if (Inicial) {
        Digita(*D.DbLCBCodigoInicial, Inicial);
        Digita(*D.DbLCBCodigoFinal, Final);
      }
      Digita(*D.DbLCBConfiguracao, Configuracao);
      Acao(D);
      DriverEmissaoFase::Clica(*D.BtnSair);
    });
    AbreRotinaNomeada("AbreSelEmissaoPedidoFaseExterna", nullptr, Pk);
    EXPECT_TRUE(Abriu);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  int FTrabalhos = 0;
};

// The order given is both ends and prints alone; a range prints its orders
// in number order, each order on the configuration's two copies.
TEST_F(EmissaoPedidoFaseExterna, TituloEPedidosDaFaixa) {
  Sessao.Executa({"update CONFIGURACAOFORMULARIOS set NUMERODEVIAS = 2 where PK = 130"});
  const struct {
    int Pk;
    const char *Inicial, *Final, *Titulo, *Impressos;
  } Casos[] = {
      {108, nullptr, nullptr, "Pedido de Fase Externa 8", "8 8"},
      {0, "7", "9", "Pedido de Fase Externa 7 a 9", "7 8 9 7 8 9"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Titulo);
    NoDialogo(C.Pk, C.Inicial, C.Final, [&](TSelEmissaoDocumentoVenda& D) {
      if (C.Pk) {
        EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoInicial->LeText()), "8");
        EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoFinal->LeText()), "8");
      }
      Amb.Configura();
      DriverEmissaoFase::Clica(*D.BtnImprime);
      EXPECT_EQ(D.Titulo(), C.Titulo);
    });
    EXPECT_EQ(Impressos(), C.Impressos);
    EXPECT_TRUE(Amb.Mensagens().empty());
  }
}

// A range of supplier 10 goes to the address answered for supplier 10 and
// contact 21; a range also holding supplier 11's order sends nothing, asks
// no address and shows why, and prints as it stands.
TEST_F(EmissaoPedidoFaseExterna, EmailDeUmFornecedorSo) {
  TSmtpFalso Smtp;
  Sessao.Executa(
      {"update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
       " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'conta@empresa.com.br',"
       " '127.0.0.1', 'conta', '" +
       CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " + std::to_string(Smtp.Porta()) +
       ", 'N', 'N') matching (PK)"});
  GravaIniCliente("eMail", "EnviaEMailDireto", "S");
  const TEnviaEmail Anterior =
      InstalaEnviaEmail([](const std::string& Para, const std::string& CC, const std::string& CCO, bool Silencioso,
                           const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
        EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
      });
  std::vector<std::string> Selecoes;
  DefineAberturaRotinasValores([&Selecoes](const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& V) {
    if (Rotina != "AbreSelEmailEntidade") return AbreRotinaPorNomeValores(Rotina, Dono, V);
    Selecoes.push_back(std::to_string(std::get<int>(V.at(0))) + " " + std::to_string(std::get<int>(V.at(1))));
    V.at(2) = std::string("compras@acabamentos.com.br;");
    return 1;
  });
  NoDialogo(0, "7", "9", [&](TSelEmissaoDocumentoVenda& D) {
    Amb.Driver.QuandoAbrir(
        [](TCustomForm& Form) { DriverEmissaoFase::Clica(*dynamic_cast<TLibEmailDireto&>(Form).BtnEnviar); });
    DriverEmissaoFase::Clica(*D.BtnEMail);
  });
  EXPECT_EQ(Selecoes, std::vector<std::string>{"10 21"});
  ASSERT_EQ(Smtp.Recebidas().size(), 1u);
  EXPECT_EQ(Smtp.Recebidas().back().Para, std::vector<std::string>{"compras@acabamentos.com.br"});
  EXPECT_TRUE(Amb.Mensagens().empty());
  Selecoes.clear();
  NoDialogo(0, "7", "10", [&](TSelEmissaoDocumentoVenda& D) {
    DriverEmissaoFase::Clica(*D.BtnEMail);
    EXPECT_EQ(Amb.Mensagens(),
              std::vector<std::string>{"Os pedidos selecionados pertencem a fornecedores diferentes."});
    Amb.Configura();
    DriverEmissaoFase::Clica(*D.BtnImprime);
  });
  EXPECT_EQ(Selecoes, std::vector<std::string>{});
  EXPECT_EQ(Smtp.Recebidas().size(), 1u);
  EXPECT_EQ(Impressos(), "7 8 9 10");
  InstalaEnviaEmail(Anterior);
  GravaIniCliente("eMail", "EnviaEMailDireto", "N");
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
}

// A field of a layout: the catalogue table and field, its line, column and occurrence.
struct TCampoCatalogoFase {
  int Tabela;
  const char* Campo;
  int Linha, Coluna, Ocorrencia = 1;
};

// Text layout Pk of the purpose, one area of 10 lines with the fields.
std::vector<std::string> LayoutCatalogoFase(int Pk, int Finalidade, const std::vector<TCampoCatalogoFase>& Campos) {
  const std::string P = std::to_string(Pk);
  std::vector<std::string> Sql{
      "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO,"
      " TAMANHOFORMULARIO, LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO,"
      " NUMERODEVIAS) values (" +
          P + ", 1, " + std::to_string(Finalidade) + ", " + P + ", 'LAYOUT " + P +
          "', 66, 6, 'N', 'N', 'N', 'N', 'S', 1)",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
      " QUANTIDADELINHAS) values (" +
          P + ", " + P + ", 1, 0, 0, 10)"};
  int N = 0;
  for (const TCampoCatalogoFase& C : Campos)
    Sql.push_back(
        "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS,"
        " LINHA, COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE, INTEIROS,"
        " DECIMAIS, SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO) values (" +
        std::to_string(Pk * 100 + ++N) + ", " + P +
        ", (select PK from CAMPOSFORMULARIODISPONIVEIS where FK_TABELASDISPONIVEIS = " + std::to_string(C.Tabela) +
        " and NOMEINTERNO = '" + C.Campo + "'), " + std::to_string(C.Linha) + ", " + std::to_string(C.Coluna) +
        ", 0, 'N', 'N', 'N', 'N', 'N', 6, 0, 'N', " + std::to_string(C.Ocorrencia) + ", 1, 1)");
  return Sql;
}

// The job's lines without the printer's reset, each without its leading and
// trailing blanks, the empty ones left out.
std::vector<std::string> LinhasDoTrabalhoFase(std::string Trabalho) {
  for (size_t P = Trabalho.find("\x1B@"); P != std::string::npos; P = Trabalho.find("\x1B@")) Trabalho.erase(P, 2);
  std::vector<std::string> Linhas;
  size_t Inicio = 0;
  while (Inicio <= Trabalho.size()) {
    const size_t Fim = Trabalho.find('\n', Inicio);
    std::string L = Trabalho.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio);
    while (!L.empty() && (L.back() == ' ' || L.back() == '\r' || L.back() == '\f')) L.pop_back();
    const size_t Texto = L.find_first_not_of(" \f");
    if (Texto != std::string::npos) Linhas.push_back(L.substr(Texto));
    if (Fim == std::string::npos) break;
    Inicio = Fim + 1;
  }
  return Linhas;
}

// Order 8's supplier, contact, phase with its production order's code,
// product with its unit and payment condition.
TEST_F(EmissaoPedidoFaseExterna, CatalogoDoPedido) {
  Sessao.Executa(
      {"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'KG', 'QUILO')",
       "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE)"
       " values (31, 1, 'A', 'PECA A', 'S', 5)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 31, 'A1', 'PECA A', 'S')",
       "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, 1, 'PINTURA', 1)",
       "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAOPRODUTO) values (500, 1, 77, 'PECA A')",
       "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FASEEXTERNA)"
       " values (600, 500, 70, 2, 'S')",
       "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (3, 1, 3, '30 DIAS')",
       "update PEDIDOFASEEXTERNA set FK_FASESORDEMPRODUCAO = 600, FK_GRADEPRODUTO = 41, FK_CONDICAOPAGAMENTO = 3"
       " where PK = 108"});
  Sessao.Executa(LayoutCatalogoFase(131, 13,
                                    {{1100, "P.CODIGO", 1, 1},
                                     {1110, "F.NOME", 1, 10},
                                     {1120, "CT.NOME", 2, 1},
                                     {1130, "FO.CODIGO", 3, 1},
                                     {1130, "FP.DESCRICAO", 3, 10},
                                     {1135, "O.CODIGO", 3, 30},
                                     {1140, "G.CODIGOPRODUTO", 4, 1},
                                     {1140, "G.DESCRICAO", 4, 10},
                                     {1140, "U.CODIGOUNIDADE", 4, 30},
                                     {1150, "CP.DESCRICAO", 5, 1}}));
  NoDialogo(
      108, nullptr, nullptr,
      [&](TSelEmissaoDocumentoVenda& D) {
        Amb.Configura();
        DriverEmissaoFase::Clica(*D.BtnImprime);
      },
      "131");
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{});
  const std::vector<std::string> Linhas = LinhasDoTrabalhoFase(Amb.Filas.Trabalho(1));
  ASSERT_GE(Linhas.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(Linhas.begin(), Linhas.begin() + 5),
            // Numbers right-aligned in 6 columns: 8 and 2 at column 6, 77 at 34.
            (std::vector<std::string>{"8   ACABAMENTOS", "JOSE", "2   PINTURA                 77",
                                      "A1       PECA A              KG", "30 DIAS"}));
}

// An order's two phases by occurrence with the second one's schedule, its
// tool and its origin's customer and sales order.
TEST_F(EmissaoPedidoFaseExterna, CatalogoDaOrdemDeProducao) {
  Sessao.Executa(
      {"insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, 1, 'CORTE', 1)",
       "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (71, 2, 'PINTURA', 1)",
       "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DESCRICAOPRODUTO) values (500, 1, 77, 'PECA A')",
       "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO) values (601, 500, 71, 2)",
       "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO) values (600, 500, 70, 1)",
       "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, DATAPREVISTA, QUANTIDADEPREVISTA)"
       " values (700, 601, 1, '2026-03-09', 12)",
       "insert into FERRAMENTAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (80, 1, 4, 'PISTOLA')",
       "insert into FERRAMENTASORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FERRAMENTAS) values (81, 500, 80)",
       "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (90, 1, 45)",
       "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM) values (91, 90, 1)",
       "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA) values (92, 91, 1)",
       "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_ENTIDADES, FK_ENTREGAPEDIDOVENDA) values (93, 500, 10, 92)"});
  Sessao.Executa(LayoutCatalogoFase(132, 10,
                                    {{900, "O.CODIGO", 1, 1},
                                     {910, "FP.DESCRICAO", 2, 1, 1},
                                     {910, "FP.DESCRICAO", 2, 20, 2},
                                     {911, "P.QUANTIDADEPREVISTA", 3, 1},
                                     {920, "FE.DESCRICAO", 4, 1},
                                     {930, "EC.NOME", 5, 1},
                                     {930, "PV.NUMEROPEDIDOVENDA", 5, 20}}));
  bool Abriu = false;
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    Abriu = true;
    auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
    Digita(*D.DbLCBConfiguracao, "132");
    Amb.Configura();
    DriverEmissaoFase::Clica(*D.BtnImprime);
  });
  AbreSelEmissaoOrdemProducao(nullptr, 500, "", true);
  EXPECT_TRUE(Abriu);
  EXPECT_TRUE(Amb.Mensagens().empty());
  const std::vector<std::string> Linhas = LinhasDoTrabalhoFase(Amb.Filas.Trabalho(1));
  ASSERT_GE(Linhas.size(), 5u);
  EXPECT_EQ(
      std::vector<std::string>(Linhas.begin(), Linhas.begin() + 5),
      (std::vector<std::string>{"77", "CORTE              PINTURA", "12", "PISTOLA", "ACABAMENTOS            45"}));
}

}  // namespace
