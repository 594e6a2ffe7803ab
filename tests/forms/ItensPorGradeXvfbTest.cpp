// "Seleção Grade" of the quotation form through the Qt windows: the grid
// dialog opens with the quotation's items, a quantity typed by Enter on
// another grid item of the product becomes a new item under "Gerando os
// itens.", and the quotation saved holds both items numbered in order.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "forms/vendas/CadOrcamento.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Drives the quotation screen through real Qt events, from opening quotation 400 to reading its
// saved rows back from the database. The fixture seeds one product with two grid items and a
// quotation that holds only the first. The test registers a handler for each window before the
// event that opens it, so the grid dialog's steps run inside one handler and the quantity dialog's
// inside another nested in it. What the dialog showed leaves through a captured string, and is
// checked once the form's item dataset has grown.
class ItensPorGradeXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    // Grid items 800 and 801 belong to product 80, priced 25 in table 30. The quotation's only
    // item starts with CODIGOITEM 3, not 1, so that the numbering done by the save can be seen in
    // the result.
    Sessao.Executa({
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (80, '080',"
        " 'TUBO', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO', 'TUBO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (801, 80, '080A', 'TUBO AZUL', 'TUBO AZUL', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 80, 30, 25)",
        "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
        " FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE) values (400, 400, 1, 10, 20, 30, 2, current_date,"
        " current_date + 30)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20 where FK_EMPRESAS = 1",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIOBRUTO,"
        " VALORUNITARIO, VALORTOTALITEM) values (900, 400, 3, 800, 10, 25, 25, 250)",
    });
    // Comes after the SQL, since the store row has just been changed directly in the database.
    RecarregaConfiguracaoLoja();
    // 30 is the key of the price table inserted above, the same one quotation 400 uses.
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
};

// Null when the active form is of another type or there is none, so callers test the result before
// using it.
template <class T>
T* JanelaGradeAtiva() {
  return dynamic_cast<T*>(Screen().ActiveForm());
}

// Both the title and the form's type must match before a handler runs. The lambda keeps only the
// pointer to the title, so pass a literal or another string that outlives the wait.
template <class T>
std::function<bool(const QString&)> ApareceNaGrade(const char* Titulo) {
  return [Titulo](const QString& Texto) { return Texto == QString::fromUtf8(Titulo) && JanelaGradeAtiva<T>(); };
}

TEST_F(ItensPorGradeXvfb, SelecaoGradeIncluiItemNoOrcamento) {
  auto Forma = Abre("TCadOrcamento", 400);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  // The button's effect is awaited, not assumed: mode 2 follows BtnAltera here and mode 0 follows
  // BtnGrava at the end.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  auto* Pagina = dynamic_cast<TTabSheet*>(Forma->FindComponent("TabProdutos"));
  Pagina->PageControl()->SetActivePage(Pagina);
  // Filled inside the dialog's handler and compared after it. It is declared out here because the
  // handler holds it by reference.
  std::string Grade;
  UsuarioQt::QuandoAparecer(ApareceNaGrade<TSelQtdesGradeProdutos>("Seleção Grade Produto"), [&](QWidget&) {
    auto* Dialogo = JanelaGradeAtiva<TSelQtdesGradeProdutos>();
    // A failed ASSERT leaves only this lambda, not the test around it.
    ASSERT_NE(Dialogo, nullptr);
    UsuarioQt::Clica(Widget(*Dialogo->DBLCBProduto->Edit()));
    UsuarioQt::Digita("080");
    UsuarioQt::Tecla(Qt::Key_Tab);
    UsuarioQt::Clica(Widget(*Dialogo->BtnPesquisa));
    QWidget* Grid = Widget(*Dialogo->DBGSelQtdeGradeProduto);
    // Focus on the grid marks the end of the search; the rows are read and the arrow key is sent
    // only after that.
    ASSERT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Grid; }));
    TClientDataSet& G = Dialogo->cdsSelQtdeGradeProduto;
    for (G.First(); !G.Eof(); G.Next())
      Grade += G.FieldByName("CODIGOPRODUTO").AsString() + "=" + G.FieldByName("CalcQuantidade").AsString() + " ";
    // The loop left the cursor past the last row. Back on the first, 080, one Down reaches 080A,
    // the item the quotation doesn't have yet.
    G.First();
    UsuarioQt::Tecla(Qt::Key_Down);
    // Registered before the Return that opens the quantity dialog.
    UsuarioQt::QuandoAparecer(ApareceNaGrade<TAlteraValor>("Quantidade"), [this](QWidget&) {
      auto* Quantidade = JanelaGradeAtiva<TAlteraValor>();
      ASSERT_NE(Quantidade, nullptr);
      // Digita names no widget, so the 4 is typed only once the value field has the focus.
      EXPECT_TRUE(UsuarioQt::Espera([&] { return UsuarioQt::Foco() == Widget(*Quantidade->EdValor); }));
      UsuarioQt::Digita("4");
      UsuarioQt::Clica(Widget(*Quantidade->BtnConfirma));
    });
    UsuarioQt::Tecla(Qt::Key_Return);
    UsuarioQt::Clica(Widget(*Dialogo->BtnConfirma));
  });
  UsuarioQt::Clica(Widget(*Forma, "BtnSelecaoGrade"));
  TClientDataSet& Itens = dynamic_cast<TCadOrcamento&>(*Forma).Registro.cdsItensOrcamento;
  // Two records are the item that was there plus the one generated for 080A.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.RecordCount() == 2; }));
  // 080 shows the 10 already quoted, and 080A shows nothing because no item exists for it.
  EXPECT_EQ(Grade, "080=10 080A= ");
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; }));
  // Item 3 is renumbered 1 and keeps 10 x 25 = 250.00; the new one takes number 2 and the table's
  // price, 4 x 25 = 100.00.
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORTOTALITEM from ITENSORCAMENTO"
                          " where FK_ORCAMENTO = 400 order by CODIGOITEM"),
            (TLinhas{{"1", "800", "10.000000", "250.00"}, {"2", "801", "4.000000", "100.00"}}));
  Forma->Close();
}

}  // namespace
