// The batch tools of the order workflow driven through their controls over a
// real database: the customers' block by its boxes (the dialog reset for
// another run), the renumbering of sales and purchase orders and of
// quotations, the purge of cancelled orders and the quotations' purge with
// its defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverFerramentas = TDriverSemJanela;

// Each test gets a new fixture object, so session, driver and message script start afresh and
// nothing carries over between tests. The parameter is the transport the session uses, so every
// TEST_P body runs once per instantiated value and must hold for all of them.
class FerramentasPedidosTela : public ::testing::TestWithParam<TTransporte> {
protected:
  // The ASSERT checks leave only this function, not the calling test, so after a missing or
  // disabled button the caller's steps still run, with the failure recorded under the button's
  // name.
  static void Clica(TCustomForm& Tela, const std::string& Botao) {
    auto* B = DriverFerramentas::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    DriverFerramentas::Clica(*B);
  }
  // The text typed over the control's, then the focus sent to Destino.
  static void Digita(TCustomForm& Tela, const char* Nome, const std::string& Texto, const char* Destino) {
    auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
    Tela.FocusControl(C);
    // Selecting first makes the typed text replace what the edit holds: typing 30 over a 0 must
    // not give 030 or 300. A control that isn't an edit gets the keys as it stands.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverFerramentas::Digita(Texto);
    Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent(Destino)));
  }
  static bool Marcada(TCustomForm& Tela, const char* Caixa) {
    // The cast is to a reference, so a component of another class throws std::bad_cast instead of
    // reading as unticked.
    return dynamic_cast<TCustomCheckBox&>(*Tela.FindComponent(Caixa)).Checked();
  }
  // The box clicked, then left for Destino.
  static void ClicaCaixa(TCustomForm& Tela, const char* Caixa, const char* Destino) {
    Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent(Caixa)));
    Clica(Tela, Caixa);
    Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent(Destino)));
  }
  static std::string Valor(TCustomForm& Tela, const char* Campo) {
    // Read from the form's dataset and not from the control's text, so an expectation sees what
    // the data holds.
    return dynamic_cast<TTelaGenerica&>(Tela).DataSet().FieldByName(Campo).AsString();
  }
  static bool Habilitado(TCustomForm& Tela, const char* Nome) {
    return dynamic_cast<TWinControl&>(*Tela.FindComponent(Nome)).Enabled();
  }
  // The wait window's routine run at once.
  void SemEspera() {
    // Must be registered before the click on BtnConfirma, because the wait window opens during
    // that click. The timer is fired by hand, so the test doesn't wait for it. Each run needs its
    // own call, as the tests do before every confirmation.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { DriverFerramentas::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }

  // Declared first, so it is built before the driver and the script and destroyed after them.
  // GetParam() can be used here because gtest sets the parameter before it constructs the fixture.
  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Customers of company 1: 10 with 100.00 due 31 days ago, 11 with 100.00
// due 29 days ago, 12 with 5,000.00 not due. With 30 days and the credit box
// unticked only 10 is blocked; with both boxes unticked nobody.
TEST_P(FerramentasPedidosTela, BloqueioPelasCaixasEReiniciaODialogo) {
  std::vector<std::string> C;
  // The due dates are SQL expressions pasted in unquoted, so the database works them out from its
  // own current date and the 31 and 29 days hold whenever the test runs.
  for (const auto& [Entidade, Vencimento, Valor] : {std::tuple{10, "current_date - 31", "100"},
                                                    std::tuple{11, "current_date - 29", "100"},
                                                    std::tuple{12, "current_date + 10", "5000"}}) {
    // The key is joined as text: customer 10 gets code 9010, and its title and its instalment both
    // get key 9010, which is how the three rows link up.
    const std::string E = std::to_string(Entidade);
    C.push_back("insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, FK_TIPOBLOQUEIO) values (" + E +
                ", 90" + E + ", 'CLIENTE " + E + "', 'S', 1, 1)");
    C.push_back("insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER) values (90" + E +
                ", 1, " + E + ", 'R')");
    C.push_back("insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DATAVENCIMENTO, VALOREMABERTOPARCELA)"
                " values (90" + E + ", 90" + E + ", " + Vencimento + ", " + Valor + ")");
  }
  Sessao.Executa(C);
  const auto Bloqueios = [&] {
    // The inner query sorts by key because list() alone promises no order; the result reads like
    // 10/91,11/1,12/1, key and then blocking type. It queries the database anew at each call.
    return Sessao.Valor("select list(PK || '/' || FK_TIPOBLOQUEIO) from (select PK, FK_TIPOBLOQUEIO from ENTIDADES"
                        " where PK in (10, 11, 12) order by PK)");
  };
  std::string Inicio, AposPrimeira, AposSegunda, Caption;
  // Starts as the opposite of what is expected, so the test fails if the handler below never runs.
  bool LimiteHabilitado = true;
  // The handler only runs inside AbreRotina further down, while the dialog is open. It collects
  // results into the locals, which are checked once the dialog has closed.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Caption = F.Caption();
    // Packs four flags into one text: days box and credit box ticked, then their two edits
    // enabled. 11|11 means that all four are on.
    Inicio = std::to_string(Marcada(F, "CBDiasAtraso")) + std::to_string(Marcada(F, "CBLimiteCredito")) + "|" +
             std::to_string(Habilitado(F, "ENDiasAtraso")) + std::to_string(Habilitado(F, "ENValorLimiteCredito"));
    // The limit is typed before its box is unticked, as unticking disables the edit. All three
    // customers owe more than 50 (100, 100 and 5000), so a limit still in force would show up as
    // more than customer 10 blocked.
    Digita(F, "ENValorLimiteCredito", "50", "ENDiasAtraso");
    ClicaCaixa(F, "CBLimiteCredito", "EDBloqueio");
    LimiteHabilitado = Habilitado(F, "ENValorLimiteCredito");
    Digita(F, "ENDiasAtraso", "30", "EDBloqueio");
    SemEspera();
    Clica(F, "BtnConfirma");
    // Taken before anything else touches the dialog. After the blocking types come the reset
    // state: both boxes ticked again (11), both values back to 0, and the form still visible (1).
    AposPrimeira = Bloqueios() + "|" + std::to_string(Marcada(F, "CBDiasAtraso")) +
                   std::to_string(Marcada(F, "CBLimiteCredito")) + "|" + Valor(F, "DiasAtraso") + "|" +
                   Valor(F, "ValorLimiteCredito") + "|" + std::to_string(F.Visible());
    // Undoes the first run's block; otherwise 10 would still show 91 and the second run couldn't
    // be judged.
    Sessao.Executa({"update ENTIDADES set FK_TIPOBLOQUEIO = 1 where PK = 10"});
    // Relies on the reset having ticked both boxes again, so that one click on each unticks it.
    ClicaCaixa(F, "CBDiasAtraso", "EDBloqueio");
    ClicaCaixa(F, "CBLimiteCredito", "EDBloqueio");
    SemEspera();
    Clica(F, "BtnConfirma");
    AposSegunda = Bloqueios();
    // The dialog stays open after a run, so it has to be cancelled for AbreRotina to return.
    Clica(F, "BtnCancela");
  });
  AbreRotina("AbreBloqueioDeClientes", nullptr, {});
  EXPECT_EQ(Caption, "Bloqueio Clientes");
  EXPECT_EQ(Inicio, "11|11");
  EXPECT_FALSE(LimiteHabilitado);
  EXPECT_EQ(AposPrimeira, "10/91,11/1,12/1|11|0|0|1");
  EXPECT_EQ(AposSegunda, "10/1,11/1,12/1");
}

// Company 1's documents numbered 12, 5 and 9 (keys 1 to 3) become 3, 1 and
// 2; company 2's, numbered 7, stays; the dialog closes after the run.
TEST_P(FerramentasPedidosTela, RenumeraPedidosEOrcamentos) {
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')"});
  // An empty Tipo means that the routine is opened with no value. The same routine serves purchase
  // and sales orders, told apart by C and V.
  const struct {
    const char *Rotina, *Tipo, *Caption, *Tabela, *Coluna;
  } Casos[] = {
      {"AbreRenumeraPedidos", "C", "Renumera Pedidos de Compra", "PEDIDOCOMPRA", "CODIGOPEDIDO"},
      {"AbreRenumeraPedidos", "V", "Renumera Pedidos de Venda", "PEDIDOVENDA", "NUMEROPEDIDOVENDA"},
      {"AbreRenumeraOrcamentos", "", "Renumera Orçamentos", "ORCAMENTO", "CODIGO"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caption);
    const std::string Insere = std::string("insert into ") + C.Tabela + " (PK, FK_EMPRESAS, " + C.Coluna + ") values ";
    Sessao.Executa({Insere + "(9001, 1, 12)", Insere + "(9002, 1, 5)", Insere + "(9003, 1, 9)",
                    Insere + "(9004, 2, 7)"});
    // Rows already in the table would take part in the numbering and shift the expected 3, 1, 2,
    // so the case stops here if there are some.
    ASSERT_EQ(Sessao.Valor(std::string("select count(*) from ") + C.Tabela + " where PK < 9000"), "0");
    std::string Caption, Rotulos;
    bool Fechou = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Caption = F.Caption();
      // Gathers the text of the labels that contain "Confirma", so the prompt is checked without
      // depending on a component name.
      for (TComponent* Componente : F.Components())
        if (auto* L = dynamic_cast<TLabel*>(Componente); L && L->Caption().find("Confirma") != std::string::npos)
          Rotulos += L->Caption();
      SemEspera();
      Clica(F, "BtnConfirma");
      // Read inside the handler, while the form is certain to exist. A result other than mrNone is
      // what ends a modal dialog.
      Fechou = F.ModalResult() != mrNone;
    });
    AbreRotina(C.Rotina, nullptr, *C.Tipo ? TValoresAbertura{TValorAbertura::DeTexto(C.Tipo)} : TValoresAbertura{});
    EXPECT_EQ(Caption, C.Caption);
    EXPECT_NE(Rotulos.find("Confirma Renumeração dos"), std::string::npos) << Rotulos;
    EXPECT_TRUE(Fechou);
    // New numbers follow the order of the old ones, not of the keys: 5, 9, 12 become 1, 2, 3.
    // Listed by key, that reads 3,1,2, with company 2's 7 last.
    EXPECT_EQ(Sessao.Valor(std::string("select list(") + C.Coluna + ") from (select " + C.Coluna + " from " +
                           C.Tabela + " where PK > 9000 order by PK)"),
              "3,1,2,7");
  }
}

// Yesterday: order 9001 cancelled, 9003 open; tomorrow: 9002 cancelled. With
// "Renumera" unticked only 9001 goes and the numbers stay.
TEST_P(FerramentasPedidosTela, EliminaPedidosCanceladosAteHoje) {
  // Each surviving order differs from 9001 in one respect only: 9002 in its date, 9003 in its
  // situation. If either condition were ignored, one of them would go too.
  Sessao.Executa({"insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
                  " values (9001, 1, 901, 3, current_date - 1)",
                  "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
                  " values (9002, 1, 902, 3, current_date + 1)",
                  "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO)"
                  " values (9003, 1, 903, 1, current_date - 1)"});
  std::string Caption;
  bool Renumera = true, Fechou = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Caption = F.Caption();
    Renumera = Marcada(F, "CBRenumera");
    SemEspera();
    Clica(F, "BtnConfirma");
    Fechou = F.ModalResult() != mrNone;
  });
  AbreRotina("AbreEliminaPedidosCancelados", nullptr, {});
  EXPECT_EQ(Caption, "Renumera Pedidos Venda");
  EXPECT_FALSE(Renumera);
  EXPECT_TRUE(Fechou);
  // The survivors keep 902 and 903; a renumbering would have turned them into 1 and 2.
  EXPECT_EQ(Sessao.Valor("select list(NUMEROPEDIDOVENDA) from (select NUMEROPEDIDOVENDA from PEDIDOVENDA"
                         " where PK > 9000 order by PK)"),
            "902,903");
}

// Yesterday: quotations 9001 open, 9002 cancelled, 9003 turned into an
// order; tomorrow: 9004 cancelled. The defaults delete 9002 alone.
TEST_P(FerramentasPedidosTela, EliminaOrcamentosComOsPadroes) {
  // 9004 has the same situation as 9002 and differs in its date, so its survival shows that the
  // date limit applies to cancelled quotations as well.
  Sessao.Executa({"insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO)"
                  " values (9001, 1, 901, 1, current_date - 1)",
                  "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO)"
                  " values (9002, 1, 902, 3, current_date - 1)",
                  "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO)"
                  " values (9003, 1, 903, 5, current_date - 1)",
                  "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO)"
                  " values (9004, 1, 904, 3, current_date + 1)"});
  std::string Padroes;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // One letter per box in this order, so NSNN means that only CBCancelado starts ticked.
    for (const char* Caixa : {"CBEmAberto", "CBCancelado", "CBComPedido", "CBRenumera"})
      Padroes += Marcada(F, Caixa) ? "S" : "N";
    SemEspera();
    Clica(F, "BtnConfirma");
  });
  AbreRotina("AbreEliminaOrcamentos", nullptr, {});
  EXPECT_EQ(Padroes, "NSNN");
  EXPECT_EQ(Sessao.Valor("select list(CODIGO) from (select CODIGO from ORCAMENTO where PK > 9000 order by PK)"),
            "901,903,904");
}

// A database error is shown and rolled back: the blocking dialog is reset
// and stays open, the orders' renumbering closes, the quotations' stays open.
TEST_P(FerramentasPedidosTela, ErroDoServidorMostradoComoAParteDiz) {
  // The exception must exist before the triggers that name it. They fire on update only, so the
  // inserts that follow pass, while blocking or renumbering a row fails. Each tool has a row it
  // must change: a customer 40 days overdue against a limit of 30, and documents numbered 5 that
  // would become 1.
  Sessao.Executa({"create exception E_TESTEFERRAMENTAS 'Gravação recusada pelo teste.'",
                  "grant usage on exception E_TESTEFERRAMENTAS to public",
                  "create trigger T_TESTEFERRAMENTAS_ENT for ENTIDADES active before update position 99 as"
                  " begin exception E_TESTEFERRAMENTAS; end",
                  "create trigger T_TESTEFERRAMENTAS_PED for PEDIDOVENDA active before update position 99 as"
                  " begin exception E_TESTEFERRAMENTAS; end",
                  "create trigger T_TESTEFERRAMENTAS_ORC for ORCAMENTO active before update position 99 as"
                  " begin exception E_TESTEFERRAMENTAS; end",
                  "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, FK_TIPOBLOQUEIO)"
                  " values (9010, 9010, 'ATRASADO', 'S', 1, 1)",
                  "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER) values (9010, 1, 9010, 'R')",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DATAVENCIMENTO, VALOREMABERTOPARCELA)"
                  " values (9010, 9010, current_date - 40, 10)",
                  "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA) values (9001, 1, 5)",
                  "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO) values (9001, 1, 5)"});
  const struct {
    const char *Rotina, *Tipo;
    bool FicaAberto;
  } Casos[] = {{"AbreBloqueioDeClientes", "", true}, {"AbreRenumeraPedidos", "V", false},
               {"AbreRenumeraOrcamentos", "", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Rotina);
    // The script lives through all three cases, so the count taken here makes sure that a new
    // message appeared and an earlier case's text isn't accepted.
    const size_t Antes = Roteiro.Textos().size();
    bool Aberto = false;
    // Stays "?" for the dialogs without this field; for the blocking dialog, 0 shows that the
    // typed 30 was reset.
    std::string Dias = "?";
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      if (std::string(C.Rotina) == "AbreBloqueioDeClientes") {
        ClicaCaixa(F, "CBLimiteCredito", "EDBloqueio");
        Digita(F, "ENDiasAtraso", "30", "EDBloqueio");
      }
      SemEspera();
      // The error may be shown by the dialog or leave the click as an exception. Showing it here
      // brings both ways to the same message check and lets the handler go on to read the dialog's
      // state.
      try {
        Clica(F, "BtnConfirma");
      } catch (const std::exception& E) {
        Mensagem(E.what(), 1);
      }
      Aberto = F.ModalResult() == mrNone;
      if (std::string(C.Rotina) == "AbreBloqueioDeClientes") Dias = Valor(F, "DiasAtraso");
      // Only a dialog still open needs cancelling; the other already has its modal result.
      if (Aberto) Clica(F, "BtnCancela");
    });
    AbreRotina(C.Rotina, nullptr, *C.Tipo ? TValoresAbertura{TValorAbertura::DeTexto(C.Tipo)} : TValoresAbertura{});
    const auto Textos = Roteiro.Textos();
    ASSERT_GT(Textos.size(), Antes);
    EXPECT_NE(Textos.back().find("Gravação recusada pelo teste."), std::string::npos) << Textos.back();
    EXPECT_EQ(Aberto, C.FicaAberto);
    EXPECT_EQ(Dias, std::string(C.Rotina) == "AbreBloqueioDeClientes" ? "0" : "?");
  }
  // The old values prove the rollback: type 1 and not 91, and number 5 in both documents.
  EXPECT_EQ(Sessao.Valor("select FK_TIPOBLOQUEIO from ENTIDADES where PK = 9010"), "1");
  EXPECT_EQ(Sessao.Valor("select NUMEROPEDIDOVENDA from PEDIDOVENDA where PK = 9001"), "5");
  EXPECT_EQ(Sessao.Valor("select CODIGO from ORCAMENTO where PK = 9001"), "5");
}

// In this process and through the real server over 127.0.0.1.
INSTANTIATE_TEST_SUITE_P(NaSessao, FerramentasPedidosTela, ::testing::Values(TTransporte::Padrao));
// The prefix keeps the two runs apart in the test names, so a failure tells which transport it
// came from.
INSTANTIATE_TEST_SUITE_P(PeloServidor, FerramentasPedidosTela, ::testing::Values(TTransporte::Tcp));
