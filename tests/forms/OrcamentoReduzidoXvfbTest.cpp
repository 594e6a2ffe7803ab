// The reduced quotation form through the Qt windows: it fits the screen, an
// item typed into the product, quantity and the grid, then a header
// discount above the goods refused in its message window and one within
// them saved with the totals.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadOrcamentoReduzido.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Quotation 400 is seeded with no item and no totals, so every amount checked later comes from
// what is typed. The product costs 25 in price table 30, the table the quotation points to.
class OrcamentoReduzidoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values (1, 'UN', 'UNIDADE',"
        " 'N', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADESAIDA)"
        " values (80, '080', 'TUBO', 'S', 1, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO', 'TUBO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 80, 30, 25)",
        "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
        " FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE) values (400, 400, 1, 10, 20, 30, 2, current_date,"
        " current_date + 30)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, EDITAQUANTIDADEITEM = 'S' where FK_EMPRESAS = 1",
    });
    // The settings above went straight into the database, so the loaded store configuration is
    // read again here; this has to come after the SQL.
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  // A click on the edit, its text replaced by the one typed, then Tab.
  static void Substitui(QWidget* Edit, const char* Texto) {
    // A failed assertion returns from this helper and not from the calling test, which goes on
    // with its next step.
    ASSERT_NE(Edit, nullptr);
    UsuarioQt::Clica(Edit);
    UsuarioQt::Tecla(Qt::Key_End);
    // Clears at most 16 characters back from the end; a longer text would keep its beginning in
    // front of the new one.
    for (int I = 0; I < 16; ++I) UsuarioQt::Tecla(Qt::Key_Backspace);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
    // The condition is never true, so this is a plain pause up to the limit of 300, giving the
    // window time to handle the Tab before the caller reads anything.
    UsuarioQt::Espera([] { return false; }, 300);
  }
};

TEST_F(OrcamentoReduzidoXvfb, ItemEDescontoDoCabecalho) {
  auto Forma = Abre("TCadOrcamentoReduzido", 400);
  auto& Tela = dynamic_cast<TCadOrcamentoReduzido&>(*Forma);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 2; }));
  auto* Pagina = dynamic_cast<TTabSheet*>(Forma->FindComponent("TabProdutos"));
  // The page is brought to the front first, because the clicks below go to widgets that lie on it.
  Pagina->PageControl()->SetActivePage(Pagina);
  UsuarioQt::Clica(Widget(*Forma, "BtnInclueItensOrcamento"));
  TKvClientDataSet& Itens = Tela.Registro.cdsItensOrcamento;
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Itens.State() == TDataSetState::dsInsert; }));
  Substitui(Widget(*Tela.DBLCFK_GradeProduto->Edit()), "080");
  // The typed code 080 resolves to the GRADEPRODUTO row 800, not to the key 80 in PRODUTOS.
  EXPECT_EQ(Itens.FieldByName("FK_GRADEPRODUTO").AsInteger(), 800);
  Substitui(Widget(*Forma, "DBEDQuantidade"), "4");
  UsuarioQt::Clica(Widget(*Forma, "BtnGravaItensOrcamento"));
  // 4 x 25 = 100 in the header: saving the item is what brings its total there, before the
  // quotation itself is saved.
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->DataSet().FieldByName("VALORBRUTO").AsFloat() == 100; }));
  // The next item the toolbar started is dropped.
  if (Itens.EmEdicao()) UsuarioQt::Clica(Widget(*Forma, "BtnCancelaItensOrcamento"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Itens.EmEdicao(); }));

  bool Recusado = false;
  // Registered before the discount is typed, since the message window comes up while Substitui is
  // still leaving the edit.
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T.contains(QString::fromUtf8("O Desconto não pode ser maior")); },
      [&Recusado](QWidget& J) {
        // Without this flag a message that never appeared would go unnoticed, as the check inside
        // the handler would not run.
        Recusado = true;
        EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
      });
  QWidget* Desconto = Widget(*Forma, "DBEDValorDesconto");
  // One cent above the goods total of 100,00, the nearest amount that must be refused.
  Substitui(Desconto, "100,01");
  EXPECT_TRUE(Recusado);
  EXPECT_EQ(UsuarioQt::Foco(), Desconto);
  // The refused text is replaced by a discount within the goods: 100 - 10 = 90 to pay.
  Substitui(Desconto, "10");
  EXPECT_DOUBLE_EQ(Forma->DataSet().FieldByName("TOTALPAGAR").AsFloat(), 90);
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Forma->Barra().Modo() == 0; }));
  // The one item carries the whole discount, 10.00. The join gives a row per item, so a leftover
  // second item would show up as an extra row.
  EXPECT_EQ(Sessao.Linhas("select O.VALORBRUTO, O.VALORDESCONTO, O.TOTALPAGAR, I.QUANTIDADE, I.DESCONTOPROPORCIONAL"
                          " from ORCAMENTO O join ITENSORCAMENTO I on I.FK_ORCAMENTO = O.PK where O.PK = 400"),
            (TLinhas{{"100.00", "10.00", "90.00", "4.000000", "10.00"}}));
  Forma->Close();
}

}  // namespace
