// The express counter over the server: the open routine's checks, each with
// its message and no form; the desk shown closed or open with the batch's
// money; the opening of the batch with its money, by the user's right or a
// consenting user's, and a failed save leaving nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "forms/balcao/CaixaExpresso.h"
#include "forms/balcao/ConCaixaAberto.h"
#include "forms/faturamento/ResumoRecbtoCaixa.h"
#include "forms/vendas/CadDevolucaoVenda.h"
#include "regras/faturamento/RotinasNota.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/OperacaoCaixaTeste.h"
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

namespace {

// Batch 90 of desk 1 open by the administrator with 100.00, who may open and
// receive. Product P1 (barcode 7890000000011) at 87.35 and product P2 at 2.50
// in table 30, product P3 without a price; the final consumer 10 the default
// customer of the sale operation 20.
class CaixaExpressoVenda : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(OperacaoVendaCaixaTeste());
    Sessao.Executa({
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'N')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (61, 1, 61, 1)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CONSUMIDOR', 'S', 1)",
        "update or insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL) values (10, 10, 'S') matching (FK_ENTIDADES)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA, FK_CLIENTEDEFAULTVENDA,"
        " FK_OPNOTAFISCALORCAMENTO, FK_TIPOCALCULOICMSDEFAULT, CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES)"
        " values (1, 1, 7, 10, 20, 4, 2, 2) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, EDITAVALORUNITARIOZERADO) values (1, 1, 'N')"
        " matching (FK_EMPRESAS)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO) values (1, 1, 1, 'S', 'P01', 'PARAFUSO')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO) values (2, 1, 1, 'S', 'P02', 'PORCA')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO) values (3, 1, 1, 'S', 'P03', 'ARRUELA')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO, CODIGOBARRA)"
        " values (10, 1, 'P01', 'PARAFUSO', 'S', '7890000000011')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (20, 2, 'P02', 'PORCA', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (30, 3, 'P03', 'ARRUELA', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 30, 87.35)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 2, 30, 2.50)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (1, 1, 1)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (2, 1, 2)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (90, 90, 1, 1, 100)",
    });
    RecarregaConfiguracaoLoja();
    GravaCaixaSelecionado(1);
    GravaIniInteiro("Client", "SerieNota", 61);
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  void TearDown() override {
    GravaCaixaSelecionado(0);
    GravaIniInteiro("Client", "SerieNota", 0);
  }
  void NaTela(const std::function<void(TCustomForm&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(F);
      Roteiro.Responde("Sim");
      F.Close();
    });
    AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
    EXPECT_TRUE(Abriu);
  }
  static TControl& Controle(TCustomForm& F, const char* Nome) {
    auto* C = TDriverSemJanela::Procura<TControl>(F, Nome);
    if (!C) throw std::runtime_error(std::string("sem ") + Nome);
    return *C;
  }
  // Typed over the control's text, then Tab.
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto) {
    auto* C = dynamic_cast<TWinControl*>(&Controle(F, Nome));
    TWinControl* Edit = C;
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Edit = Combo->Edit();
    TDriverSemJanela::Clica(*Edit);
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  static std::string Texto(TCustomForm& F, const char* Nome) {
    return dynamic_cast<TCustomEdit&>(Controle(F, Nome)).Text();
  }
  // "&Confirma" with the wait window's routine run at once.
  void Confirma(TCustomForm& F) {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    TDriverSemJanela::Clica(Controle(F, "BtnConfirma"));
  }
  std::string Contagens() {
    return Sessao.Valor("select (select count(*) from NOTAFISCALSAIDA) || ' ' || (select count(*) from"
                        " TITULOPAGARRECEBER) || ' ' || (select count(*) from PARCPAGARRECEBER) || ' ' || (select"
                        " count(*) from BAIXAPAGARRECEBER) || ' ' || (select count(*) from MOVIMENTOCAIXA) from"
                        " RDB$DATABASE");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(CaixaExpressoVenda, DinheiroComTrocoGravaAVendaInteira) {
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "7890000000011");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "87,35");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_TRUE(Controle(F, "BtnVoltaVenda").Enabled());
    EXPECT_FALSE(Controle(F, "BtnConfirma").Enabled());
    EXPECT_EQ(dynamic_cast<TKvEditNum&>(Controle(F, "ENValorPago")).LeAsBCD(), TDecimal::DeTexto("87.35"));
    Digita(F, "ENValorPago", "100,00");
    EXPECT_EQ(Texto(F, "ENTroco"), "12,65");
    EXPECT_TRUE(Controle(F, "ENTroco").Visible());
    EXPECT_TRUE(Controle(F, "BtnConfirma").Enabled());
    Confirma(F);
    // Back to an empty sale, the desk's money moved by the sale.
    EXPECT_FALSE(Controle(F, "BtnConfirma").Enabled());
    EXPECT_FALSE(Controle(F, "BtnRecebimento").Enabled());
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "187,35");
  });
  EXPECT_EQ(Sessao.Linhas("select N.TOTALNOTASAIDA, N.FK_TIPOCALCULOICMS, N.FK_ENTIDADES, N.STATUSNOTA,"
                          " N.FK_SERIENOTA, N.FK_TIPOFRETE, I.CODITEM, I.FK_GRADEPRODUTOS, I.CODIGOPRODUTO,"
                          " I.VALORTOTAL from NOTAFISCALSAIDA N join ITENSNOTAFISCALSAIDA I on"
                          " I.FK_NOTAFISCALSAIDA = N.PK"),
            (TLinhas{{"87.35", "1", "10", "N", "61", "2", "1", "10", "P01", "87.35"}}));
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, T.QUANTIDADEPARCELAS, T.PAGARRECEBER, P.VALORPARCELA,"
                          " P.NUMERODAPARCELA from TITULOPAGARRECEBER T join PARCPAGARRECEBER P on"
                          " P.FK_TITULOPAGARRECEBER = T.PK"),
            (TLinhas{{"87.35", "1", "R", "87.35", "1"}}));
  EXPECT_EQ(Sessao.Linhas("select B.VALORPAGOBAIXA, B.SUPRIMEINSERTMVTOBANCO, PB.BAIXATOTAL, PB.VALORBAIXA from"
                          " BAIXAPAGARRECEBER B join PARCELASPAGASBAIXA PB on PB.FK_BAIXAPAGARRECEBER = B.PK"),
            (TLinhas{{"87.35", "S", "S", "87.35"}}));
  EXPECT_EQ(Sessao.Linhas("select M.FK_TIPOMOVIMENTO, M.FK_TIPOPAGAMENTORECEBIMENTO, M.VALOR, M.DESCRICAOHISTORICO,"
                          " case when M.FK_BAIXAPAGARRECEBER = B.PK then 'S' else 'N' end from MOVIMENTOCAIXA M"
                          " cross join BAIXAPAGARRECEBER B where M.FK_TIPOMOVIMENTO = 2"),
            (TLinhas{{"2", "1", "87.35", "Recebimento", "S"}}));
}

TEST_F(CaixaExpressoVenda, ItensNumeradosEDuasParcelasEmDinheiro) {
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P01");
    // F11 opens the quantity: 0 refused and set back to 1, then 2.
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 10);
    Digita(F, "ENQuantidade", "0");
    EXPECT_EQ(Roteiro.Textos().back(), "Campo Obrigatório");
    Digita(F, "ENQuantidade", "2");
    Digita(F, "DBLCBCodProduto", "P02");
    // Without a price nothing is added.
    Digita(F, "DBLCBCodProduto", "P03");
    EXPECT_EQ(Roteiro.Textos().back(), "Preço de Venda não definido para o Produto.");
    Digita(F, "DBLCBCodProduto", "P02");
    // 87.35 + 2 x 2.50 + 2.50 = 94.85
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "94,85");
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
    Digita(F, "ENValorPago", "50,00");
    EXPECT_FALSE(Controle(F, "BtnConfirma").Enabled());
    EXPECT_EQ(dynamic_cast<TKvEditNum&>(Controle(F, "ENValorPago")).LeAsBCD(), TDecimal::DeTexto("44.85"));
    Digita(F, "DbLCBTipoRecebimento", "1");
    Digita(F, "ENValorPago", "44,85");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select CODITEM, CODIGOPRODUTO, QUANTIDADEITEM, VALORTOTAL from ITENSNOTAFISCALSAIDA"
                          " order by CODITEM"),
            (TLinhas{{"1", "P01", "1.000000", "87.35"}, {"2", "P02", "2.000000", "5.00"}, {"3", "P02", "1.000000", "2.50"}}));
  EXPECT_EQ(Sessao.Linhas("select B.VALORPAGOBAIXA, PB.BAIXATOTAL from BAIXAPAGARRECEBER B join PARCELASPAGASBAIXA PB"
                          " on PB.FK_BAIXAPAGARRECEBER = B.PK order by B.PK"),
            (TLinhas{{"50.00", "N"}, {"44.85", "S"}}));
  EXPECT_EQ(Contagens(), "1 1 1 2 3");
}

// Each item takes the product's invoice data for the sale: its nature by
// the store's operation, its description and output unit; without an
// operation the item has no nature, which is shown, and is kept.
TEST_F(CaixaExpressoVenda, ItemComOsDadosFiscaisDoProduto) {
  Sessao.Executa({"insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
                  "update PRODUTOS set FK_UNIDADESAIDA = 5, DESCRICAO = 'PORCA SEXTAVADA' where PK = 2"});
  NaTela([this](TCustomForm& F) {
    // The store does not show the stock.
    EXPECT_FALSE(Controle(F, "ENSaldoEstoque").Visible());
    Digita(F, "DBLCBCodProduto", "P02");
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "2,50");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select FK_NATUREZAFISCAL, DESCRICAOPRODUTO, FK_UNIDADEMEDIDA from ITENSNOTAFISCALSAIDA"),
            (TLinhas{{"60", "PORCA SEXTAVADA", "5"}}));
  Sessao.Executa({"update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = null where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P02");
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "Natureza Fiscal não configurada para o produto:P02");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "2,50");
  });
}

// P01 taxed by IPI at 10 % (situation 1): 87.35 + 8.735 = 87.35 + 8.74 (half
// up) = 96.09 on the screen and stored, the item's base and value and the
// sale's IPI with it; P02 without taxes adds its 2.50 alone, its tax columns untouched.
TEST_F(CaixaExpressoVenda, ImpostosDoItemNoTotal) {
  Sessao.Executa({"update PRODUTOS set FK_SITUACAOTRIBUTARIAIPI = 1, ALIQUOTAIPI = 10 where PK = 1"});
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P01");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "96,09");
    Digita(F, "DBLCBCodProduto", "P02");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "98,59");
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "98,59");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select CODITEM, BASEIPI, VALORIPI from ITENSNOTAFISCALSAIDA order by CODITEM"),
            (TLinhas{{"1", "87.35", "8.74"}, {"2", "null", "null"}}));
  EXPECT_EQ(Sessao.Valor("select TOTALMERCADORIAS || ' ' || BASEIPI || ' ' || TOTALIPI || ' ' || TOTALNOTASAIDA from"
                         " NOTAFISCALSAIDA"),
            "89.85 87.35 8.74 98.59");
}

// P01 at 87.35 with its own ICMS of 18 % (situation 1) beside P02 at 2.50
// without one: 10 % off the sale, 8.99 of 89.85, falls on P01 alone, its ICMS
// base 87.35 - 8.99 = 78.36 and ICMS 18 % of it 14.1048 = 14.10; the total
// 89.85 - 8.99 = 80.86 leaves the own ICMS out.
TEST_F(CaixaExpressoVenda, IcmsDoItemSobreSuaCotaDoDesconto) {
  Sessao.Executa({"update PRODUTOS set ALIQUOTAICMS = 18, FK_SITUACAOTRIBUTARIAICMS = 1 where PK = 1",
                  "update CONFIGURACAOLOJA set USADESCONTOCAIXA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P01");
    Digita(F, "DBLCBCodProduto", "P02");
    Digita(F, "DBENPercDesconto", "10");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "80,86");
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "80,86");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select CODITEM, DESCONTOPROPORCIONAL, BASEICMS, ALIQUOTAICMS, VALORICMS"
                          " from ITENSNOTAFISCALSAIDA order by CODITEM"),
            (TLinhas{{"1", "8.99", "78.36", "18.00", "14.10"}, {"2", "0.00", "null", "0.00", "null"}}));
  EXPECT_EQ(Sessao.Valor("select BASEICMS || ' ' || TOTALICMS || ' ' || TOTALNOTASAIDA from NOTAFISCALSAIDA"),
            "78.36 14.10 80.86");
}

// P01 at 87.35 with ST inside its state (18 %, margin 40 %) sold to the
// taxpayer 11: own ICMS 15.72, ST base 87.35 x 1.40 = 122.29 and ST
// 22.01 - 15.72 = 6.29, the total 87.35 without the ST. The final consumer 10
// chosen after the item clears its ST.
TEST_F(CaixaExpressoVenda, SubstituicaoTributariaSoParaContribuinte) {
  Sessao.Executa({
      "update EMPRESAS set FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 18 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 35",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (11, 11, 'LOJA', 'S', 1, 1)",
      "update or insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'N', 'S')"
      " matching (FK_ENTIDADES)",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (11, 11, 2, 35, 'SP')",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (10, 10, 2, 35, 'SP')",
      "update ENTIDADES set FK_GRUPOEMPRESAS = 1 where PK = 10",
      "update CONFIGURACAOLOJA set FK_CLIENTEDEFAULTVENDA = 11 where FK_EMPRESAS = 1",
      "update OPNOTAFISCAL set CALCULAICMS = 'S', CALCULAICMSSUBSTTRIB = 'S' where PK = 20",
      "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '3917.23.00', 'TUBOS')",
      "update PRODUTOS set FK_CLASSIFICACAOFISCALIPI = 1, ALIQUOTAICMS = 18, FK_SITUACAOTRIBUTARIAICMS = 2 where PK = 1",
      "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM, FK_ESTADOSDESTINO,"
      " FK_SITUACAOTRIBUTARIAICMS, IVASUBSTTRIB) values (1, 1, 35, 35, 2, 40)",
  });
  RecarregaConfiguracaoLoja();
  const auto Vende = [this](bool ConsumidorDepois) {
    NaTela([&](TCustomForm& F) {
      Digita(F, "DBLCBCodProduto", "P01");
      if (ConsumidorDepois) {
        TDriverSemJanela::Pressiona(Teclas::VK_F1 + 8);
        Digita(F, "DbLCBCliente", "10");
      }
      EXPECT_EQ(Texto(F, "ENTotalVenda"), "87,35");
      TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
      Digita(F, "ENValorPago", "87,35");
      Confirma(F);
    });
  };
  Vende(false);
  Vende(true);
  EXPECT_EQ(Sessao.Linhas("select N.FK_ENTIDADES, I.VALORICMS, I.BASEICMSSUBSTTRIB, I.VALORICMSSUBSTTRIB, N.VALORICMSSUBSTTRIB,"
                          " N.TOTALNOTASAIDA from ITENSNOTAFISCALSAIDA I join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA"
                          " order by I.PK"),
            (TLinhas{{"11", "15.72", "122.29", "6.29", "6.29", "87.35"}, {"10", "15.72", "0.00", "0.00", "0.00", "87.35"}}));
}

// A Simples company at the 2.56 % of its Simples table for the sale's date:
// P01 at 87.35 in situation 101 gives the credit 2.56 % x 87.35 = 2.23616, 2.24
// at the column's cents, and no own ICMS; the sale keeps the rate found.
TEST_F(CaixaExpressoVenda, CreditoDoSimplesPelaAliquotaDaData) {
  Sessao.Executa({"update EMPRESAS set SIMPLESNACIONAL = 'S' where PK = 1",
                  "update SITUACAOTRIBUTARIAICMS set FK_SITUACAOTRIBUTARIASIMPLES = 101 where PK = 1",
                  "update PRODUTOS set ALIQUOTAICMS = 18, FK_SITUACAOTRIBUTARIAICMS = 1 where PK = 1",
                  "insert into ALIQUOTASSIMPLES (PK, FK_EMPRESAS, DATA, ALIQUOTAICMS) values (1, 1, '2020-01-01', 2.56)"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P01");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "87,35");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "87,35");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select FK_SITUACAOTRIBUTARIASIMPLES, VALORICMSSIMPLES, VALORICMS from ITENSNOTAFISCALSAIDA"),
            (TLinhas{{"101", "2.24", "null"}}));
  EXPECT_EQ(Sessao.Valor("select ALIQUOTAICMSSIMPLES || ' ' || VALORICMSSIMPLES || ' ' || TOTALICMS from NOTAFISCALSAIDA"),
            "2.56 2.24 0.00");
}

// Estimated taxes of 6 % federal and 4 % state for P01's NCM in the company's
// state: P01 at 200.00 with 20.00 off the sale (all its share) carries
// 10 % x (200.00 - 20.00) = 18.00, and the sale sums it.
TEST_F(CaixaExpressoVenda, TributosEstimadosSobreOValorComDesconto) {
  Sessao.Executa({
      "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
      "update ENTIDADES set FK_PAISES = 1 where PK = 10",
      "update CONFIGURACAOLOJA set USADESCONTOCAIXA = 'S' where FK_EMPRESAS = 1",
      "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '3917.23.00', 'TUBOS')",
      "insert into NCM (PK, CODIGO, DESCRICAO) values (1, '3917.23.00', 'TUBOS')",
      "insert into TOTALTRIBUTOSPORESTADO (PK, FK_ESTADO, FK_NCM, PERCESTADUAL, PERCFEDERALNACIONAL, PERCMUNICIPAL)"
      " values (1, 35, 1, 4, 6, 0)",
      "update PRODUTOS set FK_CLASSIFICACAOFISCALIPI = 1, ALIQUOTAICMS = 18, FK_SITUACAOTRIBUTARIAICMS = 1 where PK = 1",
      "update PRECOVENDA set VALOR = 200 where PK = 1",
  });
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P01");
    Digita(F, "DBENValorDesconto", "20,00");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "180,00");
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "180,00");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select PERCENTUALTOTALIMPOSTOS, DESCONTOPROPORCIONAL, VALORTOTALIMPOSTOS from ITENSNOTAFISCALSAIDA"),
            (TLinhas{{"10.00", "20.00", "18.00"}}));
  EXPECT_EQ(Sessao.Valor("select VALORTOTALIMPOSTOS from NOTAFISCALSAIDA"), "18.00");
}

// The final consumer 10 of state 29 (internal rate 18 %, the difference on a
// double base) buying P01 at 87.35 from the company of state 35 at the
// interstate 12 %: own ICMS 10.48; base (87.35 - 10.48) / (1 - 0.18) = 93.7439
// = 93.74 and difference 18 % x 93.74 - 10.48 = 6.3932 = 6.39, all of it the
// destination's after 2018, none the origin's.
TEST_F(CaixaExpressoVenda, DiferencialDeAliquotaDoConsumidorDeOutroEstado) {
  Sessao.Executa({
      "update EMPRESAS set FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
      "update ENTIDADES set FK_PAISES = 1 where PK = 10",
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 12 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 29",
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 18 where FK_ESTADOORIGEM = 29 and FK_ESTADODESTINO = 29",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (10, 10, 2, 29, 'SALVADOR')",
      "update OPNOTAFISCAL set CALCULAICMS = 'S', CALCULAPARTILHAICMS = 'S' where PK = 20",
      "update PRODUTOS set ALIQUOTAICMS = 18, FK_SITUACAOTRIBUTARIAICMS = 1 where PK = 1",
  });
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P01");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "87,35");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "87,35");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select ALIQUOTAICMS, VALORICMS, BASEICMSUFDESTINO, ALIQUOTAICMSINTERESTADUAL,"
                          " ALIQUOTAICMSUFDESTINO, PERCPARTILHAINTERESTADUAL, VALORICMSINTERESTUFDESTINO,"
                          " VALORICMSINTERESTUFREMETENTE from ITENSNOTAFISCALSAIDA"),
            (TLinhas{{"12.00", "10.48", "93.74", "12.00", "18.00", "100.00", "6.39", "null"}}));
  EXPECT_EQ(Sessao.Valor("select VALORICMSINTERESTUFDESTINO || ' ' || VALORICMSINTERESTUFREMETENTE from NOTAFISCALSAIDA"),
            "6.39 0.00");
}

// ICMS calculation kind 8 for the taxpayer 11 grosses the base up by the rate
// and adds the own ICMS to the total: base 87.35 / (1 - 0.18) = 106.5244 =
// 106.52, ICMS 18 % x 106.52 = 19.1736 = 19.17, total 87.35 + 19.17 = 106.52.
TEST_F(CaixaExpressoVenda, IcmsNoTotalSoNoTipoDeCalculo8) {
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (11, 11, 'LOJA', 'S', 1, 1)",
      "update or insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'N', 'S')"
      " matching (FK_ENTIDADES)",
      "update CONFIGURACAOLOJA set FK_CLIENTEDEFAULTVENDA = 11, FK_TIPOCALCULOICMSDEFAULT = 8 where FK_EMPRESAS = 1",
      "update PRODUTOS set ALIQUOTAICMS = 18, FK_SITUACAOTRIBUTARIAICMS = 1 where PK = 1",
  });
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P01");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "106,52");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "106,52");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Valor("select FK_TIPOCALCULOICMS || ' ' || BASEICMS || ' ' || TOTALICMS || ' ' || TOTALNOTASAIDA"
                         " from NOTAFISCALSAIDA"),
            "8 106.52 19.17 106.52");
}

// The items' toolbar: the navigation moves over the items and gives the
// product field its focus back; the current item deleted after "Sim" leaves
// the others as numbered, the sale recomputed; "Não" keeps it; the sale
// stored holds only what is left.
TEST_F(CaixaExpressoVenda, BarraDosItensExcluiENavega) {
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "7890000000011");
    Digita(F, "DBLCBCodProduto", "P02");
    Digita(F, "DBLCBCodProduto", "P02");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "92,35");
    const auto Atual = [&F] {
      auto& Itens = dynamic_cast<TKvDbGrid&>(Controle(F, "dbGItensPedido"));
      return Itens.DataSource()->DataSet()->FieldByName("CODITEM").AsInteger();
    };
    const std::pair<const char*, int> Passos[] = {
        {"BtnPrimeiroProdutos", 1}, {"BtnPosteriorProdutos", 2}, {"BtnUltimoProdutos", 3}, {"BtnAnteriorProdutos", 2}};
    for (const auto& [Botao, Item] : Passos) {
      SCOPED_TRACE(Botao);
      TDriverSemJanela::Clica(Controle(F, Botao));
      EXPECT_EQ(Atual(), Item);
      EXPECT_EQ(F.ActiveControl(), &Controle(F, "DBLCBCodProduto"));
    }
    TDriverSemJanela::Clica(Controle(F, "BtnPrimeiroProdutos"));
    Roteiro.Responde("Não");
    TDriverSemJanela::Clica(Controle(F, "BtnExclueProdutos"));
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "92,35");
    Roteiro.Responde("Sim");
    TDriverSemJanela::Clica(Controle(F, "BtnExclueProdutos"));
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "5,00");
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DBLCBCodProduto"));
    EXPECT_TRUE(Controle(F, "BtnRecebimento").Enabled());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "5,00");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select I.CODITEM, I.CODIGOPRODUTO, N.TOTALNOTASAIDA from ITENSNOTAFISCALSAIDA I"
                          " join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA order by 1"),
            (TLinhas{{"2", "P02", "5.00"}, {"3", "P02", "5.00"}}));
}

// The payments' toolbar: a payment deleted after "Sim" opens the receipt
// again for what is left, "&Confirma" off and the change hidden; the
// navigation and a click on the payments' grid move over the payments and
// focus the payment kind.
TEST_F(CaixaExpressoVenda, BarraDosRecebimentosExcluiENavega) {
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "7890000000011");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "50,00");
    Digita(F, "DbLCBTipoRecebimento", "1");
    Digita(F, "ENValorPago", "40,00");
    EXPECT_EQ(Texto(F, "ENTroco"), "2,65");
    EXPECT_TRUE(Controle(F, "BtnConfirma").Enabled());
    auto& Pagos = *dynamic_cast<TKvDbGrid&>(Controle(F, "DbGTiposRecebimento")).DataSource()->DataSet();
    const std::pair<const char*, const char*> Passos[] = {{"BtnPrimeiroRecebimento", "50.00"},
                                                          {"BtnUltimoRecebimento", "37.35"},
                                                          {"BtnAnteriorRecebimento", "50.00"},
                                                          {"BtnPosteriorRecebimento", "37.35"}};
    for (const auto& [Botao, Valor] : Passos) {
      SCOPED_TRACE(Botao);
      TDriverSemJanela::Clica(Controle(F, Botao));
      EXPECT_EQ(Pagos.FieldByName("ValorPago").AsBCD(), TDecimal::DeTexto(Valor));
      EXPECT_EQ(F.ActiveControl(), &Controle(F, "DbLCBTipoRecebimento"));
    }
    // A click on the grid's first row makes it current and focuses the kind.
    auto& Grade = dynamic_cast<TKvDbGrid&>(Controle(F, "DbGTiposRecebimento"));
    TDriverSemJanela::Clica(Grade);
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DbLCBTipoRecebimento"));
    Grade.ClicaLinha(0, false);
    EXPECT_EQ(Pagos.FieldByName("ValorPago").AsBCD(), TDecimal::DeTexto("50.00"));
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DbLCBTipoRecebimento"));
    TDriverSemJanela::Clica(Controle(F, "BtnUltimoRecebimento"));
    Roteiro.Responde("Sim");
    TDriverSemJanela::Clica(Controle(F, "BtnExclueRecebimento"));
    EXPECT_EQ(Pagos.RecordCount(), 1);
    EXPECT_FALSE(Controle(F, "BtnConfirma").Enabled());
    EXPECT_FALSE(Controle(F, "ENTroco").Visible());
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DbLCBTipoRecebimento"));
    EXPECT_EQ(dynamic_cast<TKvEditNum&>(Controle(F, "ENValorPago")).LeAsBCD(), TDecimal::DeTexto("37.35"));
    Digita(F, "DbLCBTipoRecebimento", "1");
    Digita(F, "ENValorPago", "37,35");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select B.VALORPAGOBAIXA, PB.BAIXATOTAL from BAIXAPAGARRECEBER B join PARCELASPAGASBAIXA PB"
                          " on PB.FK_BAIXAPAGARRECEBER = B.PK order by B.PK"),
            (TLinhas{{"50.00", "N"}, {"37.35", "S"}}));
}

TEST_F(CaixaExpressoVenda, CancelaDescartaEVoltarMantemOsItens) {
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P02");
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
    TDriverSemJanela::Clica(Controle(F, "BtnVoltaVenda"));
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "2,50");
    Digita(F, "DBLCBCodProduto", "P02");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "5,00");
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
    TDriverSemJanela::Clica(Controle(F, "BtnCancela"));
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "");
    Digita(F, "DBLCBCodProduto", "P01");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "87,35");
  });
  EXPECT_EQ(Contagens(), "0 0 0 0 1");
}

// A database error on the movements' apply stores nothing and keeps the
// receipt; the second confirmation, the cause removed, stores one title,
// one installment and one settlement.
TEST_F(CaixaExpressoVenda, FalhaNaGravacaoNaoGravaNadaEARepeticaoGravaUmaVez) {
  // The trigger refuses while its sequence stands at 0 (a sequence's value is seen at once).
  Sessao.Executa({"create exception E_TESTE_VENDA 'Movimento recusado pelo teste'",
                  "grant usage on exception E_TESTE_VENDA to public",
                  "create sequence G_TESTE_VENDA",
                  "grant usage on sequence G_TESTE_VENDA to public",
                  "create trigger T_TESTE_VENDA for MOVIMENTOCAIXA before insert as begin"
                  " if (new.FK_TIPOMOVIMENTO = 2 and gen_id(G_TESTE_VENDA, 0) = 0) then exception E_TESTE_VENDA;"
                  " end"});
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P01");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "87,35");
    Confirma(F);
    EXPECT_NE(Roteiro.Textos().back().find("Movimento recusado pelo teste"), std::string::npos);
    EXPECT_EQ(Contagens(), "0 0 0 0 1");
    EXPECT_TRUE(Controle(F, "BtnVoltaVenda").Enabled());
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "100,00");
    Sessao.Executa({"alter sequence G_TESTE_VENDA restart with 1"});
    Confirma(F);
  });
  EXPECT_EQ(Contagens(), "1 1 1 1 2");
}

}  // namespace

namespace {

TEST_F(CaixaExpressoVenda, PrecoZeradoDigitadoQuandoConfigurado) {
  Sessao.Executa({"update CONFIGURACAOVENDAS set EDITAVALORUNITARIOZERADO = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P03");
    auto& Preco = dynamic_cast<TKvEditNum&>(Controle(F, "ENValorUnitario"));
    EXPECT_FALSE(Preco.ReadOnly());
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "");
    Digita(F, "ENValorUnitario", "0");
    EXPECT_EQ(Roteiro.Textos().back(), "Campo Obrigatório");
    Digita(F, "ENValorUnitario", "5,00");
    EXPECT_TRUE(Preco.ReadOnly());
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "5,00");
  });
  const std::vector<std::string> Textos = Roteiro.Textos();
  EXPECT_EQ(std::count(Textos.begin(), Textos.end(), "Preço de Venda não definido para o Produto."), 0);
}

// The keys act from the product field alone, and never with Shift, Ctrl or Alt.
TEST_F(CaixaExpressoVenda, TeclasSoDoCampoDoProdutoSemModificadores) {
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P02");
    auto& Quantidade = dynamic_cast<TKvEditNum&>(Controle(F, "ENQuantidade"));
    for (const TShiftState Shift : {ssShift, ssCtrl, ssAlt}) {
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 10, Shift);
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11, Shift);
      TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE, Shift);
    }
    EXPECT_TRUE(Quantidade.ReadOnly());
    EXPECT_FALSE(Controle(F, "BtnVoltaVenda").Enabled());
    EXPECT_TRUE(F.Visible());
    // Outside the product field F12 does not receive.
    F.FocusControl(dynamic_cast<TWinControl*>(&Controle(F, "dbGItensPedido")));
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_FALSE(Controle(F, "BtnVoltaVenda").Enabled());
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 10);
    EXPECT_FALSE(Quantidade.ReadOnly());
  });
  // Only the closing question.
  EXPECT_EQ(Roteiro.Textos().size(), 1u);
}

// A user without the receipt right may not receive.
TEST_F(CaixaExpressoVenda, RecebimentoPedeODireitoDoUsuario) {
  Sessao.Executa({"delete from OPERADORPORTIPOMOVIMENTO where FK_TIPOMOVIMENTO = 2"});
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P02");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Roteiro.Textos().back(), "Usuário sem direito à efetuar Recebimentos.");
    EXPECT_FALSE(Controle(F, "BtnVoltaVenda").Enabled());
  });
}

}  // namespace

namespace {

// "Desfaz Venda" on a sale just stored: the dialog undoes it by its invoice
// and the desk's money is read again from the batch, back to the opening's.
TEST_F(CaixaExpressoVenda, DesfazVendaReleOSaldoDoLote) {
  Sessao.Executa({"update SERIENOTA set SEQUENCIAL = 'S', ULTIMONUMERO = 700 where PK = 61"});
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P02");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "10,00");
    Confirma(F);
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "102,50");
    const std::string Nota = Sessao.Valor("select CODIGONOTA from NOTAFISCALSAIDA");
    Janelas.QuandoAbrir([this, Nota](TCustomForm& Dialogo) {
      DigitaNoForm(Dialogo, "DBLCBNotaFiscal", Nota, "BtnConfirma");
      Confirma(Dialogo);
    });
    TDriverSemJanela::Clica(Controle(F, "BtnDesfazVenda"));
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "100,00");
  });
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || ' ' || (select count(*) from MOVIMENTOCAIXA) || ' ' ||"
                         " (select count(*) from BAIXAPAGARRECEBER) from NOTAFISCALSAIDA"),
            "C 1 0");
}

}  // namespace

namespace {

// With the station's series of model 22 the stored invoice gets the digital
// authentication of its document, the number the database gave it and its
// total; with another model none.
TEST_F(CaixaExpressoVenda, AutenticacaoDigitalSoNaSerieModelo22) {
  for (const bool Modelo22 : {true, false}) {
    SCOPED_TRACE(Modelo22);
    Sessao.Executa({"delete from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 2", "delete from PARCELASPAGASBAIXA",
                    "delete from BAIXAPAGARRECEBER", "delete from PARCPAGARRECEBER", "delete from TITULOPAGARRECEBER",
                    "delete from ITENSNOTAFISCALSAIDA", "delete from NOTAFISCALSAIDA",
                    std::string("update SERIENOTA set SEQUENCIAL = 'S', ULTIMONUMERO = 41, FK_MODELODOCUMENTOFISCAL = ") +
                        (Modelo22 ? "(select PK from MODELODOCUMENTOFISCAL where CODIGO = '22')" : "null") +
                        " where PK = 61"});
    NaTela([this](TCustomForm& F) {
      Digita(F, "DBLCBCodProduto", "P02");
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
      Digita(F, "ENValorPago", "2,50");
      Confirma(F);
    });
    const TLinhas Nota = Sessao.Linhas("select CODIGONOTA, coalesce(AUTENTICACAODIGITAL, '') from NOTAFISCALSAIDA");
    ASSERT_EQ(Nota.size(), 1u);
    const std::string Esperada = RegrasRotinasNota::AutenticacaoDigital(
        {.CodigoNota = std::stoll(Nota[0][0]), .TotalNota = 2.5L});
    EXPECT_EQ(Nota[0][1], Modelo22 ? Esperada : "");
  }
}

}  // namespace

namespace {

// "Saldo &Caixa" over the batch's movements as the caller read them: 100.00
// opened, 50.00 received in money, 20.00 by cheque and 20.00 withdrawn in
// money give money 130.00 and cheque 20.00, 150.00 in all; the grid stays
// on its row and the caller's dataset is unchanged.
TEST_F(CaixaExpressoVenda, SaldoDoMovimentoDoCaixaAberto) {
  Sessao.Executa({"insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " VALOR, DATA, HORA) values (91, 90, 2, 1, 50, current_date, '09:00')",
                  "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " VALOR, DATA, HORA) values (92, 90, 2, 2, 20, current_date, '09:10')",
                  "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO,"
                  " VALOR, DATA, HORA) values (93, 90, 3, 1, 20, current_date, '10:00')"});
  TKvClientDataSet Movimentos;
  Sessao.LeDataSet(Movimentos,
                   "select M.PK, M.VALOR, M.DATA, M.HORA, M.FK_TIPOPAGAMENTORECEBIMENTO, M.FK_TIPOMOVIMENTO,"
                   " M.DESCRICAOHISTORICO, TP.DESCRICAO as DESCRTIPOPGTORECBTO, TM.DESCRICAO as DESCRTIPOMOVIMENTO,"
                   " U.NOME as USUARIOLIBERACAO from MOVIMENTOCAIXA M"
                   " left join TIPOPAGAMENTORECEBIMENTO TP on TP.PK = M.FK_TIPOPAGAMENTORECEBIMENTO"
                   " left join TIPOMOVIMENTOCAIXA TM on TM.PK = M.FK_TIPOMOVIMENTO"
                   " left join USUARIOS U on U.PK = M.FK_USUARIOLIBERACAO order by M.PK");
  Movimentos.First();
  Movimentos.Next();
  Movimentos.Next();
  std::vector<std::string> Resumo;
  std::string Total;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    EXPECT_EQ(F.Caption(), "Movimento do Caixa");
    EXPECT_TRUE(Controle(F, "BtnSaldoCaixa").Visible());
    EXPECT_FALSE(Controle(F, "BtnConfirma").Visible());
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& R) {
      auto& Dados = dynamic_cast<TResumoRecbtoCaixa&>(R).cdsResumoCaixa;
      for (Dados.First(); !Dados.Eof(); Dados.Next())
        Resumo.push_back(Dados.FieldByName("CalcTipoRecebto").AsString() + " " +
                         Dados.FieldByName("CalcValorTotal").AsBCD().ComEscala(2).ParaTexto());
      Total = dynamic_cast<TResumoRecbtoCaixa&>(R).EDTotalGeral->LeAsBCD().ComEscala(2).ParaTexto();
      TDriverSemJanela::Clica(*dynamic_cast<TResumoRecbtoCaixa&>(R).BtnFechar);
    });
    TDriverSemJanela::Clica(Controle(F, "BtnSaldoCaixa"));
    TDriverSemJanela::Clica(Controle(F, "BtnCancela"));
  });
  AbreConCaixaAberto(nullptr, Movimentos);
  EXPECT_EQ(Resumo, (std::vector<std::string>{"Dinheiro 130.00", "Cheque 20.00"}));
  EXPECT_EQ(Total, "150.00");
  EXPECT_EQ(Movimentos.FieldByName("PK").AsInteger(), 92);
  EXPECT_EQ(Movimentos.RecordCount(), 4);
}

}  // namespace

namespace {

// F9 opens the customer: the final consumer 10 preset, customer 11 typed
// becomes the sale's; leaving it empty is refused.
TEST_F(CaixaExpressoVenda, ClientePelaTeclaF9) {
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
                  " values (11, 11, 'EMPRESA', 'S', 1, 1)"});
  NaTela([this](TCustomForm& F) {
    EXPECT_EQ(Texto(F, "EdCliente"), "CONSUMIDOR");
    // Locked until F9: entering it sends the focus back.
    EXPECT_FALSE(dynamic_cast<TWinControl&>(Controle(F, "DbLCBCliente")).TabStop());
    Digita(F, "DBLCBCodProduto", "P02");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 8);
    EXPECT_TRUE(dynamic_cast<TWinControl&>(Controle(F, "DbLCBCliente")).TabStop());
    Digita(F, "DbLCBCliente", " ");
    EXPECT_EQ(Roteiro.Textos().back(), "Campo de preenchimento obrigatório.");
    Digita(F, "DbLCBCliente", "11");
    EXPECT_EQ(Texto(F, "EdCliente"), "EMPRESA");
    EXPECT_FALSE(dynamic_cast<TWinControl&>(Controle(F, "DbLCBCliente")).TabStop());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "2,50");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Valor("select FK_ENTIDADES || ' ' || FK_TIPOCALCULOICMS from NOTAFISCALSAIDA"), "11 1");
  EXPECT_EQ(Sessao.Valor("select FK_ENTIDADES from TITULOPAGARRECEBER"), "11");
}

}  // namespace

namespace {

// F10 opens the seller: the one chosen is kept as the station's and offered
// at the next opening.
TEST_F(CaixaExpressoVenda, VendedorPelaTeclaF10GuardadoNaEstacao) {
  Sessao.Executa({"insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (41, 41, 'ANA', 'S', 1)"});
  GravaIniInteiro("Client", "PkVendedor", 0);
  NaTela([this](TCustomForm& F) {
    EXPECT_EQ(Texto(F, "EdVendedor"), "");
    EXPECT_FALSE(dynamic_cast<TWinControl&>(Controle(F, "DBLCBVendedorUnico")).TabStop());
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 9);
    Digita(F, "DBLCBVendedorUnico", "41");
    EXPECT_EQ(Texto(F, "EdVendedor"), "ANA");
    EXPECT_FALSE(dynamic_cast<TWinControl&>(Controle(F, "DBLCBVendedorUnico")).TabStop());
  });
  EXPECT_EQ(LeIniInteiro("Client", "PkVendedor", 0), 41);
  NaTela([this](TCustomForm& F) { EXPECT_EQ(Texto(F, "EdVendedor"), "ANA"); });
  GravaIniInteiro("Client", "PkVendedor", 0);
}

}  // namespace

namespace {

// With UsaDescontoCaixa "S" the discount edits take a percent of the goods:
// 10 % of 87.35 + 2.50 = 8.985, 8.99 to the cent; the sale of 80.86 stored.
// Without it they take nothing.
TEST_F(CaixaExpressoVenda, DescontoDoCaixaPelaConfiguracao) {
  NaTela([this](TCustomForm& F) { EXPECT_FALSE(Controle(F, "DBENPercDesconto").Enabled()); });
  Sessao.Executa({"update CONFIGURACAOLOJA set USADESCONTOCAIXA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    EXPECT_TRUE(Controle(F, "DBENPercDesconto").Enabled());
    Digita(F, "DBLCBCodProduto", "P01");
    Digita(F, "DBLCBCodProduto", "P02");
    Digita(F, "DBENPercDesconto", "10");
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "80,86");
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    Digita(F, "ENValorPago", "80,86");
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Valor("select TOTALMERCADORIAS || ' ' || VALORTOTALDESCONTO || ' ' || TOTALNOTASAIDA from"
                         " NOTAFISCALSAIDA"),
            "89.85 8.99 80.86");
}

}  // namespace

namespace {

// Seller ANA at 5 % summing the products' 2 %: items of 60.00 and 40.00 with
// 10.00 off the sale give the item rows 60 − 0.60 × 10 = 54.00 and
// 40 − 0.40 × 10 = 36.00 at 7 %, 3.78 and 2.52, each linked to its item, and
// the seller's row 90.00 and 6.30. A sale with no seller stores no row.
TEST_F(CaixaExpressoVenda, ComissaoDoVendedorNaGravacao) {
  Sessao.Executa({
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO)"
      " values (41, 41, 'ANA', 'S', 1, 5, 'S')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO) values (4, 1, 1, 'S', 'P04', 'TRENA')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO) values (5, 1, 1, 'S', 'P05', 'NIVEL')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (40, 4, 'P04', 'TRENA', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (50, 5, 'P05', 'NIVEL', 'S')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (4, 4, 30, 60, 2)",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (5, 5, 30, 40, 2)",
      "update CONFIGURACAOLOJA set USADESCONTOCAIXA = 'S' where FK_EMPRESAS = 1",
  });
  RecarregaConfiguracaoLoja();
  GravaIniInteiro("Client", "PkVendedor", 0);
  const auto Vende = [this](bool ComVendedor) {
    NaTela([this, ComVendedor](TCustomForm& F) {
      Digita(F, "DBLCBCodProduto", "P04");
      Digita(F, "DBLCBCodProduto", "P05");
      if (ComVendedor) {
        TDriverSemJanela::Pressiona(Teclas::VK_F1 + 9);
        Digita(F, "DBLCBVendedorUnico", "41");
      }
      Digita(F, "DBENValorDesconto", "10,00");
      EXPECT_EQ(Texto(F, "ENTotalVenda"), "90,00");
      TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
      Digita(F, "ENValorPago", "90,00");
      Confirma(F);
    });
  };
  Vende(false);
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "1");
  EXPECT_EQ(Sessao.Valor("select count(*) from VENDEDORNOTAFISCAL"), "0");
  Vende(true);
  GravaIniInteiro("Client", "PkVendedor", 0);
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, V.PERCENTUALCOMISSAO, V.BASECOMISSAO, V.VALORCOMISSAO"
                          " from VENDEDORNOTAFISCAL V"),
            (TLinhas{{"41", "5.0000", "90.00", "6.30"}}));
  EXPECT_EQ(Sessao.Linhas("select I.CODITEM, I.CODIGOPRODUTO, IV.BASECOMISSAO, IV.PERCENTUALCOMISSAO, IV.VALORCOMISSAO"
                          " from ITENSVENDEDORNOTA IV join ITENSNOTAFISCALSAIDA I on I.PK = IV.FK_ITENSNOTAFISCALSAIDA"
                          " order by I.CODITEM"),
            (TLinhas{{"1", "P04", "54.00", "7.0000", "3.78"}, {"2", "P05", "36.00", "7.0000", "2.52"}}));
}

}  // namespace

namespace {

// Batch 90 (opened with 100.00 in money) also received a cheque of 20.00
// still in the desk, a debit voucher of 12.00 and a credit voucher of 30.00
// in it; the administrator may close.
class CaixaExpressoFechamento : public CaixaExpressoVenda {
protected:
  void SetUp() override {
    CaixaExpressoVenda::SetUp();
    Sessao.Executa({
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (7, 1, 7)",
        "update CAIXA set SALDODINHEIRO = 33 where PK = 1",
        "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, VALORPAGOBAIXA) values (501, 1, 20)",
        "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, VALORPAGOBAIXA) values (502, 1, 12)",
        "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, VALORPAGOBAIXA) values (503, 1, 30)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
        " FK_BAIXAPAGARRECEBER) values (91, 90, 2, 2, 20, 501)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
        " FK_BAIXAPAGARRECEBER) values (92, 90, 2, 4, 12, 502)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
        " FK_BAIXAPAGARRECEBER) values (93, 90, 2, 3, 30, 503)",
        "insert into CONTROLECHEQUE (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, CHEQUE, VALOR) values (1, 501, 1, '000101', 20)",
        "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (1, 1, 2, current_date)",
        "insert into CONTROLECARTAO (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, APROVACAO, CARTAODEBITOCREDITO, EMCAIXA,"
        " VALORVENDA) values (1, 502, 1, 'D1', 'D', 'S', 12)",
        "insert into CONTROLECARTAO (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, APROVACAO, CARTAODEBITOCREDITO, EMCAIXA,"
        " VALORVENDA) values (2, 503, 1, 'C1', 'C', 'S', 30)",
    });
  }
  static std::string StatusCaixa(TCustomForm& F) { return dynamic_cast<TMemo&>(Controle(F, "ECStatusCaixa")).Text(); }
  std::string Fechamentos() {
    return Sessao.Valor("select count(*) from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 7");
  }
};

// Refused while a cheque is in the desk (before the debit voucher), then
// while the debit voucher is (before the credit one), then the credit one;
// with none left the closing writes one kind-7 movement of 0.00, the money of
// the batch (100.00) becomes the desk's and the form shows the desk closed.
TEST_F(CaixaExpressoFechamento, RecusasNaOrdemEFechamentoLimpo) {
  NaTela([this](TCustomForm& F) {
    const std::pair<const char*, const char*> Casos[] = {
        {"insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA)"
         " values (2, 1, 3, current_date)",
         "O Fechamento não pode ser realizado, pois existem Cheques no Caixa."},
        {"update CONTROLECARTAO set EMCAIXA = 'N' where PK = 1",
         "O Fechamento não pode ser realizado, pois existem Controle de Cartão de Débito no Caixa."},
        {"update CONTROLECARTAO set EMCAIXA = 'N' where PK = 2",
         "O Fechamento não pode ser realizado, pois existem Controle de Cartão de Crédito no Caixa."},
    };
    for (const auto& [Retira, Recusa] : Casos) {
      SCOPED_TRACE(Recusa);
      TDriverSemJanela::Clica(Controle(F, "BtnFechamento"));
      ASSERT_FALSE(Roteiro.Textos().empty());
      EXPECT_EQ(Roteiro.Textos().back(), Recusa);
      EXPECT_EQ(StatusCaixa(F), "Caixa\nAberto");
      EXPECT_EQ(Fechamentos(), "0");
      Sessao.Executa({Retira});
    }
    const size_t Mostradas = Roteiro.Textos().size();
    TDriverSemJanela::Clica(Controle(F, "BtnFechamento"));
    EXPECT_EQ(Roteiro.Textos().size(), Mostradas);
    EXPECT_EQ(StatusCaixa(F), "Caixa\nFechado");
    EXPECT_TRUE(Controle(F, "BtnAbertura").Enabled());
    EXPECT_FALSE(Controle(F, "BtnFechamento").Enabled());
  });
  EXPECT_EQ(Sessao.Linhas("select FK_LOTEMOVIMENTOCAIXA, VALOR, coalesce(FK_TIPOPAGAMENTORECEBIMENTO, 0) from"
                          " MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 7"),
            (TLinhas{{"90", "0.00", "0"}}));
  EXPECT_EQ(Sessao.Valor("select SALDODINHEIRO from CAIXA where PK = 1"), "100.00");
}

// A batch without a money row keeps the desk's money as it was; a failed
// save of the desk's money leaves no closing movement, the batch open and
// the form showing it open with the database's message.
TEST_F(CaixaExpressoFechamento, SemDinheiroMantemOSaldoEFalhaNaoFecha) {
  Sessao.Executa({"delete from CONTROLECARTAO", "delete from HISTORICOCHEQUE", "delete from CONTROLECHEQUE",
                  "create exception E_TESTE_FECHAMENTO 'Caixa recusado pelo teste'",
                  "grant usage on exception E_TESTE_FECHAMENTO to public",
                  "create trigger T_TESTE_FECHAMENTO for CAIXA before update as begin"
                  " exception E_TESTE_FECHAMENTO; end"});
  NaTela([this](TCustomForm& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnFechamento"));
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_NE(Roteiro.Textos().back().find("Caixa recusado pelo teste"), std::string::npos) << Roteiro.Textos().back();
    EXPECT_EQ(StatusCaixa(F), "Caixa\nAberto");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "120,00");
  });
  EXPECT_EQ(Fechamentos(), "0");
  EXPECT_EQ(Sessao.Valor("select SALDODINHEIRO from CAIXA where PK = 1"), "33.00");
  // Without a money row the desk's money is not written, so the closing goes through.
  Sessao.Executa({"update MOVIMENTOCAIXA set FK_TIPOPAGAMENTORECEBIMENTO = null where PK = 90"});
  NaTela([this](TCustomForm& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnFechamento"));
    EXPECT_EQ(StatusCaixa(F), "Caixa\nFechado");
  });
  EXPECT_EQ(Fechamentos(), "1");
  EXPECT_EQ(Sessao.Valor("select SALDODINHEIRO from CAIXA where PK = 1"), "33.00");
}

}  // namespace

namespace {

// "&Movimento" shows the open batch's movements read by the server (the
// opening, the cheque, the two vouchers), "Sald&o" their summary by payment
// kind: the vouchers and the cheque in their kinds, 162.00 in all.
TEST_F(CaixaExpressoFechamento, MovimentoESaldosDoLoteAberto) {
  int Linhas = 0;
  std::vector<std::string> Resumo;
  NaTela([&](TCustomForm& F) {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& Movimento) {
      EXPECT_EQ(Movimento.Caption(), "Movimento do Caixa");
      Linhas = dynamic_cast<TTelaGenerica&>(Movimento).FonteDados().DataSet()->RecordCount();
      TDriverSemJanela::Clica(Controle(Movimento, "BtnCancela"));
    });
    TDriverSemJanela::Clica(Controle(F, "BtnMovimento"));
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DBLCBCodProduto"));
    Janelas.QuandoAbrir([&](TCustomForm& R) {
      auto& Dados = dynamic_cast<TResumoRecbtoCaixa&>(R).cdsResumoCaixa;
      for (Dados.First(); !Dados.Eof(); Dados.Next())
        Resumo.push_back(Dados.FieldByName("CalcTipoRecebto").AsString() + " " +
                         Dados.FieldByName("CalcValorTotal").AsBCD().ComEscala(2).ParaTexto());
      Resumo.push_back(dynamic_cast<TResumoRecbtoCaixa&>(R).EDTotalGeral->LeAsBCD().ComEscala(2).ParaTexto());
      TDriverSemJanela::Clica(*dynamic_cast<TResumoRecbtoCaixa&>(R).BtnFechar);
    });
    TDriverSemJanela::Clica(Controle(F, "BtnSaldo"));
  });
  EXPECT_EQ(Linhas, 4);
  EXPECT_EQ(Resumo, (std::vector<std::string>{"Dinheiro 100.00", "Cheque 20.00", "Cartão de Crédito 30.00",
                                              "Cartão de Débito 12.00", "162.00"}));
}

}  // namespace

namespace {

// A reinforcement of 50.00 raises the desk's money and another entry of
// 20.00 lowers it, each a movement in money with its history: typed (in
// upper case), or picked among the cash history texts when none was typed;
// a picked text never replaces a typed one, and a dialog not confirmed, or
// left without its value, writes nothing.
TEST_F(CaixaExpressoVenda, ReforcoEAvulsoComSeusHistoricos) {
  Sessao.Executa({"insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (4, 1, 4)",
                  "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (5, 1, 5)",
                  "insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, UTILIZALANCAMENTOCAIXA)"
                  " values (5, 1, 1, 'PAGAMENTO DE FRETE', 'S')"});
  const auto Lanca = [this](TCustomForm& F, const char* Botao, const char* Valor, const char* Historico,
                            const char* Escolhido, bool Confirma) {
    std::string Caption, Texto;
    Janelas.QuandoAbrir([&](TCustomForm& D) {
      Caption = D.Caption();
      EXPECT_EQ(dynamic_cast<TBitBtn&>(Controle(D, "BtnConfirma")).Caption(), "Confim&a");
      if (*Valor) Digita(D, "ENValor", Valor);
      if (*Historico) Digita(D, "ECHistorico", Historico);
      if (*Escolhido) Digita(D, "DbLCBHistorico", Escolhido);
      Texto = dynamic_cast<TCustomEdit&>(Controle(D, "ECHistorico")).Text();
      TDriverSemJanela::Clica(Controle(D, Confirma ? "BtnConfirma" : "BtnCancela"));
      // Refused for a required field left empty: the dialog stays until cancelled.
      if (Confirma && D.ModalResult() == 0) {
        Texto += "|recusado";
        TDriverSemJanela::Clica(Controle(D, "BtnCancela"));
      }
    });
    TDriverSemJanela::Clica(Controle(F, Botao));
    return Caption + "|" + Texto;
  };
  NaTela([&](TCustomForm& F) {
    EXPECT_EQ(Lanca(F, "BtnReforco", "50,00", "troco inicial", "", true), "Reforço de Caixa|TROCO INICIAL");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "150,00");
    EXPECT_EQ(Lanca(F, "BtnAvulso", "20,00", "", "1", true), "Lançamentos Avulsos|PAGAMENTO DE FRETE");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "130,00");
    EXPECT_EQ(Lanca(F, "BtnAvulso", "5,00", "LANCHE", "1", false), "Lançamentos Avulsos|LANCHE");
    EXPECT_EQ(Lanca(F, "BtnReforco", "", "SEM VALOR", "", true), "Reforço de Caixa|SEM VALOR|recusado");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "130,00");
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DBLCBCodProduto"));
  });
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR, DESCRICAOHISTORICO"
                          " from MOVIMENTOCAIXA where PK <> 90 order by PK"),
            (TLinhas{{"4", "1", "50.00", "TROCO INICIAL"}, {"5", "1", "20.00", "PAGAMENTO DE FRETE"}}));
  // The batch's money as the database counts it.
  EXPECT_EQ(Sessao.Valor("select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(90)"), "130.00");
}

}  // namespace

namespace {

// A product sold in multiples of 6: 7 typed is sold as 12, 12 stays 12; a
// product without a multiple keeps the 7 typed.
TEST_F(CaixaExpressoVenda, QuantidadeNoMultiploDeVenda) {
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = 6 where PK = 2"});
  NaTela([this](TCustomForm& F) {
    for (const char* Quantidade : {"7", "12"}) {
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 10);
      Digita(F, "ENQuantidade", Quantidade);
      Digita(F, "DBLCBCodProduto", "P02");
    }
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 10);
    Digita(F, "ENQuantidade", "7");
    Digita(F, "DBLCBCodProduto", "P01");
    // 12 × 2.50 + 12 × 2.50 + 7 × 87.35
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "671,45");
  });
}

}  // namespace

namespace {

// Batch 90 of the closing's fixture with 400.00 opened in money and a second
// cheque of 25.50 in the desk; the store controls cheques and vouchers and
// the administrator may withdraw.
class CaixaExpressoSangria : public CaixaExpressoFechamento {
protected:
  void SetUp() override {
    CaixaExpressoFechamento::SetUp();
    Sessao.Executa({
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (3, 1, 3)",
        "update MOVIMENTOCAIXA set VALOR = 400 where PK = 90",
        "insert into BAIXAPAGARRECEBER (PK, FK_EMPRESAS, VALORPAGOBAIXA) values (504, 1, 25.50)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR,"
        " FK_BAIXAPAGARRECEBER) values (94, 90, 2, 2, 25.50, 504)",
        "insert into CONTROLECHEQUE (PK, FK_BAIXAPAGARRECEBER, FK_EMPRESAS, CHEQUE, VALOR) values (2, 504, 1, '000102',"
        " 25.50)",
        "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (2, 2, 2,"
        " current_date)",
        "update CONFIGURACAOLOJA set USACONTROLECHEQUECAIXA = 'S', USACONTROLECARTAOCAIXA = 'S' where FK_EMPRESAS = 1",
        // The histories above took their keys by hand.
        "alter sequence G_HISTORICOCHEQUE restart with 100",
    });
    RecarregaConfiguracaoLoja();
  }
  // The withdrawal's wait window run at once and its dialog driven by Acao, when it opens.
  void EsperaSangria(const std::function<void(TCustomForm&)>& Acao) {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Janelas.QuandoAbrir(Acao);
  }
  void Sangria(TCustomForm& F, const std::function<void(TCustomForm&)>& Acao) {
    EsperaSangria(Acao);
    TDriverSemJanela::Clica(Controle(F, "BtnSangria"));
  }
  // The selection opened by its button, driven by Acao.
  void Seleciona(TCustomForm& D, const char* Botao, const std::function<void(TCustomForm&)>& Acao) {
    Janelas.QuandoAbrir(Acao);
    TDriverSemJanela::Clica(Controle(D, Botao));
  }
  static std::string Numero(TCustomForm& F, const char* Nome) { return Utf8::Apara(Texto(F, Nome)); }
  static std::string Marcas(TKvClientDataSet& Lista) {
    std::string R;
    for (Lista.First(); !Lista.Eof(); Lista.Next()) R += "[" + Lista.FieldByName("CalcMarcado").AsString() + "]";
    return R;
  }
  std::string Sangrias() {
    return Sessao.Valor("select count(*) from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 3");
  }
};

// 300.00 of the 400.00 in money, both cheques (20.00 + 25.50) and the debit
// voucher (12.00), the credit voucher unmarked in its selection: one kind-3
// movement per kind with a value, each cheque withdrawn (status 3), the debit
// voucher out of the desk and the credit one still in it; the desk's money
// 400 + 45.50 − 300 − 45.50 = 100.00.
TEST_F(CaixaExpressoSangria, DinheiroChequesECartaoSaemDoCaixa) {
  NaTela([this](TCustomForm& F) {
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "445,50");
    Sangria(F, [this](TCustomForm& D) {
      EXPECT_EQ(D.Caption(), "Sangria");
      EXPECT_EQ(dynamic_cast<TBitBtn&>(Controle(D, "BtnConfirma")).Caption(), "&Confima");
      EXPECT_EQ(Numero(D, "ENTotalDinheiro"), "400,00");
      EXPECT_EQ(Numero(D, "ENTotalCheque"), "45,50");
      EXPECT_EQ(Numero(D, "ENTotalCredito"), "30,00");
      EXPECT_EQ(Numero(D, "ENTotalDebito"), "12,00");
      // Every withdrawal proposed at its balance; cheques and cards only by their selections.
      EXPECT_EQ(Numero(D, "ENSangriaCheques"), "45,50");
      EXPECT_TRUE(dynamic_cast<TCustomEdit&>(Controle(D, "ENSangriaCheques")).ReadOnly());
      EXPECT_TRUE(dynamic_cast<TCustomEdit&>(Controle(D, "ENTotalDinheiro")).ReadOnly());
      EXPECT_FALSE(dynamic_cast<TCustomEdit&>(Controle(D, "ENSangriaDinheiro")).ReadOnly());
      Digita(D, "ENSangriaDinheiro", "300,00");
      Seleciona(D, "BtnSelecionaCCredito", [](TCustomForm& S) {
        EXPECT_EQ(S.Caption(), "Seleção de Controle de Cartão de Crédito para Sangria");
        EXPECT_EQ(Numero(S, "ENTotalSelecionado"), "30,00");
        TDriverSemJanela::Pressiona(Teclas::VK_SUBTRACT);
        EXPECT_EQ(Numero(S, "ENTotalSelecionado"), "0,00");
        TDriverSemJanela::Clica(Controle(S, "BtnConfirma"));
      });
      EXPECT_EQ(Numero(D, "ENSangriaCCredito"), "0,00");
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
      EXPECT_EQ(D.ModalResult(), mrOk);
    });
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "100,00");
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DBLCBCodProduto"));
  });
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOPAGAMENTORECEBIMENTO, VALOR, FK_USUARIOLIBERACAO from MOVIMENTOCAIXA"
                          " where FK_TIPOMOVIMENTO = 3 order by FK_TIPOPAGAMENTORECEBIMENTO"),
            (TLinhas{{"1", "300.00", "null"}, {"2", "45.50", "null"}, {"4", "12.00", "null"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA = current_date from"
                          " HISTORICOCHEQUE where FK_STATUSCHEQUE = 3 order by FK_CONTROLECHEQUE"),
            (TLinhas{{"1", "3", "True"}, {"2", "3", "True"}}));
  EXPECT_EQ(Sessao.Linhas("select PK, EMCAIXA from CONTROLECARTAO order by PK"), (TLinhas{{"1", "N"}, {"2", "S"}}));
  EXPECT_EQ(Sessao.Valor("select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(90)"), "100.00");
}

// The cheques' selection starts with both marked; Space unmarks the current
// one (20.00), which lowers the withdrawal to 25.50. Opened again it starts
// all marked, and cancelled after "Desmarca Todos" it puts back the marks it
// found. Cancelling the withdrawal then leaves every list as it was handed
// over and writes nothing; a money withdrawal above the balance is refused
// and the dialog stays.
TEST_F(CaixaExpressoSangria, CanceladaNaoGravaEDevolveAsMarcas) {
  NaTela([this](TCustomForm& F) {
    auto& Caixa = dynamic_cast<TCaixaExpresso&>(F);
    Sangria(F, [&](TCustomForm& D) {
      Seleciona(D, "BtnSelecionaCheques", [](TCustomForm& S) {
        EXPECT_EQ(S.Caption(), "Seleção de Cheque para Sangria");
        EXPECT_EQ(Numero(S, "ENTotalSelecionado"), "45,50");
        TDriverSemJanela::Clica(Controle(S, "GrdSangriaCheque"));
        TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
        EXPECT_EQ(Numero(S, "ENTotalSelecionado"), "25,50");
        TDriverSemJanela::Clica(Controle(S, "BtnConfirma"));
      });
      EXPECT_EQ(Numero(D, "ENSangriaCheques"), "25,50");
      EXPECT_EQ(Marcas(Caixa.Caixa.cdsSangriaCheque), "[ ][X]");
      Seleciona(D, "BtnSelecionaCheques", [](TCustomForm& S) {
        EXPECT_EQ(Numero(S, "ENTotalSelecionado"), "45,50");
        TDriverSemJanela::Clica(Controle(S, "BtnDesmarcaTodos"));
        EXPECT_EQ(Numero(S, "ENTotalSelecionado"), "0,00");
        TDriverSemJanela::Clica(Controle(S, "BtnCancela"));
      });
      EXPECT_EQ(Numero(D, "ENSangriaCheques"), "25,50");
      EXPECT_EQ(Marcas(Caixa.Caixa.cdsSangriaCheque), "[ ][X]");
      Digita(D, "ENSangriaDinheiro", "400,01");
      EXPECT_EQ(Roteiro.Textos().back(), "O valor da Sangria não pode ser superior ao saldo em caixa.");
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
      EXPECT_EQ(D.ModalResult(), 0);
      TDriverSemJanela::Clica(Controle(D, "BtnCancela"));
    });
    EXPECT_EQ(Marcas(Caixa.Caixa.cdsSangriaCheque), "[][]");
    EXPECT_EQ(Marcas(Caixa.Caixa.cdsSangriaCDebito), "[]");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "445,50");
  });
  EXPECT_EQ(Sangrias(), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from HISTORICOCHEQUE where FK_STATUSCHEQUE = 3"), "0");
}

// A voucher's update refused by the database: the message shown, and neither
// the movements nor the cheques' histories of that withdrawal stored, the
// desk's money as before.
TEST_F(CaixaExpressoSangria, FalhaNaGravacaoNaoGravaNada) {
  Sessao.Executa({"create exception E_TESTE_SANGRIA 'Cartão recusado pelo teste'",
                  "grant usage on exception E_TESTE_SANGRIA to public",
                  "create trigger T_TESTE_SANGRIA for CONTROLECARTAO before update as begin"
                  " exception E_TESTE_SANGRIA; end"});
  NaTela([this](TCustomForm& F) {
    Sangria(F, [this](TCustomForm& D) { TDriverSemJanela::Clica(Controle(D, "BtnConfirma")); });
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_NE(Roteiro.Textos().back().find("Cartão recusado pelo teste"), std::string::npos) << Roteiro.Textos().back();
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "445,50");
  });
  EXPECT_EQ(Sangrias(), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from HISTORICOCHEQUE where FK_STATUSCHEQUE = 3"), "0");
  EXPECT_EQ(Sessao.Valor("select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(90)"), "445.50");
}

// Without the store's controls the cheque and card amounts are typed and
// their selections are off; 0 in every kind writes nothing. A batch without
// card vouchers answers the card buttons with their messages.
TEST_F(CaixaExpressoSangria, ZeroEmTodosNaoGravaESemCartoesAvisa) {
  Sessao.Executa({"update CONFIGURACAOLOJA set USACONTROLECHEQUECAIXA = 'N', USACONTROLECARTAOCAIXA = 'N'"
                  " where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Sangria(F, [this](TCustomForm& D) {
      EXPECT_FALSE(Controle(D, "BtnSelecionaCheques").Enabled());
      EXPECT_FALSE(Controle(D, "BtnSelecionaCCredito").Enabled());
      for (const char* Edit : {"ENSangriaDinheiro", "ENSangriaCheques", "ENSangriaCCredito", "ENSangriaCDebito"})
        Digita(D, Edit, "0");
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
    });
  });
  EXPECT_EQ(Sangrias(), "0");
  Sessao.Executa({"update CONFIGURACAOLOJA set USACONTROLECHEQUECAIXA = 'S', USACONTROLECARTAOCAIXA = 'S'"
                  " where FK_EMPRESAS = 1",
                  "update CONTROLECARTAO set EMCAIXA = 'N'"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Sangria(F, [this](TCustomForm& D) {
      for (const char* Botao : {"BtnSelecionaCCredito", "BtnSelecionaCDebito"}) TDriverSemJanela::Clica(Controle(D, Botao));
      TDriverSemJanela::Clica(Controle(D, "BtnCancela"));
    });
  });
  std::vector<std::string> Avisos;
  for (const std::string& T : Roteiro.Textos())
    if (T.rfind("Não existem", 0) == 0) Avisos.push_back(T);
  EXPECT_EQ(Avisos, (std::vector<std::string>{"Não existem recebimentos em Cartão de Crédito.",
                                              "Não existem recebimentos em Cartão de Débito."}));
}

// Limit 1000.00 with 912.65 in the desk: F12 asks nothing; the sale of 87.35
// brings it to 1000.00 and the question follows the save. With the
// withdrawal required, "Não" keeps F12 from receiving; "Sim" opens the
// withdrawal, and 100.00 taken leaves 900.00, so the receipt goes on.
TEST_F(CaixaExpressoSangria, LimiteDaSangriaPedeAntesDeReceber) {
  Sessao.Executa({"delete from HISTORICOCHEQUE where PK = 2", "delete from MOVIMENTOCAIXA where PK in (91, 92, 93, 94)",
                  "update MOVIMENTOCAIXA set VALOR = 912.65 where PK = 90",
                  "update CONFIGURACAOLOJA set VALORLIMITESANGRIA = 1000, SANGRIAOBRIGATORIA = 'S'"
                  " where FK_EMPRESAS = 1"});
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P01");
    const size_t Antes = Roteiro.Textos().size();
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Roteiro.Textos().size(), Antes);
    Digita(F, "ENValorPago", "87,35");
    Roteiro.Responde("Não");
    Confirma(F);
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "1.000,00");
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "O Limite para que seja feita a Sangria foi atingido. Deseja efetuar a Sangria ?");
    Digita(F, "DBLCBCodProduto", "P02");
    Roteiro.Responde("Não");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_FALSE(Controle(F, "BtnVoltaVenda").Enabled());
    // Sim runs the withdrawal itself, then checks again.
    Roteiro.Responde("Sim");
    EsperaSangria([this](TCustomForm& D) {
      Digita(D, "ENSangriaDinheiro", "100,00");
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
    });
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "900,00");
    EXPECT_TRUE(Controle(F, "BtnVoltaVenda").Enabled());
  });
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOPAGAMENTORECEBIMENTO, VALOR from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 3"),
            (TLinhas{{"1", "100.00"}}));
}

}  // namespace

namespace {

// "Pendentes" on the desk's batch: customer 41's pending installment
// (payment kind 7) of 120.55 received there in money adds 120.55 to the desk's 100.00 (220.55), and the
// limit of 200.00 so reached asks for the withdrawal.
TEST_F(CaixaExpressoVenda, PendentesSomamAoSaldoEConferemOLimite) {
  Sessao.Executa({
      "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
      "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DATAEMISSAO, VALORTOTAL,"
      " DOCUMENTO) values (10, 1, 41, 'R', '2026-03-01', 120.55, '123')",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,"
      " DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA, DATAVENCIMENTO) values (101, 10, 1, 7,"
      " '000123-1', 120.55, 120.55, 120.55, '2026-04-10')",
      "update CONFIGURACAOLOJA set VALORLIMITESANGRIA = 200 where FK_EMPRESAS = 1",
  });
  NaTela([this](TCustomForm& F) {
    Janelas.QuandoAbrir([this](TCustomForm& Consulta) {
      Digita(Consulta, "DBLCBCliente", "41");
      Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      TDriverSemJanela::Clica(Controle(Consulta, "BtnPesquisa"));
      TDriverSemJanela::Clica(Controle(Consulta, "BtnMarcaTodos"));
      Janelas.QuandoAbrir([this](TCustomForm& Baixa) {
        Digita(Baixa, "DbLCBTipoRecebimento", "1");
        TDriverSemJanela::Clica(Controle(Baixa, "ENValorRecebidoGrande"));
        TDriverSemJanela::Pressiona(Teclas::VK_TAB);
        TDriverSemJanela::Clica(Controle(Baixa, "BtnConfirma"));
      });
      TDriverSemJanela::Clica(Controle(Consulta, "BtnReceber"));
      if (Consulta.ModalResult() == mrNone) TDriverSemJanela::Clica(Controle(Consulta, "BtnSair"));
    });
    Roteiro.Responde("Não");
    TDriverSemJanela::Clica(Controle(F, "BtnPendentes"));
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "220,55");
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "O Limite para que seja feita a Sangria foi atingido. Deseja efetuar a Sangria ?");
  });
  EXPECT_EQ(Sessao.Valor("select VALOREMABERTOPARCELA from PARCPAGARRECEBER where PK = 101"), "0.00");
  // The receipt's movement is the batch's: the database counts the same money.
  EXPECT_EQ(Sessao.Valor("select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(90)"), "220.55");
}


// A sale of 300.00 (product P03); bank 1; administrator 1 taking credit
// ("Até 3" 2.00 %, "Até 6" 3.50 %, 30 days) and debit (1.50 %, 1 day);
// returns 1 (balance 120.00) and 2 (500.00) of the default customer; the
// store controlling cheques (short layout) and cards.
class CaixaExpressoPagamentos : public CaixaExpressoVenda {
protected:
  void SetUp() override {
    CaixaExpressoVenda::SetUp();
    Sessao.Executa({
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (3, 3, 30, 300)",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, ATIVO) values (1, 1, 'BANCO UM', 'S')",
        "insert into ADMCARTAOCREDITO (PK, FK_GRUPOEMPRESAS, CODADMCARTAO, NOME, CARTAOCREDITO, CARTAODEBITO,"
        " PERCTAXADEBITO, QTDEDIASCREDITO, QTDEDIASDEBITO) values (1, 1, 1, 'REDE', 'S', 'S', 1.50, 30, 1)",
        "update ENTIDADES set FK_GRUPOEMPRESAS = 1 where PK = 10",
        "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
        " values (1, 1, 3, 2.00)",
        "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
        " values (2, 1, 6, 3.50)",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, IDENTIFICACAO, SALDO, VALORTOTAL,"
        " CANCELADO) values (1, 1, 10, 1, '2026-12-20', 'TROCA CAMISA', 120, 120, 'N')",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, IDENTIFICACAO, SALDO, VALORTOTAL,"
        " CANCELADO) values (2, 1, 10, 2, '2026-12-21', 'TROCA SAPATO', 500, 500, 'N')",
        "update CONFIGURACAOLOJA set USACONTROLECHEQUECAIXA = 'S', USACONTROLECARTAOCAIXA = 'S',"
        " DADOSCOMPLETOSCHEQUECAIXA = 'N' where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
  }
  static TKvEditNum& Valor(TCustomForm& F) { return dynamic_cast<TKvEditNum&>(Controle(F, "ENValorPago")); }
  // The sale of P03 in the receipt.
  static void Recebe(TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P03");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
  }
  // A card payment of that kind and value through its group.
  static void Cartao(TCustomForm& F, const char* Tipo, const std::string& ValorPago, const std::string& Parcelas,
                     bool PelaAdministradora) {
    Digita(F, "DbLCBTipoRecebimento", Tipo);
    Digita(F, "ENValorPago", ValorPago);
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DbLCBAdmCartao"));
    Digita(F, "DbLCBAdmCartao", "1");
    Digita(F, "ENParcCartao", Parcelas);
    Digita(F, "ECAprovacaoCartao", "APR" + Parcelas);
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "CBParcPelaAdm"));
    if (PelaAdministradora) TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  // A cheque under the short layout: bank, number and the date for deposit.
  static void Cheque(TCustomForm& F, const std::string& ValorPago) {
    Digita(F, "DbLCBTipoRecebimento", "2");
    Digita(F, "ENValorPago", ValorPago);
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DbLCBBanco"));
    Digita(F, "DbLCBBanco", "1");
    Digita(F, "ECNumeroCheque", "000555");
    Digita(F, "EDDataParaDeposito", "10/02/2027");
  }
  static int Pagamentos(TCustomForm& F) {
    return dynamic_cast<TKvDbGrid&>(Controle(F, "DbGTiposRecebimento")).DataSource()->DataSet()->RecordCount();
  }
  // Each repasse: its number, value, value to receive, and whether its date
  // is the business day on or up to two days after the sale plus Dias, then
  // 30 days apart.
  TLinhas Repasses(int Dias) {
    return Sessao.Linhas("select P.NUMEROPARCELA, P.VALORPARCELA, P.VALORRECEBER, P.VALOREMABERTO,"
                         " iif(P.DATAREPASSE - current_date - " + std::to_string(Dias) +
                         " - 30 * (P.NUMEROPARCELA - 1) between 0 and 2 and extract(weekday from P.DATAREPASSE)"
                         " between 1 and 5, 'S', 'N') from PARCELASCONTROLECARTAO P join CONTROLECARTAO C on"
                         " C.PK = P.FK_CONTROLECARTAO where C.CARTAODEBITOCREDITO = '" +
                         std::string(Dias == 1 ? "D" : "C") + "' order by P.NUMEROPARCELA");
  }
};

// The short layout shows bank, number and date only; the cheque joins when
// its date for deposit is left and is stored with its two histories.
TEST_F(CaixaExpressoPagamentos, ChequeEntraNoBomParaComControleEHistoricos) {
  NaTela([this](TCustomForm& F) {
    Recebe(F);
    EXPECT_FALSE(Controle(F, "ENTroco").Visible());
    EXPECT_FALSE(Controle(F, "LbTroco").Visible());
    Digita(F, "DbLCBTipoRecebimento", "2");
    EXPECT_TRUE(Controle(F, "GBCheques").Visible());
    EXPECT_FALSE(Controle(F, "GBComplemento").Visible());
    for (const char* Nome : {"ECAgencia", "ECConta", "EDEmissaoCheque", "ECObservacao", "ECEmitente"})
      EXPECT_FALSE(Controle(F, Nome).Visible()) << Nome;
    Digita(F, "ENValorPago", "300,01");
    EXPECT_EQ(Roteiro.Textos().back(), "Valor do Recebimento maior que o valor da venda.");
    EXPECT_EQ(Valor(F).LeAsBCD(), TDecimal::DeTexto("300.00"));
    Digita(F, "ENValorPago", "300,00");
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DbLCBBanco"));
    Digita(F, "DbLCBBanco", "1");
    Digita(F, "ECNumeroCheque", "000555");
    EXPECT_EQ(Pagamentos(F), 0);
    Digita(F, "EDDataParaDeposito", "10/02/2027");
    EXPECT_EQ(Pagamentos(F), 1);
    EXPECT_TRUE(Controle(F, "BtnConfirma").Enabled());
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "BtnConfirma"));
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select C.FK_BANCOS, C.CHEQUE, C.DATAPARADEPOSITO, C.VALOR, C.FK_EMPRESAS,"
                          " case when C.FK_BAIXAPAGARRECEBER = B.PK then 'S' else 'N' end from CONTROLECHEQUE C"
                          " cross join BAIXAPAGARRECEBER B"),
            (TLinhas{{"1", "000555", "10/02/2027", "300.00", "1", "S"}}));
  EXPECT_EQ(Sessao.Linhas("select H.FK_STATUSCHEQUE, coalesce(H.OBSERVACAO, ''),"
                          " iif(H.DATAOCORRENCIA = current_date, 'S', 'N') from HISTORICOCHEQUE H order by H.PK"),
            (TLinhas{{"1", "", "S"}, {"2", "Recebido no Caixa: FRENTE", "S"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR from MOVIMENTOCAIXA"
                          " where PK <> 90"),
            (TLinhas{{"2", "2", "300.00"}}));
}

// With every detail the cheque joins on its observation, a date for deposit
// before the issue refused; without control it joins at once and stores none.
TEST_F(CaixaExpressoPagamentos, ChequeCompletoEntraNaObservacaoESemControleNaoGrava) {
  Sessao.Executa({"update CONFIGURACAOLOJA set DADOSCOMPLETOSCHEQUECAIXA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Recebe(F);
    Digita(F, "DbLCBTipoRecebimento", "2");
    Digita(F, "ENValorPago", "300,00");
    Digita(F, "DbLCBBanco", "1");
    Digita(F, "ECAgencia", "1234");
    Digita(F, "ECConta", "99887");
    Digita(F, "ECNumeroCheque", "000777");
    Digita(F, "EDEmissaoCheque", "05/01/2027");
    Digita(F, "EDDataParaDeposito", "04/01/2027");
    EXPECT_EQ(Roteiro.Textos().back(), "A data para deposito do cheque não pode ser inferior a data de emissão.");
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "EDDataParaDeposito"));
    Digita(F, "EDDataParaDeposito", "05/03/2027");
    EXPECT_EQ(Pagamentos(F), 0);
    Digita(F, "DBLCBEmitenteCheque", "10");
    Digita(F, "ECEmitente", "JOSE DA SILVA");
    Digita(F, "ECObservacao", "PRE-DATADO");
    EXPECT_EQ(Pagamentos(F), 1);
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select C.AGENCIA, C.CONTA, C.CHEQUE, C.DATAEMISSAO, C.DATAPARADEPOSITO, C.EMITENTE,"
                          " C.FK_ENTIDADES from CONTROLECHEQUE C"),
            (TLinhas{{"1234", "99887", "000777", "05/01/2027", "05/03/2027", "JOSE DA SILVA", "10"}}));
  EXPECT_EQ(Sessao.Valor("select OBSERVACAO from HISTORICOCHEQUE where FK_STATUSCHEQUE = 1"), "PRE-DATADO");

  Sessao.Executa({"delete from HISTORICOCHEQUE", "delete from CONTROLECHEQUE",
                  "update CONFIGURACAOLOJA set USACONTROLECHEQUECAIXA = 'N' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Recebe(F);
    Digita(F, "DbLCBTipoRecebimento", "2");
    EXPECT_TRUE(Controle(F, "GBComplemento").Visible());
    Digita(F, "ENValorPago", "300,00");
    EXPECT_EQ(Pagamentos(F), 1);
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTROLECHEQUE"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from BAIXAPAGARRECEBER where FK_TIPOPAGAMENTORECEBIMENTO = 2"), "2");
  EXPECT_EQ(Sessao.Valor("select count(*) from MOVIMENTOCAIXA where FK_TIPOPAGAMENTORECEBIMENTO = 2"), "2");
}

// 200.00 by credit card in 3 installments paid by the store's repasses (fee
// of "Até 3", 2.00 %): 66.67, 66.67 and 66.66, less 2 %: 65.34, 65.34 and
// 65.33 (65.3366 and 65.3268 to the cent), 30 days after the sale then 30
// apart; 100.00 by debit card: one repasse of 98.50 a day after. Each card
// keeps its own kind, fee and days.
TEST_F(CaixaExpressoPagamentos, CartoesDeCreditoEDebitoComSuasTaxasERepasses) {
  NaTela([this](TCustomForm& F) {
    Recebe(F);
    Cartao(F, "3", "200,00", "3", false);
    EXPECT_EQ(Pagamentos(F), 1);
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DbLCBTipoRecebimento"));
    Cartao(F, "4", "100,00", "1", false);
    EXPECT_TRUE(Controle(F, "BtnConfirma").Enabled());
    Confirma(F);
  });
  EXPECT_EQ(Sessao.Linhas("select C.CARTAODEBITOCREDITO, C.NUMEROPARCELAS, C.TAXAADMINISTRATIVA, C.EMCAIXA,"
                          " C.VALORVENDA, C.APROVACAO, C.PARCPELAADMINISTRADORA, C.FK_ADMCARTAOCREDITO,"
                          " iif(C.DATALANCAMENTO = current_date, 'S', 'N'), B.FK_TIPOPAGAMENTORECEBIMENTO"
                          " from CONTROLECARTAO C join BAIXAPAGARRECEBER B on B.PK = C.FK_BAIXAPAGARRECEBER"
                          " order by C.PK"),
            (TLinhas{{"C", "3", "2.00", "S", "200.00", "APR3", "N", "1", "S", "3"},
                     {"D", "1", "1.50", "S", "100.00", "APR1", "N", "1", "S", "4"}}));
  EXPECT_EQ(Repasses(30), (TLinhas{{"1", "66.67", "65.34", "65.34", "S"},
                                   {"2", "66.67", "65.34", "65.34", "S"},
                                   {"3", "66.66", "65.33", "65.33", "S"}}));
  EXPECT_EQ(Repasses(1), (TLinhas{{"1", "100.00", "98.50", "98.50", "S"}}));
}

// 300.00 in 4 installments financed by the administrator: the fee of "Até 6"
// (3.50 %) and one repasse of 300.00 less 3.50 %, 289.50; in 3 installments
// by the store's repasses, three of 100.00 with 98.00 to receive.
TEST_F(CaixaExpressoPagamentos, TaxaPeloNumeroDeParcelas) {
  struct TCaso {
    const char* Parcelas;
    bool PelaAdministradora;
    const char* Taxa;
    TLinhas Repasses;
  };
  const TCaso Casos[] = {
      {"4", true, "3.50", {{"1", "300.00", "289.50", "289.50", "S"}}},
      {"3", false, "2.00",
       {{"1", "100.00", "98.00", "98.00", "S"}, {"2", "100.00", "98.00", "98.00", "S"},
        {"3", "100.00", "98.00", "98.00", "S"}}},
  };
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Parcelas);
    Sessao.Executa({"delete from PARCELASCONTROLECARTAO", "delete from CONTROLECARTAO"});
    NaTela([&](TCustomForm& F) {
      Recebe(F);
      Cartao(F, "3", "300,00", C.Parcelas, C.PelaAdministradora);
      Confirma(F);
    });
    EXPECT_EQ(Sessao.Linhas("select NUMEROPARCELAS, TAXAADMINISTRATIVA, PARCPELAADMINISTRADORA from CONTROLECARTAO"),
              (TLinhas{{C.Parcelas, C.Taxa, C.PelaAdministradora ? "S" : "N"}}));
    EXPECT_EQ(Repasses(30), C.Repasses);
  }
}

// A return's balance pays up to what is open: 500.00 on 300.00 proposes
// 300.00; 120.00 pays 120.00 and money is proposed for the 180.00 left; the
// same return twice in one sale is refused.
TEST_F(CaixaExpressoPagamentos, CreditoDeDevolucaoComoPagamento) {
  NaTela([this](TCustomForm& F) {
    Recebe(F);
    Digita(F, "DbLCBTipoRecebimento", "11");
    EXPECT_TRUE(Controle(F, "GBCredito").Visible());
    EXPECT_FALSE(Controle(F, "ENValorPago").Enabled());
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DBLCBCredito"));
    Digita(F, "DBLCBCredito", "2");
    EXPECT_EQ(Pagamentos(F), 1);
    auto& Pagos = *dynamic_cast<TKvDbGrid&>(Controle(F, "DbGTiposRecebimento")).DataSource()->DataSet();
    EXPECT_EQ(Pagos.FieldByName("ValorPago").AsBCD(), TDecimal::DeTexto("300.00"));
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "BtnConfirma"));
    TDriverSemJanela::Clica(Controle(F, "BtnCancela"));
    EXPECT_EQ(Texto(F, "ENTotalVenda"), "");
    EXPECT_FALSE(Controle(F, "BtnVoltaVenda").Enabled());
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DBLCBCodProduto"));

    Recebe(F);
    Digita(F, "DbLCBTipoRecebimento", "11");
    Digita(F, "DBLCBCredito", "1");
    EXPECT_EQ(Texto(F, "ENTotalCredito"), "120,00");
    EXPECT_EQ(Texto(F, "ENSaldoCredito"), "-180,00");
    EXPECT_EQ(ChaveEscolhida(dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBTipoRecebimento"))), 1);
    EXPECT_EQ(Valor(F).LeAsBCD(), TDecimal::DeTexto("180.00"));
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "DbLCBTipoRecebimento"));
    Digita(F, "DbLCBTipoRecebimento", "11");
    Digita(F, "DBLCBCredito", "1");
    EXPECT_EQ(Roteiro.Textos().back(), "Crédito já utilizado nesta transação.");
    EXPECT_EQ(Pagamentos(F), 1);
    // Deleting the credit's payment takes it off the credits.
    TDriverSemJanela::Clica(Controle(F, "BtnPrimeiroRecebimento"));
    Roteiro.Responde("Sim");
    TDriverSemJanela::Clica(Controle(F, "BtnExclueRecebimento"));
    EXPECT_EQ(Texto(F, "ENTotalCredito"), "0,00");
    EXPECT_EQ(Texto(F, "ENSaldoCredito"), "0,00");
  });
  EXPECT_EQ(Contagens(), "0 0 0 0 1");
}

// A return of 120.00 chosen on a sale of 300.00 shows its balance against
// the sale (-180.00), becomes the first payment on F12 with money proposed
// for the rest, and its paid installment names the return, whose balance the
// database lowers.
TEST_F(CaixaExpressoPagamentos, CreditoInicialEPrimeiroPagamento) {
  NaTela([this](TCustomForm& F) {
    Digita(F, "DBLCBCodProduto", "P03");
    Digita(F, "DbLCBCreditoInicial", "1");
    EXPECT_EQ(Texto(F, "ECIdentificacaoInicial"), "TROCA CAMISA");
    EXPECT_EQ(Texto(F, "EDDataCreditoInicial"), "20/12/2026");
    EXPECT_EQ(Texto(F, "ENSaldoCredito"), "-180,00");
    EXPECT_TRUE(Controle(F, "BtnCancelaCredito").Enabled());
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Pagamentos(F), 1);
    EXPECT_EQ(Texto(F, "ENTotalCredito"), "120,00");
    EXPECT_EQ(Valor(F).LeAsBCD(), TDecimal::DeTexto("180.00"));
    // Back to the sale the initial credit is chosen again.
    TDriverSemJanela::Clica(Controle(F, "BtnVoltaVenda"));
    EXPECT_EQ(Texto(F, "ECIdentificacaoInicial"), "TROCA CAMISA");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Pagamentos(F), 1);
    Digita(F, "ENValorPago", "180,00");
    Confirma(F);
    EXPECT_EQ(Texto(F, "ECIdentificacaoInicial"), "");
    EXPECT_FALSE(Controle(F, "BtnCancelaCredito").Enabled());
  });
  EXPECT_EQ(Sessao.Linhas("select B.FK_TIPOPAGAMENTORECEBIMENTO, B.VALORPAGOBAIXA, coalesce(PB.FK_DEVOLUCAOVENDA, 0),"
                          " PB.BAIXATOTAL from BAIXAPAGARRECEBER B join PARCELASPAGASBAIXA PB on"
                          " PB.FK_BAIXAPAGARRECEBER = B.PK order by B.PK"),
            (TLinhas{{"11", "120.00", "1", "N"}, {"1", "180.00", "0", "S"}}));
  EXPECT_EQ(Sessao.Valor("select SALDO from DEVOLUCAOVENDA where PK = 1"), "0.00");
}

// "Devolução" opens the sales-return registration on no return given (the
// last one shown), to answer the one saved; closed without saving one, no
// credit is chosen.
TEST_F(CaixaExpressoPagamentos, DevolucaoAbreOCadastroSemRegistro) {
  NaTela([this](TCustomForm& F) {
    std::string Classe;
    bool Retorna = false, Ultima = false;
    Janelas.QuandoAbrir([&](TCustomForm& D) {
      Classe = D.Classe().Nome();
      // Not on a return given, and answering the one saved.
      auto& Devolucao = dynamic_cast<TCadDevolucaoVenda&>(D);
      Retorna = Devolucao.RetornaAoGravar;
      Ultima = Devolucao.DataSet().FieldByName("PK").AsInteger() == 2;
      D.Close();
    });
    TDriverSemJanela::Clica(Controle(F, "BtnDevolucao"));
    EXPECT_EQ(Classe, "TCadDevolucaoVenda");
    EXPECT_TRUE(Retorna);
    EXPECT_TRUE(Ultima);
    EXPECT_EQ(Texto(F, "ECIdentificacaoInicial"), "");
    EXPECT_FALSE(Controle(F, "BtnCancelaCredito").Enabled());
  });
}

// Money 50.00, a cheque of 60.00, a credit card of 70.00 and the return of
// 120.00: four settlements (only the last settling in full), four receipt
// movements, one cheque with its two histories, one card with its repasse
// (70.00 less 2 %: 68.60) and the return on the credit's paid installment;
// the movements' apply refused stores none of them.
TEST_F(CaixaExpressoPagamentos, QuatroTiposNumaVendaEFalhaNaoGravaNenhum) {
  Sessao.Executa({"create exception E_TESTE_PAGAMENTOS 'Movimento recusado pelo teste'",
                  "grant usage on exception E_TESTE_PAGAMENTOS to public",
                  "create sequence G_TESTE_PAGAMENTOS",
                  "grant usage on sequence G_TESTE_PAGAMENTOS to public",
                  "create trigger T_TESTE_PAGAMENTOS for MOVIMENTOCAIXA before insert as begin"
                  " if (new.FK_TIPOMOVIMENTO = 2 and gen_id(G_TESTE_PAGAMENTOS, 0) = 0) then"
                  " exception E_TESTE_PAGAMENTOS; end"});
  const auto Controles = [this] {
    return Sessao.Valor("select (select count(*) from BAIXAPAGARRECEBER) || ' ' || (select count(*) from"
                        " CONTROLECHEQUE) || ' ' || (select count(*) from HISTORICOCHEQUE) || ' ' || (select"
                        " count(*) from CONTROLECARTAO) || ' ' || (select count(*) from PARCELASCONTROLECARTAO) ||"
                        " ' ' || (select count(*) from MOVIMENTOCAIXA) from RDB$DATABASE");
  };
  NaTela([&](TCustomForm& F) {
    Recebe(F);
    Digita(F, "ENValorPago", "50,00");
    Cheque(F, "60,00");
    Cartao(F, "3", "70,00", "1", false);
    Digita(F, "DbLCBTipoRecebimento", "11");
    Digita(F, "DBLCBCredito", "1");
    EXPECT_EQ(Pagamentos(F), 4);
    Confirma(F);
    EXPECT_NE(Roteiro.Textos().back().find("Movimento recusado pelo teste"), std::string::npos);
    EXPECT_EQ(Controles(), "0 0 0 0 0 1");
    Sessao.Executa({"alter sequence G_TESTE_PAGAMENTOS restart with 1"});
    Confirma(F);
  });
  EXPECT_EQ(Controles(), "4 1 2 1 1 5");
  EXPECT_EQ(Sessao.Linhas("select B.FK_TIPOPAGAMENTORECEBIMENTO, B.VALORPAGOBAIXA, PB.BAIXATOTAL,"
                          " coalesce(PB.FK_DEVOLUCAOVENDA, 0), M.FK_TIPOMOVIMENTO, M.VALOR from BAIXAPAGARRECEBER B"
                          " join PARCELASPAGASBAIXA PB on PB.FK_BAIXAPAGARRECEBER = B.PK join MOVIMENTOCAIXA M on"
                          " M.FK_BAIXAPAGARRECEBER = B.PK order by B.PK"),
            (TLinhas{{"1", "50.00", "N", "0", "2", "50.00"},
                     {"2", "60.00", "N", "0", "2", "60.00"},
                     {"3", "70.00", "N", "0", "2", "70.00"},
                     {"11", "120.00", "S", "1", "2", "120.00"}}));
  EXPECT_EQ(Repasses(30), (TLinhas{{"1", "70.00", "68.60", "68.60", "S"}}));
  // Only money and the cheque move the desk's money: 100.00 + 50.00 + 60.00.
  EXPECT_EQ(Sessao.Valor("select SALDOCAIXA from PROC_SALDOCAIXAEMABERTO(90)"), "210.00");
}

}  // namespace
