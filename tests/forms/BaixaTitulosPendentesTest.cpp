// The settlement of a customer's pending receivables over a real database,
// typed through its controls: the amount spread over the marked installments
// with the open value and status the database keeps, the refusals, the
// cheque with its history at a cash register, the card's transfers, the
// credit of a sales return, a failed save that leaves nothing, and the query
// that closes after a receipt of its title.
#include "forms/faturamento/BaixaTitulosPendentes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/ConTitulosPendentesCliente.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverBaixa = TDriverSemJanela;

// Customer 41 (MARIA) with title 10; cash register 3 ("CAIXA 01") with its
// open batch 7, where the session's user may receive (kind 2); sales returns
// 51 (balance 100.00) and 52 (80.00).
class BaixaTitulos : public ::testing::Test {
protected:
  void SetUp() override {
    // Referenced rows are inserted before the rows that point to them. These records stay for the
    // whole test, while the installments are written by CriaParcelas for each case.
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DATAEMISSAO, VALORTOTAL,"
        " DOCUMENTO) values (10, 1, 41, 'R', '2026-03-01', 1000, '123')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (3, 1, 1, 'CAIXA 01')",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS) values (7, 3, 1)",
        "insert into OPERADORPORTIPOMOVIMENTO (PK, FK_USUARIOS, FK_TIPOMOVIMENTO) values (1, 1, 2)",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, IDENTIFICACAO, SALDO, VALORTOTAL,"
        " CANCELADO) values (51, 1, 41, 51, '2026-03-02', 'DEVOLUÇÃO 51', 100, 100, 'N')",
        "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATA, IDENTIFICACAO, SALDO, VALORTOTAL,"
        " CANCELADO) values (52, 1, 41, 52, '2026-03-03', 'DEVOLUÇÃO 52', 80, 80, 'N')",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237, 'BRADESCO', 'BRADESCO')",
    });
    // The dialog is handed this in-memory dataset, so it has to carry the key, document, open
    // value and mark of each installment.
    Parcelas.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                          {.Name = "DOCUMENTOPARCELA", .DataType = TFieldType::ftString, .Size = 20},
                          {.Name = "VALOREMABERTOPARCELA", .DataType = TFieldType::ftFloat},
                          {.Name = "CalcMarcado", .DataType = TFieldType::ftString, .Size = 1}};
    // The dataset is created from FieldDefs, so the definitions have to be in place before this
    // call.
    Parcelas.CreateDataSet();
  }
  // Installments 101, 102.. of title 10 open by those values, all marked;
  // answers their total.
  Currency CriaParcelas(const std::vector<std::string>& Valores) {
    // Cases of one test share a database, so the traces of the previous case are removed first,
    // the rows that refer to others before those they refer to. The returns get their full balance
    // back because a credit case may have used it up.
    Sessao.Executa({"delete from MOVIMENTOCAIXA", "delete from PARCELASPAGASBAIXA", "delete from CONTROLECHEQUE",
                    "delete from CONTROLECARTAO", "delete from BAIXAPAGARRECEBER", "delete from PARCPAGARRECEBER",
                    "update DEVOLUCAOVENDA set SALDO = VALORTOTAL"});
    // The in-memory rows are a second copy of the installments and must be emptied along with the
    // table, or the dialog would receive those of the previous case too.
    Parcelas.ApagaTodos();
    Currency Total;
    for (size_t I = 0; I < Valores.size(); ++I) {
      // Index 0 gives installment 101 with document 000123-1, index 1 gives 102 with 000123-2.
      const std::string Pk = std::to_string(101 + I), Documento = "000123-" + std::to_string(I + 1);
      Sessao.Executa(
          {"insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA,"
           " FK_TIPOPAGAMENTORECEBIMENTO, DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA,"
           " VALOREMABERTOPARCELA, DATAVENCIMENTO) values (" +
           Pk + ", 10, " + std::to_string(I + 1) + ", 6, '" + Documento + "', " + Valores[I] + ", " + Valores[I] +
           ", " + Valores[I] + ", '2026-04-10')"});
      Parcelas.Append();
      Parcelas.FieldByName("PK").SetAsString(Pk);
      Parcelas.FieldByName("DOCUMENTOPARCELA").SetAsString(Documento);
      Parcelas.FieldByName("VALOREMABERTOPARCELA").SetAsString(Valores[I]);
      // "X" is the mark; every installment created here carries it, so the whole list takes part
      // in the settlement.
      Parcelas.FieldByName("CalcMarcado").SetAsString("X");
      Parcelas.Post();
      // The values are texts with a decimal point, since the same text goes into the SQL, the
      // dataset and this sum; what is typed into the form uses a comma instead.
      Total += Currency::DeTexto(Valores[I]);
    }
    return Total;
  }
  // The dialog for customer 41 over the installments, Acao run on it.
  Currency Abre(Currency Total, const std::function<void(TCustomForm&)>& Acao, int Lote = 0) {
    // The action is registered before the call because the dialog opens and closes inside it. Lote
    // 0 means no cash register, and then the register's name is empty as well.
    Janelas.QuandoAbrir(Acao);
    return AbreBaixaTitulosPendentes(nullptr, Lote, 41, "MARIA", Lote ? "CAIXA 01" : "", Total, Parcelas);
  }
  // The text typed into the control (a lookup's code edit), then Tab.
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto) {
    // An unknown control name ends this helper with a failure, but not the test that called it,
    // since ASSERT returns only from the current function.
    auto* C = DriverBaixa::Procura<TWinControl>(F, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    TWinControl* Edit = C;
    // A lookup is typed into through its inner edit, which receives the code.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Edit = Combo->Edit();
    DriverBaixa::Clica(*Edit);
    // Selecting everything makes the typed text replace a proposed value instead of being added to
    // it.
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    DriverBaixa::Digita(Texto);
    // Leaving the field matters: RecusasNaEntrada finds the refusals and the focus right after
    // this Tab.
    DriverBaixa::Pressiona(Teclas::VK_TAB);
  }
  // The name must be that of a control of the form, since the result of the search is dereferenced
  // directly.
  static void Clica(TCustomForm& F, const char* Nome) { DriverBaixa::Clica(*DriverBaixa::Procura<TControl>(F, Nome)); }
  // The cash received entered (it proposes the value to pay) and left.
  static void RecebeDinheiro(TCustomForm& F) {
    // Call this after the payment type, value and discount are entered, because the amount
    // proposed on entering depends on them: 100 less a discount of 10 proposes 90.
    DriverBaixa::Clica(*DriverBaixa::Procura<TControl>(F, "ENValorRecebidoGrande"));
    DriverBaixa::Pressiona(Teclas::VK_TAB);
  }
  // Each settled row: installment, VALORBAIXA, VALORPARCELA, VALORPARCELAPAGO, VALORDESCONTO, BAIXATOTAL.
  TLinhas Baixadas() {
    // Rows come back as text, money with two decimals, in installment order so that they can be
    // compared with a literal list. An installment that got no money has no row.
    return Sessao.Linhas(
        "select FK_PARCELAPAGARRECEBER, VALORBAIXA, VALORPARCELA, VALORPARCELAPAGO, VALORDESCONTO, BAIXATOTAL"
        " from PARCELASPAGASBAIXA order by FK_PARCELAPAGARRECEBER");
  }
  // Each installment's open value and current status, as the database keeps them.
  TLinhas Situacao() {
    // The status is worked out by the stored procedure for each installment, which is passed as
    // its argument; that is why the join condition is simply true. An installment for which it
    // gave no row would drop out of the result.
    return Sessao.Linhas(
        "select P.PK, P.VALOREMABERTOPARCELA, S.FK_STATUS from PARCPAGARRECEBER P"
        " join PROC_STATUSATUALPARCTITULO(P.PK) S on 1 = 1 order by P.PK");
  }
  // Same text form in which the queries give back their dates, so it can stand in the expected
  // rows.
  static std::string Hoje() { return FormatDateTime("dd/mm/yyyy", Date()); }

  // GoogleTest builds a new fixture for each test, so these are shared only by the cases inside
  // one. Members are destroyed in reverse order, the session after the objects declared below it.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Parcelas;
};

}  // namespace

// "Valor Pago" and the discount spread over the marked installments in their
// order, by cash or by a sales return's credit; no interest, fine or rebate.
TEST_F(BaixaTitulos, DistribuicaoPelasParcelasMarcadas) {
  // The first case traces the spreading: 120 over 100, 50 and 30 settles 101 in full, leaves 20
  // for 102, which stays open by 30, and nothing for 103, which gets no row at all.
  const struct {
    std::vector<std::string> Abertas;
    const char* Tipo;
    const char* ValorPago;  // typed; a credit's comes from its balance
    // The discount starts at the first installment, and in these cases none takes more than half
    // of what it is open by: 50 over 40 and 60 becomes 20 and 30, while 10 over three of 100 stays
    // entirely on the first.
    const char* Desconto;
    // A typed value already contains the discount, while a credit's discount comes on top of it.
    // Cash of 95 with a discount of 5 brings 90 in money and records 95; a credit of 100 with a
    // discount of 10 settles 110, as 60 and 50, and records 100.
    const char* Pago;  // VALORPAGOBAIXA
    // In each settled row the money is the part paid less the discount, and the last column tells
    // whether the installment was closed. In Situacao, 11 goes with an open value of zero, 10 with
    // a partly paid installment and 1 with an untouched one.
    TLinhas Linhas, Situacao;
  } Casos[] = {
      {{"100", "50", "30"},
       "1",
       "120,00",
       "0",
       "120.00",
       {{"101", "100.00", "100.00", "100.00", "0.00", "S"}, {"102", "20.00", "20.00", "20.00", "0.00", "N"}},
       {{"101", "0.00", "11"}, {"102", "30.00", "10"}, {"103", "30.00", "1"}}},
      {{"100"},
       "1",
       "95,00",
       "5,00",
       "95.00",
       {{"101", "90.00", "95.00", "95.00", "5.00", "N"}},
       {{"101", "5.00", "10"}}},
      {{"40", "60"},
       "1",
       "100,00",
       "50,00",
       "100.00",
       {{"101", "20.00", "40.00", "40.00", "20.00", "S"}, {"102", "30.00", "60.00", "60.00", "30.00", "S"}},
       {{"101", "0.00", "11"}, {"102", "0.00", "11"}}},
      {{"100", "100", "100"},
       "1",
       "300,00",
       "10,00",
       "300.00",
       {{"101", "90.00", "100.00", "100.00", "10.00", "S"},
        {"102", "100.00", "100.00", "100.00", "0.00", "S"},
        {"103", "100.00", "100.00", "100.00", "0.00", "S"}},
       {{"101", "0.00", "11"}, {"102", "0.00", "11"}, {"103", "0.00", "11"}}},
      {{"60", "60"},
       "11",
       "",
       "10,00",
       "100.00",
       {{"101", "50.00", "60.00", "60.00", "10.00", "S"}, {"102", "50.00", "50.00", "50.00", "0.00", "N"}},
       {{"101", "0.00", "11"}, {"102", "10.00", "10"}}},
      {{"40", "100", "50"},
       "11",
       "",
       "50,00",
       "100.00",
       {{"101", "20.00", "40.00", "40.00", "20.00", "S"},
        {"102", "70.00", "100.00", "100.00", "30.00", "S"},
        {"103", "10.00", "10.00", "10.00", "0.00", "N"}},
       {{"101", "0.00", "11"}, {"102", "0.00", "11"}, {"103", "40.00", "10"}}},
  };
  for (const auto& C : Casos) {
    // The trace names the case in a failure message, since all of them run through the same
    // assertions.
    SCOPED_TRACE(std::string(C.Tipo) + " " + C.ValorPago + " " + C.Desconto + " sobre " +
                 std::to_string(C.Abertas.size()));
    const Currency Total = CriaParcelas(C.Abertas);
    const Currency Recebido = Abre(Total, [&](TCustomForm& F) {
      // The type comes first because it decides how the value is filled in: choosing a return for
      // type 11 sets the value and makes its edit read-only, so it is typed only for the others.
      Digita(F, "DbLCBTipoRecebimento", C.Tipo);
      if (std::string(C.Tipo) == "11")
        Digita(F, "DBLCBCredito", "51");
      else
        Digita(F, "DbENValorReceber", C.ValorPago);
      Digita(F, "ENValorDesconto", C.Desconto);
      // Only cash asks for an amount received, and it comes after the discount because that
      // changes what is proposed.
      if (std::string(C.Tipo) == "1") RecebeDinheiro(F);
      Clica(F, "BtnConfirma");
    });
    // No message may appear in any case, as the texts accumulate over the loop. The front() in the
    // failure text is evaluated only when the check fails, so an empty list does no harm.
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    EXPECT_EQ(Baixadas(), C.Linhas);
    EXPECT_EQ(Situacao(), C.Situacao);
    const TLinhas Baixa = Sessao.Linhas(
        "select FK_TIPOPAGAMENTORECEBIMENTO, VALORPAGOBAIXA, PAGARRECEBER, SUPRIMEINSERTMVTOBANCO, DESCRICAOHISTORICO,"
        " DATABAIXA, FK_EMPRESAS from BAIXAPAGARRECEBER");
    // Comparing the whole result also proves that a single receipt was written, however many
    // installments it covers.
    EXPECT_EQ(Baixa, (TLinhas{{C.Tipo, C.Pago, "R", "S", "RECEBIMENTO DE TITULO(S) PENDENTES", Hoje(), "1"}}));
    // The amount returned equals the recorded one, so for cash it includes the discount: 95.00 in
    // the second case, not 90.00.
    EXPECT_EQ(Recebido.ParaTexto(2), C.Pago);
    // Only a credit touches the return's balance, by the money it gave.
    EXPECT_EQ(Sessao.Linhas("select SALDO from DEVOLUCAOVENDA where PK = 51"),
              (TLinhas{{std::string(C.Tipo) == "11" ? "0.00" : "100.00"}}));
    // The dialog was opened without a cash batch, so no payment type may produce a cash movement.
    EXPECT_EQ(Sessao.Linhas("select count(*) from MOVIMENTOCAIXA"), (TLinhas{{"0"}}));
  }
}

// At the cash register: the cash movement takes the value less the discount.
TEST_F(BaixaTitulos, MovimentoNoCaixaPeloValorMenosDesconto) {
  const Currency Total = CriaParcelas({"100"});
  const Currency Recebido = Abre(
      Total,
      [&](TCustomForm& F) {
        Digita(F, "DbLCBTipoRecebimento", "1");
        Digita(F, "ENValorDesconto", "10,00");
        RecebeDinheiro(F);
        // The proposal is 100 less the discount of 10. The text is trimmed because the edit may
        // pad it.
        EXPECT_EQ(Utf8::Apara(DriverBaixa::Procura<TCustomEdit>(F, "ENValorRecebidoGrande")->Text()), "90,00");
        // The customer hands over 100 for the 90 due, so the change is 10.
        Digita(F, "ENValorRecebidoGrande", "100,00");
        EXPECT_EQ(DriverBaixa::Procura<TCustomEdit>(F, "EDTroco")->Text(), "10,00");
        Clica(F, "BtnConfirma");
      },
      7);
  // The receipt counts the full 100 that was settled, while the cash movement checked below takes
  // only the 90 that stayed in the register.
  EXPECT_EQ(Recebido.ParaTexto(2), "100.00");
  EXPECT_EQ(Baixadas(), (TLinhas{{"101", "90.00", "100.00", "100.00", "10.00", "S"}}));
  // The two tables are joined without a condition, which works because each must hold exactly one
  // row; a second one in either would add a row and fail the comparison. The time varies from run
  // to run, so only its presence is checked.
  EXPECT_EQ(
      Sessao.Linhas(
          "select iif(M.FK_BAIXAPAGARRECEBER = B.PK, 'S', 'N'), M.FK_TIPOPAGAMENTORECEBIMENTO, M.FK_TIPOMOVIMENTO,"
          " M.FK_LOTEMOVIMENTOCAIXA, M.VALOR, M.DATA, M.DESCRICAOHISTORICO, iif(M.HORA is null, 'N', 'S')"
          " from MOVIMENTOCAIXA M, BAIXAPAGARRECEBER B"),
      (TLinhas{{"S", "1", "2", "7", "90.00", Hoje(), "Recbto.Pendente - MARIA", "S"}}));
}

// Each refused entry must show its one message, keep the focus in the field and leave the database
// without a receipt.
TEST_F(BaixaTitulos, RecusasNaEntrada) {
  // The installments total 150 and the value to receive is 100, so three entries miss their limit
  // by a single cent: 150,01 over the total, 100,01 over the value and 99,99 under the amount to
  // pay. The percentage goes just past 100.
  const struct {
    const char* Campo;
    const char* Valor;
    const char* Mensagem;
  } Casos[] = {
      {"DbENValorReceber", "150,01", "Valor a receber não pode ser maior que o valor pendente."},
      {"ENValorDesconto", "100,01", "Valor do desconto não pode ser maior que o valor a receber"},
      {"ENPercDesconto", "101,00", "Valor do desconto não pode ser maior que o valor a receber"},
      {"ENValorRecebidoGrande", "99,99", "O valor recebido não pode ser inferior ao valor a pagar."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campo);
    const Currency Total = CriaParcelas({"100", "50"});
    // Messages accumulate over the cases, so each one compares with the count before it.
    const size_t Antes = Roteiro.Textos().size();
    std::string Foco;
    const Currency Recebido = Abre(Total, [&](TCustomForm& F) {
      Digita(F, "DbLCBTipoRecebimento", "1");
      // This valid value sets the limit for the discount and the cash received; the first case
      // then replaces it with its own entry.
      Digita(F, "DbENValorReceber", "100,00");
      Digita(F, C.Campo, C.Valor);
      // The name is copied while the form is still open, and before the click on cancel, which
      // could move the focus.
      Foco = F.ActiveControl() ? F.ActiveControl()->Name() : "";
      Clica(F, "BtnCancela");
    });
    // ASSERT stops here if no message came, so back() below is not reached with an empty list.
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
    EXPECT_EQ(Foco, C.Campo);
    // A cancelled dialog answers zero, which tells the caller that nothing was received.
    EXPECT_EQ(Recebido, Currency());
    EXPECT_EQ(Sessao.Linhas("select count(*) from BAIXAPAGARRECEBER"), (TLinhas{{"0"}}));
  }
}

// The cheque takes the value to pay and the customer; its history is of
// status 1 and, at a cash register, of status 2 received at it.
TEST_F(BaixaTitulos, ChequeComHistoricoNoCaixa) {
  // The same cheque is received first without a cash register and then in batch 7; only the second
  // round adds the register's history row and a cash movement.
  for (const int Lote : {0, 7}) {
    SCOPED_TRACE(Lote);
    const Currency Total = CriaParcelas({"100"});
    Abre(
        Total,
        [&](TCustomForm& F) {
          Digita(F, "DbLCBTipoRecebimento", "2");
          // The cheque is written for the value to pay, so 100 less 10 gives the 90.00 expected in
          // its row and in the cash movement.
          Digita(F, "ENValorDesconto", "10,00");
          Digita(F, "DbLCBBanco", "237");
          Digita(F, "DbEDNumeroCheque", "000123");
          Digita(F, "DbEDAgenciaCheque", "1234");
          Digita(F, "DbEDContaCheque", "98765");
          Digita(F, "EDObservacaoCheque", "PRÉ-DATADO");
          Clica(F, "BtnConfirma");
        },
        Lote);
    EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
    // The customer, the issuer and both dates are never typed, so this row also proves what the
    // dialog fills in by itself. The join without a condition relies on there being one cheque and
    // one receipt.
    EXPECT_EQ(
        Sessao.Linhas("select C.FK_BANCOS, C.CHEQUE, C.AGENCIA, C.CONTA, C.VALOR, C.EMITENTE, C.FK_ENTIDADES,"
                      " C.DATAEMISSAO, C.DATAPARADEPOSITO, C.FK_EMPRESAS, iif(C.FK_BAIXAPAGARRECEBER = B.PK, 'S', 'N')"
                      " from CONTROLECHEQUE C, BAIXAPAGARRECEBER B"),
        (TLinhas{{"237", "000123", "1234", "98765", "90.00", "MARIA", "41", Hoje(), Hoje(), "1", "S"}}));
    // The typed remark belongs to the first history row; the second gets a text made with the
    // register's name.
    TLinhas Historico{{"1", Hoje(), "PRÉ-DATADO"}};
    if (Lote) Historico.push_back({"2", Hoje(), "Recebido no Caixa: CAIXA 01"});
    // Going through the cheque limits the history to the cheque that exists in this round.
    EXPECT_EQ(Sessao.Linhas("select H.FK_STATUSCHEQUE, H.DATAOCORRENCIA, H.OBSERVACAO from HISTORICOCHEQUE H"
                            " join CONTROLECHEQUE C on C.PK = H.FK_CONTROLECHEQUE order by H.FK_STATUSCHEQUE"),
              Historico);
    EXPECT_EQ(Sessao.Linhas("select VALOR from MOVIMENTOCAIXA"), Lote ? TLinhas{{"90.00"}} : TLinhas{});
  }
}

// Under DadosCompletosChequeCaixa "N" the cheque asks only for bank, number
// and good-for date, in larger type, and saves with them.
TEST_F(BaixaTitulos, ChequeResumido) {
  // Matching on the company makes the statement work whether or not its configuration row already
  // exists.
  Sessao.Executa(
      {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, DADOSCOMPLETOSCHEQUECAIXA)"
       " values (1, 1, 'N') matching (FK_EMPRESAS)"});
  // The setting was changed after the session was set up, so the configuration is read again
  // before the dialog opens.
  RecarregaConfiguracaoLoja();
  const Currency Total = CriaParcelas({"100"});
  std::vector<std::string> Visiveis;
  int Fonte = 0;
  Abre(Total, [&](TCustomForm& F) {
    Digita(F, "DbLCBTipoRecebimento", "2");
    // The controls are checked once the cheque type is chosen. The names collected follow the
    // order of this list, which is also the order of the expected one.
    for (const char* Nome : {"DbLCBBanco", "DbEDNumeroCheque", "DbEDBomPara", "DbEDAgenciaCheque", "DbEDContaCheque",
                             "DbEDEmissaoCheque", "DBLCBEmitenteCheque", "DbEDEmitente", "EDObservacaoCheque"})
      if (DriverBaixa::Procura<TControl>(F, Nome)->Showing()) Visiveis.push_back(Nome);
    Fonte = DriverBaixa::Procura<TControl>(F, "DbEDNumeroCheque")->Font()->Size();
    Digita(F, "DbLCBBanco", "237");
    Digita(F, "DbEDNumeroCheque", "000777");
    // The good-for date is what ends up as the deposit date; the full form, where it was not
    // typed, used the current day.
    Digita(F, "DbEDBomPara", "10/04/2026");
    Clica(F, "BtnConfirma");
  });
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  EXPECT_EQ(Visiveis, (std::vector<std::string>{"DbLCBBanco", "DbEDNumeroCheque", "DbEDBomPara"}));
  EXPECT_EQ(Fonte, 12);
  // With no discount the cheque is for the full 100.00, and the issuer is still filled in although
  // its field is hidden.
  EXPECT_EQ(Sessao.Linhas("select CHEQUE, DATAPARADEPOSITO, VALOR, EMITENTE from CONTROLECHEQUE"),
            (TLinhas{{"000777", "10/04/2026", "100.00", "MARIA"}}));
}

// A credit card of 100.00 in 3 installments at the administrator's rate for
// up to 6 (2.5 %), its transfers 30 days apart after the credit days.
TEST_F(BaixaTitulos, CartaoComTaxaEParcelasDeRepasse) {
  // Each rate row holds the highest number of installments it covers. Three are beyond the row for
  // 1, so the one for 6 applies, at 2.5 instead of 2.
  Sessao.Executa(
      {"insert into ADMCARTAOCREDITO (PK, FK_GRUPOEMPRESAS, CODADMCARTAO, NOME, CARTAOCREDITO, CARTAODEBITO,"
       " QTDEDIASCREDITO, QTDEDIASDEBITO, PERCTAXADEBITO) values (5, 1, 5, 'CARTÕES', 'S', 'N', 30, 1, 1.5)",
       "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
       " values (1, 5, 1, 2)",
       "insert into PARCELASADMCARTAOCREDITO (PK, FK_ADMCARTAOCREDITO, NUMEROPARCELAS, PERCTAXACREDITO)"
       " values (2, 5, 6, 2.5)"});
  const Currency Total = CriaParcelas({"100"});
  bool ParcelaPelaAdm = false;
  Abre(Total, [&](TCustomForm& F) {
    Digita(F, "DbLCBTipoRecebimento", "3");
    Digita(F, "DBLCBAdmCartao", "5");
    Digita(F, "DBENParcCartao", "3");
    // The box has to be enabled for three installments; it is left unticked, which is why the
    // record below holds N for it.
    ParcelaPelaAdm = DriverBaixa::Procura<TControl>(F, "DBCBParcPelaAdm")->Enabled();
    Clica(F, "BtnConfirma");
  });
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  EXPECT_TRUE(ParcelaPelaAdm);
  EXPECT_EQ(Sessao.Linhas("select FK_ADMCARTAOCREDITO, CARTAODEBITOCREDITO, NUMEROPARCELAS, PARCPELAADMINISTRADORA,"
                          " VALORVENDA, TAXAADMINISTRATIVA, EMCAIXA, DATALANCAMENTO from CONTROLECARTAO"),
            (TLinhas{{"5", "C", "3", "N", "100.00", "2.50", "N", Hoje()}}));
  TLinhas Repasses;
  // The cent left over from the division goes to the last transfer: 33.33 twice and 33.34 make
  // 100. The rate is taken from each one separately and rounded, 33.33 giving 32.50 and 33.34
  // giving 32.51, so the net values add up to 97.51.
  for (int K = 1; K <= 3; ++K)
    Repasses.push_back({std::to_string(K), K == 3 ? "33.34" : "33.33", K == 3 ? "32.51" : "32.50"});
  EXPECT_EQ(Sessao.Linhas("select NUMEROPARCELA, VALORPARCELA, VALORRECEBER from PARCELASCONTROLECARTAO"
                          " order by NUMEROPARCELA"),
            Repasses);
}

// A sales return's credit pays the smaller of its balance and the total.
TEST_F(BaixaTitulos, CreditoLimitadoAoSaldoEAoTotal) {
  // Return 52 has 80 against a total of 150, so it pays 80 and ends at zero. Return 51 has 100
  // against 60, so it pays 60 and keeps 40. Either amount fits the first installment, hence a
  // single settled row.
  const struct {
    const char* Devolucao;
    std::vector<std::string> Abertas;
    const char* ValorPago;
    const char* Saldo;
    const char* Baixa;  // the one row's VALORBAIXA
  } Casos[] = {{"52", {"100", "50"}, "80,00", "0.00", "80.00"}, {"51", {"60"}, "60,00", "40.00", "60.00"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Devolucao);
    const Currency Total = CriaParcelas(C.Abertas);
    std::string Valor, Data;
    bool SoLeitura = false;
    Abre(Total, [&](TCustomForm& F) {
      Digita(F, "DbLCBTipoRecebimento", "11");
      Digita(F, "DBLCBCredito", C.Devolucao);
      // Nothing is typed into the value; it is read after the credit is chosen to see what the
      // dialog proposed.
      Valor = Utf8::Apara(DriverBaixa::Procura<TCustomEdit>(F, "DbENValorReceber")->Text());
      SoLeitura = DriverBaixa::Procura<TCustomEdit>(F, "DbENValorReceber")->ReadOnly();
      Data = DriverBaixa::Procura<TLabel>(F, "LbDataCredito")->Caption();
      Clica(F, "BtnConfirma");
    });
    EXPECT_EQ(Valor, C.ValorPago);
    EXPECT_TRUE(SoLeitura);
    // The label shows the date of the chosen return, which differs between the two, so a label
    // left from another return would be noticed.
    EXPECT_EQ(Data, std::string(C.Devolucao) == "52" ? "03/03/2026" : "02/03/2026");
    EXPECT_EQ(Sessao.Linhas("select SALDO from DEVOLUCAOVENDA where PK = " + std::string(C.Devolucao)),
              (TLinhas{{C.Saldo}}));
    EXPECT_EQ(Sessao.Linhas("select FK_DEVOLUCAOVENDA, VALORBAIXA from PARCELASPAGASBAIXA"),
              (TLinhas{{C.Devolucao, C.Baixa}}));
  }
}

// A cash movement refused (a cash batch that does not exist) takes the whole
// receipt back; leaving without confirming writes nothing either.
TEST_F(BaixaTitulos, GravacaoRecusadaOuCanceladaNaoDeixaNada) {
  // Both rounds open the dialog with batch 999, which does not exist. Confirming makes the cash
  // movement fail, while cancelling never gets as far as saving.
  for (const bool Confirma : {true, false}) {
    SCOPED_TRACE(Confirma);
    const Currency Total = CriaParcelas({"100"});
    const size_t Antes = Roteiro.Textos().size();
    const Currency Recebido = Abre(
        Total,
        [&](TCustomForm& F) {
          Digita(F, "DbLCBTipoRecebimento", "1");
          RecebeDinheiro(F);
          Clica(F, Confirma ? "BtnConfirma" : "BtnCancela");
        },
        999);
    EXPECT_EQ(Recebido, Currency());
    // The refused save reports one message; leaving by the cancel button is silent.
    EXPECT_EQ(Roteiro.Textos().size(), Antes + (Confirma ? 1 : 0));
    // The receipt, its settled rows and the installment's history must all be gone too, not just
    // the movement that was refused.
    for (const char* Tabela :
         {"BAIXAPAGARRECEBER", "PARCELASPAGASBAIXA", "MOVIMENTOCAIXA", "HISTORICOPARCPAGARRECEBER"})
      EXPECT_EQ(Sessao.Linhas(std::string("select count(*) from ") + Tabela), (TLinhas{{"0"}})) << Tabela;
    // The installment is open by its full value again, with the status it had before.
    EXPECT_EQ(Situacao(), (TLinhas{{"101", "100.00", "1"}}));
  }
}

// Opened for title 10 among the customer's installments, the query marks
// the title's, hands them to the settlement, adds the amount received, cents
// included, and closes after the receipt.
TEST_F(BaixaTitulos, ConsultaDoTituloFechaAposORecebimento) {
  // The cents are there to be added up: 100.25 and 20.30 must reach the settlement as 120.55.
  CriaParcelas({"100.25", "20.30"});
  // Title 11 belongs to the same customer, so its installment is within reach of the query and
  // would be settled too if the marking did not stop at title 10.
  Sessao.Executa(
      {"insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER, DATAEMISSAO,"
       " VALORTOTAL, DOCUMENTO) values (11, 1, 41, 'R', '2026-03-01', 50, '124')",
       "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA,"
       " FK_TIPOPAGAMENTORECEBIMENTO, DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA,"
       " DATAVENCIMENTO) values (201, 11, 1, 6, '000124-1', 50, 50, 50, '2026-04-10')"});
  bool Fechou = false;
  std::string TotalDialogo;
  // The actions are taken in the order they are registered: the waiting window opens first, then
  // the query. Its timer is fired by hand so that the wait moves on.
  Janelas.QuandoAbrir([](TCustomForm& Espera) { DriverBaixa::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  Janelas.QuandoAbrir([&](TCustomForm& Consulta) {
    // The settlement's action is registered inside the query's, just before the click that opens
    // it.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TotalDialogo = Utf8::Apara(DriverBaixa::Procura<TCustomEdit>(F, "DbENValorReceber")->Text());
      Digita(F, "DbLCBTipoRecebimento", "1");
      RecebeDinheiro(F);
      Clica(F, "BtnConfirma");
    });
    Clica(Consulta, "BtnReceber");
    // A modal result other than mrNone shows that the query is already closing by itself.
    // Otherwise the test leaves by the exit button, so that the call below returns and the failure
    // is reported.
    Fechou = Consulta.ModalResult() != mrNone;
    if (!Fechou) Clica(Consulta, "BtnSair");
  });
  // The last argument is the title that the query is opened for.
  const Currency Recebido = AbreConTitulosPendentesCliente(nullptr, "", 0, 41, false, 10);
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  EXPECT_EQ(TotalDialogo, "120,55");
  EXPECT_TRUE(Fechou);
  EXPECT_EQ(Recebido.ParaTexto(2), "120.55");
  // Both installments of title 10 are settled, and 201 of the other title keeps its 50.00 open.
  EXPECT_EQ(Situacao(), (TLinhas{{"101", "0.00", "11"}, {"102", "0.00", "11"}, {"201", "50.00", "1"}}));
}
