// The production of sales orders over a real database, driven through the
// selection's controls and the query's keys: only orders with an item made
// in house, an item's deliveries with its number and description on the
// first row only, a delivery's production orders, the composition tree
// through a sub-order, the node's phases and schedules, and the components'
// estimated and consumed quantities.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/TreeView.h"
#include "tests/forms/ConsultasProducaoTeste.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPedidos = TDriverSemJanela;

// Sales order 45 of ANA: item 1 of 30 MESA (made in house) in deliveries of
// 10 on 10, 20 and 30/03, item 2 of 5 MESA; sales order 46 of a bought-in
// product only. Production order 50 (10 MESA, from the first delivery) has
// phase 1 CORTE with a schedule of 10 and components TAMPO (1 a unit, made
// by sub-order 51) and PARAFUSO (4 a unit, 30 issued and 2 returned on the
// schedule); sub-order 51 has component PARAFUSO (2 a unit).
const std::vector<std::string> CadastroPedidos{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (10, 1, 10, 'ANA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA)"
    " values (31, 1, 'A', 'MESA', 'S', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA)"
    " values (32, 1, 'B', 'CADEIRA', 'S', 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA)"
    " values (33, 1, 'C', 'TAMPO', 'S', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (34, 1, 'D', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 31, 'A', 'MESA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (42, 32, 'B', 'CADEIRA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (43, 33, 'C', 'TAMPO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (44, 34, 'D', 'PARAFUSO', 'S')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO) values (60, 1, 10, 45,"
    " '2026-03-01')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (61, 60, 1, 41, 30, 'MESA')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (62, 60, 2, 41, 5, 'MESA')",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values (63, 61,"
    " '2026-03-10', 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values (64, 61,"
    " '2026-03-20', 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values (65, 61,"
    " '2026-03-30', 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values (66, 62,"
    " '2026-03-15', 5)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO) values (70, 1, 10, 46,"
    " '2026-03-01')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (71, 70, 1, 42, 3, 'CADEIRA')",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA, QUANTIDADEPREVISTA) values (72, 71,"
    " '2026-03-10', 3)",
    "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (90, 1, 'CORTE', 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (500, 1, 50, '2026-03-02', 41, 'MESA', 10, 1)",
    "insert into ORIGEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (505, 500, 63, 10)",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FK_STATUSFASEPRODUCAO)"
    " values (510, 500, 90, 1, 2)",
    "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (520, 510, 1, '2026-03-03', 10)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM,"
    " QUANTIDADE, DESCRICAOPRODUTO) values (580, 500, 510, 43, 1, 1, 'TAMPO')",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM,"
    " QUANTIDADE, DESCRICAOPRODUTO) values (581, 500, 510, 44, 2, 4, 'PARAFUSO')",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO, FK_COMPOSICAOORDEMPRODUCAO) values (501, 1, 51, '2026-03-02', 43, 'TAMPO', 10, 1, 580)",
    "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE,"
    " DESCRICAOPRODUTO) values (590, 501, 44, 1, 2, 'PARAFUSO')",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_PROGRAMACAOPRODUCAO, FK_GRADEPRODUTO, DATA,"
    " ENTRADASAIDA, QUANTIDADE) values (530, 510, 520, 44, '2026-03-03', 'S', 30)",
    "insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_PROGRAMACAOPRODUCAO, FK_GRADEPRODUTO, DATA,"
    " ENTRADASAIDA, QUANTIDADE) values (531, 510, 520, 44, '2026-03-04', 'E', 2)",
};

// The tree's nodes in order, each indented by two blanks a level.
std::vector<std::string> NosDaArvore(TCustomForm& Tela) {
  // The cast to a reference throws when the component is of another class, so a changed form stops
  // the test here instead of giving an empty list.
  auto& Arvore = dynamic_cast<TTreeView&>(*Tela.FindComponent("TVComposicaoOP"));
  std::vector<std::string> R;
  // GetNext goes down into the children before the next sibling, so one loop covers the whole
  // tree. The root has level 0 and gets no blanks; the PARAFUSO under TAMPO has level 2 and gets
  // four.
  for (TTreeNode* N = Arvore.Items().GetFirstNode(); N; N = N->GetNext())
    R.push_back(std::string(static_cast<size_t>(N->Level()) * 2, ' ') + N->Text());
  return R;
}

// Fixture that fills the database, opens the query through its selection window and compares what
// the query's controls show. ConfereProducaoDosPedidos holds all the steps and expected values, so
// a derived fixture needs only another transport to repeat them.
class ProducaoDosPedidosTela : public ::testing::Test {
protected:
  // The transport is a parameter because the session is opened in the constructor, before a
  // derived class could change anything.
  explicit ProducaoDosPedidosTela(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(CadastroPedidos);
    // Comes after the inserts, so that whatever it loads is read from this test's database.
    RecarregaConfiguracaoLoja();
  }
  // Accepts the selection as it opens, after checking its caption, and hands the resulting query
  // to Olha. Olha has to read what it needs from the form during that call.
  void Consulta(const std::function<void(TTelaGenerica&)>& Olha) {
    EXPECT_TRUE(ConsultaProducao(
        Janelas, "TSelConProducaoDosPedidos",
        [](TTelaGenerica& Tela) {
          EXPECT_EQ(Tela.Caption(), "Seleção de Filtro para Consulta de Produção dos Pedidos");
        },
        [&Olha](TCustomForm& F) { Olha(dynamic_cast<TTelaGenerica&>(F)); }));
  }

  // The query's sales orders, items, orders, tree and components.
  void ConfereProducaoDosPedidos() {
    // Filled inside the callback and compared only after Consulta returns. If the callback never
    // ran, the lists would stay empty and fail against the expected rows.
    std::vector<std::string> Pedidos, Itens, Ordens, Arvore, Dados, Componentes, DadosDoParafuso;
    std::string Memo;
    Consulta([&](TTelaGenerica& F) {
      EXPECT_EQ(F.Caption(), "Consulta da Produção dos Pedidos de Venda");
      // The query has to fit a screen of 1366 by 768.
      EXPECT_LE(F.Width(), 1366);
      EXPECT_LE(F.Height(), 768);
      Pedidos = LinhasDaGradeProducao(F, "GrdPedidos", {"NUMEROPEDIDOVENDA", "NOMEENTIDADE"});
      // Each row comes back as its fields joined by bars. The Display fields are the ones blanked
      // on an item's later deliveries, while QUANTIDADEPREVISTA is filled on every row.
      Itens = LinhasDaGradeProducao(F, "GrdItens",
                                    {"CodItemDisplay", "CodigoProdutoDisplay", "DescricaoProdutoDisplay",
                                     "QuantidadeDisplay", "QUANTIDADEPREVISTA"});
      Ordens = LinhasDaGradeProducao(F, "GrdOrdens", {"CODORDEMPRODUCAO"});
      // The tree, the memo and the two grids after it are read while the root is still the
      // selected node. They must stay ahead of the key press below, which changes the selection
      // and with it the production data.
      Arvore = NosDaArvore(F);
      Memo = dynamic_cast<TMemo&>(*F.FindComponent("MMNoArvore")).Text();
      Dados = LinhasDaGradeProducao(F, "GrdDadosProducao",
                                    {"CodOrdemProdDisplay", "CodFaseProducaoDisplay", "DescricaoFaseDisplay",
                                     "CodProgramacaoDisplay", "QuantidadePrevistaDisplay"});
      // CODIGOSUBOP is the code of the order that makes the component. PARAFUSO has none in order
      // 50, so its row ends in a bare bar.
      Componentes = LinhasDaGradeProducao(
          F, "GrdComponentes", {"DESCRICAOPRODUTO", "CalcQuantidadeProducao", "QUANTIDADECONSUMIDA", "CODIGOSUBOP"});
      // The next node, PARAFUSO without a sub-order: no production data.
      F.FocusControl(dynamic_cast<TWinControl*>(F.FindComponent("TVComposicaoOP")));
      // The key goes to the focused control, which is why the tree takes the focus first. One step
      // down from the root MESA lands on its first child, PARAFUSO.
      DriverPedidos::Pressiona(Teclas::VK_DOWN);
      DadosDoParafuso = LinhasDaGradeProducao(F, "GrdDadosProducao", {"CodOrdemProdDisplay"});
    });
    // Order 46 has only CADEIRA, whose FABRICACAOPROPRIA is 'N', so it must not be listed although
    // it belongs to the same customer and date.
    EXPECT_EQ(Pedidos, std::vector<std::string>{"45|ANA"});
    // Item 1 of 30 has three deliveries of 10, hence three rows, the last two with four empty
    // fields before the quantity. Item 2 is the same product, yet shows its code and description
    // again because it is another item.
    EXPECT_EQ(Itens,
              (std::vector<std::string>{"1|A|MESA|30,000|10,000", "||||10,000", "||||10,000", "2|A|MESA|5,000|5,000"}));
    // Order 50 is tied to delivery 63 by its ORIGEMPRODUCAO row, and 63 belongs to the first row
    // of the items grid. Sub-order 51 has no such row and shows up only in the tree and the
    // components.
    EXPECT_EQ(Ordens, std::vector<std::string>{"50"});
    // PARAFUSO is item 2 of the composition and TAMPO item 1, so the tree does not follow
    // CODIGOITEM, whereas the components grid below lists TAMPO first. TAMPO's node carries the
    // code of its sub-order, and that order's own component hangs one level deeper.
    EXPECT_EQ(Arvore, (std::vector<std::string>{"MESA", "  D - PARAFUSO", "  C - TAMPO - OP: 51", "    D - PARAFUSO"}));
    EXPECT_EQ(Memo, "MESA");
    // One row for the root: order 50, phase 1 CORTE, schedule 1 and its planned 10, taken from
    // schedule 520.
    EXPECT_EQ(Dados, std::vector<std::string>{"50|1|CORTE|1|10,000"});
    EXPECT_EQ(Componentes, (std::vector<std::string>{"TAMPO|10,000|0,000|51", "PARAFUSO|40,000|28,000|"}));
    EXPECT_EQ(DadosDoParafuso, std::vector<std::string>{});
    // No message may have been shown on the way from the selection to the last key.
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  }

  // Declared first, so it is built before the window driver and the message script and destroyed
  // after both.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Components: TAMPO 1 x 10 planned = 10 estimated, none consumed; PARAFUSO
// 4 x 10 = 40 estimated, 30 - 2 = 28 consumed.
TEST_F(ProducaoDosPedidosTela, PedidosItensOrdensArvoreEComponentes) { ConfereProducaoDosPedidos(); }

// The same query through the application server over 127.0.0.1.
class ProducaoDosPedidosTcp : public ProducaoDosPedidosTela {
protected:
  // Changes only the transport; data, steps and expected values are those of the base fixture.
  ProducaoDosPedidosTcp() : ProducaoDosPedidosTela(TTransporte::Tcp) {}
};

TEST_F(ProducaoDosPedidosTcp, PedidosItensOrdensArvoreEComponentesPeloServidor) {
  // Without this check a session that did not go through the server would merely repeat the test
  // above and still pass. ASSERT leaves the test at once, before the query is opened.
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereProducaoDosPedidos();
}

}  // namespace
