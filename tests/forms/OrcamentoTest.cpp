// The full quotation form's shell: what a new quotation gets from the
// store's settings, "Altera" and "Exclue" by the quotation's situation, the
// number within the company, the customer handed in, the seller filter and
// the choice of the quotation form.
#include "forms/vendas/CadOrcamento.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverOrcamento = TDriverSemJanela;

// Company 1 and company 2, customers 10 and 11, operation 20, price table 30.
class Orcamento : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES) values (10, 10)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'OUTRO', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES) values (11, 11)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
    });
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20");
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  void Cotacao(int Pk, int Numero, int Empresa, int Situacao) {
    Sessao.Executa({"insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
                    " FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Numero) + ", " + std::to_string(Empresa) +
                    ", 10, 20, 30, " + std::to_string(Situacao) + ", current_date, current_date + 30)"});
  }
  // The form opened by its routine, Acao run on it, then closed.
  void NaTela(int Cliente, int Chave, std::function<void(TCadOrcamento&)> Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadOrcamento&>(F));
      F.Close();
    });
    AbreCadOrcamento(nullptr, Cliente, Chave);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCadOrcamento& Tela, const std::string& Botao) {
    auto* B = DriverOrcamento::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverOrcamento::Clica(*B);
  }
  // The text typed into the field's control, which is left with Tab.
  static void Digita(TCadOrcamento& Tela, const std::string& Campo, const std::string& Texto) {
    TWinControl* C = Tela.ControleDoCampo(Campo);
    ASSERT_NE(C, nullptr) << Campo;
    DriverOrcamento::Clica(*C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverOrcamento::Digita(Texto);
    DriverOrcamento::Pressiona(Teclas::VK_TAB);
  }
  std::vector<std::string> NovasMensagens(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // Today + Dias moved past Saturdays and Sundays.
  static TDateTime DiaUtilApos(int Dias) {
    TDateTime Data = Date() + Dias;
    while (DayOfWeek(Data) == 1 || DayOfWeek(Data) == 7) Data += 1;
    return Data;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(Orcamento, NovoOrcamentoComOsPadroesDaLoja) {
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    const char* Campo;
    std::string Esperado;
  } Casos[] = {
      {"situação", {}, "FK_SITUACAOORCAMENTO", "2"},
      {"frete 0 e 2", {"update CONFIGURACAOVENDAS set FK_TIPOFRETEVENDA = null where FK_EMPRESAS = 1"}, "FK_TIPOFRETE",
       "2"},
      {"frete 3", {"update CONFIGURACAOVENDAS set FK_TIPOFRETEVENDA = 3 where FK_EMPRESAS = 1"}, "FK_TIPOFRETE", "3"},
      {"cliente padrão", {"update CONFIGURACAOLOJA set FK_CLIENTEDEFAULTVENDA = 11 where FK_EMPRESAS = 1"},
       "FK_ENTIDADES", "11"},
      {"operação", {}, "FK_OPNOTAFISCAL", "20"},
      {"tabela da estação", {}, "FK_TABELAPRECO", "30"},
      {"empresa", {}, "FK_EMPRESAS", "1"},
      {"usuário", {}, "FK_USUARIOS", std::to_string(KvAmbiente().iPkUsuario)},
      {"dias de entrega", {"update CONFIGURACAOLOJA set QTDEDIASPRAZOENTREGAORCAMENTO = 7 where FK_EMPRESAS = 1"},
       "QUANTIDADEDIASENTREGA", "7"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(C.Ajustes);
    RecarregaConfiguracaoLoja();
    std::string Valor = "?";
    NaTela(0, 0, [&](TCadOrcamento& Tela) {
      Clica(Tela, "BtnInclue");
      ASSERT_EQ(Tela.Barra().Modo(), 1);
      EXPECT_EQ(Tela.DataSet().FieldByName("DATAEMISSAO").AsDateTime(), Date());
      EXPECT_NE(Tela.DataSet().FieldByName("PK").AsInteger(), 0);
      Valor = Tela.DataSet().FieldByName(C.Campo).AsString();
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
    EXPECT_EQ(Valor, C.Esperado);
  }
}

TEST_F(Orcamento, ValidadeNoProximoDiaUtil) {
  Configura("CONFIGURACAOLOJA", "SABADOUTILENTREGA = 'N', DOMINGOUTILENTREGA = 'N'");
  for (int Dias : {0, 1, 2, 3, 4, 5, 6, 10}) {
    SCOPED_TRACE(Dias);
    Configura("CONFIGURACAOLOJA", "QTDEDIASVALIDADEORCAMENTO = " + std::to_string(Dias));
    NaTela(0, 0, [&](TCadOrcamento& Tela) {
      Clica(Tela, "BtnInclue");
      EXPECT_EQ(Tela.DataSet().FieldByName("DATAVALIDADE").AsDateTime(), DiaUtilApos(Dias));
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

TEST_F(Orcamento, AlteraEExcluePelaSituacao) {
  const struct {
    int Situacao;
    bool Altera, Exclui;
  } Casos[] = {{1, true, true}, {2, true, true}, {3, false, true}, {4, false, false}, {5, false, false}};
  int Pk = 100;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Situacao);
    ++Pk;
    Cotacao(Pk, Pk, 1, C.Situacao);
    const std::string Descricao =
        Sessao.Valor("select DESCRICAO from SITUACAOORCAMENTO where PK = " + std::to_string(C.Situacao));
    NaTela(0, Pk, [&](TCadOrcamento& Tela) {
      size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnAltera");
      if (C.Altera) {
        EXPECT_EQ(Tela.Barra().Modo(), 2);
        EXPECT_EQ(Tela.DataSet().FieldByName("FK_SITUACAOORCAMENTO").AsInteger(), 2);
        Roteiro.Responde("Sim");
        Clica(Tela, "BtnCancela");
      } else {
        EXPECT_EQ(Tela.Barra().Modo(), 0);
        EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{
                                             "Orçamento não pode ser alterado, pois sua situação é: \r\n" + Descricao});
      }
      Antes = Roteiro.Textos().size();
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnExclue");
      if (!C.Exclui) {
        EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{
                                             "Orçamento não pode ser excluído, pois sua situação é: \r\n" + Descricao});
      }
    });
    EXPECT_EQ(Sessao.Valor("select count(*) from ORCAMENTO where PK = " + std::to_string(Pk)), C.Exclui ? "0" : "1");
  }
}

// Another quotation's number in the company is refused as the edit is left,
// the focus kept; another company's is this company's to use and saves.
TEST_F(Orcamento, NumeroDeOutroOrcamentoDaEmpresa) {
  Configura("CONFIGURACAOLOJA", "FK_CLIENTEDEFAULTVENDA = 10");
  Cotacao(201, 41, 1, 2);
  Cotacao(202, 42, 2, 2);
  NaTela(0, 0, [&](TCadOrcamento& Tela) {
    Clica(Tela, "BtnInclue");
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    TWinControl* Numero = Tela.ControleDoCampo("Codigo");
    size_t Antes = Roteiro.Textos().size();
    Digita(Tela, "Codigo", "41");
    EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{"Código já existe"});
    EXPECT_EQ(Tela.ActiveControl(), Numero);
    Antes = Roteiro.Textos().size();
    Digita(Tela, "Codigo", "42");
    EXPECT_TRUE(NovasMensagens(Antes).empty());
    EXPECT_NE(Tela.ActiveControl(), Numero);
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(NovasMensagens(Antes).empty());
    EXPECT_EQ(Sessao.Valor("select FK_SITUACAOORCAMENTO from ORCAMENTO where FK_EMPRESAS = 1 and CODIGO = 42"), "2");
    if (Tela.Barra().Modo() != 0) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
  });
}

TEST_F(Orcamento, ClienteRecebidoIniciaNovoOrcamento) {
  NaTela(11, 0, [&](TCadOrcamento& Tela) {
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), 11);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

TEST_F(Orcamento, EscolhaDaTelaPorTipoTelaOrcamento) {
  const struct {
    const char* Tipo;
    const char *Botao, *Outros;
  } Casos[] = {{"null", "AbreCadOrcamento", "AbreCadOrcamentoReduzido"},
               {"'N'", "AbreCadOrcamento", "AbreCadOrcamento"},
               {"'R'", "AbreCadOrcamentoReduzido", "AbreCadOrcamentoReduzido"}};
  std::vector<std::string> Abertas;
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>&) {
    Abertas.push_back(Rotina);
    return 0;
  });
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Configura("CONFIGURACAOVENDAS", std::string("TIPOTELAORCAMENTO = ") + C.Tipo);
    Abertas.clear();
    AbreBotaoOrcamento(nullptr);
    AbreTelaOrcamento(nullptr, 10, 0);
    EXPECT_EQ(Abertas, (std::vector<std::string>{C.Botao, C.Outros}));
  }
}

}  // namespace
