// The quotation form's payment plan and items tab through the Qt windows: a
// plan that does not add up to the total refused in its message window with
// the payment tab brought forward, its group on the screen; the items tab
// with its buttons photographed.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Lib/controls/CLibToolBar.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class OrcamentoPagamentoXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, GERAFINANCEIRO,"
        " DEFINEPARCELAMENTOPEDIDO) values (20, 20, 'VENDA', 'S', 1, 'S', 'S')",
        "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOORCAMENTO,"
        " DATAEMISSAO, TOTALPAGAR, NUMEROPARCELAS) values (802, 71, 1, 10, 20, 2, current_date, 100, 3)",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE, VALORUNITARIO, VALORTOTALITEM)"
        " values (8020, 802, 1, 1, 100, 100)",
        "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (802, 1, 30, 33.33)",
        "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (802, 2, 60, 33.33)",
        "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values (802, 3, 90, 33.33)",
    });
  }
};

TEST_F(OrcamentoPagamentoXvfb, PlanoQueNaoFechaMostraAAbaDoPagamento) {
  auto Forma = Abre("TCadOrcamento", 802);
  QWidget* Janela = Renderizador.Widget(*Forma);
  ASSERT_NE(Janela, nullptr);
  UsuarioQt::Clica(Widget(*Forma, "BtnAltera"));
  ASSERT_EQ(Forma->Barra().Modo(), 2);
  QWidget* Itens = Widget(*Forma, "GrdItensOrcamento");
  ASSERT_NE(Itens, nullptr);
  EXPECT_TRUE(UsuarioQt::Espera([Itens] { return Itens->isVisible(); }));
  for (const char* Botao : {"BtnTributacao", "BtnNumerosSerie", "BtnDescontoTodosItens", "BtnObsCliente", "BtnEstoque"}) {
    QWidget* B = Widget(*Forma, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    EXPECT_TRUE(B->isVisible()) << Botao;
    EXPECT_TRUE(Janela->rect().contains(B->mapTo(Janela, B->rect().bottomRight()))) << Botao;
    EXPECT_TRUE(B->parentWidget()->rect().contains(B->geometry())) << Botao;
  }
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadOrcamentoProdutos.png");

  bool Apareceu = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Soma das Parcelas: 99,99"); },
                            [&Apareceu](QWidget& J) {
                              Apareceu = true;
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Forma, "BtnGrava"));
  EXPECT_TRUE(Apareceu);
  EXPECT_EQ(Forma->Barra().Modo(), 2);
  auto* Paginas = dynamic_cast<TPageControl*>(Forma->FindComponent("PageControl"));
  ASSERT_NE(Paginas, nullptr);
  EXPECT_EQ(Paginas->ActivePage(), Forma->FindComponent("TabDefinicaoPagamento"));
  UsuarioQt::Espera([] { return false; }, 100);
  QWidget* Grade = Widget(*Forma, "GrdDefinicaoPagamento");
  ASSERT_NE(Grade, nullptr);
  EXPECT_TRUE(Grade->isVisible());
  EXPECT_TRUE(Janela->rect().contains(Grade->mapTo(Janela, Grade->rect().bottomRight())));
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(Janela->frameGeometry()));
  UsuarioQt::QuandoAparecer([](const QString& T) { return T.contains("Deseja Cancelar"); },
                            [](QWidget& J) { EXPECT_TRUE(UsuarioQt::Responde(J, "Sim")); });
  UsuarioQt::Clica(Widget(*Forma, "BtnCancela"));
  EXPECT_EQ(Forma->Barra().Modo(), 0);
  Forma->Close();
}

}  // namespace
