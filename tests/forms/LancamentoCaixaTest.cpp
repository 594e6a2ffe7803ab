// The cash register's receipt form over the server, by keys and clicks: the
// open routine's checks with their messages and no form, the desk shown
// open with its batch's money or closed, the shortcut keys by their
// buttons, the orders selected and shown, and the receivable plan with the
// discount shared over the orders, worked by hand; nothing is written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/balcao/LancamentoCaixa.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Desk 1 "FRENTE" of company 1 with an open batch of the administrator
// (money 100.00 in, 20.00 withdrawn) and desk 3 of company 2; series 61
// printed on form 1, series 62 without a form; the withdrawal account 7.
// The administrator may receive (movement kind 2). Customer 8's orders
// (number, net): 21 (100.00), 22 (50.00), 12, 7 and 30 (10.00 each).
class LancamentoCaixaTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (3, 2, 3, 'OUTRA', 0)",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'N')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (61, 1, 61, 1)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (62, 1, 62)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA) values (1, 1, 7)"
        " matching (FK_EMPRESAS)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (1, 1, 2)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 1)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (90, 90, 1, 1, 100)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
        " values (91, 90, 3, 1, 20)",
        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'CLIENTE DO CAIXA')",
    });
    for (const auto& [Pk, Numero, Total] : std::vector<std::tuple<int, int, const char*>>{
             {121, 21, "100"}, {122, 22, "50"}, {112, 12, "10"}, {107, 7, "10"}, {130, 30, "10"}})
      Sessao.Executa(
          {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO,"
           " TOTALLIQUIDO, TOTALBRUTO, DESCONTOVALOR) values (" +
           std::to_string(Pk) + ", 1, 8, " + std::to_string(Numero) + ", 2, " + Total + ", " + Total + ", 0)"});
    RecarregaConfiguracaoLoja();
    Estacao(1, 61);
  }
  void TearDown() override {
    Estacao(0, 0);
    DefineAberturaRotinas(AbreRotinaPorNome);
  }
  static void Estacao(int Caixa, int Serie) {
    GravaCaixaSelecionado(Caixa);
    GravaIniInteiro("Client", "SerieNota", Serie);
  }
  // The routine run with the form driven by Acao, then closed; false when no form showed.
  bool NaTela(const std::function<void(TLancamentoCaixa&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto* L = dynamic_cast<TLancamentoCaixa*>(&F);
      ASSERT_NE(L, nullptr);
      Abriu = true;
      Acao(*L);
      F.Close();
    });
    AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
    return Abriu;
  }
  // The message the routine raised, with no form shown.
  static std::string Recusa() {
    try {
      AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
    } catch (const std::exception& E) {
      return E.what();
    }
    return {};
  }
  static TWinControl& Controle(TCustomForm& F, const char* Nome) { return ControleDoForm(F, Nome); }
  // A lookup is enabled by its edit.
  static bool Habilitado(TCustomForm& F, const char* Nome) {
    TWinControl& C = Controle(F, Nome);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C)) return Combo->Edit()->Enabled();
    return C.Enabled();
  }
  static std::string Texto(TCustomForm& F, const char* Nome) {
    return dynamic_cast<TCustomEdit&>(Controle(F, Nome)).Text();
  }
  static std::string Valor(TCustomForm& F, const char* Nome) {
    return dynamic_cast<TKvCustomEditNum&>(Controle(F, Nome)).LeAsBCD().ComEscala(2).ParaTexto();
  }
  // The orders marked on the picker by their rows (1 the first), confirmed by Enter.
  void MarcaNoSeletor(TCustomForm& F, const std::vector<int>& Linhas) {
    Janelas.QuandoAbrir([Linhas](TCustomForm& S) {
      int Atual = 1;
      for (int L : Linhas) {
        for (; Atual < L; ++Atual) TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
        TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
      }
      TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
      (void)S;
    });
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos")).BtnAdicional());
  }
  // A dataset's column on every row, joined by spaces.
  static std::string Coluna(TClientDataSet& D, const char* Campo) {
    std::string T;
    for (D.First(); !D.Eof(); D.Next()) {
      const TField& C = D.FieldByName(Campo);
      T += (T.empty() ? "" : " ") +
           (C.DataType() == TFieldType::ftBCD ? C.AsBCD().ComEscala(2).ParaTexto() : C.AsString());
    }
    return T;
  }

  std::string UltimaMensagem() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "nenhuma" : T.back();
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(LancamentoCaixaTela, VerificacoesDeInicio) {
  const struct {
    const char* Caso;
    int Caixa, Serie;
    std::vector<std::string> Antes;
    const char* Mensagem;
  } Casos[] = {
      {"sem caixa na estação", 0, 61, {}, "Caixa não selecionado."},
      {"caixa de outra empresa", 3, 61, {}, "Caixa não selecionado."},
      {"série 0", 1, 0, {}, "Serie da Nota para faturamento do caixa não definida."},
      {"série sem formulário",
       1,
       62,
       {},
       "Configuração de formulário de Nota Fiscal de Saída não definida\rpara esta Série de Nota."},
      {"sem conta da sangria",
       1,
       61,
       {"update CONFIGURACAOLOJA set FK_CONTACORRENTESANGRIA = null where FK_EMPRESAS = 1"},
       "Conta Corrente para a Sangria do Caixa não definida."},
      {"lote aberto por outro usuário",
       1,
       61,
       {"update CONFIGURACAOLOJA set FK_CONTACORRENTESANGRIA = 7 where FK_EMPRESAS = 1",
        "update LOTEMOVIMENTOCAIXA set FK_USUARIOS = 10 where PK = 90"},
       "Este Caixa encontra-se aberto por outro usuário"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    if (!C.Antes.empty()) Sessao.Executa(C.Antes);
    RecarregaConfiguracaoLoja();
    Estacao(C.Caixa, C.Serie);
    EXPECT_EQ(Recusa(), C.Mensagem);
  }
  EXPECT_TRUE(Janelas.Mostrados().empty());
}

TEST_F(LancamentoCaixaTela, MesmoUsuarioVeOCaixaAbertoComOSaldo) {
  EXPECT_TRUE(NaTela([](TLancamentoCaixa& F) {
    EXPECT_EQ(F.Caption(), "Lançamento de Caixa - Caixa: 1 - FRENTE");
    EXPECT_EQ(dynamic_cast<TMemo&>(Controle(F, "ECStatusCaixa")).Text(), "Caixa\r\nAberto");
    EXPECT_EQ(Controle(F, "ECStatusCaixa").Font()->Color(), clGreen);
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "80,00");
    EXPECT_FALSE(Habilitado(F, "BtnAbertura"));
    for (const char* Nome : {"BtnAvulso", "BtnSangria", "BtnReforco", "BtnMovimento", "BtnFechamento", "BtnSaldos",
                             "DbLCBPedidos", "BtnRecebimento", "BtnPedidos"})
      EXPECT_TRUE(Habilitado(F, Nome)) << Nome;
    for (const char* Nome : {"BtnConfirma", "BtnCancela", "DbLCBCondicaoPagamento", "dbENDesconto"})
      EXPECT_FALSE(Habilitado(F, Nome)) << Nome;
    EXPECT_TRUE(Controle(F, "DbLCBPedidos").Focused() ||
                dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos")).Edit()->Focused());
  }));
}

TEST_F(LancamentoCaixaTela, CaixaFechadoSoAbreOuAtalhos) {
  Sessao.Executa({"delete from MOVIMENTOCAIXA", "delete from LOTEMOVIMENTOCAIXA"});
  EXPECT_TRUE(NaTela([](TLancamentoCaixa& F) {
    EXPECT_EQ(dynamic_cast<TMemo&>(Controle(F, "ECStatusCaixa")).Text(), "Caixa\r\nFechado");
    EXPECT_EQ(Controle(F, "ECStatusCaixa").Font()->Color(), clRed);
    EXPECT_TRUE(Habilitado(F, "BtnAbertura"));
    EXPECT_TRUE(Controle(F, "BtnAbertura").Focused());
    EXPECT_TRUE(Habilitado(F, "BtnClientes"));
    for (const char* Nome : {"BtnAvulso", "BtnSangria", "BtnSaldos", "BtnMovimento", "DbLCBPedidos", "BtnRecebimento",
                             "BtnConfirma", "EDDataEmissao"})
      EXPECT_FALSE(Habilitado(F, Nome)) << Nome;
  }));
}

// Each F-key presses its button only while the button is enabled and Alt is not held.
TEST_F(LancamentoCaixaTela, TeclasDeFuncaoPelosBotoes) {
  std::vector<std::string> Abertas;
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& V) {
    if (Rotina == "AbreLancamentoCaixa") return AbreRotinaPorNome(Rotina, Dono, V);
    Abertas.push_back(Rotina + " " + std::to_string(std::get<int>(V.at(0))));
    return 0;
  });
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 1, ssAlt);
    EXPECT_TRUE(Abertas.empty());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 1);
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 2);
    EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreCadClientes 0", "AbreCadFornecedores 0"}));
    Controle(F, "BtnClientes").SetEnabled(false);
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 1);
    EXPECT_EQ(Abertas.size(), 2u);
  }));
}

TEST_F(LancamentoCaixaTela, EscNoPedidoPerguntaAntesDeSair) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Roteiro.Responde("Não");
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_EQ(F.ModalResult(), 0);
    EXPECT_EQ(UltimaMensagem(), "Deseja abandonar tela do Caixa ?");
    Roteiro.Responde("Sim");
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_EQ(F.ModalResult(), mrCancel);
  }));
}

TEST_F(LancamentoCaixaTela, PedidosSelecionadosMostrados) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    // One order typed: its customer and net.
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    EXPECT_EQ(Texto(F, "ECPedidos"), "CLIENTE DO CAIXA");
    EXPECT_EQ(Valor(F, "ENValorOriginal"), "100.00");
    // Another typed replaces it without a question.
    DigitaNoForm(F, "DbLCBPedidos", "22", "BtnRecebimento");
    EXPECT_EQ(Texto(F, "ECPedidos"), "CLIENTE DO CAIXA");
    EXPECT_EQ(Valor(F, "ENValorOriginal"), "50.00");
    EXPECT_TRUE(Roteiro.Textos().empty());
    // Orders 12, 7 and 30 picked (rows by number: 7, 12, 21, 22, 30; 22
    // comes marked and is unmarked): in number order.
    MarcaNoSeletor(F, {1, 2, 4, 5});
    EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcNumeroPedidoVenda"), "7 12 30");
    EXPECT_EQ(Texto(F, "ECPedidos"), "7/12/30");
    EXPECT_EQ(Valor(F, "ENValorOriginal"), "30.00");
    // With three selected, the one typed asks; "Não" keeps them.
    Roteiro.Responde("Não");
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Já existem pedidos selecionados. Confirma este pedido ?"});
    EXPECT_EQ(Texto(F, "ECPedidos"), "7/12/30");
    Roteiro.Responde("Sim");
    DigitaNoForm(F, "DbLCBPedidos", "22", "BtnRecebimento");
    EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcNumeroPedidoVenda"), "22");
    EXPECT_EQ(Valor(F, "ENValorOriginal"), "50.00");
  }));
}

// Company 2 of the same group and 4 of another; orders (number, company,
// situation, net): 41 (2, 2, 20.00), 42 (4, 2, 20.00), 43 (1, 2, 0.00), 44 (1, 1, 20.00).
TEST_F(LancamentoCaixaTela, PedidosOferecidosNaPesquisa) {
  Sessao.Executa({"update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 2",
                  "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO GRUPO')",
                  "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (4, 4, 'OUTRA', 2)"});
  for (const auto& [Pk, Empresa, Situacao, Total] : std::vector<std::tuple<int, int, int, const char*>>{
           {141, 2, 2, "20"}, {142, 4, 2, "20"}, {143, 1, 2, "0"}, {144, 1, 1, "20"}})
    Sessao.Executa(
        {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO,"
         " TOTALLIQUIDO) values (" +
         std::to_string(Pk) + ", " + std::to_string(Empresa) + ", 8, " + std::to_string(Pk - 100) + ", " +
         std::to_string(Situacao) + ", " + Total + ")"});
  const auto Oferecido = [&](TCustomForm& F, const char* Numero) {
    DigitaNoForm(F, "DbLCBPedidos", Numero, "BtnRecebimento");
    return ChaveEscolhida(dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos"))) != 0;
  };
  for (const char* Aprovacao : {"S", "N"}) {
    SCOPED_TRACE(Aprovacao);
    Sessao.Executa(
        {std::string("update CONFIGURACAOLOJA set APROVACAOPEDIDOVENDA = '") + Aprovacao + "' where FK_EMPRESAS = 1"});
    EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
      EXPECT_TRUE(Oferecido(F, "41"));
      EXPECT_FALSE(Oferecido(F, "42"));
      EXPECT_FALSE(Oferecido(F, "43"));
      EXPECT_EQ(Oferecido(F, "44"), std::string(Aprovacao) == "N");
    }));
  }
}

TEST_F(LancamentoCaixaTela, ReceberSemPedidoOuSemDireito) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
    EXPECT_EQ(UltimaMensagem(), "Nenhum Pedido de Venda selecionado");
    Sessao.Executa({"delete from OPERADORPORTIPOMOVIMENTO"});
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
    EXPECT_EQ(UltimaMensagem(), "Usuário sem direito à efetuar Recebimentos.");
    EXPECT_FALSE(Habilitado(F, "BtnConfirma"));
  }));
}

// F6 opens the order form on the one order of the company selected, else on
// none; an order the express form answers is received at once.
TEST_F(LancamentoCaixaTela, F6AbreOPedidoERecebeORespondido) {
  std::vector<std::string> Abertas;
  int Resposta = 0;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& V) {
    if (Rotina == "AbreLancamentoCaixa") return AbreRotinaPorNome(Rotina, Dono, V);
    Abertas.push_back(Rotina + " " + std::to_string(std::get<int>(V.at(0))));
    return Resposta;
  });
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 5);
    MarcaNoSeletor(F, {1, 2});
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 5);
    EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreCadPedidoVendaReduzido 121", "AbreCadPedidoVendaReduzido 0"}));
    Sessao.Executa({"update CONFIGURACAOLOJA set USAPEDIDOEXPRESSONOCAIXA = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    Resposta = 122;
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 5);
    EXPECT_EQ(Abertas.back(), "AbreCadPedidoVendaExpresso 0");
    EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcNumeroPedidoVenda"), "22");
    EXPECT_TRUE(Habilitado(F, "BtnConfirma"));
    EXPECT_FALSE(Habilitado(F, "DbLCBPedidos"));
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "50.00");
    // During the receipt F6 does nothing.
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 5);
    EXPECT_EQ(Abertas.size(), 3u);
  }));
}

// Conditions 5 (3 installments, 5 %) and 6 (one installment, no percentage).
class LancamentoCaixaPlano : public LancamentoCaixaTela {
protected:
  void SetUp() override {
    LancamentoCaixaTela::SetUp();
    Sessao.Executa(
        {"insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, PERCENTUALDESCONTO,"
         " UTILIZATITULOSRECEBER) values (5, 1, 5, '30/60/90 COM 5%', 3, 5, 'S')",
         "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, PERCENTUALDESCONTO,"
         " UTILIZATITULOSRECEBER) values (6, 1, 6, 'A VISTA', 1, 0, 'S')"});
  }
  // The receipt started on the orders of those picker rows.
  void Recebe(TLancamentoCaixa& F, const std::vector<int>& Linhas) {
    MarcaNoSeletor(F, Linhas);
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
  }
  static std::string Cabecalho(TLancamentoCaixa& F) {
    TClientDataSet& C = F.cdsTempTitulosReceber;
    return C.FieldByName("PercentualDesconto").AsBCD().ComEscala(2).ParaTexto() + " " +
           C.FieldByName("ValorDesconto").AsBCD().ComEscala(2).ParaTexto() + " " +
           C.FieldByName("QuantidadeParcelas").AsString() + " " +
           C.FieldByName("ValorOriginal").AsBCD().ComEscala(2).ParaTexto() + " " +
           C.FieldByName("ValorTotal").AsBCD().ComEscala(2).ParaTexto();
  }
};

TEST_F(LancamentoCaixaPlano, DescontoRateadoPelosPedidos) {
  const struct {
    const char* Caso;
    std::vector<int> Linhas;  // picker rows: 7, 12, 21, 22, 30
    const char *Condicao, *Campo, *Digitado;
    const char *Cabecalho, *Cotas, *Titulos, *TotalTela;
  } Casos[] = {
      {"10 % digitados",
       {3, 4},
       "",
       "dbENDesconto",
       "10",
       "10.00 15.00 1 150.00 135.00",
       "10.00 5.00",
       "90.00 45.00",
       "135,00"},
      {"1,00 digitado em valor",
       {1, 2, 5},
       "",
       "DBENValorDesconto",
       "1",
       "0.00 1.00 1 30.00 29.00",
       "0.33 0.33 0.34",
       "9.67 9.67 9.66",
       "29,00"},
      {"condição de 5 % sobre 10 % digitados",
       {3, 4},
       "5",
       "dbENDesconto",
       "10",
       "5.00 7.50 3 150.00 142.50",
       "5.00 2.50",
       "95.00 47.50",
       "142,50"},
      {"condição sem percentual mantém 10 %",
       {3},
       "6",
       "dbENDesconto",
       "10",
       "10.00 10.00 1 100.00 90.00",
       "10.00",
       "90.00",
       "90,00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
      Recebe(F, C.Linhas);
      if (*C.Condicao) DigitaNoForm(F, "DbLCBCondicaoPagamento", C.Condicao, "dbENQuantidadeParcelas");
      DigitaNoForm(F, C.Campo, C.Digitado, "dbENQuantidadeParcelas");
      EXPECT_EQ(Cabecalho(F), C.Cabecalho);
      EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcValorDescontoTitulo"), C.Cotas);
      EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "VALORTOTAL"), C.Titulos);
      EXPECT_EQ(Utf8::Apara(Texto(F, "dbENValorParcelamento")), C.TotalTela);
    }));
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from TITULOPAGARRECEBER"), "0");
}

// Three installments per title (95.00: 31.67, 31.67, 31.66; 47.50: 15.83,
// 15.83, 15.84) summed per number: 47.50 each; without the store's
// FinanceiroPeloPedido the titles name no order, history nor document.
TEST_F(LancamentoCaixaPlano, ParcelasSomadasPorNumero) {
  for (const char* Financeiro : {"N", "S"}) {
    SCOPED_TRACE(Financeiro);
    Sessao.Executa(
        {std::string("update CONFIGURACAOLOJA set FINANCEIROPELOPEDIDO = '") + Financeiro + "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
      Recebe(F, {3, 4});
      DigitaNoForm(F, "DbLCBCondicaoPagamento", "5", "dbENQuantidadeParcelas");
      EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "VALORTOTAL"), "95.00 47.50");
      F.cdsTitulosPagarReceber.First();
      EXPECT_EQ(Coluna(F.cdsParcelasPagarReceber, "NUMERODAPARCELA"), "1 2 3");
      EXPECT_EQ(Coluna(F.cdsParcelasPagarReceber, "VALORTOTAL"), "31.67 31.67 31.66");
      F.cdsTitulosPagarReceber.Last();
      EXPECT_EQ(Coluna(F.cdsParcelasPagarReceber, "VALORTOTAL"), "15.83 15.83 15.84");
      EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "NUMERODAPARCELA"), "1 2 3");
      EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "47.50 47.50 47.50");
      const bool Sim = std::string(Financeiro) == "S";
      EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "FK_PEDIDOVENDA"), Sim ? "121 122" : "");
      EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "DOCUMENTO"), Sim ? "21 22" : "");
      F.cdsTitulosPagarReceber.First();
      EXPECT_EQ(F.cdsTitulosPagarReceber.FieldByName("DESCRICAOHISTORICO").AsString(),
                Sim ? "TITULO A RECEBER REFERENTE PEDIDO 21" : "");
      // Cancelled: back to the selection, the orders dropped.
      TDriverSemJanela::Clica(Controle(F, "BtnCancela"));
      EXPECT_TRUE(F.cdsPedidosVenda.IsEmpty());
      EXPECT_EQ(Texto(F, "ECPedidos"), "");
      EXPECT_TRUE(Habilitado(F, "DbLCBPedidos"));
      EXPECT_FALSE(Habilitado(F, "BtnConfirma"));
    }));
  }
  EXPECT_EQ(Sessao.Valor("select count(*) from PARCPAGARRECEBER"), "0");
}

// Order 31 of 300.00 on condition 8 (three installments of 100.00, no
// discount); bank 1, card administrator 1 and sales return 1 of 30.00.
class LancamentoCaixaPagamento : public LancamentoCaixaPlano {
protected:
  void SetUp() override {
    LancamentoCaixaPlano::SetUp();
    Sessao.Executa(
        {"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO,"
         " TOTALBRUTO, DESCONTOVALOR) values (131, 1, 8, 31, 2, 300, 300, 0)",
         "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, PERCENTUALDESCONTO,"
         " UTILIZATITULOSRECEBER) values (8, 1, 8, '30/60/90', 3, 0, 'S')",
         "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO) values (1, 1, 'BANCO UM')",
         "insert into ADMCARTAOCREDITO (PK, FK_GRUPOEMPRESAS, CODADMCARTAO, NOME, CARTAOCREDITO, CARTAODEBITO)"
         " values (1, 1, 1, 'CARTOES UM', 'S', 'S')",
         "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, IDENTIFICACAO, SALDO, CANCELADO)"
         " values (1, 1, 8, 1, current_date, 'TROCA', 30, 'N')",
         "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, PERCENTUALDESCONTO,"
         " FK_TIPOPAGAMENTORECEBIMENTO, UTILIZATITULOSRECEBER) values (10, 1, 10, 'BOLETO 30/60/90', 3, 0, 6, 'S')"});
  }
  // The receipt of order 31 on condition 8 (or another of three installments).
  void RecebeTres(TLancamentoCaixa& F, const char* Condicao = "8") {
    Recebe(F, {6});
    DigitaNoForm(F, "DbLCBCondicaoPagamento", Condicao, "dbENQuantidadeParcelas");
  }
  static void Clica(TCustomForm& F, const char* Botao) { TDriverSemJanela::Clica(Controle(F, Botao)); }
  // The text typed over the field's, then Tab as the user leaves it.
  static void DigitaETab(TCustomForm& F, const char* Nome, const std::string& Texto) {
    TWinControl& C = Controle(F, Nome);
    F.FocusControl(&C);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&C))
      Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  static std::string Linha(TLancamentoCaixa& F) {
    TClientDataSet& B = F.cdsTempBaixas;
    return B.FieldByName("CalcNumeroParcela").AsString() + " " + B.FieldByName("CalcFK_TipoPagamento").AsString() +
           " " + B.FieldByName("CalcValorParcela").AsBCD().ComEscala(2).ParaTexto();
  }
};

// Installment 1 of 100.00: 60.00 then 40.00 in money, the change of what
// was handed over, a paid value above the open amount, and deleting rows.
TEST_F(LancamentoCaixaPagamento, DinheiroTrocoEParcelaSeguinte) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "100.00 100.00 100.00");
    Clica(F, "BtnInclueRecebimento");
    EXPECT_EQ(Linha(F), "1  100.00");
    DigitaETab(F, "DbLCBTipoRecebimento", "1");
    DigitaETab(F, "DbENValorParcela", "60");
    DigitaETab(F, "DbENValorRecebidoGrande", "60");
    Clica(F, "BtnGravaRecebimento");
    // The next row: what is left of installment 1, in money again.
    EXPECT_EQ(F.cdsTempBaixas.State(), TDataSetState::dsInsert);
    EXPECT_EQ(Linha(F), "1 1 40.00");
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
    DigitaETab(F, "DbENValorRecebidoGrande", "30");
    EXPECT_EQ(UltimaMensagem(), "O valor recebido não pode ser inferior ao valor a pagar.");
    DigitaETab(F, "DbENValorRecebidoGrande", "50");
    EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcValorTroco").AsBCD().ComEscala(2).ParaTexto(), "10.00");
    Clica(F, "BtnGravaRecebimento");
    EXPECT_EQ(Linha(F), "2 1 100.00");
    DigitaETab(F, "DbENValorParcela", "150");
    EXPECT_EQ(UltimaMensagem(), "O valor a ser pago não pode ser maior que o valor em aberto da Parcela.");
    EXPECT_EQ(Valor(F, "DbENValorParcela"), "100.00");
    Clica(F, "BtnCancelaRecebimento");
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "CalcValorBaixado"), "100.00 0.00 0.00");
    // Only the last row may go.
    Clica(F, "BtnPrimeiroRecebimento");
    Clica(F, "BtnExclueRecebimento");
    EXPECT_EQ(UltimaMensagem(),
              "Existem recebimento de parcelas posteriores a esta, deve-se primeiro exluir as posteriores");
    EXPECT_EQ(F.cdsTempBaixas.RecordCount(), 2);
    Clica(F, "BtnUltimoRecebimento");
    Roteiro.Responde("Sim");
    Clica(F, "BtnExclueRecebimento");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcValorParcela"), "60.00");
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "CalcValorBaixado"), "60.00 0.00 0.00");
  }));
}

// A cheque: its issuer the first order's customer, its issue date not before
// the receipt, its date for deposit on a Sunday postponed to Monday (the
// installment's forecast with it, its due date on the Sunday), and the next
// cheque's number.
TEST_F(LancamentoCaixaPagamento, ChequeComDatasENumeroSeguinte) {
  const TDateTime Hoje = DataFaturamentoAtual();
  TDateTime Domingo = Hoje + 1;
  while (DayOfWeek(Domingo) != 1) Domingo += 1;
  const auto Texto = [](TDateTime D) { return FormatDateTime("dd/mm/yyyy", D); };
  Sessao.Executa({"update CONFIGURACAOLOJA set DADOSCOMPLETOSCHEQUECAIXA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "2");
    TClientDataSet& B = F.cdsTempBaixas;
    EXPECT_TRUE(Controle(F, "GBCheques").Visible());
    EXPECT_FALSE(Controle(F, "GBDinheiro").Visible());
    EXPECT_EQ(B.FieldByName("CalcEmitenteCheque").AsString(), "CLIENTE DO CAIXA");
    EXPECT_EQ(B.FieldByName("CalcFK_EntidadeCheque").AsInteger(), 8);
    DigitaETab(F, "DbLCBBanco", "1");
    DigitaETab(F, "ECAgencia", "0001");
    DigitaETab(F, "ECConta", "4455");
    DigitaETab(F, "ECNumeroCheque", "000123");
    DigitaETab(F, "EDEmissaoCheque", Texto(Hoje - 1));
    EXPECT_EQ(UltimaMensagem(), "A data de emissão do cheque não pode ser inferior a data de recebimento.");
    DigitaETab(F, "EDEmissaoCheque", Texto(Hoje + 1));
    EXPECT_EQ(Roteiro.Textos().size(), 1u);
    DigitaETab(F, "EDDataParaDeposito", Texto(Hoje));
    EXPECT_EQ(UltimaMensagem(), "A data para deposito do cheque não pode ser inferior a data de emissão.");
    Roteiro.Responde("Prorroga");
    DigitaETab(F, "EDDataParaDeposito", Texto(Domingo));
    EXPECT_EQ(UltimaMensagem(), "A data: " + Texto(Domingo) + " é um Domingo.");
    EXPECT_EQ(B.FieldByName("CalcBomPara").AsDateTime(), Domingo + 1);
    F.cdsTempParcelasReceber.First();
    EXPECT_EQ(F.cdsTempParcelasReceber.FieldByName("DATAVENCIMENTO").AsDateTime(), Domingo);
    EXPECT_EQ(F.cdsTempParcelasReceber.FieldByName("DATAPREVISAO").AsDateTime(), Domingo + 1);
    Clica(F, "BtnGravaRecebimento");
    EXPECT_EQ(Linha(F), "2 2 100.00");
    EXPECT_EQ(B.FieldByName("CalcCheque").AsString(), "124");
    EXPECT_EQ(B.FieldByName("CalcAgencia").AsString(), "0001");
    EXPECT_EQ(B.FieldByName("CalcFK_Bancos").AsInteger(), 1);
    DigitaETab(F, "ECNumeroCheque", "12A");
    DigitaETab(F, "EDEmissaoCheque", Texto(Hoje));
    DigitaETab(F, "EDDataParaDeposito", Texto(Domingo + 1));
    Clica(F, "BtnGravaRecebimento");
    EXPECT_EQ(Linha(F), "3 2 100.00");
    EXPECT_EQ(B.FieldByName("CalcCheque").AsString(), "");
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "FK_TIPOPAGAMENTORECEBIMENTO"), "2 2 2");
  }));
}

// With the store's short cheque only bank, number and date for deposit show;
// the hidden fields are not required.
TEST_F(LancamentoCaixaPagamento, ChequeResumidoSemCamposOcultos) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "2");
    for (const char* Nome : {"ECAgencia", "ECConta", "EDEmissaoCheque", "ECEmitente", "ECObservacao"})
      EXPECT_FALSE(Controle(F, Nome).Visible()) << Nome;
    EXPECT_EQ(Controle(F, "ECNumeroCheque").Font()->Size(), 12);
    DigitaETab(F, "DbLCBBanco", "1");
    DigitaETab(F, "ECNumeroCheque", "555");
    Clica(F, "BtnGravaRecebimento");
    EXPECT_EQ(Linha(F), "2 2 100.00");
    EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcCheque").AsString(), "556");
  }));
}

// A return's credit of 30.00 pays 30.00 of the 50.00 open, and only once.
TEST_F(LancamentoCaixaPagamento, CreditoDeDevolucaoUmaVez) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "1");
    DigitaETab(F, "DbENValorParcela", "50");
    DigitaETab(F, "DbENValorRecebidoGrande", "50");
    Clica(F, "BtnGravaRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "11");
    EXPECT_TRUE(Controle(F, "GBCredito").Visible());
    EXPECT_FALSE(Controle(F, "DbENValorParcela").Enabled());
    DigitaETab(F, "DBLCBCredito", "1");
    EXPECT_EQ(Linha(F), "1 11 30.00");
    Clica(F, "BtnGravaRecebimento");
    EXPECT_EQ(Linha(F), "1  20.00");
    DigitaETab(F, "DbLCBTipoRecebimento", "11");
    DigitaETab(F, "DBLCBCredito", "1");
    EXPECT_EQ(UltimaMensagem(), "Crédito já utilizado nesta transação.");
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "CalcValorBaixado"), "80.00 0.00 0.00");
  }));
}

// A card paying installment 1 of 3, then "Sim": installments 2 and 3 by the
// same administrator and approval; a boleto of condition 10 alike; the focus
// on "&Confirma".
TEST_F(LancamentoCaixaPagamento, RestantesPeloCartaoOuBoleto) {
  for (const char* Tipo : {"3", "6"}) {
    SCOPED_TRACE(Tipo);
    EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
      // The boleto comes with its condition's installments, where the store offers it at the desk.
      const bool Cartao = std::string(Tipo) == "3";
      if (!Cartao) Sessao.Executa({"update TIPOPAGAMENTORECEBIMENTO set USANOCAIXA = 'S' where PK = 6"});
      RecebeTres(F, Cartao ? "8" : "10");
      Clica(F, "BtnInclueRecebimento");
      if (Cartao) DigitaETab(F, "DbLCBTipoRecebimento", Tipo);
      EXPECT_EQ(Controle(F, "GBCartao").Visible(), Cartao);
      if (Cartao) {
        EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcParcelasCartao").AsInteger(), 1);
        DigitaETab(F, "DbLCBAdmCartao", "1");
        DigitaETab(F, "ECAprovacao", "ABC");
      }
      Roteiro.Responde("Sim");
      Clica(F, "BtnGravaRecebimento");
      EXPECT_EQ(UltimaMensagem(), Cartao
                                      ? "Efetua o recebimento das parcelas restantes com Cartão ?"
                                      : "Efetua o recebimento das parcelas restantes com Boleto Bancário/Duplicata ?");
      EXPECT_EQ(F.cdsTempBaixas.State(), TDataSetState::dsBrowse);
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcNumeroParcela"), "1 2 3");
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcFK_TipoPagamento"), std::string(Tipo) + " " + Tipo + " " + Tipo);
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcValorParcela"), "100.00 100.00 100.00");
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcFK_AdmCartao"), Cartao ? "1 1 1" : "");
      EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcAprovacao"), Cartao ? "ABC ABC ABC" : "");
      EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "CalcValorBaixado"), "100.00 100.00 100.00");
      EXPECT_TRUE(Controle(F, "BtnConfirma").Focused());
    }));
  }
}

// Paid one by one, the last installment settled puts the focus on "&Confirma".
TEST_F(LancamentoCaixaPagamento, UltimaParcelaQuitadaVaiAoConfirma) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "1");
    for (int Parcela = 1; Parcela <= 3; ++Parcela) {
      SCOPED_TRACE(Parcela);
      EXPECT_EQ(Linha(F), std::to_string(Parcela) + " 1 100.00");
      DigitaETab(F, "DbENValorRecebidoGrande", "100");
      Clica(F, "BtnGravaRecebimento");
    }
    EXPECT_EQ(F.cdsTempBaixas.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(F.cdsTempBaixas.RecordCount(), 3);
    EXPECT_TRUE(Controle(F, "BtnConfirma").Focused());
  }));
}

// With payments entered, a changed discount or number of installments asks
// first: "Não" keeps the plan and the payments, "Sim" builds it again without them.
TEST_F(LancamentoCaixaPagamento, RefazerPlanoPerguntaComPagamentos) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    RecebeTres(F);
    Clica(F, "BtnInclueRecebimento");
    DigitaETab(F, "DbLCBTipoRecebimento", "1");
    DigitaETab(F, "DbENValorRecebidoGrande", "100");
    Clica(F, "BtnGravaRecebimento");
    Clica(F, "BtnCancelaRecebimento");
    Roteiro.Responde("Não");
    DigitaETab(F, "dbENDesconto", "10");
    EXPECT_EQ(UltimaMensagem(), "Existem parcelas com Recebimento já informados. Confirma alteração ?");
    EXPECT_EQ(F.cdsTempBaixas.RecordCount(), 1);
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "100.00 100.00 100.00");
    Roteiro.Responde("Sim");
    DigitaETab(F, "DbLCBCondicaoPagamento", "6");
    EXPECT_EQ(Roteiro.Textos().size(), 2u);
    EXPECT_TRUE(F.cdsTempBaixas.IsEmpty());
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "300.00");
  }));
}

TEST_F(LancamentoCaixaPagamento, SemParcelamentoNaoHaRecebimento) {
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {6});
    DigitaETab(F, "dbENQuantidadeParcelas", "0");
    EXPECT_TRUE(F.cdsTempParcelasReceber.IsEmpty());
    Clica(F, "BtnInclueRecebimento");
    EXPECT_EQ(UltimaMensagem(), "Parcelamento não definido");
    EXPECT_TRUE(F.cdsTempBaixas.IsEmpty());
    EXPECT_EQ(F.cdsTempBaixas.State(), TDataSetState::dsBrowse);
  }));
}

// A condition of kind 7 in one installment: "Sim" records it all as pending.
TEST_F(LancamentoCaixaPagamento, CondicaoPendenteIntegral) {
  Sessao.Executa(
      {"update or insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO, USANOCAIXA)"
       " values (7, 7, 'Pendente', 'N') matching (PK)",
       "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS,"
       " FK_TIPOPAGAMENTORECEBIMENTO, UTILIZATITULOSRECEBER) values (9, 1, 9, 'PENDENTE', 1, 7, 'S')"});
  EXPECT_TRUE(NaTela([&](TLancamentoCaixa& F) {
    Recebe(F, {6});
    Roteiro.Responde("Sim");
    DigitaETab(F, "DbLCBCondicaoPagamento", "9");
    EXPECT_EQ(UltimaMensagem(), "Efetua este recebimento integralmente como Pendente ?");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcFK_TipoPagamento"), "7");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcValorParcela"), "300.00");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcDescricaoTipoPagamento"), "Pendente");
    EXPECT_TRUE(Controle(F, "BtnConfirma").Focused());
  }));
}

// A cashier with the form's right only (no supervisor): the form's lookups
// of orders, conditions and payment kinds answer on the server for it.
TEST(LancamentoCaixaDireitos, CaixaComDireitoSoAoFormulario) {
  TSessaoTelas Sessao("COMUM");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const std::string Sistema =
      Sessao.Valor("select PK from USUARIOSPORSISTEMA where FK_USUARIOS = 10 and FK_SISTEMA = 2");
  Sessao.Executa(
      {"insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
       " select 9901, PK, " +
           Sistema + ", 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'LancamentoCaixa'",
       "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO, SALDODINHEIRO) values (1, 1, 1, 'FRENTE', 0)",
       "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'N')",
       "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (61, 1, 61, 1)",
       "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (7, 1)",
       "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CONTACORRENTESANGRIA) values (1, 1, 7)"
       " matching (FK_EMPRESAS)",
       "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (1, 10, 2)",
       "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (90, 1, 1, 10)",
       "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR)"
       " values (90, 90, 1, 1, 0)",
       "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (8, 1, 8, 'CLIENTE DO CAIXA')",
       "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
       " values (121, 1, 8, 21, 2, 100)",
       "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER)"
       " values (6, 1, 6, 'A VISTA', 1, 'S')"});
  RecarregaConfiguracaoLoja();
  GravaCaixaSelecionado(1);
  GravaIniInteiro("Client", "SerieNota", 61);
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    Abriu = true;
    auto& F = dynamic_cast<TLancamentoCaixa&>(Form);
    DigitaNoForm(F, "DbLCBPedidos", "21", "BtnRecebimento");
    EXPECT_EQ(dynamic_cast<TCustomEdit&>(ControleDoForm(F, "ECPedidos")).Text(), "CLIENTE DO CAIXA");
    TDriverSemJanela::Clica(ControleDoForm(F, "BtnRecebimento"));
    DigitaNoForm(F, "DbLCBCondicaoPagamento", "6", "dbENQuantidadeParcelas");
    TDriverSemJanela::Clica(ControleDoForm(F, "BtnInclueRecebimento"));
    DigitaNoForm(F, "DbLCBTipoRecebimento", "1", "DbENValorParcela");
    EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcDescricaoTipoPagamento").AsString(), "Dinheiro");
    EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcValorParcela").AsBCD().ComEscala(2).ParaTexto(), "100.00");
    F.Close();
  });
  AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
  GravaCaixaSelecionado(0);
  GravaIniInteiro("Client", "SerieNota", 0);
  EXPECT_TRUE(Abriu);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

}  // namespace
