// The return-invoice information through the Qt windows: its list of lines
// stands above the buttons, and "Cancela" closes it.
#include <gtest/gtest.h>

#include <QWidget>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/vendas/ManInformacoesNFDevolucao.h"
#include "tests/forms/TelasXvfb.h"

namespace {

// Order 1 of customer 10 with one item; return operation 7 and return product 21 in the settings.
class InformacoesNFDevolucaoXvfb : public TTelasXvfb {
protected:
  // The rows go in between the base fixture's own setup and the settings reload. Parents come
  // before the rows that point at them: product 2 before its grid row 21, and operation 7 and row
  // 21 before the settings row naming both.
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, FK_EMPRESAS) values (7, 7, 'Devolução', 1)",
                    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS) values (2, 'DEV01', 'RETORNO', 1)",
                    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, ATIVO, CODIGOPRODUTO, DESCRICAO)"
                    " values (21, 2, 'S', 'DEV01', 'RETORNO')",
                    "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, FK_OPNOTAFISCALDEVOLUCAO,"
                    " FK_GRADEPRODUTODEVOLUCAO) values (1, 1, 7, 21)",
                    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA) values (1, 1, 10, 1)",
                    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (11, 1, 1, 2)"});
    // Runs after the inserts, so the reload reads a database that already holds the return
    // operation and return product.
    RecarregaConfiguracaoLoja();
  }
};

TEST_F(InformacoesNFDevolucaoXvfb, LinhasAcimaDosBotoes) {
  // Both flags start false, so if the window never appears or a widget is not found, the
  // expectations at the end fail instead of passing unnoticed.
  bool Abaixo = false, Visivel = false;
  // The handler has to be registered before the window is opened, because it does its checks and
  // clicks while that window is showing.
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == QString::fromUtf8("Informações para Nota Fiscal de Devolução"); },
      [&](QWidget&) {
        auto* Form = dynamic_cast<TManInformacoesNFDevolucao*>(Screen().ActiveForm());
        // A failed ASSERT returns from this lambda only; the test body goes on with both flags
        // still false.
        ASSERT_NE(Form, nullptr);
        QWidget* Linhas = Widget(*Form->DBGLinhas);
        QWidget* Grava = Widget(*Form->BtnGrava);
        if (Linhas && Grava) {
          Visivel = Linhas->height() > 0;
          const QWidget* Janela = Linhas->window();
          // Both points are mapped to the same window, since the two widgets may have different
          // parents. With a list at y 40 and 200 high, its bottom is 240, so a button starting at
          // 240 or lower passes.
          Abaixo = Grava->mapTo(Janela, QPoint(0, 0)).y() >= Linhas->mapTo(Janela, QPoint(0, Linhas->height())).y();
        }
        // Stands outside the null check, so the window is cancelled even when a widget was not
        // found.
        UsuarioQt::Clica(Widget(*Form->BtnCancela));
      });
  AbreManInformacoesNFDevolucao(nullptr, 0, 1);
  EXPECT_TRUE(Visivel);
  EXPECT_TRUE(Abaixo);
  EXPECT_EQ(Sessao.Valor("select count(*) from INFORMACOESNFDEVOLUCAO"), "0");
}

}  // namespace
