// The quotation items picked for an order through the Qt windows: the
// quotation typed into its combo, "&Pesquisa" marking every item, the
// space bar unmarking one, Enter asking for another's quantity, and
// "&Confirma" handing over only the marked items with their quantities.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <string>

#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/SelecaoItensOrcamento.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Takes the quotation picker through one complete use with Qt widgets, where focus and window
// changes have to be waited for. The fixture seeds one quotation with two items; the test
// registers a handler for the picker's window, opens it, and the handler works the form up to the
// confirmation. What was handed over is checked after the call returns.
class SelecaoItensOrcamentoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    // The base SetUp has already run, as these inserts use the session it works with. No order is
    // linked to either item, so 10 and 4 units are available in full. The validity counts from the
    // current date, which keeps the quotation valid on whatever day the test runs.
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
        "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO,"
        " DATAVALIDADE, QUANTIDADEDIASENTREGA) values (70, 1, 10, 70, 2, current_date, current_date + 10, 5)",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (701, 70, 1, 1, 10)",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE) values (702, 70, 2, 1, 4)",
    });
  }
};

// Builds the test that tells the awaited window from others: the title must match and the active
// form must be a T, so the handler's own cast finds the form. Only the pointer to the title is
// kept, so the text has to outlive the wait, as a literal does.
template <class T>
std::function<bool(const QString&)> ApareceSelecao(const char* Titulo) {
  return [Titulo](const QString& Texto) {
    return Texto == QString::fromUtf8(Titulo) && dynamic_cast<T*>(Screen().ActiveForm());
  };
}

TEST_F(SelecaoItensOrcamentoXvfb, MarcaAlteraEConfirma) {
  TDadosOrcamentoPedido Dados;
  Dados.Recria();
  std::string Marcados;
  UsuarioQt::QuandoAparecer(ApareceSelecao<TSelecaoItensOrcamento>("Selecao dos do Orcamento"), [&](QWidget&) {
    auto* S = dynamic_cast<TSelecaoItensOrcamento*>(Screen().ActiveForm());
    ASSERT_NE(S, nullptr);
    UsuarioQt::Clica(Widget(*S->DBLCBOrcamento->Edit()));
    UsuarioQt::Digita("70");
    UsuarioQt::Tecla(Qt::Key_Tab);
    UsuarioQt::Clica(Widget(*S->BtnPesquisa));
    QWidget* Grade = Widget(*S->DBGItens);
    // The search moves the focus to the grid. The keys below go to whichever widget has the focus,
    // so they must wait for it.
    ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Grade; }));
    TClientDataSet& I = S->cdsItensOrcamento;
    for (I.First(); !I.Eof(); I.Next()) Marcados += I.FieldByName("Marcado").AsString();
    // The loop ended past the last row; going back to the first makes the space bar unmark item
    // 701.
    I.First();
    UsuarioQt::Tecla(Qt::Key_Space);
    UsuarioQt::Tecla(Qt::Key_Down);
    UsuarioQt::QuandoAparecer(ApareceSelecao<TAlteraValor>("Quantidade"), [this](QWidget&) {
      auto* Valor = dynamic_cast<TAlteraValor*>(Screen().ActiveForm());
      ASSERT_NE(Valor, nullptr);
      UsuarioQt::Digita("7");
      UsuarioQt::Clica(Widget(*Valor->BtnConfirma));
    });
    UsuarioQt::Tecla(Qt::Key_Return);
    // The new quantity must have reached the dataset before the confirmation. Down left the
    // dataset on item 702, so that is the row read here. The 7 exceeds the 4 available and is
    // accepted.
    ASSERT_TRUE(UsuarioQt::Espera([&] { return I.FieldByName("QtdeSelecionada").AsFloat() == 7; }));
    UsuarioQt::Clica(Widget(*S->BtnConfirma));
  });
  // The four datasets passed as null are optional to the picker, which confirms without them.
  ASSERT_TRUE(AbreSelecaoItensOrcamento(nullptr, Dados.cdsDadosOrcamento, Dados.cdsDadosItensOrcamento, nullptr,
                                        nullptr, nullptr, nullptr, Dados.cdsDadosDefPagto));
  EXPECT_EQ(Marcados, "XX");
  TClientDataSet& Itens = Dados.cdsDadosItensOrcamento;
  ASSERT_EQ(Itens.RecordCount(), 1);
  Itens.First();
  EXPECT_EQ(Itens.FieldByName("CalcPKItem").AsInteger(), 702);
  EXPECT_EQ(Itens.FieldByName("CalcQuantidade").AsFloat(), 7);
  // Neither item has delivery days of its own, so the 5 comes from the quotation.
  EXPECT_EQ(Itens.FieldByName("CalcQuantidadeDiasEntrega").AsInteger(), 5);
  EXPECT_EQ(Dados.cdsDadosOrcamento.FieldByName("CalcPKOrcamento").AsInteger(), 70);
}

}  // namespace
