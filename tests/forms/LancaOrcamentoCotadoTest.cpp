// A supplier's answer to a purchase quotation typed and clicked over a real
// database: the offer's IPI and total, the validity against the issue date,
// the contact's name, which offers may be typed, the save's checks, the "+",
// "-" and toggle buttons, and "&Confirma", "C&ancela", Esc and closing.
#include "forms/compras/LancaOrcamentoCotado.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverLancamento = TDriverSemJanela;

// Quotation 5 (number 3, issued 02/03/2026) asked of supplier 10 (answer 52)
// and 11 (answer 53). 10's offers: 71 for item 1 awaiting (10 screws asked),
// 72 for item 2 quoted (4 nuts at 2.00), 73 for item 3 approved, 74 for
// item 4 not quoted, 75 for item 5 awaiting with a price but no quantity,
// 76 for item 6 not approved.
const std::vector<std::string> CadastroLancamento{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISVALORES)"
    " values (1, 1, 3, 2) matching (FK_EMPRESAS)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO NORTE', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (11, 11, 'BRASIL FIXADORES', 'S', 1)",
    "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME, FUNCAO) values (15, 10, 1, 'JOANA VENDAS', 'VENDEDORA')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P01', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
    "insert into COTACAO (PK, FK_EMPRESAS, FK_USUARIOS, CODIGO, DATAEMISSAO) values (5, 1, 1, 3, '2026-03-02')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (41, 5, 31, 1, 10, 'PARAFUSO')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (42, 5, 31, 2, 4, 'PORCA')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (43, 5, 31, 3, 2, 'ARRUELA')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (44, 5, 31, 4, 3, 'REBITE')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (45, 5, 31, 5, 6, 'PINO')",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (46, 5, 31, 6, 1, 'BUCHA')",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (52, 5, 10)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES) values (53, 5, 11)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORTOTAL) values (71, 41, 52, 2, 10, 0)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (72, 42, 52, 3, 4, 2.00, 8.00)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL, QUANTIDADEAPROVADA) values (73, 43, 52, 5, 2, 1.00, 2.00, 2)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (74, 44, 52, 4, 3, 5.00, 15.00)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (75, 45, 52, 2, 0, 3.00, 0)",
    "insert into ITENSFORNECEDORCOTACAO (PK, FK_ITENSCOTACAO, FK_FORNECEDORCOTACAO, FK_STATUSCOTACAO, QUANTIDADE,"
    " VALORUNITARIO, VALORTOTAL) values (76, 46, 52, 6, 1, 9.00, 9.00)",
};

// Each test gets a freshly built fixture: the rows are inserted, the screen is worked inside
// NoLancamento, and the database is read with Ofertas after the screen has closed. Roteiro gathers
// the messages of the whole test, over several openings of the screen too, so the place where its
// texts are compared matters.
class LancaOrcamentoCotadoTela : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroLancamento);
    // The same group the rows above give to the company, the suppliers and the product.
    KvAmbiente().PkGrupoEmpresas = 1;
    // Must follow the inserts, which set the store's decimal places (3 for entry quantities, 2 for
    // values).
    RecarregaConfiguracaoLoja();
  }
  // The screen as the menu's routine shows it, Acao run on it, then closed.
  void NoLancamento(const std::function<void(TLancaOrcamentoCotado&)>& Acao) {
    // Without this flag, a routine that opened no window would pass with none of Acao's checks
    // run.
    bool Abriu = false;
    // Set before the routine is called, because the whole test body runs from inside this handler.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // A cast to a reference throws if the routine opens a form of another type.
      Acao(dynamic_cast<TLancaOrcamentoCotado&>(F));
      // Answers the question that closing asks while an answer is still open. After BtnConfirma
      // there is nothing to ask and the reply goes unused.
      Roteiro.Responde("Sim");
      F.Close();
    });
    AbreRotinaNomeada("AbreLancaOrcamentoCotado", nullptr, 0);
    EXPECT_TRUE(Abriu);
  }
  // Requires the control to exist and be enabled, so a click can't pass unnoticed on a dead
  // button. A failed ASSERT returns from this helper only; the calling test goes on.
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverLancamento::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverLancamento::Clica(*C);
  }
  // False for a disabled control and also for a name that isn't found.
  static bool Habilitado(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverLancamento::Procura<TControl>(Tela, Nome);
    return C && C->Enabled();
  }
  // Quotation number 3 and supplier 10, then "Pesquisa".
  static void Pesquisa(TLancaOrcamentoCotado& Tela) {
    DigitaNoForm(Tela, "DBLCBCotacao", "3", "DBLCBFornecedor");
    DigitaNoForm(Tela, "DBLCBFornecedor", "10", "BtnPesquisa");
    Clica(Tela, "BtnPesquisa");
  }
  // Walks from the first row with the navigation buttons, as a user would. The limit of 10 steps
  // exceeds the six offers of answer 52, so a key that isn't there ends in the failed assertion
  // instead of an endless loop.
  static void VaiAOferta(TLancaOrcamentoCotado& Tela, int Pk) {
    Clica(Tela, "BtnPrimeiroTBDItens");
    for (int N = 0; N < 10 && Tela.cdsItensFornecedorCotacao.FieldByName("PK").AsInteger() != Pk; ++N)
      Clica(Tela, "BtnPosteriorTBDItens");
    ASSERT_EQ(Tela.cdsItensFornecedorCotacao.FieldByName("PK").AsInteger(), Pk);
  }
  // Reads the row the cursor is on, so go to the offer first. In the rows above, 2 is awaiting, 3
  // quoted, 4 not quoted, 5 approved and 6 not approved.
  static int Status(TLancaOrcamentoCotado& Tela) {
    return Tela.cdsItensFornecedorCotacao.FieldByName("FK_STATUSCOTACAO").AsInteger();
  }
  // Each offer of answer 52 as key:status:quantity:price:IPI:total.
  std::string Ofertas() {
    // The coalesce calls matter: in SQL a null joined to text makes the whole text null, and list
    // skips nulls, so an offer without price or IPI would vanish. With them, offer 71 as inserted
    // reads 71:2:10.000000:-:-:0.00. It shows only what was saved, not what the screen holds.
    return Sessao.Valor(
        "select list(L, ' ') from (select PK || ':' || FK_STATUSCOTACAO || ':' || QUANTIDADE || ':'"
        " || coalesce(VALORUNITARIO, '-') || ':' || coalesce(ALIQUOTAIPI, '-') || ':' || VALORTOTAL as L"
        " from ITENSFORNECEDORCOTACAO where FK_FORNECEDORCOTACAO = 52 order by PK)");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  // Holds the replies given in advance and records the texts shown.
  TRoteiroInteracao Roteiro;
};

}  // namespace

// 10 screws at 2,50 with 10 % IPI: IPI 2,50 (25,00 x 10 %) and total 27,50;
// the offer awaiting the quote becomes quoted; the header's validity on the
// issue date, its contact's name and quote number saved with it.
TEST_F(LancaOrcamentoCotadoTela, OfertaTipadaComIpiETotalGravadaPorConfirma) {
  NoLancamento([&](TLancaOrcamentoCotado& T) {
    // The two panels take turns: before the search only the selection can be used, after it only
    // the answer's data, and BtnConfirma turns them back.
    EXPECT_FALSE(T.PDados->Enabled());
    Pesquisa(T);
    ASSERT_TRUE(T.RespostaAberta());
    EXPECT_FALSE(T.PSelecao->Enabled());
    EXPECT_TRUE(T.PDados->Enabled());
    EXPECT_EQ(T.EDEmissao->Text(), "02/03/2026");
    EXPECT_EQ(T.cdsItensFornecedorCotacao.RecordCount(), 6);
    DigitaNoForm(T, "DBEDNumeroOrcamento", "ORC-77", "DBEDDataValidade");
    // 02/03/2026 is the issue date itself, the earliest validity accepted; the empty list of texts
    // on the next line shows that no message came.
    DigitaNoForm(T, "DBEDDataValidade", "020326", "DBLCBContato");
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
    // Code 1 is contact 15 of supplier 10. Choosing it also fills the free-text CONTATO, and both
    // the key and the name are saved.
    DigitaNoForm(T, "DBLCBContato", "1", "DBEDContato");
    EXPECT_EQ(T.cdsFornecedorCotacao.FieldByName("CONTATO").AsString(), "JOANA VENDAS");

    VaiAOferta(T, 71);
    Clica(T, "BtnAlteraTBDItens");
    ASSERT_TRUE(T.TBDItens->EditandoItem());
    // Starting the edit is enough to move the offer from 2 to 3, before anything is typed or
    // saved.
    EXPECT_EQ(Status(T), 3);
    // While an item is in edit, the buttons that act on the whole answer are locked; saving the
    // item frees BtnConfirma again.
    for (const char* Nome : {"BtnMarcaTodos", "BtnDesmarcaTodos", "BtnConfirma", "BtnCancela"})
      EXPECT_FALSE(Habilitado(T, Nome)) << Nome;
    DigitaNoForm(T, "DBEDQuantidade", "10", "DBEDValorUnitario");
    DigitaNoForm(T, "DBEDValorUnitario", "2,50", "DBEDAliquotaIpi");
    DigitaNoForm(T, "DBEDAliquotaIpi", "10", "DBEDQuantidade");
    // Both values are already there while the item is still in edit. They are compared as
    // decimals, so no floating-point rounding enters.
    EXPECT_EQ(T.cdsItensFornecedorCotacao.FieldByName("CalcValorIpi").AsBCD(), TDecimal::DeTexto("2.50"));
    EXPECT_EQ(T.cdsItensFornecedorCotacao.FieldByName("VALORTOTAL").AsBCD(), TDecimal::DeTexto("27.50"));
    Clica(T, "BtnGravaTBDItens");
    EXPECT_FALSE(T.TBDItens->EditandoItem());
    EXPECT_TRUE(Habilitado(T, "BtnConfirma"));
    // 27,50 + 8,00 + 2,00 + 15,00 + 0 + 9,00
    EXPECT_EQ(T.cdsItensFornecedorCotacao.FieldByName("CalcTotalGeral").AsBCD(), TDecimal::DeTexto("61.50"));
    Clica(T, "BtnConfirma");
    // With the answer closed here, the Close in NoLancamento asks nothing, which the empty list of
    // texts at the end of the test confirms.
    EXPECT_FALSE(T.RespostaAberta());
    EXPECT_TRUE(T.PSelecao->Enabled());
  });
  // Only offer 71 differs from the inserted rows: status 3, price 2.50, IPI 10 and total 27.50.
  EXPECT_EQ(
      Ofertas(),
      "71:3:10.000000:2.500000:10.00:27.50 72:3:4.000000:2.000000:-:8.00"
      " 73:5:2.000000:1.000000:-:2.00 74:4:3.000000:5.000000:-:15.00 75:2:0.000000:3.000000:-:0.00 76:6:1.000000:9.000000:-:9.00");
  EXPECT_EQ(Sessao.Valor("select NUMEROORCAMENTO || ':' || DATAVALIDADE || ':' || CONTATO || ':' || FK_ENTIDADESCONTATO"
                         " from FORNECEDORCOTACAO where PK = 52"),
            "ORC-77:2026-03-02:JOANA VENDAS:15");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

// A validity a day before the issue is refused where it is typed.
TEST_F(LancaOrcamentoCotadoTela, ValidadeAntesDaEmissaoRecusada) {
  NoLancamento([&](TLancaOrcamentoCotado& T) {
    Pesquisa(T);
    // Typed key by key because the focus is expected to stay on this field after the refusal.
    // SelectAll makes the new date replace whatever the field holds.
    T.FocusControl(T.DBEDDataValidade);
    T.DBEDDataValidade->SelectAll();
    DriverLancamento::Digita("010326");
    DriverLancamento::Pressiona(Teclas::VK_RETURN);
    // Compared before the screen closes, since closing with the answer open adds its own question
    // to the texts.
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Data de Validade inferior a da Solicitacao de Orçamento."});
    EXPECT_EQ(T.ActiveControl(), T.DBEDDataValidade);
  });
}

// Offers approved or not quoted are not typed; an offer awaiting, once
// altered, is quoted and asks its price and then its quantity; cancelled,
// it awaits again.
TEST_F(LancaOrcamentoCotadoTela, QuaisOfertasSeAlteramEOQueAGravacaoPede) {
  NoLancamento([&](TLancaOrcamentoCotado& T) {
    Pesquisa(T);
    // Statuses 5, 4 and 6 in turn. Each refusal leaves the item out of edit and adds one message,
    // hence the three equal texts in the list below.
    for (int Pk : {73, 74, 76}) {
      SCOPED_TRACE(Pk);
      VaiAOferta(T, Pk);
      Clica(T, "BtnAlteraTBDItens");
      EXPECT_FALSE(T.TBDItens->EditandoItem());
    }
    VaiAOferta(T, 71);
    Clica(T, "BtnAlteraTBDItens");
    EXPECT_EQ(Status(T), 3);
    // Offer 71 already has its quantity of 10, so only the price is missing. The refused save
    // keeps the item in edit and puts the focus on the field to fill.
    Clica(T, "BtnGravaTBDItens");
    EXPECT_TRUE(T.TBDItens->EditandoItem());
    EXPECT_EQ(T.ActiveControl(), T.DBEDValorUnitario);
    DigitaNoForm(T, "DBEDValorUnitario", "1,20", "DBEDQuantidade");
    // With the price now given, a quantity of 0 counts as not informed and the second save stops
    // there.
    DigitaNoForm(T, "DBEDQuantidade", "0", "DBEDAliquotaIpi");
    Clica(T, "BtnGravaTBDItens");
    EXPECT_TRUE(T.TBDItens->EditandoItem());
    EXPECT_EQ(T.ActiveControl(), T.DBEDQuantidade);
    EXPECT_EQ(Roteiro.Textos(),
              (std::vector<std::string>{"Status deve ser Aguardando Orçamento ou Cotado.",
                                        "Status deve ser Aguardando Orçamento ou Cotado.",
                                        "Status deve ser Aguardando Orçamento ou Cotado.",
                                        "Valor Unitário não informado.", "Quantidade não informada."}));
    Clica(T, "BtnCancelaTBDItens");
    EXPECT_FALSE(T.TBDItens->EditandoItem());
    // Cancelling also undoes the change of status made when the edit began, from 3 back to 2.
    EXPECT_EQ(Status(T), 2);
  });
}

// "+" quotes what has a quantity and a price; "-" sends every offer up to
// not quoted back to awaiting; the toggle says what is missing.
TEST_F(LancaOrcamentoCotadoTela, BotoesDeStatus) {
  NoLancamento([&](TLancaOrcamentoCotado& T) {
    Pesquisa(T);
    // Placed on 72, not on the first row, to show that BtnDesmarcaTodos goes through all the
    // offers and returns to the one it started from.
    VaiAOferta(T, 72);
    Clica(T, "BtnDesmarcaTodos");
    EXPECT_EQ(T.cdsItensFornecedorCotacao.FieldByName("PK").AsInteger(), 72);
    Clica(T, "BtnConfirma");
  });
  // 72 and 74 go back to 2 while 73 (approved) and 76 (not approved) keep their status. Only the
  // status changes: 72 still has its price of 2.00 and total of 8.00.
  EXPECT_EQ(Ofertas(),
            "71:2:10.000000:-:-:0.00 72:2:4.000000:2.000000:-:8.00 73:5:2.000000:1.000000:-:2.00"
            " 74:2:3.000000:5.000000:-:15.00 75:2:0.000000:3.000000:-:0.00 76:6:1.000000:9.000000:-:9.00");
  // The second opening starts from what the first one saved, with 71, 72, 74 and 75 all awaiting.
  NoLancamento([&](TLancaOrcamentoCotado& T) {
    Pesquisa(T);
    // Quotes 72 and 74, which have both quantity and price. 71 (no price) and 75 (quantity 0) are
    // passed over without a message.
    Clica(T, "BtnMarcaTodos");
    VaiAOferta(T, 75);
    // On a single offer the toggle does explain itself: 75 lacks the quantity and 71, next, the
    // price, and both stay at 2.
    Clica(T, "BtnMarcaDesmarca");
    EXPECT_EQ(Status(T), 2);
    VaiAOferta(T, 71);
    Clica(T, "BtnMarcaDesmarca");
    VaiAOferta(T, 72);
    // A complete offer goes both ways, 3 to 2 and then 2 to 3.
    Clica(T, "BtnMarcaDesmarca");
    EXPECT_EQ(Status(T), 2);
    Clica(T, "BtnMarcaDesmarca");
    EXPECT_EQ(Status(T), 3);
    Clica(T, "BtnConfirma");
  });
  // Exactly two texts, both from the toggle, in the order 75 then 71.
  EXPECT_EQ(Roteiro.Textos(),
            (std::vector<std::string>{"Quantidade Cotada não informada.", "Valor Unitário não informado."}));
  // 74 began the test as not quoted and ends as quoted, having passed through awaiting in the
  // first opening.
  EXPECT_EQ(Ofertas(),
            "71:2:10.000000:-:-:0.00 72:3:4.000000:2.000000:-:8.00 73:5:2.000000:1.000000:-:2.00"
            " 74:3:3.000000:5.000000:-:15.00 75:2:0.000000:3.000000:-:0.00 76:6:1.000000:9.000000:-:9.00");
}

// "C&ancela" asks and drops the changes; Esc cancels the item's edit, then
// asks as "C&ancela" does; closing over an answer asks and, answered "Não",
// stays open.
TEST_F(LancaOrcamentoCotadoTela, CancelaEscEFechamentoPerguntam) {
  NoLancamento([&](TLancaOrcamentoCotado& T) {
    Pesquisa(T);
    // Gives the cancellation something to drop: 74 would be saved with status 3 if the change
    // survived.
    Clica(T, "BtnMarcaTodos");
    // Replies are queued before the action that asks, here and below.
    Roteiro.Responde("Sim");
    Clica(T, "BtnCancela");
    EXPECT_FALSE(T.RespostaAberta());
    EXPECT_TRUE(T.PSelecao->Enabled());
    // Cancelling returned the screen to the selection, so the quotation has to be searched again.
    Pesquisa(T);
    VaiAOferta(T, 72);
    Clica(T, "BtnAlteraTBDItens");
    DigitaNoForm(T, "DBEDQuantidade", "9", "DBEDValorUnitario");
    // With an item in edit, Esc drops only that edit, here the 9 typed over 4, and asks nothing.
    // The next Esc finds no item in edit and asks about the whole answer.
    DriverLancamento::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_FALSE(T.TBDItens->EditandoItem());
    Roteiro.Responde("Não");
    DriverLancamento::Pressiona(Teclas::VK_ESCAPE);
    EXPECT_TRUE(T.RespostaAberta());
    Roteiro.Responde("Não");
    // Refused with "Não", the form survives its own Close. The later Close in NoLancamento,
    // answered "Sim", is the one that ends it.
    T.Close();
    EXPECT_TRUE(T.RespostaAberta());
  });
  // The same values as inserted: neither the marking nor the quantity of 9 reached the database.
  EXPECT_EQ(Ofertas(),
            "71:2:10.000000:-:-:0.00 72:3:4.000000:2.000000:-:8.00 73:5:2.000000:1.000000:-:2.00"
            " 74:4:3.000000:5.000000:-:15.00 75:2:0.000000:3.000000:-:0.00 76:6:1.000000:9.000000:-:9.00");
  // The first two texts come from BtnCancela and the second Esc, the last two from the Close above
  // and the one in NoLancamento. The first Esc left none.
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>{"Deseja cancelar ?", "Deseja cancelar ?",
                                                        "Deseja cancelar operação ?", "Deseja cancelar operação ?"}));
}
