// The labels of a purchase order's items over a real database, driven
// headless: the labels marking an item makes (one per unit or one for the
// item), a label beyond the item's quantity, nothing marked refused, and
// what the label generator prints on a text layout of the purchase-order kind.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "Relatorios.h"
#include "forms/compras/EmissaoEtiquetasPedidoCompra.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/ConfiguracaoEtiquetaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEtqPedido = TDriverSemJanela;

// Builds the insert of one field of layout 75. LINHA is fixed at 0, so the fields of a label share
// one text line and only Coluna sets them apart. Nome goes between quotes as it is, so it must
// hold no apostrophe.
std::string CampoEtqPedido(int Pk, int Coluna, const char* Nome, int Inteiros, int Decimais) {
  return "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, LINHA, COLUNA, CAMPO, FK_FORMATOIMPRESSAOCAMPO,"
         " INTEIROS, DECIMAIS, POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS) values (" +
         std::to_string(Pk) + ", 75, 0, " + std::to_string(Coluna) + ", '" + Nome + "', 1, " +
         std::to_string(Inteiros) + ", " + std::to_string(Decimais) + ", 0, 0, 'N', 'N', 'N')";
}

// Order 120 (number 801) of supplier 10: item 1 of 3 units of P01, item 2
// of 1 unit of P02. The text layout 75 (type 5) prints the product, the
// label's number, the item's count and the label's quantity on one line.
class EtiquetasPedidoCompra : public ::testing::Test {
protected:
  // Master rows go in before the rows that point at them: product before its grid, order before
  // its items, label type before the layout and its fields. CRIAETIQUETASPELAQTDE starts as 'S',
  // one label per unit; a test that wants the other mode changes it afterwards.
  void SetUp() override {
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (10, 1, 10, 'ACO FORTE', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P', 'P', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'UM', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 21, 'P02', 'DOIS', 'S')",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO, DATAEMISSAO)"
        " values (120, 1, 10, 801, 1, '2026-03-10')",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO)"
        " values (121, 120, 1, 31, 3, 'UM')",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO)"
        " values (122, 120, 2, 32, 1, 'DOIS')",
        "insert into TIPOETIQUETA (PK, DESCRICAO, TEXTOSQL) values (5, 'Itens de Pedido de Compra',"
        " 'select I.PK, I.CODIGOITEM, G.CODIGOPRODUTO, 0 as NUMERODAETIQUETA, 0 as NUMEROTOTALETIQUETAS,"
        " cast(0 as numeric(18,3)) as QUANTIDADENAETIQUETA from ITENSPEDIDOCOMPRA I"
        " join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS where I.PK = :iPk')",
        ConfiguracaoEtq(75, 5, 1, 1, 60),
        CampoEtqPedido(751, 0, "CODIGOPRODUTO", 0, 0),
        CampoEtqPedido(752, 10, "NUMERODAETIQUETA", 3, 0),
        CampoEtqPedido(753, 15, "NUMEROTOTALETIQUETAS", 3, 0),
        CampoEtqPedido(754, 20, "QUANTIDADENAETIQUETA", 3, 0),
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (1, 1, 'epson lx-300', 1, 0)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, CRIAETIQUETASPELAQTDE) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
    });
    // Both queue entries name the same folder queue, so a job sent to either can be read back
    // through Amb.Filas. The printer name after the bar matches the TIPOIMPRESSORA row above
    // except for its case.
    TIniFile Ini(KvAmbiente().CaminhoArquivoIni());
    Ini.WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    Ini.WriteString("FilasImpressao", "Etiquetas", Amb.Filas / "fila|EPSON LX-300");
    // Runs after the configuration row is written, so that the loaded settings agree with the
    // database.
    RecarregaConfiguracaoLoja();
  }
  // The ASSERT leaves only this helper, not the calling test: a missing button is reported by name
  // and the test goes on without the click.
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) {
    auto* B = DriverEtqPedido::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    DriverEtqPedido::Clica(*B);
  }
  // Types the way a user does: focus, select what is there, type over it, leave with Tab. Without
  // the selection the new text would be added to the old.
  static void Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
    ASSERT_NE(C, nullptr) << Nome;
    Tela.FocusControl(C);
    // The lookup combo has its own way of selecting its text, so it is asked for before the plain
    // edit; a control of neither kind is typed into with no selection.
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(C))
      Edit->SelectAll();
    DriverEtqPedido::Digita(Texto);
    DriverEtqPedido::Pressiona(Teclas::VK_TAB);
  }
  // The current item's labels as "number:quantity", in order.
  static std::string Etiquetas(TEmissaoEtiquetasPedidoCompra& F) {
    // Walks the form's own dataset, not a copy, so its cursor is left at the end; a caller that
    // next needs a given label has to position on it again. An item with no labels gives an empty
    // string.
    TKvClientDataSet& E = F.cdsEtiquetas;
    std::string R;
    for (E.First(); !E.Eof(); E.Next())
      R += (R.empty() ? "" : " ") + E.FieldByName("NumeroDaEtiqueta").AsString() + ":" +
           E.FieldByName("QuantidadeNaEtiqueta").AsString();
    return R;
  }
  // Goes through the grid's keys so that the form sees the same moves as with a user. An item code
  // that isn't there ends the loop at Eof with no failure of its own.
  static void Item(TEmissaoEtiquetasPedidoCompra& F, int Codigo) {
    // The focus has to be on the items grid first, also because Space pressed after this call
    // marks or unmarks the item there.
    F.FocusControl(F.DBGItens);
    DriverEtqPedido::Pressiona(Teclas::VK_HOME);
    while (F.cdsItens.FieldByName("CodigoItem").AsInteger() != Codigo && !F.cdsItens.Eof())
      DriverEtqPedido::Pressiona(Teclas::VK_DOWN);
  }
  // The dialog opened on order 120 (the lookup preset), searched with layout 75.
  std::unique_ptr<TEmissaoEtiquetasPedidoCompra> ItensDoPedido() {
    // The form comes from the class registry by name, as a generic screen. Ownership leaves this
    // pointer at the release below and is taken up again, under the derived type, by the pointer
    // returned.
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TEmissaoEtiquetasPedidoCompra").Fabrica(nullptr));
    auto* F = dynamic_cast<TEmissaoEtiquetasPedidoCompra*>(Tela.release());
    // Set before Abre, so that the order is already chosen when the form shows; the check after
    // Show confirms that it reached the lookup's field.
    F->PedidoInicial = 120;
    EXPECT_TRUE(F->Abre(0));
    F->Show();
    EXPECT_EQ(F->DataSet().FieldByName("FK_PedidoCompra").AsInteger(), 120);
    // The layout is chosen before BtnConfirma, the button that runs the search and opens the
    // items.
    Digita(*F, "DbLCBConfiguracaoEtiquetas", "75");
    Clica(*F, "BtnConfirma");
    EXPECT_TRUE(F->cdsItens.Active());
    return std::unique_ptr<TEmissaoEtiquetasPedidoCompra>(F);
  }
  // Reduces a print job to its product lines: cut at line feeds, stripped of trailing blanks and
  // carriage returns, and kept from "P0" on. Whatever the printer driver puts before the code on
  // that line is dropped, and so are lines with no product.
  static std::vector<std::string> LinhasDeProduto(const std::string& Job) {
    std::vector<std::string> Linhas;
    std::istringstream In(Job);
    for (std::string L; std::getline(In, L, '\n');) {
      while (!L.empty() && (L.back() == ' ' || L.back() == '\r')) L.pop_back();
      if (const size_t P = L.find("P0"); P != std::string::npos) Linhas.push_back(L.substr(P));
    }
    return Linhas;
  }

  // Declared before Amb, so the session is built first and destroyed last.
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(EtiquetasPedidoCompra, UmaEtiquetaPorUnidadeImpressaComSeusCampos) {
  auto F = ItensDoPedido();
  Item(*F, 1);
  // Space toggles the mark of the current item, and marking creates its labels: quantity 3 gives
  // three labels of 1.
  DriverEtqPedido::Pressiona(Teclas::VK_SPACE);
  EXPECT_TRUE(F->ItemMarcado());
  EXPECT_EQ(Etiquetas(*F), "1:1 2:1 3:1");
  EXPECT_EQ(F->cdsItens.FieldByName("CalcTotalEtiquetas").AsInteger(), 3);
  // Must be queued before BtnImprime is clicked: the wait window opens inside that click, and
  // firing its timer is what makes it do its work.
  Amb.Driver.QuandoAbrir([](TCustomForm& Espera) { DriverEtqPedido::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  Amb.Configura([](TLibConfigImpressao&) {});
  Clica(*F, "BtnImprime");
  EXPECT_TRUE(Amb.Mensagens().empty());
  // Items come first and labels within them, which is why the lines below run 1, 2, 3.
  EXPECT_EQ(ObtemGeradorEtiquetas().CamposOrdenacao, "CodigoItem;NumeroDaEtiqueta");
  const std::string Job = Amb.Filas.Trabalho(1);
  // The number fields are 3 wide and right-aligned: the one at column 10 fills 10 to 12, so its
  // digit stands at 12, and those of columns 15 and 20 at 17 and 22.
  EXPECT_EQ(LinhasDeProduto(Job), (std::vector<std::string>{"P01         1    3    1", "P01         2    3    1",
                                                            "P01         3    3    1"}))
      << Job;
}

// Without it one label holds the item, a label added beyond it holds 0;
// nothing marked prints nothing and says so.
TEST_F(EtiquetasPedidoCompra, UmaEtiquetaPorItemEAlemDaQuantidadeZero) {
  // SetUp has already loaded 'S', so the change needs the reload below, and both must come before
  // the dialog is used.
  Sessao.Executa({"update CONFIGURACAOGERAL set CRIAETIQUETASPELAQTDE = 'N'"});
  RecarregaConfiguracaoLoja();
  auto F = ItensDoPedido();
  Item(*F, 1);
  DriverEtqPedido::Pressiona(Teclas::VK_SPACE);
  EXPECT_EQ(Etiquetas(*F), "1:3");
  Clica(*F, "BtnInclueEtiquetas");
  Clica(*F, "BtnGravaEtiquetas");
  // Saving may leave the dataset inserting a further label; that pending row is cancelled so that
  // it isn't counted among the labels.
  if (F->cdsEtiquetas.State() == TDataSetState::dsInsert) Clica(*F, "BtnCancelaEtiquetas");
  // Label 1 already holds all 3 units, so the second gets 3 - 3 = 0.
  EXPECT_EQ(Etiquetas(*F), "1:3 2:0");
  // The label buttons were clicked in between, so the items grid needs the focus back before Space
  // can unmark the item.
  Item(*F, 1);
  DriverEtqPedido::Pressiona(Teclas::VK_SPACE);
  EXPECT_FALSE(F->ItemMarcado());
  EXPECT_EQ(Etiquetas(*F), "");
  Clica(*F, "BtnImprime");
  EXPECT_EQ(Amb.Mensagens(), (std::vector<std::string>{"Não há registros selecionados"}));
  EXPECT_EQ(Amb.Filas.Trabalho(1), "");
}

// "+" over an item already marked keeps its labels as they are: no second
// set numbered from 1 again.
TEST_F(EtiquetasPedidoCompra, MarcaTodosMantemAsEtiquetasDoItemMarcado) {
  auto F = ItensDoPedido();
  Item(*F, 1);
  DriverEtqPedido::Pressiona(Teclas::VK_SPACE);
  EXPECT_EQ(Etiquetas(*F), "1:1 2:1 3:1");
  // Plus marks every item and may leave another one current, hence the return to item 1 before its
  // labels are read.
  DriverEtqPedido::Pressiona(Teclas::VK_ADD);
  Item(*F, 1);
  EXPECT_EQ(Etiquetas(*F), "1:1 2:1 3:1");
  // A second set of labels would bring this total to 6.
  EXPECT_EQ(F->cdsItens.FieldByName("CalcTotalEtiquetas").AsInteger(), 3);
}

}  // namespace
