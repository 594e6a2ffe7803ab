// The main window drawn by the Qt renderer off screen: its toolbar buttons
// show the icon theme's pictures with their hints as tooltips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "client/MenuPrincipalKovraEmpresarial.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"

// Shows the main form through the Qt renderer, with no login or server, compares the tooltips and
// icons of the real tool buttons with the controls of TBAtalhos, then saves a picture.
TEST(MenuPrincipalQt, AtalhosComIconesDoTema) {
  // Qt reads this variable when the application object is created, so it is set before the
  // renderer exists.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste R;
  TFMenuPrincipalKovarLoja Principal(nullptr);
  R.Mostra(Principal);
  QWidget* Janela = nullptr;
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->isVisible() && W->windowTitle() == "KovraEmpresarial") Janela = W;
  ASSERT_TRUE(Janela);
  std::vector<std::string> Dicas, SemIcone;
  for (QToolButton* B : Janela->findChildren<QToolButton*>()) {
    if (qobject_cast<QMenuBar*>(B->parentWidget())) continue;  // the menu bar's overflow arrow
    Dicas.push_back(B->toolTip().toStdString());
    if (B->icon().isNull() || B->icon().name().isEmpty()) SemIcone.push_back(B->toolTip().toStdString());
  }
  std::vector<std::string> Esperadas;
  for (TControl* C : Principal.TBAtalhos->Controls()) Esperadas.push_back(C->Hint());
  // Both lists are sorted because findChildren need not follow the toolbar's order; repeated hints
  // still count.
  std::sort(Dicas.begin(), Dicas.end());
  std::sort(Esperadas.begin(), Esperadas.end());
  EXPECT_EQ(Dicas, Esperadas);
  EXPECT_EQ(Esperadas.size(), 16u);
  // The message is evaluated only on failure, when front() exists.
  EXPECT_TRUE(SemIcone.empty()) << SemIcone.front();

  const std::string Arquivo = std::string(PASTA_SAIDA) + "/MenuPrincipalAtalhos.png";
  // Removed first, so a picture from an earlier run cannot satisfy the check.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(R.GravaImagem(Principal, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  R.Esconde(Principal);
}
