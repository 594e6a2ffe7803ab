// The incoming invoice's header and save on a real database, driven by
// clicks and keys: a new invoice only from an order unless the setting
// allows it, and its defaults; the number of a supplier once per company;
// the inactive supplier; the entry date; the message's trailing blank; the
// purchase order's situation moved in the save's and the delete's
// transaction; the delete refused while an installment is not open.
#include "forms/compras/CadNotaFiscalEntrada.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadNotaFiscalEntradaRegras.h"
#include "forms/compras/SelDevolucaoNSSaida.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEntrada = TDriverSemJanela;

// Suppliers 10 and 11 (inactive); operation 20 of entry; purchase order 1
// (open) of item 11 of 10 units; invoice 100 (number 900, series 1, supplier
// 10) receiving 4 of them; invoice 101 (number 901) of the same supplier and
// invoice 102 (number 901) of company 2.
class NotaEntradaCabecalho : public ::testing::Test {
protected:
  // Seeds one purchase cycle before each test. Rows go in parents first: product, GRADEPRODUTO,
  // order, order item, invoice, invoice item, and last the receipt tying item 200 to order item
  // 11. The receipt of 4 out of 10 is written straight to the table, so the order still has
  // situation 1 until a test saves through the form.
  void SetUp() override {
    // The settings row of company 1 is updated or inserted because Configura only updates: without
    // the row its statement would change nothing. The update of OPNOTAFISCAL has no where clause
    // and must follow the three inserts, so that operations 20, 21 and 22 all get nature 1.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update EMPRESAS set TIPOEMPRESA = 'C' where PK = 1",
        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 1)",
        "insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inativo')",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_SITUACAO)"
        " values (11, 11, 'PARADO', 'S', 1, 2)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (1, 1, '1102', 'COMPRA')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 'F')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR) values (21, 21, 'DEVOLUCAO', 'E', 1, 4, 'N', 'C')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, PARCELAMENTOOBRIGATORIO, SOLICITACLIENTEFORNECEDOR)"
        " values (22, 22, 'COMPRA A PRAZO', 'E', 1, 1, 'S', 'S', 'F')",
        "update OPNOTAFISCAL set FK_NATUREZALOCAL = 1, FK_NATUREZAINTERESTADUAL = 1",
        "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA, DESCRICAO)"
        " values (62, 1, 1, 62, 'DOCA', 'Conferido na doca')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 10, 701, 1)",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (11, 1, 1, 1, 10)",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
        " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF) values (100, 1, 10, 20, 900, '1',"
        " '2026-03-10', '2026-03-11', 'N', 1, 1)",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO, QUANTIDADEITEM,"
        " VALORUNITARIO, VALORTOTAL) values (200, 100, 1, 1, 'P1', 4, 2.5, 10)",
        "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE)"
        " values (1, 200, 11, 4)",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, DATAEMISSAO, STATUSNOTA)"
        " values (101, 1, 10, 901, '1', '2026-03-12', 'N')",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, DATAEMISSAO, STATUSNOTA)"
        " values (102, 2, 10, 902, '1', '2026-03-12', 'N')",
    });
    // Starts with the refusal of invoices without an order; a test that wants them allowed sets
    // 'S' itself.
    Configura("NOTAENTRADASEMPEDIDO = 'N'");
  }
  // Atribuicao is pasted as SQL after "set", as in "NOTAENTRADASEMPEDIDO = 'S'", so text values
  // need their own quotes. The settings are reloaded after the update, and a form opened next
  // works with the new value.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // The form opened on invoice 100.
  void NaNota(const std::function<void(TCadNotaFiscalEntrada&)>& Acao) {
    // Tells whether the handler ran. Without it, a form that failed to open would skip every check
    // in Acao and the test would pass.
    bool Abriu = false;
    // The handler is registered before the form is opened, and the whole of Acao runs inside it.
    // An ASSERT that fails in Acao leaves only that lambda, so the Close below is still reached. A
    // form of another type makes the reference cast throw instead of running the checks on it.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalEntrada&>(F));
      F.Close();
    });
    AbreCadNotaFiscalEntrada(nullptr, 100);
    EXPECT_TRUE(Abriu);
  }
  // Returns void because ASSERT_NE needs it. A missing control fails the test with its name, but
  // only this method is left: the caller goes on with its next step.
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* C = DriverEntrada::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverEntrada::Clica(*C);
  }
  // A click on the control, its text selected, the text typed and Tab; the messages shown meanwhile.
  std::vector<std::string> Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    // EXPECT and an explicit return stand in for ASSERT, which can't be used in a method that
    // returns a value. The empty list may match a caller that expects no messages, yet the test
    // has already failed here.
    auto* C = DriverEntrada::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    // A lookup combo takes its keys in an inner edit, so click, selection and typing must go to
    // that one; any other control is used directly.
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    // Roteiro keeps the messages of the whole test, so the count taken before the first click
    // marks where this call's own begin. With 2 texts before and 3 after, the result is the third
    // alone.
    const size_t Antes = Roteiro.Textos().size();
    DriverEntrada::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    // Typing replaces the selected text, but an empty Texto types nothing and would leave the old
    // content; the backspace deletes the selection instead.
    if (Texto.empty()) DriverEntrada::Pressiona(Teclas::VK_BACK);
    DriverEntrada::Digita(Texto);
    // Tab leaves the control, so what the form does on leaving a field happens before the messages
    // are read below.
    DriverEntrada::Pressiona(Teclas::VK_TAB);
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // Clicks and returns only the messages shown during the click, cut from the full list by the
  // count taken before, as Digita does. A question the form asks counts as a message too.
  std::vector<std::string> Clique(TTelaGenerica& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, Nome);
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // Brings the named page to the front through its own page control. Tests call it before they
  // click or type in a control of that page.
  static void MostraAba(TTelaGenerica& Tela, const char* Aba) {
    auto* Pagina = DriverEntrada::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // First column of the first row, as text. A query without rows throws from at(0), which fails
  // the test rather than passing for an empty value.
  std::string Le(const std::string& Sql) { return Sessao.Linhas(Sql).at(0).at(0); }

  // Declared first, so it is built before the window driver and the script and destroyed after
  // them. GoogleTest makes a new fixture object for each test, so scripted answers and collected
  // messages don't carry over from one test to the next.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  // Holds the answers given ahead with Responde and the texts shown so far. An answer has to be
  // set before the action that raises the question, because the action runs to its end before the
  // test regains control.
  TRoteiroInteracao Roteiro;
};

using TTextosEntrada = std::vector<std::string>;

// The same click is made under both values of the setting: with 'N' one message appears and the
// dataset stays out of edit, with 'S' no message appears and a new record opens with its defaults.
TEST_F(NotaEntradaCabecalho, NovaNotaSoPeloPedidoOuPelaConfiguracaoComSeusPadroes) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    EXPECT_EQ(Clique(Tela, "BtnInclue"), TTextosEntrada{RegrasCadNotaFiscalEntrada::MensagemSemPedido});
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
  });
  // Set between the two openings, so the second form is created after the settings were reloaded.
  Configura("NOTAENTRADASEMPEDIDO = 'S'");
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    EXPECT_EQ(Clique(Tela, "BtnInclue"), TTextosEntrada{});
    // If the insert did not start, the field checks below would read invoice 100, so the lambda
    // ends here; NaNota still closes the form.
    ASSERT_TRUE(Tela.DataSet().EmEdicao());
    TKvClientDataSet& D = Tela.DataSet();
    EXPECT_EQ(D.FieldByName("FK_EMPRESAS").AsString(), "1");
    EXPECT_EQ(D.FieldByName("DATAEMISSAO").AsDateTime(), Date());
    EXPECT_EQ(D.FieldByName("DATALANCAMENTO").AsDateTime(), Date());
    // Values are compared as text, and the field name is added to the failure, since one line
    // serves all nine fields.
    for (const auto& [Campo, Valor] : std::vector<std::pair<const char*, const char*>>{
             {"FK_TIPOFRETE", "1"}, {"SERIENOTA", ""}, {"ESPECIE", ""}, {"FRETESEGURODESPACESSBASEIPI", "N"},
             {"SUBSTTRIBPORTOTAIS", "N"}, {"STATUSNOTA", "N"}, {"FK_FINALIDADEEMISSAONF", "1"},
             {"FORMAEMISSAONFE", "1"}, {"FK_TIPOCALCULOICMS", "2"}})
      EXPECT_EQ(D.FieldByName(Campo).AsString(), Valor) << Campo;
    // Cancelling drops the new record before NaNota closes the form, so nothing of it is saved.
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

TEST_F(NotaEntradaCabecalho, NumeroDoFornecedorUmaVezNaEmpresaEFornecedorInativo) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_TRUE(Tela.DataSet().EmEdicao());
    // The cases run in order on one open form, each starting from what the one before left.
    // Invoice 101 holds number 901 with series 1. So 901 is reported under series 1, accepted once
    // the series is 2, and reported again when series 1 is typed back: the check runs from either
    // field. Number 902 exists only in company 2 and passes.
    const struct {
      const char* Controle;
      const char* Texto;
      TTextosEntrada Mensagens;
    } Casos[] = {
        {"DBEDCodigoNota", "901", {"Nota já lançada."}},
        // Company 2's invoice of the number is not this company's.
        {"DBEDCodigoNota", "902", {}},
        {"DBEDSerieNota", "2", {}},
        {"DBEDCodigoNota", "901", {}},
        {"DBEDSerieNota", "1", {"Nota já lançada."}},
        {"DBEDSerieNota", "3", {}},
        {"DBEDCodigoNota", "0", {}},
        {"DBEDSerieNota", "1", {}},
        {"DBEDCodigoNota", "903", {}},
        {"DbLCBFornecedores", "11", {"Fornecedor Inativo."}},
        {"DbLCBFornecedores", "10", {}},
        {"DBEDDataLancamento", "09032026", {"A Data de Entrada da nota deve ser maior que a Data de Emissão."}},
        {"DBEDDataLancamento", "10032026", {}},
    };
    // The whole list is compared, so an extra message fails as much as a missing one, and an empty
    // list means silence. In the last two cases the issue date is 10/03/2026: an entry on 09/03 is
    // refused, one on the same day, 10/03, is accepted.
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(C.Controle) + " " + C.Texto);
      EXPECT_EQ(Digita(Tela, C.Controle, C.Texto), C.Mensagens);
    }
    // The supplier's name in the dataset follows the code: after the inactive 11 was refused and
    // 10 typed again, it is that of 10.
    EXPECT_EQ(Tela.DataSet().FieldByName("NOME").AsString(), "ACO FORTE");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Saving moves the order by the invoice's receipt in the same transaction;
// the message takes one trailing blank; deleting the invoice returns the
// order, and an installment no longer open refuses the delete.
TEST_F(NotaEntradaCabecalho, GravacaoEExclusaoMudamOPedidoNaTransacao) {
  // The first opening edits only the message; the order is moved by the save itself, not by a
  // change to the items.
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TSComplemento");
    EXPECT_EQ(Digita(Tela, "DBMMensagem", "RECEBIDO NA DOCA"), TTextosEntrada{});
    // Still without the blank while in edit. The query after the save finds it, so it is added on
    // saving and not on leaving the memo.
    EXPECT_EQ(Tela.DataSet().FieldByName("MENSAGEM").AsString(), "RECEBIDO NA DOCA");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosEntrada{});
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
  });
  // The bar appended in SQL makes the trailing blank visible in the comparison.
  EXPECT_EQ(Le("select MENSAGEM || '|' from NOTAFISCALENTRADA where PK = 100"), "RECEBIDO NA DOCA |");
  // Was 1 in SetUp. The save counted the receipt of 4 of the 10 units and moved the order to 6.
  EXPECT_EQ(Le("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"), "6");

  // An installment of 10 with 0 left open, which is what makes the form refuse the delete and lock
  // most of the header.
  Sessao.Executa({"insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALENTRADA,"
                  " VALORTOTAL) values (500, 'P', 1, 10, 100, 10)",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA,"
                  " VALOREMABERTOPARCELA) values (501, 500, 1, 10, 0)"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Roteiro.Responde("Sim");
    EXPECT_EQ(Clique(Tela, "BtnExclue"), TTextosEntrada{RegrasCadNotaFiscalEntrada::MensagemParcelasBaixadas});
    // Changed, the panel is locked but for the series and the entry date.
    Clica(Tela, "BtnAltera");
    ASSERT_TRUE(Tela.DataSet().EmEdicao());
    // Depois is what the field must hold after the typing. For the locked controls it is the old
    // value: 777 typed over the number leaves 900. The series does change and reads back filled
    // with blanks to five characters, hence "2" and four blanks.
    const struct {
      const char* Controle;
      const char* Campo;
      const char* Texto;
      const char* Depois;
    } Casos[] = {{"DBEDCodigoNota", "CODIGONOTA", "777", "900"},
                 {"DbLCBFornecedores", "FK_ENTIDADES", "11", "10"},
                 {"DbLCBOpNotaFiscal", "FK_OPNOTAFISCAL", "21", "20"},
                 {"DBEDSerieNota", "SERIENOTA", "2", "2    "},
                 {"DBEDDataLancamento", "DATALANCAMENTO", "12032026", "12/03/2026"}};
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Controle);
      Digita(Tela, C.Controle, C.Texto);
      EXPECT_EQ(Tela.DataSet().FieldByName(C.Campo).AsString(), C.Depois);
    }
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    // The lock belongs to the edit: once it is cancelled the number's control is enabled again.
    EXPECT_TRUE(Tela.ControleDoCampo("CODIGONOTA")->Enabled());
  });
  // Checked in the database, as the message alone would not prove that the invoice survived the
  // refused delete.
  EXPECT_EQ(Le("select count(*) from NOTAFISCALENTRADA where PK = 100"), "1");

  // The full value of 10 is open again, which lifts the refusal. No where clause is needed, since
  // 501 is the only installment inserted here.
  Sessao.Executa({"update PARCPAGARRECEBER set VALOREMABERTOPARCELA = 10"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclue");
  });
  EXPECT_EQ(Le("select count(*) from NOTAFISCALENTRADA where PK = 100"), "0");
  // Back from 6 to the 1 it had before the first save, as the receipt went with the invoice.
  EXPECT_EQ(Le("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"), "1");
}

// From a normal operation to a return with items: "Não" keeps the operation,
// items, title and supplier; "Sim" empties them, calls the party a customer
// and opens the selection of the outgoing items coming back.
TEST_F(NotaEntradaCabecalho, TrocaParaDevolucaoPerguntaAntesDeApagar) {
  // The installment is fully open, 10 of 10. With part of it settled, the operation would be
  // locked and the question under test could not come up.
  Sessao.Executa({"insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALENTRADA,"
                  " VALORTOTAL) values (500, 'P', 1, 10, 100, 10)",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA,"
                  " VALOREMABERTOPARCELA) values (501, 500, 1, 10, 10)"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clica(Tela, "BtnAltera");
    // Puts operation, supplier, item count and title count in one text, so a single comparison
    // shows whether anything moved. "20 10 1 1" is the invoice as seeded. In "21  0 0" the two
    // blanks in a row are the emptied supplier.
    const auto Estado = [&] {
      TKvClientDataSet& D = Tela.DataSet();
      return D.FieldByName("FK_OPNOTAFISCAL").AsString() + " " + D.FieldByName("FK_ENTIDADES").AsString() + " " +
             std::to_string(Tela.cdsItensNota().RecordCount()) + " " +
             std::to_string(Tela.cdsTitulosPagar.RecordCount());
    };
    // Finds the caption through the label's FocusControl link to the field's control, among the
    // controls of the same parent. If no label points there the text is empty and the comparison
    // fails.
    const auto Rotulo = [&] {
      TWinControl* Parte = Tela.ControleDoCampo("FK_ENTIDADES");
      for (TControl* C : Parte->Parent()->Controls())
        if (auto* L = dynamic_cast<TLabel*>(C); L && L->FocusControl() == Parte) return L->Caption();
      return std::string();
    };
    // The answer is set before the typing because the question is raised while Digita is still
    // running.
    Roteiro.Responde("Não");
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "21"), TTextosEntrada{"Deseja realmente alterar o Tipo de Nota ?"});
    EXPECT_EQ(Estado(), "20 10 1 1");
    EXPECT_EQ(Rotulo(), "Fornecedor");
    Roteiro.Responde("Sim");
    std::string Selecao;
    // Registered from inside the handler of the invoice form, for the next window to open: the
    // selection appears during the Digita below and has to be closed before that call can return.
    Janelas.QuandoAbrir([&](TCustomForm& D) {
      auto* F = dynamic_cast<TSelDevolucaoNSSaida*>(&D);
      ASSERT_NE(F, nullptr) << D.Caption();
      // Kept for the check after the typing. If the selection never opened, the text stays empty
      // and that check fails.
      Selecao = F->Caption();
      DriverEntrada::Clica(*F->BtnCancela);
    });
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "21"), TTextosEntrada{"Deseja realmente alterar o Tipo de Nota ?"});
    EXPECT_EQ(Selecao, "Devolução Nota Fiscal de Saída");
    // The selection was cancelled, yet the new operation stays and items, title and supplier are
    // gone: the "Sim" decides this, not the outcome of the selection.
    EXPECT_EQ(Estado(), "21  0 0");
    // Taken from operation 21, seeded with FK_FINALIDADEEMISSAONF 4, while invoice 100 started
    // with 1.
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_FINALIDADEEMISSAONF").AsString(), "4");
    EXPECT_EQ(Rotulo(), "Cliente");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Invoice 100 made a return of customer 10's outgoing invoice 909 (series 7):
// its item 901 of 10 screws, 4 already back on invoice 101, brings back the 6
// left as the invoice's only item, tied to 901; the customer cannot be
// changed; saved, nothing of 901 is left to come back. With nothing marked
// the items go and the supplier is free again.
TEST_F(NotaEntradaCabecalho, DevolucaoDeNotaDeSaida) {
  // Entity 10 becomes a customer and stays a supplier, so it can be picked in the selection as
  // well as in the invoice's supplier box. The 4 units already returned hang on item 210 of
  // another invoice, 101, so the quantity left, 10 - 4 = 6, has to be counted across invoices.
  Sessao.Executa(
      {"update ENTIDADES set CLIENTE = 'S' where PK = 10",
       "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO) values (7, 1, 7, 'SERIE SETE')",
       "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'PC', 'Peça')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SERIENOTA, CODIGONOTA, STATUSNOTA)"
       " values (9, 1, 10, 7, 909, 'N')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODIGOPRODUTO, QUANTIDADEITEM,"
       " VALORUNITARIO, FK_UNIDADEMEDIDA) values (901, 9, 1, 'P1', 10, 2.5, 5)",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, QUANTIDADEITEM)"
       " values (210, 101, 1, 1, 4)",
       "insert into ITENSDEVOLVIDOSNFENTRADA (FK_ITENSNOTAENTRADA, FK_ITENSNOTASAIDA, QUANTIDADE) values (210, 901, 4)"});
  // Types a code into a combo of the selection, passed as the control itself. No messages are
  // collected here.
  const auto DigitaNoDialogo = [](TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverEntrada::Clica(*Combo.Edit());
    Combo.Edit()->SelectAll();
    DriverEntrada::Digita(Codigo);
    DriverEntrada::Pressiona(Teclas::VK_TAB);
  };
  // The line of 909 posted with its items marked, or all unmarked (keypad -).
  const auto Seleciona = [&](bool Desmarca) {
    Janelas.QuandoAbrir([&, Desmarca](TCustomForm& D) {
      auto& F = dynamic_cast<TSelDevolucaoNSSaida&>(D);
      DigitaNoDialogo(*F.DBLCBEntidade, "10");
      DigitaNoDialogo(*F.DbLCBSerieNota, "7");
      // Customer and series are filled in first, then the line is added, and only then is the
      // outgoing invoice's number typed into it.
      DriverEntrada::Clica(*F.BtnInclueNota);
      DigitaNoDialogo(*F.DbLCBNota, "909");
      if (Desmarca) {
        // The click gives the grid the focus, so that the key reaches it and not the combo typed
        // into last.
        DriverEntrada::Clica(*F.DBGItens);
        DriverEntrada::Pressiona(Teclas::VK_SUBTRACT);
      }
      // The line is posted before the selection is confirmed.
      DriverEntrada::Clica(*F.BtnGravaNota);
      DriverEntrada::Clica(*F.BtnConfirma);
    });
  };
  // Nothing marked: the items go and the supplier is free.
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clica(Tela, "BtnAltera");
    Roteiro.Responde("Sim");
    Seleciona(true);
    Digita(Tela, "DbLCBOpNotaFiscal", "21");
    // The invoice had item 200, and it is gone although no returned item took its place.
    EXPECT_EQ(Tela.cdsItensNota().RecordCount(), 0);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsString(), "");
    // The supplier accepts typing here, unlike in the second opening, where returned items tie the
    // invoice to their customer.
    Digita(Tela, "DbLCBFornecedores", "10");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsString(), "10");
    Roteiro.Responde("Sim");
    // Cancelled, so the second opening finds invoice 100 in the database as it was seeded.
    Clica(Tela, "BtnCancela");
  });
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clica(Tela, "BtnAltera");
    Roteiro.Responde("Sim");
    Seleciona(false);
    Digita(Tela, "DbLCBOpNotaFiscal", "21");
    TKvClientDataSet& I = Tela.cdsItensNota();
    ASSERT_EQ(I.RecordCount(), 1);
    // GRADEPRODUTO 1 with 6 units: the 10 sold less the 4 returned on invoice 101. The old item of
    // 4 units is not among them, as the count of 1 shows.
    EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTO").AsString() + " " + I.FieldByName("QUANTIDADEITEM").AsString(), "1 6");
    ASSERT_EQ(Tela.cdsItensDevolvidos.RecordCount(), 1);
    EXPECT_EQ(Tela.cdsItensDevolvidos.FieldByName("FK_ITENSNOTASAIDA").AsString(), "901");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsString(), "10");
    // The box does not take the 11: the field still holds the customer of the outgoing invoice.
    Digita(Tela, "DbLCBFornecedores", "11");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsString(), "10");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosEntrada{});
  });
  // Reached through the items of invoice 100, because the new item's key is created by the save
  // and isn't known to the test.
  EXPECT_EQ(Sessao.Linhas("select D.FK_ITENSNOTASAIDA, D.QUANTIDADE from ITENSDEVOLVIDOSNFENTRADA D join"
                          " ITENSNOTAENTRADA I on I.PK = D.FK_ITENSNOTAENTRADA where I.FK_NOTAFISCALENTRADA = 100"),
            (TLinhas{{"901", "6.000000"}}));
  // 4 from invoice 101 and 6 from invoice 100 add up to the 10 units of item 901, so nothing is
  // left to return.
  EXPECT_EQ(Le("select sum(QUANTIDADE) from ITENSDEVOLVIDOSNFENTRADA where FK_ITENSNOTASAIDA = 901"), "10.000000");
}

// A standard message is appended after a line break; an emptied memo
// forgets the messages; an empty message is saved empty; an operation that
// requires installments refuses the invoice without them.
TEST_F(NotaEntradaCabecalho, MensagemPadraoEParcelamentoObrigatorio) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TSComplemento");
    EXPECT_EQ(Digita(Tela, "DBMMensagem", "LOTE 7"), TTextosEntrada{});
    EXPECT_EQ(Digita(Tela, "DbLCBObservacao", "62"), TTextosEntrada{});
    // The full description is appended, not the short one, "DOCA", and the text typed before is
    // kept.
    EXPECT_EQ(Tela.DataSet().FieldByName("MENSAGEM").AsString(), "LOTE 7\r\nConferido na doca");
    EXPECT_EQ(Tela.MensagensIncluidas, std::vector<std::string>{"62"});
    EXPECT_EQ(Digita(Tela, "DBMMensagem", ""), TTextosEntrada{});
    // MensagensIncluidas lists the keys of the standard messages added. It is emptied along with
    // the memo, so that it doesn't name a message whose text is gone.
    EXPECT_TRUE(Tela.MensagensIncluidas.empty());
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosEntrada{});
  });
  // A null would read "<nulo>|", and the blank added to a filled message would read " |". The bare
  // "|" shows an empty text saved without the blank.
  EXPECT_EQ(Le("select coalesce(MENSAGEM, '<nulo>') || '|' from NOTAFISCALENTRADA where PK = 100"), "|");

  // Operation 22 requires installments and invoice 100 has no title. It is set in the table, with
  // no form open, so the save is the first to meet the missing installments.
  Sessao.Executa({"update NOTAFISCALENTRADA set FK_OPNOTAFISCAL = 22 where PK = 100"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clica(Tela, "BtnAltera");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosEntrada{"Não foi defindo o parcelamento dos títulos."});
    // A refused save leaves the invoice in edit, so the user can still correct it; the test has to
    // cancel it.
    EXPECT_TRUE(Tela.DataSet().EmEdicao());
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// A new issue date moves the title's dates and its installments' due dates
// by as many days; another supplier is the title's too; an operation without
// a financial title takes the title away.
TEST_F(NotaEntradaCabecalho, EmissaoEFornecedorMudamOTitulo) {
  // Operation 20 is made to generate a title as well, so that the later change from 22 to 20 can
  // keep it. The title of 10 has two installments of 5, due on 09/04 and 09/05/2026.
  Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (12, 12, 'FERRO BOM', 'S', 1)",
                  "update OPNOTAFISCAL set GERAFINANCEIRO = 'S' where PK = 20",
                  "update NATUREZAFISCAL set INCORPORANOTOTAL = 'S', GERAFINANCEIRO = 'S' where PK = 1",
                  "update ITENSNOTAENTRADA set FK_NATUREZAFISCAL = 1 where PK = 200",
                  "update NOTAFISCALENTRADA set FK_OPNOTAFISCAL = 22, VALORMERCADORIAS = 10, VALORTOTAL = 10 where PK = 100",
                  "insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALENTRADA,"
                  " QUANTIDADEPARCELAS, VALORORIGINAL, VALORTOTAL, DATAEMISSAO, DATALANCAMENTO)"
                  " values (500, 'P', 1, 10, 100, 2, 10, 10, '2026-03-10', '2026-03-10')",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA,"
                  " VALOREMABERTOPARCELA, DATAVENCIMENTO) values (501, 500, 1, 5, 5, '2026-04-09')",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA,"
                  " VALOREMABERTOPARCELA, DATAVENCIMENTO) values (502, 500, 2, 5, 5, '2026-05-09')"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clica(Tela, "BtnAltera");
    // From 10/03 to 15/03 is 5 days, the shift that the checks below look for in the title and in
    // its installments.
    EXPECT_EQ(Digita(Tela, "DBEDDataEmissao", "15032026"), TTextosEntrada{});
    EXPECT_EQ(Tela.cdsTitulosPagar.FieldByName("DATAEMISSAO").AsString(), "15/03/2026");
    EXPECT_EQ(Tela.cdsTitulosPagar.FieldByName("DATALANCAMENTO").AsString(), "15/03/2026");
    std::vector<std::string> Vencimentos;
    // Walks the installments from the first to the end of the dataset and collects their due dates
    // in its order.
    for (Tela.cdsParcelasPagar.First(); !Tela.cdsParcelasPagar.Eof(); Tela.cdsParcelasPagar.Next())
      Vencimentos.push_back(Tela.cdsParcelasPagar.FieldByName("DATAVENCIMENTO").AsString());
    // 09/04 and 09/05 each move by the same 5 days. The gap between the installments is kept and
    // no due date is worked out afresh.
    EXPECT_EQ(Vencimentos, (std::vector<std::string>{"14/04/2026", "14/05/2026"}));
    // The entry date, now before the issue date, is refused until it follows it.
    EXPECT_EQ(Digita(Tela, "DBEDDataLancamento", "16032026"), TTextosEntrada{});
    EXPECT_EQ(Digita(Tela, "DbLCBFornecedores", "12"), TTextosEntrada{});
    EXPECT_EQ(Tela.DataSet().FieldByName("NOME").AsString(), "FERRO BOM");
    EXPECT_EQ(Tela.cdsTitulosPagar.FieldByName("FK_ENTIDADES").AsString(), "12");
    // Another operation with a title keeps it; one without takes it away.
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "20"), TTextosEntrada{});
    EXPECT_EQ(Tela.cdsTitulosPagar.RecordCount(), 1);
    // Changed in the table while the form stays open. Operation 20 is already chosen, so the test
    // goes to 22 and back to make it a change again, and this time the title is dropped.
    Sessao.Executa({"update OPNOTAFISCAL set GERAFINANCEIRO = 'N' where PK = 20"});
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "22"), TTextosEntrada{});
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "20"), TTextosEntrada{});
    EXPECT_EQ(Tela.cdsTitulosPagar.RecordCount(), 0);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The access key of an NF-e (model 55) is required and must fit the
// supplier's state and CNPJ, the issue month, model, series and number; its
// check digit by the weights 2 to 9 from the right, modulus 11, is 0.
TEST_F(NotaEntradaCabecalho, ChaveDaNFeConferida) {
  // Gives the key something to match: the supplier's CNPJ, an address in SP and model 55. Issue
  // date, series 1 and number 900 come from SetUp.
  Sessao.Executa({"update ENTIDADES set CNPJ = '11.222.333/0001-81' where PK = 10",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, FK_ESTADOS)"
                  " select 70, 10, 2, 'RUA A', PK from ESTADOS where SIGLAESTADOS = 'SP'",
                  "update NOTAFISCALENTRADA set MODELONOTAFISCAL = '55' where PK = 100"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TSDadosNFe");
    // Emptying the field is reported because the invoice is of model 55.
    EXPECT_EQ(Digita(Tela, "DBEDChaveNFe", ""), TTextosEntrada{"Campo de preenchimento obrigatório."});
    // The key reads 35 (SP), 2603 (March 2026), the CNPJ, 55, series 001, number 000000900, then
    // 1, 12345678 and the check digit. The weighted sum of the first 43 digits is 517, or 47 times
    // 11; the remainder 0 gives digit 0. Ending in 1, this key is wrong in that digit alone.
    const std::vector<std::string> Errada = Digita(Tela, "DBEDChaveNFe", "35260311222333000181550010000009001123456781");
    ASSERT_EQ(Errada.size(), 1u);
    // Position 0 means the message starts with this text. The check digit's line is searched for
    // anywhere after it, so the rest of the wording is left open.
    EXPECT_EQ(Errada[0].rfind("Erro na Chave da NF-e.", 0), 0u) << Errada[0];
    EXPECT_NE(Errada[0].find("Erro no digito verificador da NF-e."), std::string::npos) << Errada[0];
    EXPECT_EQ(Digita(Tela, "DBEDChaveNFe", "35260311222333000181550010000009001123456780"), TTextosEntrada{});
    // Blanks are dropped before comparing, so any padding in the field's text doesn't matter.
    std::string Digitos;
    for (char C : Tela.DataSet().FieldByName("CHAVENFE").AsString())
      if (C != ' ') Digitos += C;
    EXPECT_EQ(Digitos, "35260311222333000181550010000009001123456780");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The save's checks, each on invoice 100 as the case leaves it: the serial
// numbers and the lots (rounded at 2 decimals) against the stock quantity
// (the quantity when it is 0), under a nature posting stock only, and the
// title's apportionments, required or summing to its value.
TEST_F(NotaEntradaCabecalho, GravacaoConfereSeriesLotesEApropriacoes) {
  // Links item 200 to a nature with a stock operation. Without that link quantities of lots and
  // serial numbers are not checked, as the case "natureza sem estoque" shows by saving with both
  // controls on and no rows.
  Sessao.Executa({"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'DEPOSITO', 1)",
                  "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO,"
                  " FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO) values (1, 1, 1, 'ENTRADA', 1, 'E')",
                  "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 1",
                  "update ITENSNOTAENTRADA set FK_NATUREZAFISCAL = 1 where PK = 200"});
  // A title worth 10 with one open installment. The apportionment cases start from it and compare
  // their sums with that 10.
  const std::vector<std::string> Titulo = {
      "insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALENTRADA, VALORTOTAL)"
      " values (500, 'P', 1, 10, 100, 10)",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA, VALOREMABERTOPARCELA)"
      " values (501, 500, 1, 10, 10)"};
  // Puts the title's rows ahead of the case's own, since the apportionments refer to title 500.
  // The list is taken by value, so it can be extended and returned.
  const auto Com = [&](std::vector<std::string> Linhas) {
    Linhas.insert(Linhas.begin(), Titulo.begin(), Titulo.end());
    return Linhas;
  };
  const std::string Lote = "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ITENSNOTAENTRADA, QUANTIDADE,"
                           " ENTRADASAIDA, ORDEMLANCAMENTO) values ";
  // The stock quantity is 3 unless a case changes it. Lots of 1.004 and 1.995 make 2.999, or 3.00
  // at two decimals, and pass; 1.004 and 1.99 make 2.994, or 2.99, and fail. With the stock
  // quantity at 0 the item's own 4 is the measure: a lot of 4 passes, one of 3 does not.
  // Apportionments of 6, 10.01 and 5 miss the title's 10 and are refused.
  const struct {
    const char* Caso;
    std::vector<std::string> Linhas;
    TTextosEntrada Mensagens;
  } Casos[] = {
      {"série que falta",
       {"update PRODUTOS set CONTROLANUMEROSERIE = 'S' where PK = 1",
        "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (1, 1, 'NS-1')",
        "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_ITENSNOTAENTRADA,"
        " FK_NUMEROSERIEPRODUTO) values (1, 1, 1, 200, 1)"},
       {"Quantidade dos Número Séries diferente da Quantidade do Item."}},
      {"lotes que arredondam a 3,00",
       {"update PRODUTOS set CONTROLALOTEPRODUTO = 'S' where PK = 1",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'L-1')",
        Lote + "(1, 1, 200, 1.004, 'E', 1)", Lote + "(2, 1, 200, 1.995, 'E', 1)"},
       {}},
      {"lotes que arredondam a 2,99",
       {"update PRODUTOS set CONTROLALOTEPRODUTO = 'S' where PK = 1",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'L-1')",
        Lote + "(1, 1, 200, 1.004, 'E', 1)", Lote + "(2, 1, 200, 1.99, 'E', 1)"},
       {"Quantidade dos Lotes diferente da Quantidade do Item."}},
      {"lotes da quantidade sem a de estoque",
       {"update PRODUTOS set CONTROLALOTEPRODUTO = 'S' where PK = 1",
        "update ITENSNOTAENTRADA set QUANTIDADEESTOQUE = 0 where PK = 200",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'L-1')",
        Lote + "(1, 1, 200, 4, 'E', 1)"},
       {}},
      {"lotes da de estoque sem ela",
       {"update PRODUTOS set CONTROLALOTEPRODUTO = 'S' where PK = 1",
        "update ITENSNOTAENTRADA set QUANTIDADEESTOQUE = 0 where PK = 200",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'L-1')",
        Lote + "(1, 1, 200, 3, 'E', 1)"},
       {"Quantidade dos Lotes diferente da Quantidade do Item."}},
      {"natureza sem estoque",
       {"update PRODUTOS set CONTROLALOTEPRODUTO = 'S', CONTROLANUMEROSERIE = 'S' where PK = 1",
        "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = null where PK = 1"},
       {}},
      {"classificação exigida", Com({"update CONFIGURACAOFINANCEIRO set APROPCLASSFINANOBRIGATORIO = 'S'"}),
       {"Apropriações em Classificações Financeiras obrigatórias"}},
      {"classificação a menos",
       Com({"insert into APROPRIACAOCLASSFINANCEIRA (PK, FK_TITULOPAGARRECEBER, PERCENTUAL, VALOR)"
            " values (1, 500, 60, 6)"}),
       {"Total de Apropriações em Classificações Financeiras diferente do valor do Título"}},
      {"centro de custo exigido", Com({"update CONFIGURACAOFINANCEIRO set APROPCENTROCUSTOOBRIGATORIO = 'S'"}),
       {"Apropriações em Centro de Custo obrigatórias"}},
      {"centro de custo a mais",
       Com({"insert into APROPRIACAOCENTROCUSTO (PK, FK_TITULOPAGARRECEBER, PERCENTUAL, VALOR)"
            " values (1, 500, 100, 10.01)"}),
       {"Total de Apropriações em Centro de Custos diferente do valor do Título"}},
      {"área exigida", Com({"update CONFIGURACAOFINANCEIRO set APROPAREAOBRIGATORIO = 'S'"}),
       {"Apropriações em Áreas obrigatórias"}},
      {"áreas a menos",
       Com({"insert into APROPRIACAOAREAS (PK, FK_TITULOPAGARRECEBER, PERCENTUAL, VALOR) values (1, 500, 50, 5)"}),
       {"Total de Apropriações em Áreas da Empresa diferente do valor do Título"}},
      {"apropriações inteiras",
       Com({"update CONFIGURACAOFINANCEIRO set APROPCLASSFINANOBRIGATORIO = 'S', APROPCENTROCUSTOOBRIGATORIO = 'S',"
            " APROPAREAOBRIGATORIO = 'S'",
            "insert into APROPRIACAOCLASSFINANCEIRA (PK, FK_TITULOPAGARRECEBER, PERCENTUAL, VALOR)"
            " values (1, 500, 100, 10)",
            "insert into APROPRIACAOCENTROCUSTO (PK, FK_TITULOPAGARRECEBER, PERCENTUAL, VALOR)"
            " values (1, 500, 100, 10)",
            "insert into APROPRIACAOAREAS (PK, FK_TITULOPAGARRECEBER, PERCENTUAL, VALOR) values (1, 500, 100, 10)"}),
       {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Restores the common ground before each case: 3 in stock, two decimals and no apportionment
    // required. It runs before the case's own statements, which may override it, for example with
    // a stock quantity of 0.
    Sessao.Executa({"update ITENSNOTAENTRADA set QUANTIDADEESTOQUE = 3 where PK = 200",
                    "update CONFIGURACAOLOJA set CASASDECIMAISQTDEENTRADA = 2",
                    "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, APROPCLASSFINANOBRIGATORIO,"
                    " APROPCENTROCUSTOOBRIGATORIO, APROPAREAOBRIGATORIO) values (1, 'N', 'N', 'N')"
                    " matching (FK_EMPRESA)"});
    Sessao.Executa(C.Linhas);
    // After both groups of statements, so that the form opens with the number of decimals just
    // written.
    RecarregaConfiguracaoLoja();
    NaNota([&](TCadNotaFiscalEntrada& Tela) {
      Clica(Tela, "BtnAltera");
      EXPECT_EQ(Clique(Tela, "BtnGrava"), C.Mensagens);
      // Ties the two outcomes together: a case with a message must stay in edit, one without must
      // have been saved.
      EXPECT_EQ(Tela.DataSet().EmEdicao(), !C.Mensagens.empty());
      // A saved invoice has nothing to cancel.
      if (!Tela.DataSet().EmEdicao()) return;
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
    // The cases reuse keys such as 1 and 500, so their rows must go before the next one inserts
    // them. Children are deleted before their parents: apportionments and installments before the
    // title, movements before lots and serial numbers. The product's controls and the nature's
    // stock operation are put back because a case may have changed them.
    Sessao.Executa({"delete from APROPRIACAOCLASSFINANCEIRA", "delete from APROPRIACAOCENTROCUSTO",
                    "delete from APROPRIACAOAREAS", "delete from PARCPAGARRECEBER", "delete from TITULOPAGARRECEBER",
                    "delete from MOVTOLOTEPRODUTO", "delete from LOTEPRODUTO", "delete from MOVTONUMEROSERIEPRODUTO",
                    "delete from NUMEROSERIEPRODUTO",
                    "update PRODUTOS set CONTROLANUMEROSERIE = 'N', CONTROLALOTEPRODUTO = 'N' where PK = 1",
                    "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 1"});
  }
}

}  // namespace
