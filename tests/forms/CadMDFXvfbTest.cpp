// The manifest registration through the Qt windows: its documents page with
// the unloading municipalities, their documents and transport and load
// units side by side in the window. Its picture is kept beside the binary.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "tests/forms/ManifestoMDFeTeste.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class CadMDFXvfb : public TTelasXvfb {};

TEST_F(CadMDFXvfb, PaginaDosDocumentos) {
  Sessao.Executa(ManifestoBase);
  auto Forma = Abre("TCadMDF", 1);
  MostraAba(*Forma, "TabDocumentos");
  for (const char* Grupo : {"GbDescarregamento", "GbDocumentos", "GbUnidadeTransporte", "GbUnidadeCarga"}) {
    QWidget* W = Widget(*Forma, Grupo);
    ASSERT_NE(W, nullptr) << Grupo;
    EXPECT_TRUE(UsuarioQt::Espera([&] { return W->isVisible(); })) << Grupo;
    EXPECT_TRUE(W->window()->rect().contains(W->mapTo(W->window(), W->rect().bottomRight()))) << Grupo;
  }
  // Painted before the picture is taken.
  Widget(*Forma, "GbDocumentos")->window()->repaint();
  QCoreApplication::processEvents();
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadMDFDocumentos.png");
  Forma->Close();
}

}  // namespace
