// The express counter over the server: the open routine's checks, each with
// its message and no form; the desk shown closed or open with the batch's
// money; the opening of the batch with its money, by the user's right or a
// consenting user's, and a failed save leaving nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Desk 1 (money 0.00) and desk 2 (money 80.25) of company 1, desk 3 of
// company 2; series 61 printed on form 1, series 62 without a form; the
// withdrawal account 7. COMUM (10) may open a batch, the administrator not.
class CaixaExpressoAbertura : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (2, 1, 2, 'FUNDOS', 80.25)",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (3, 2, 3, 'OUTRA', 0)",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'N')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (61, 1, 61, 1)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (62, 1, 62)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA) values (1, 1, 7)"
        " matching (FK_EMPRESAS)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (1, 10, 1)",
    });
    RecarregaConfiguracaoLoja();
    Estacao(1, 61);
  }
  void TearDown() override { Estacao(0, 0); }
  static void Estacao(int Caixa, int Serie) {
    GravaCaixaSelecionado(Caixa);
    GravaIniInteiro("Client", "SerieNota", Serie);
  }
  // The routine run with the form driven by Acao, then closed with "Sim"; false when no form showed.
  bool NaTela(const std::function<void(TCustomForm&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(F);
      Roteiro.Responde("Sim");
      F.Close();
    });
    AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
    return Abriu;
  }
  // The message the routine raised, with no form shown.
  static std::string Recusa() {
    try {
      AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
    } catch (const std::exception& E) {
      return E.what();
    }
    return {};
  }
  static TControl& Controle(TCustomForm& F, const char* Nome) {
    auto* C = TDriverSemJanela::Procura<TControl>(F, Nome);
    if (!C) throw std::runtime_error(std::string("sem ") + Nome);
    return *C;
  }
  static std::string Status(TCustomForm& F) { return dynamic_cast<TMemo&>(Controle(F, "ECStatusCaixa")).Text(); }
  // The password dialog answered with the user's name and password, or cancelled.
  void Autoriza(const std::string& Usuario) {
    Janelas.QuandoAbrir([Usuario](TCustomForm& Senha) {
      if (Usuario.empty()) return TDriverSemJanela::Clica(Controle(Senha, "BtnCancela"));
      DigitaNoForm(Senha, "EdNomeUsuario", Usuario, "EdSenha");
      DigitaNoForm(Senha, "EdSenha", Usuario == "ADMINISTRADOR" ? SenhaAdministradorTeste : SenhaUsuarioTeste,
                   "BtnOk");
      TDriverSemJanela::Clica(Controle(Senha, "BtnOk"));
    });
  }
  std::string Lotes() {
    return Sessao.Valor("select (select count(*) from LOTEMOVIMENTOCAIXA) || ' ' || (select count(*) from"
                        " MOVIMENTOCAIXA) from RDB$DATABASE");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(CaixaExpressoAbertura, VerificacoesDeInicio) {
  const struct {
    const char* Caso;
    int Caixa, Serie;
    std::vector<std::string> Antes;
    const char* Mensagem;
  } Casos[] = {
      {"sem caixa na estação", 0, 61, {}, "Caixa não selecionado."},
      {"caixa de outra empresa", 3, 61, {}, "Caixa não selecionado."},
      {"série 0", 1, 0, {}, "Serie da Nota para faturamento do caixa não definida."},
      {"série sem formulário", 1, 62, {},
       "Configuração de formulário de Nota Fiscal de Saída não definida\rpara esta Série de Nota."},
      {"sem conta da sangria", 1, 61,
       {"update CONFIGURACAOLOJA set FK_CONTACORRENTESANGRIA = null where FK_EMPRESAS = 1"},
       "Conta Corrente para a Sangria do Caixa não definida."},
      {"lote aberto por outro usuário", 1, 61,
       {"update CONFIGURACAOLOJA set FK_CONTACORRENTESANGRIA = 7 where FK_EMPRESAS = 1",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 10)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (90, 90, 1, 1, 10)"},
       "Este Caixa encontra-se aberto por outro usuário"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    if (!C.Antes.empty()) Sessao.Executa(C.Antes);
    RecarregaConfiguracaoLoja();
    Estacao(C.Caixa, C.Serie);
    EXPECT_EQ(Recusa(), C.Mensagem);
  }
}

TEST_F(CaixaExpressoAbertura, MesmoUsuarioReabreOLoteComOSaldo) {
  Sessao.Executa({"insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 1)",
                  "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " VALOR) values (90, 90, 1, 1, 100)",
                  "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " VALOR) values (91, 90, 3, 1, 20)"});
  EXPECT_TRUE(NaTela([](TCustomForm& F) {
    EXPECT_EQ(Status(F), "Caixa\nAberto");
    EXPECT_EQ(Controle(F, "ECStatusCaixa").Font()->Color(), clGreen);
    EXPECT_FALSE(Controle(F, "BtnAbertura").Enabled());
    EXPECT_TRUE(Controle(F, "BtnSangria").Enabled());
    EXPECT_EQ(F.Caption(), "Lançamento de Caixa Expresso - Caixa: 1 - FRENTE");
    EXPECT_EQ(dynamic_cast<TCustomEdit&>(Controle(F, "ENSaldoCaixa")).Text(), "80,00");
  }));
}

TEST_F(CaixaExpressoAbertura, AberturaComDireitoDeOutroUsuario) {
  EXPECT_TRUE(NaTela([this](TCustomForm& F) {
    EXPECT_EQ(Status(F), "Caixa\nFechado");
    EXPECT_EQ(Controle(F, "ECStatusCaixa").Font()->Color(), clRed);
    EXPECT_FALSE(Controle(F, "BtnSangria").Enabled());
    // Nobody named: nothing written, the desk stays closed.
    Autoriza("");
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    EXPECT_EQ(Roteiro.Textos().back(), "Transação não realizada.");
    EXPECT_EQ(Lotes(), "0 0");
    EXPECT_EQ(Status(F), "Caixa\nFechado");
    // The administrator has no right to the opening: asked again after him, COMUM consents.
    Autoriza("ADMINISTRADOR");
    Autoriza("COMUM");
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    EXPECT_EQ(Status(F), "Caixa\nAberto");
  }));
  EXPECT_EQ(Roteiro.Textos().at(Roteiro.Textos().size() - 2), "Este usuário não pode autorizar esta transação.");
  EXPECT_EQ(Sessao.Linhas("select L.FK_CAIXA, L.FK_USUARIOS, L.FK_EMPRESAS, M.FK_TIPOMOVIMENTO,"
                          " M.FK_TIPOPAGAMENTORECEBIMENTO, M.VALOR, M.FK_USUARIOLIBERACAO from LOTEMOVIMENTOCAIXA L"
                          " join MOVIMENTOCAIXA M on M.FK_LOTEMOVIMENTOCAIXA = L.PK"),
            (TLinhas{{"1", "1", "1", "1", "1", "0.00", "10"}}));
}

TEST_F(CaixaExpressoAbertura, AberturaComDireitoProprioLevaODinheiroDoCaixa) {
  Sessao.Executa({"insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (2, 1, 1)"});
  Estacao(2, 61);
  EXPECT_TRUE(NaTela([](TCustomForm& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    EXPECT_EQ(Status(F), "Caixa\nAberto");
    EXPECT_EQ(dynamic_cast<TCustomEdit&>(Controle(F, "ENSaldoCaixa")).Text(), "80,25");
  }));
  EXPECT_EQ(Sessao.Linhas("select M.FK_TIPOMOVIMENTO, M.VALOR, coalesce(M.FK_USUARIOLIBERACAO, 0) from MOVIMENTOCAIXA M"),
            (TLinhas{{"1", "80.25", "0"}}));
}

TEST_F(CaixaExpressoAbertura, GravacaoRecusadaNaoDeixaLoteNemMovimento) {
  Sessao.Executa({"insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (2, 1, 1)",
                  "create exception E_TESTE_CAIXA 'Movimento recusado pelo teste'",
                  "grant usage on exception E_TESTE_CAIXA to public",
                  "create trigger T_TESTE_CAIXA for MOVIMENTOCAIXA before insert as begin"
                  " exception E_TESTE_CAIXA; end"});
  EXPECT_TRUE(NaTela([](TCustomForm& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    EXPECT_EQ(Status(F), "Caixa\nFechado");
    EXPECT_TRUE(Controle(F, "BtnAbertura").Enabled());
  }));
  EXPECT_EQ(Lotes(), "0 0");
  EXPECT_NE(Roteiro.Textos().at(0).find("Movimento recusado pelo teste"), std::string::npos) << Roteiro.Textos().at(0);
}

TEST_F(CaixaExpressoAbertura, FecharPerguntaENaoMantemAberta) {
  int Vezes = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Roteiro.Responde("Não");
    F.Close();
    Vezes += F.Visible() ? 1 : 0;
    Roteiro.Responde("Sim");
    F.Close();
  });
  AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
  EXPECT_EQ(Vezes, 1);
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Deseja Cancelar Operação ?", "Deseja Cancelar Operação ?"}));
}

}  // namespace
