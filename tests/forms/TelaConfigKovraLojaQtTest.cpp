// The configuration form drawn offscreen, kept as PNG pictures beside the
// test program: the first tab with its sub-tabs, and the common settings
// with the mail account's group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "forms/cadastros/CadConfigKovraLoja.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Opens the configuration form once, checks a few labels across it and writes one picture for each
// of two sheets. The mail tables are set up before the form is built, so it finds them when it
// opens. The labels are collected once, before the sheets are switched, and include those on
// sheets not shown at that time.
TEST(TelaConfigKovraLojaQt, AbasEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  Sessao.ConfiguraCorreio({TabelaLocaisCorreio});
  TCadConfigKovraLoja Tela(nullptr);
  Tela.Abre(0);
  Tela.Show();

  QWidget* W = nullptr;
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle() == QString::fromUtf8("Configuração do Sistema")) W = J;
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Número de casas decimais para valores (Entrada e Saída)", "Endereço Servidor - Saída (SMTP)",
                              "Exemplo Descrição"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // Each sheet is paired with its own picture name, so the second picture does not overwrite the
  // first.
  const struct {
    const char* Folha;
    const char* Arquivo;
  } Folhas[] = {{"Geral", "TelaConfigKovraLoja.png"}, {"Comum", "TelaConfigKovraLojaComum.png"}};
  for (const auto& F : Folhas) {
    SCOPED_TRACE(F.Arquivo);
    // The sheet is made active before each picture, since one window serves both.
    Tela.PageControl->SetActivePage(Tela.Folha(F.Folha));
    const std::string Arquivo = std::string(PASTA_SAIDA) + "/" + F.Arquivo;
    std::filesystem::remove(Arquivo);
    ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
    EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  }
}
