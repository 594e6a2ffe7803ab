// A purchase order from the bought inputs of quoted items that became
// sales order items, on the order form over a real database by clicks and
// keys: the inputs still to buy (not produced in house, on no purchase
// order item) by sales order and input, all marked; a quantity changed then
// unmarked is not passed on; the order's item linked to its input, which is
// then no longer offered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/compras/GeraPedCompraPorComposOrcam.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverComposicao = TDriverSemJanela;
using TTextosComposicao = std::vector<std::string>;

// Supplier 10, operation 20; sales order 1 (situation 1) of 3 units of a
// quoted item whose cost has inputs: 1 P1 2.5 each at 0.75, 2 produced in
// house, 3 already on purchase order 900, 5 P2 4 each at 1.50.
const std::vector<std::string> InsumosOrcados{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA) values (1, 1, 3)"
    " matching (FK_EMPRESAS)",
    "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, USACUSTOITEMORCAMENTO) values (1, 1, 'S')"
    " matching (FK_EMPRESAS)",
    "update EMPRESAS set TIPOEMPRESA = 'C', FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'ACO FORTE', 'S', 'S', 1)",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL)"
    " values (1, 1, '1102', 'COMPRA', 'S')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
    " GERAFINANCEIRO, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 1, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P2', 'PORCA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'P1', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (2, 2, 'P2', 'PORCA', 'S')",
    "insert into ORCAMENTO (PK, FK_EMPRESAS, CODIGO) values (1, 1, 1)",
    "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM) values (1, 1, 1)",
    "insert into CUSTOITEMORCAMENTO (PK, FK_ITENSORCAMENTO) values (1, 1)",
    "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " GERAORDEMPRODUCAO, QUANTIDADE, VALORCUSTOUNITARIO) values (1, 1, 1, 'PARAFUSO', 'N', 2.5, 0.75)",
    "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " GERAORDEMPRODUCAO, QUANTIDADE) values (2, 1, 2, 'FEITO AQUI', 'S', 1)",
    "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " GERAORDEMPRODUCAO, QUANTIDADE) values (3, 1, 2, 'JA PEDIDO', 'N', 1)",
    "insert into COMPOSICAOITEMORCAMENTO (PK, FK_CUSTOITEMORCAMENTO, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
    " GERAORDEMPRODUCAO, QUANTIDADE, VALORCUSTOUNITARIO) values (5, 1, 2, 'PORCA', 'N', 4, 1.50)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES) values (1, 1, 1, 1, 10)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (1, 1, 1, 3)",
    "insert into ITENSORCAMITENSPEDVENDA (PK, FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (1, 1, 1, 3)",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO, FK_SITUACAOPEDIDO,"
    " DATAEMISSAO, FK_TIPOFRETE) values (900, 1, 10, 20, 900, 3, '2026-03-10', 1)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO,"
    " FK_COMPOSICAOITEMORCAMENTO) values (901, 900, 1, 2, 3, 'JA PEDIDO', 3)",
};

// Each test runs inside nested window handlers: PeloOrcamento arms one for the order form and,
// within it, one for the dialog, and the tests pass in what to do at each stage. Clica and Digita
// act on controls found by name, Roteiro records the messages shown, and Sessao reads back what
// was stored. Since handlers run while a window is open, each must be armed before the click or
// key that opens it.
class PedidoCompraComposicao : public ::testing::Test {
protected:
  // The script runs before the reload, so that the settings read are the rows it has just written,
  // three decimals for entry quantities among them. Group 1 matches the FK_GRUPOEMPRESAS of the
  // inserted rows.
  void SetUp() override {
    Sessao.Executa(InsumosOrcados);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  // Returns void because a fatal ASSERT needs it. A missing control ends only this helper, with
  // its name in the failure, and the caller goes on to its next line.
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverComposicao::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverComposicao::Clica(*C);
  }
  // Returns only the messages that this typing caused. As it returns a value it uses EXPECT and
  // leaves by hand, so a missing control gives an empty list along with a recorded failure.
  TTextosComposicao Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverComposicao::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    // A lookup combo takes its keys in its inner edit, so the click and the text go there; any
    // other control is its own target.
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverComposicao::Clica(Alvo);
    // Selecting everything first makes the typed text replace the old content instead of being
    // added to it.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverComposicao::Digita(Texto);
    // Tab leaves the control, so whatever the form checks or fills in on exit has happened before
    // the messages are read.
    DriverComposicao::Pressiona(Teclas::VK_TAB);
    const TTextosComposicao Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // The order form with "Gera Pedido" / "Orçamento" and its dialog driven by Dialogo.
  void PeloOrcamento(const std::function<void(TGeraPedCompraPorComposOrcam&)>& Dialogo,
                     const std::function<void(TCadPedidoCompra&)>& Depois) {
    // Set only inside the dialog's handler. Without the final check on it, a dialog that never
    // opened would skip every expectation in Dialogo and the test could still pass.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TCadPedidoCompra&>(F);
      Janelas.QuandoAbrir([&](TCustomForm& D) {
        Abriu = true;
        Dialogo(dynamic_cast<TGeraPedCompraPorComposOrcam&>(D));
      });
      Clica(Tela, "BtnGeraPedido");
      // The menu item is looked up as a component and clicked through its own Click, because Clica
      // searches among the TControl objects of the form.
      auto* Item = dynamic_cast<TMenuItem*>(Tela.FindComponent("imOrcamento"));
      ASSERT_NE(Item, nullptr);
      EXPECT_TRUE(Item->Visible());
      Item->Click();
      // By now the dialog has been dealt with, and the order form is still open with whatever the
      // dialog passed on, so Depois can check it and save it before the form closes.
      Depois(Tela);
      F.Close();
    });
    AbreCadPedidoCompra(nullptr, 0);
    EXPECT_TRUE(Abriu);
  }
  // Writes each row as mark, key, quantity and quantity to buy, as in "X1:7.500:7.500 "; an
  // unmarked row starts with a space, and a closed dataset gives "fechado". The loop leaves the
  // cursor past the last row, so callers go back to First before acting on a row.
  static std::string Insumos(TGeraPedCompraPorComposOrcam& D) {
    std::string R;
    TKvClientDataSet& C = D.cdsComposicaoItemOrcamento;
    if (!C.Active()) return "fechado";
    for (C.First(); !C.Eof(); C.Next())
      R += C.FieldByName("CalcMarcado").AsString() + C.FieldByName("PK").AsString() + ":" +
           C.FieldByName("QUANTIDADE").AsBCD().ComEscala(3).ParaTexto() + ":" +
           C.FieldByName("CalcQtdeComprar").AsBCD().ComEscala(3).ParaTexto() + " ";
    return R;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Inputs 1 (2.5 x 3 = 7.5 units) and 5 (4 x 3 = 12) offered and marked; 1's
// quantity changed to 5 and then unmarked; 5 becomes the order's one item,
// 12 x 1.50 = 18.00, linked to its input; then P2 has nothing left to buy.
TEST_F(PedidoCompraComposicao, InsumosMarcadosNumPedidoLigadosASeuInsumo) {
  PeloOrcamento(
      [&](TGeraPedCompraPorComposOrcam& D) {
        EXPECT_EQ(D.Caption(), "Custo dos Ítens de Orçamento");
        // Filters by the sales order only. The second dialog below filters by input instead.
        Digita(D, "DbLCBPedidoVenda", "1");
        Clica(D, "BtnPesquisa");
        // Of the four inputs on the quoted item, 2 is missing because it is produced in house and
        // 3 because item 901 of order 900 already points to it.
        EXPECT_EQ(Insumos(D), "X1:7.500:7.500 X5:12.000:12.000 ");
        D.cdsComposicaoItemOrcamento.First();
        // The click gives the grid the focus, so that the keys below reach it. First is called
        // again after it so that they act on input 1 whatever row the click selected.
        DriverComposicao::Clica(*D.DBGInsumos);
        D.cdsComposicaoItemOrcamento.First();
        // Armed before Return is pressed, since that key opens the quantity dialog. The "5" is
        // typed without choosing a control and so goes to the one that has the focus.
        Janelas.QuandoAbrir([](TCustomForm& Form) {
          auto& V = dynamic_cast<TAlteraValor&>(Form);
          EXPECT_EQ(V.Caption(), "Quantidade");
          DriverComposicao::Digita("5");
          DriverComposicao::Clica(*V.BtnConfirma);
        });
        DriverComposicao::Pressiona(Teclas::VK_RETURN);
        // Only the quantity to buy changes; the needed 7.500 stays as it was.
        EXPECT_EQ(Insumos(D), "X1:7.500:5.000 X5:12.000:12.000 ");
        D.cdsComposicaoItemOrcamento.First();
        DriverComposicao::Pressiona(Teclas::VK_SPACE);
        // Unmarking sets the quantity to buy to zero, so the 5 typed before is dropped with the
        // mark.
        EXPECT_EQ(Insumos(D), " 1:7.500:0.000 X5:12.000:12.000 ");
        Digita(D, "DbLCBFornecedor", "10");
        Digita(D, "DbLCBOpNotaFiscal", "20");
        Clica(D, "BtnConfirma");
        EXPECT_EQ(D.ModalResult(), mrOk);
      },
      [&](TCadPedidoCompra& Tela) {
        TKvClientDataSet& P = Tela.DataSet();
        ASSERT_EQ(P.State(), TDataSetState::dsInsert);
        EXPECT_EQ(P.FieldByName("FK_ENTIDADES").AsInteger(), 10);
        EXPECT_EQ(P.FieldByName("FK_OPNOTAFISCAL").AsInteger(), 20);
        TKvClientDataSet& I = Tela.cdsItensPedidoCompra();
        // Input 1 was unmarked, so only input 5 reaches the order, which is still an unsaved
        // insert here.
        ASSERT_EQ(I.RecordCount(), 1);
        I.First();
        EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "P2");
        EXPECT_EQ(I.FieldByName("QUANTIDADE").AsBCD().ComEscala(3).ParaTexto(), "12.000");
        EXPECT_EQ(I.FieldByName("VALORTOTAL").AsBCD().ComEscala(2).ParaTexto(), "18.00");
        Digita(Tela, "DBEDCodigoPedido", "830");
        const size_t Antes = Roteiro.Textos().size();
        Clica(Tela, "BtnGrava");
        // No new message and a dataset out of edit together show that the save went through;
        // either alone would not.
        EXPECT_EQ(Roteiro.Textos().size(), Antes);
        EXPECT_FALSE(P.EmEdicao());
      });
  // Found by the number typed above. The key 5 is the input's own, not that of its product, and
  // this link is what takes the input off the next search.
  EXPECT_EQ(Sessao.Linhas("select I.FK_COMPOSICAOITEMORCAMENTO, I.QUANTIDADE from ITENSPEDIDOCOMPRA I"
                          " join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA where P.CODIGOPEDIDO = 830"),
            (TLinhas{{"5", "12.000000"}}));
  // A second order form on the same database. For P2, input 5 is now on order 830, 3 was already
  // on order 900 and 2 is produced in house, so the search shows its message and the dataset stays
  // closed.
  PeloOrcamento(
      [&](TGeraPedCompraPorComposOrcam& D) {
        Digita(D, "DbLCBInsumo", "P2");
        const size_t Antes = Roteiro.Textos().size();
        Clica(D, "BtnPesquisa");
        const TTextosComposicao Textos = Roteiro.Textos();
        EXPECT_EQ(TTextosComposicao(Textos.begin() + static_cast<std::ptrdiff_t>(Antes), Textos.end()),
                  TTextosComposicao{"Não existem insumos a comprar."});
        EXPECT_EQ(Insumos(D), "fechado");
        Digita(D, "DbLCBInsumo", "P1");
        Clica(D, "BtnPesquisa");
        // Input 1 comes back whole and marked: neither the 5 typed nor the unmarking in the first
        // dialog was stored.
        EXPECT_EQ(Insumos(D), "X1:7.500:7.500 ");
        Clica(D, "BtnSair");
      },
      [&](TCadPedidoCompra& Tela) { EXPECT_FALSE(Tela.DataSet().EmEdicao()); });
}
