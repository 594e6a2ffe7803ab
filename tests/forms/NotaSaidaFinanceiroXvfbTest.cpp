// The invoice's "Financeiro" page through the Qt windows: the payment terms
// typed into their lookup give the title's installments, which the grid
// shows and the save keeps; the installment dialog of three rows and a
// discount refused.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/FParcelamentoFinanceiros.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Each test starts from invoice 100, already stored, with one item of 1000,00. Both its operation
// and the item's nature are marked to generate financial titles, and terms 60 divide the amount
// into two halves.
class NotaSaidaFinanceiroXvfb : public TTelasXvfb {
protected:
  // An override replaces the base's SetUp, so that one is called explicitly, and first, before the
  // session is used.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS)"
        " values (10, 10, 'CLIENTE', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S', 'F')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, NUMEROPARCELAS, PARCELAMENTO,"
        " UTILIZATITULOSRECEBER) values (60, 60, 'A PRAZO', 1, 2, '30-50;60-50;', 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, FK_FINALIDADEEMISSAONF) values (100, 1, 30, 20, 100, 10, current_date, 'N', 1)",
        // The billing address a customer without a country needs.
        "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO, NUMERO, BAIRRO)"
        " values (100, 2, 'RUA XV', '100', 'CENTRO')",
        "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO, GERAFINANCEIRO)"
        " values (70, 1, '5.101', 'S', 'S')",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " QUANTIDADEITEM, VALORTOTAL, FK_NATUREZAFISCAL) values (101, 100, 1, 50, 'P1', 1, 1000, 70)",
    });
    // Reloaded after the rows are written and before any form opens.
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(NotaSaidaFinanceiroXvfb, CondicaoDigitadaGeraParcelasGravadas) {
  auto Forma = Abre("TCadNotaFiscalSaida", 100);
  auto& Nota = dynamic_cast<TCadNotaFiscalSaida&>(*Forma);
  // The invoice opens for reading; the edit button has to put it in mode 2 before its fields
  // accept anything.
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_EQ(Nota.Barra().Modo(), 2);
  // The page is brought to the front first, since the clicks below go to widgets that lie on it.
  MostraAba(*Forma, "TSFinanceiro");
  // The lookup is found by its row and field, not by a widget name. The cast gives null when
  // another kind of control sits there, hence the check before use.
  auto* Condicao = dynamic_cast<TKvDbLookupComboBox*>(Nota.ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO"));
  ASSERT_NE(Condicao, nullptr);
  UsuarioQt::Clica(Widget(*Condicao->Edit()));
  UsuarioQt::Digita("60");
  // Left for the history's description: the terms' exit generates the installments.
  UsuarioQt::Clica(Widget(*Forma, "DbECHistorico"));
  auto* Grade = qobject_cast<QTableView*>(Widget(*Forma, "GrdParcelasReceber"));
  ASSERT_NE(Grade, nullptr);
  // The installments reach the grid through the event loop, so the test waits for two rows instead
  // of reading at once; the model may not be set yet either.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Grade->model() && Grade->model()->rowCount() == 2; }));
  EXPECT_TRUE(Widget(*Forma, "BtnParcelas")->isEnabled());
  // The amounts as money, whatever the store's decimals.
  for (const int Coluna : {3, 4}) EXPECT_EQ(Grade->model()->index(0, Coluna).data().toString(), "500,00");
  // A supplier's operation: its whole caption before the entity's lookup.
  TWinControl* Entidade = Nota.ControleDoCampo("FK_ENTIDADES");
  ASSERT_NE(Entidade, nullptr);
  // The label belonging to the lookup is recognised by its FocusControl, among the controls that
  // share the lookup's parent.
  for (TControl* C : Entidade->Parent()->Controls())
    if (auto* Rotulo = dynamic_cast<TLabel*>(C); Rotulo && Rotulo->FocusControl() == Entidade) {
      // The caption follows the operation, which the setup stores with SOLICITACLIENTEFORNECEDOR
      // 'F', and not the entity, which is both customer and supplier.
      EXPECT_EQ(Rotulo->Caption(), "Fornecedor");
      // The label's right edge must stay short of the lookup, or the lookup would cover the end of
      // the caption.
      EXPECT_LT(Rotulo->Left() + Rotulo->Width(), Entidade->Left());
    }
  // The condition is never true, so this is a plain pause that lets the windows finish painting
  // before the picture is taken.
  UsuarioQt::Espera([] { return false; }, 300);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(PASTA_SAIDA "/NotaSaidaFinanceiro.png", "PNG"));
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  EXPECT_EQ(Nota.Barra().Modo(), 0);
  Forma->Close();

  // Read back with SQL, not from the form's datasets, so it proves what the save stored. The title
  // of 1000.00 gives two parts of 500.00, and "100-1/2" is the invoice's number with installment 1
  // of 2. The sort keeps the comparison by position stable.
  EXPECT_EQ(Sessao.Linhas("select P.DOCUMENTOPARCELA, P.VALORPARCELA, T.VALORTOTAL from PARCPAGARRECEBER P"
                          " join TITULOPAGARRECEBER T on T.PK = P.FK_TITULOPAGARRECEBER"
                          " where T.FK_NOTAFISCALSAIDA = 100 order by P.NUMERODAPARCELA"),
            (TLinhas{{"100-1/2", "500.00", "1000.00"}, {"100-2/2", "500.00", "1000.00"}}));
}

// Three installments in their dialog: the first typed as 400,00 leaves the
// rest to the other two. Then a discount of the whole title is refused, the
// field back to nothing and keeping the focus.
TEST_F(NotaSaidaFinanceiroXvfb, ParcelasNoDialogoEDescontoDoTituloTodo) {
  // Terms 61 give a count of three and no division of their own. The second statement turns on the
  // title's discount value, which the last part of the test needs; both are written and reloaded
  // before the form opens.
  Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, NUMEROPARCELAS,"
                  " UTILIZATITULOSRECEBER) values (61, 61, 'TRES VEZES', 1, 3, 'S')",
                  "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, USAVALORDESCONTOTITULO) values (1, 'S')"
                  " matching (FK_EMPRESA)"});
  RecarregaConfiguracaoLoja();
  auto Forma = Abre("TCadNotaFiscalSaida", 100);
  auto& Nota = dynamic_cast<TCadNotaFiscalSaida&>(*Forma);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_EQ(Nota.Barra().Modo(), 2);
  MostraAba(*Forma, "TSFinanceiro");
  auto* Condicao = dynamic_cast<TKvDbLookupComboBox*>(Nota.ControleDaLinha("TitulosReceber", "FK_CONDICAOPAGAMENTO"));
  ASSERT_NE(Condicao, nullptr);
  UsuarioQt::Clica(Widget(*Condicao->Edit()));
  UsuarioQt::Digita("61");
  UsuarioQt::Clica(Widget(*Forma, "DbECHistorico"));
  TKvClientDataSet& P = Nota.cdsParcelasReceber();
  // The dialog below is expected to have one row per installment, so nothing goes on until all
  // three exist.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return P.RecordCount() == 3; }));

  // Declared outside the handler, which fills it, because it is compared after the dialog has
  // closed.
  QString Outras;
  // Registered before the click on the installments button, since the dialog is worked from inside
  // this handler.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Parcelamento Financeiro"; }, [&](QWidget&) {
    auto* Dialogo = dynamic_cast<TFParcelamentoFinanceiros*>(Screen().ActiveForm());
    ASSERT_NE(Dialogo, nullptr);
    // Checked before rows 0 to 2 are indexed.
    ASSERT_EQ(Dialogo->Linhas.size(), 3u);
    QWidget* Primeira = Widget(*Dialogo->Linhas[0].EnValor);
    UsuarioQt::Clica(Primeira);
    // Typing names no widget and goes to the one with the focus, so the focus must have arrived
    // first.
    ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Primeira; }));
    UsuarioQt::Digita("400");
    // Leaving the field spreads the rest: 1000 less 400 is 600, which gives 300 to each of the
    // other two.
    UsuarioQt::Tecla(Qt::Key_Tab);
    UsuarioQt::Espera([] { return false; }, 300);
    for (size_t I = 1; I < 3; ++I) Outras += TextoDoEdit(Widget(*Dialogo->Linhas[I].EnValor)).trimmed() + " ";
    UsuarioQt::Fotografa(PASTA_SAIDA "/FParcelamentoFinanceiros.png");
    UsuarioQt::Clica(Widget(*Dialogo->BtnConfirma));
  });
  UsuarioQt::Clica(Widget(*Forma, "BtnParcelas"));
  EXPECT_EQ(Outras, "300,00 300,00 ");
  std::vector<std::string> Valores;
  // The dialog shows "300,00", while the dataset's text has no decimals. Reading it here proves
  // that confirming carried the values back to the form.
  for (P.First(); !P.Eof(); P.Next()) Valores.push_back(P.FieldByName("VALORPARCELA").AsString());
  EXPECT_EQ(Valores, (std::vector<std::string>{"400", "300", "300"}));

  QWidget* Desconto = Widget(*Forma, "DBENValorDescontoTitulo");
  // Enabled through the setting written at the start of this test.
  ASSERT_TRUE(Desconto->isEnabled());
  bool Recusado = false;
  // The message is matched by its full text, so another message would not set the flag.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Valor Total do Título deve ser maior que zero."; },
                            [&](QWidget& M) {
                              Recusado = true;
                              EXPECT_TRUE(UsuarioQt::Responde(M, "Ok"));
                            });
  UsuarioQt::Clica(Desconto);
  // 1000 equals the title's total, which would leave 0, and the total has to stay above zero.
  UsuarioQt::Digita("1000");
  UsuarioQt::Tecla(Qt::Key_Tab);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Recusado; }));
  // The focus comes back after the message closes, so it is waited for separately.
  EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Desconto; }));
  // Both values are checked: the discount is undone and the total is back at 1000, not left at 0.
  EXPECT_EQ(Nota.cdsTitulosReceber().FieldByName("VALORDESCONTO").AsFloat(), 0);
  EXPECT_EQ(Nota.cdsTitulosReceber().FieldByName("VALORTOTAL").AsFloat(), 1000);

  // Cancelling asks first, so the answer is in place before the click.
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
  // The form is closed only after its dataset has left editing.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->DataSet().EmEdicao(); }));
  Forma->Close();
}

}  // namespace
