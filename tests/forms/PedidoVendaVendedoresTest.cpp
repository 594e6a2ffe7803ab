// The order form's sellers driven by keys and clicks: the commission of each
// item by seller, the refused second seller, the percentage that rewrites
// every row, the items saved and deleted.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Seller 40 at 3 % adding the price table's percentage, seller 41 at 4 %.
class PedidoVendaVendedores : public ::testing::Test {
protected:
  PedidoVendaVendedores() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    // Commission by item is on and several sellers are off, so a test that needs two sellers calls
    // VariosVendedores before it opens the order.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CALCULACOMISSAOPORITEM,"
        " VARIOSVENDEDORESNOTAPEDIDO) values (1, 1, 'S', 'N') matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO, FK_GRUPOEMPRESAS)"
        " values (40, 40, 'ANA', 3, 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, FK_GRUPOEMPRESAS) values (41, 41, 'BIA', 4, 1)",
    });
    RecarregaConfiguracaoLoja();
  }
  // Lets an order take more than one seller. The reload makes the changed row count, as SetUp has
  // already loaded the settings with 'N'.
  void VariosVendedores() {
    Sessao.Executa({"update CONFIGURACAOLOJA set VARIOSVENDEDORESNOTAPEDIDO = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Opens the form, includes an order, runs Acao on it and cancels it. The handler must be set
  // before the form is opened, because everything happens while the window is showing.
  void NovoPedido(std::function<void(TCadPedidoVenda&)> Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
      Driver::Clica(*Tela.Barra().BotaoInclue());
      Acao(Tela);
      // Queued ahead of the click, whose question it answers.
      Roteiro.Responde("Sim");
      Driver::Clica(*Tela.Barra().BotaoCancela());
      F.Close();
    });
    AbreCadPedidoVenda(nullptr, 0, 0, false);
    // Catches a form that did not open, in which case none of the expectations in Acao would have
    // run.
    EXPECT_TRUE(Abriu);
  }
  // An item of that value and discount share put into the items (item entry is another screen's).
  static void Item(TCadPedidoVenda& Tela, int Codigo, const char* Valor, const char* Desconto, const char* Comissao,
                   const char* CalculaComissao = "S") {
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    I.Append();
    I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODIGOITEM").SetAsInteger(Codigo);
    I.FieldByName("CODIGOPRODUTO").SetAsString("P" + std::to_string(Codigo));
    I.FieldByName("QUANTIDADE").SetAsString("1");
    I.FieldByName("VALORTOTAL").SetAsString(Valor);
    // The discount share lowers the commission's base: 100.00 with a share of 10.00 counts as
    // 90.00.
    I.FieldByName("DESCONTOPROPORCIONAL").SetAsString(Desconto);
    I.FieldByName("INCORPORANOTOTAL").SetAsString("S");
    // With "N" the item gets no row under a seller and stays out of the seller's base.
    I.FieldByName("CALCULACOMISSAO").SetAsString(CalculaComissao);
    I.FieldByName("FATURAMENTO").SetAsString("S");
    I.FieldByName("PERCENTUALCOMISSAO").SetAsString(Comissao);
    I.Post();
    // The item is put straight into the dataset, so the commissions are brought up to date by hand
    // after the post. Items added before a seller get their rows when the seller is included.
    Tela.AtualizaComissoesItem();
  }
  // Two fixed decimals keep the noise of binary fractions out of the text comparisons.
  static std::string Centavos(double Valor) {
    char Texto[32];
    std::snprintf(Texto, sizeof Texto, "%.2f", Valor);
    return Texto;
  }
  // The current seller's rows as "item:percentage:value".
  static std::vector<std::string> Linhas(TCadPedidoVenda& Tela) {
    std::vector<std::string> R;
    TKvClientDataSet& IV = Tela.Registro.cdsItensPorVendedor;
    // Walks the rows of whichever seller is current and leaves the cursor past the last one, so a
    // test that goes on to work on a row has to position it again.
    for (IV.First(); !IV.Eof(); IV.Next())
      R.push_back(IV.FieldByName("CODIGOITEM").AsString() + ":" + Centavos(IV.FieldByName("PERCENTUALCOMISSAO").AsFloat()) +
                  ":" + Centavos(IV.FieldByName("VALORCOMISSAO").AsFloat()));
    return R;
  }
  // Every seller's name, totals and rows, "name base value: rows".
  static std::vector<std::string> TodosVendedores(TCadPedidoVenda& Tela) {
    std::vector<std::string> R;
    TKvClientDataSet& V = Tela.Registro.cdsVendedores;
    // Moving to a seller changes which rows cdsItensPorVendedor holds, which is why Linhas can be
    // called inside the loop. The last seller is left current.
    for (V.First(); !V.Eof(); V.Next()) {
      std::string Linha = V.FieldByName("NOMEVENDEDOR").AsString() + " " +
                          Centavos(V.FieldByName("BASECOMISSAO").AsFloat()) + " " +
                          Centavos(V.FieldByName("VALORCOMISSAO").AsFloat()) + ":";
      for (const std::string& L : Linhas(Tela)) Linha += " " + L;
      R.push_back(Linha);
    }
    return R;
  }
  // Types into a control and leaves it with Tab, so that whatever the form does on leaving it has
  // happened on return. A lookup is clicked on its inner edit, the part that takes the text.
  static void Digita(TWinControl& C, const std::string& Texto) {
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(&C)) Driver::Clica(*Lookup->Edit());
    else Driver::Clica(C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&C)) Edit->SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  static TWinControl& Controle(TCadPedidoVenda& Tela, const std::string& Nome) {
    auto* C = Driver::Procura<TWinControl>(Tela, Nome);
    // The name goes into the failure message, since many controls are looked up through this one
    // helper.
    EXPECT_NE(C, nullptr) << Nome;
    return *C;
  }
  // The tab "Vendedores" chosen, as its tab's click does.
  static void MostraVendedores(TCadPedidoVenda& Tela) {
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, "TabVendedores");
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The seller of that code included by the sellers' toolbar.
  static void IncluiVendedor(TCadPedidoVenda& Tela, const char* Codigo) {
    MostraVendedores(Tela);
    Driver::Clica(Controle(Tela, "BtnInclueVendedores"));
    Digita(Controle(Tela, "DBLCFK_Vendedor"), Codigo);
    Driver::Clica(Controle(Tela, "BtnGravaVendedores"));
    // The insert that follows the save is left.
    if (Tela.TbVendedores->EditandoItem()) Driver::Clica(Controle(Tela, "BtnCancelaVendedores"));
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(PedidoVendaVendedores, PercentualDoVendedorMaisODaTabelaSobreOValorMenosODesconto) {
  NovoPedido([&](TCadPedidoVenda& Tela) {
    Item(Tela, 1, "100.00", "10.00", "2");
    IncluiVendedor(Tela, "40");
    TKvClientDataSet& V = Tela.Registro.cdsVendedores;
    ASSERT_EQ(V.RecordCount(), 1);
    EXPECT_EQ(V.FieldByName("NOMEVENDEDOR").AsString(), "ANA");
    // The seller's 3 % plus the item's 2 % gives 5 %, taken on 100.00 less 10.00: 4.50.
    EXPECT_EQ(Linhas(Tela), (std::vector<std::string>{"1:5.00:4.50"}));
    EXPECT_EQ(Centavos(V.FieldByName("BASECOMISSAO").AsFloat()), "90.00");
    EXPECT_EQ(Centavos(V.FieldByName("VALORCOMISSAO").AsFloat()), "4.50");
  });
}

TEST_F(PedidoVendaVendedores, ItemNaoComissionavelSemLinhaAteSerGravadoComissionavel) {
  VariosVendedores();
  NovoPedido([&](TCadPedidoVenda& Tela) {
    Item(Tela, 1, "100.00", "0", "0");
    Item(Tela, 2, "50.00", "0", "0", "N");
    IncluiVendedor(Tela, "40");
    IncluiVendedor(Tela, "41");
    // Item 2 is missing from both sellers, and their base is 100.00 instead of 150.00.
    EXPECT_EQ(TodosVendedores(Tela), (std::vector<std::string>{"ANA 100.00 3.00: 1:3.00:3.00",
                                                               "BIA 100.00 4.00: 1:4.00:4.00"}));
    // The product made commissionable, the item saved again.
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    // Makes item 2 the current one, so that the edit below changes it and not the item the cursor
    // was on.
    ASSERT_TRUE(I.Locate("CODIGOITEM", {TValor::Inteiro32(2)}, 0));
    I.Edit();
    I.FieldByName("CALCULACOMISSAO").SetAsString("S");
    I.Post();
    Tela.AtualizaComissoesItem();
    // The new row takes each seller's own percentage of 50.00, 1.50 at 3 % and 2.00 at 4 %, and
    // the totals grow by the same amounts.
    EXPECT_EQ(TodosVendedores(Tela), (std::vector<std::string>{"ANA 150.00 4.50: 1:3.00:3.00 2:3.00:1.50",
                                                               "BIA 150.00 6.00: 1:4.00:4.00 2:4.00:2.00"}));
  });
}

TEST_F(PedidoVendaVendedores, PercentualDoVendedorReescreveTodasAsLinhasAteAsDigitadas) {
  NovoPedido([&](TCadPedidoVenda& Tela) {
    Item(Tela, 1, "100.00", "0", "2");
    Item(Tela, 2, "50.00", "0", "0");
    IncluiVendedor(Tela, "40");
    // Item 1 adds its 2 % to the seller's 3 %, while item 2 has none to add and stays at 3 %.
    ASSERT_EQ(Linhas(Tela), (std::vector<std::string>{"1:5.00:5.00", "2:3.00:1.50"}));
    // The seller in change, its second row's percentage typed.
    Driver::Clica(Controle(Tela, "BtnAlteraVendedores"));
    // Linhas has just run through the rows, so the cursor is set on item 2 before its change is
    // opened.
    Tela.Registro.cdsItensPorVendedor.Last();
    Driver::Clica(Controle(Tela, "BtnAlteraItensPorVendedor"));
    Digita(Controle(Tela, "DBEDPercentualComissaoItem"), "7");
    Driver::Clica(Controle(Tela, "BtnGravaItensPorVendedor"));
    // A typed percentage stands by itself, with nothing added: 7 % of 50.00 is 3.50, and the
    // seller's total goes to 8.50.
    EXPECT_EQ(Linhas(Tela), (std::vector<std::string>{"1:5.00:5.00", "2:7.00:3.50"}));
    EXPECT_EQ(Centavos(Tela.Registro.cdsVendedores.FieldByName("VALORCOMISSAO").AsFloat()), "8.50");
    Digita(Controle(Tela, "DBEDPercentualComissao"), "4");
    Driver::Clica(Controle(Tela, "BtnGravaVendedores"));
    // The new 4 % is applied to every row as if just included: item 1 gets 4 + 2 = 6 %, and item 2
    // loses the typed 7 % and falls to 4 %. The total becomes 6.00 + 2.00.
    EXPECT_EQ(TodosVendedores(Tela), (std::vector<std::string>{"ANA 150.00 8.00: 1:6.00:6.00 2:4.00:2.00"}));
  });
}

TEST_F(PedidoVendaVendedores, SegundoVendedorRecusadoSemVariosVendedores) {
  NovoPedido([&](TCadPedidoVenda& Tela) {
    Item(Tela, 1, "100.00", "0", "0");
    IncluiVendedor(Tela, "40");
    // The script keeps the texts of earlier messages, so the count is taken just before the click
    // and must grow by exactly one.
    const size_t Antes = Roteiro.Textos().size();
    Driver::Clica(Controle(Tela, "BtnInclueVendedores"));
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "Permitido apenas um Vendedor");
    EXPECT_EQ(Tela.Registro.cdsVendedores.RecordCount(), 1);
    // The refusal comes at the include button itself, before a second seller's record is opened.
    EXPECT_FALSE(Tela.TbVendedores->EditandoItem());
  });
}

TEST_F(PedidoVendaVendedores, ItemExcluidoSaiDeTodosOsVendedores) {
  VariosVendedores();
  NovoPedido([&](TCadPedidoVenda& Tela) {
    Item(Tela, 1, "100.00", "0", "0");
    Item(Tela, 2, "50.00", "0", "0");
    IncluiVendedor(Tela, "40");
    IncluiVendedor(Tela, "41");
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    ASSERT_TRUE(I.Locate("CODIGOITEM", {TValor::Inteiro32(1)}, 0));
    // AtualizaComissoesItem is not called after this: the delete alone has to take the item's rows
    // from both sellers and lower their totals.
    I.Delete();
    EXPECT_EQ(TodosVendedores(Tela), (std::vector<std::string>{"ANA 50.00 1.50: 2:3.00:1.50",
                                                               "BIA 50.00 2.00: 2:4.00:2.00"}));
    // The item must also be gone from cdsItensPedidoTemp, not just from the order's items.
    EXPECT_FALSE(Tela.cdsItensPedidoTemp.Locate("CodigoItem", {TValor::Inteiro32(1)}, 0));
  });
}

TEST_F(PedidoVendaVendedores, LinhaDoItemEscolhidoNaListaEBaseAcimaDaDoItemRecusada) {
  NovoPedido([&](TCadPedidoVenda& Tela) {
    Item(Tela, 1, "100.00", "0", "2");
    Item(Tela, 2, "50.00", "10.00", "0");
    IncluiVendedor(Tela, "40");
    Driver::Clica(Controle(Tela, "BtnAlteraVendedores"));
    Tela.Registro.cdsItensPorVendedor.Last();
    // The answer to the question raised by deleting the row, queued before the click.
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(Tela, "BtnExclueItensPorVendedor"));
    ASSERT_EQ(Linhas(Tela), (std::vector<std::string>{"1:5.00:5.00"}));
    Driver::Clica(Controle(Tela, "BtnInclueItensPorVendedor"));
    Digita(Controle(Tela, "DBLCFK_ItensPedidoVenda"), "2");
    // Choosing item 2 fills in its whole base, 50.00 less the discount of 10.00. That 40.00 is
    // also the limit the typed base is held to.
    EXPECT_EQ(Centavos(Tela.Registro.cdsItensPorVendedor.FieldByName("BASECOMISSAO").AsFloat()), "40.00");
    const size_t Antes = Roteiro.Textos().size();
    Digita(Controle(Tela, "DBEDBaseComissaoItem"), "45,00");
    // Leaving the edit with 45,00, above the item's 40.00, brings exactly one message. Asserting
    // the count first makes sure that the last text belongs to this step.
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(),
              "A Base da comissão do vendedor não pode ser maior que base de comissão do item.");
    // 30,00 is below the limit and is accepted, so a seller may be given only a part of an item's
    // base.
    Digita(Controle(Tela, "DBEDBaseComissaoItem"), "30,00");
    Driver::Clica(Controle(Tela, "BtnGravaItensPorVendedor"));
    // Leaves the further row insert that follows the save, so that the seller can then be saved
    // with no row pending.
    Driver::Clica(Controle(Tela, "BtnCancelaItensPorVendedor"));
    Driver::Clica(Controle(Tela, "BtnGravaVendedores"));
    // The reduced base survives the saving of the seller: 3 % of 30.00 is 0.90, the base is 100.00
    // + 30.00 and the commission 5.00 + 0.90.
    EXPECT_EQ(TodosVendedores(Tela), (std::vector<std::string>{"ANA 130.00 5.90: 1:5.00:5.00 2:3.00:0.90"}));
  });
}

}  // namespace
