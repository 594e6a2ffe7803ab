// The registration form of the record toolbar drawn offscreen: its buttons
// of 31 x 31 pixels, the form view, the grid view and the search dialog
// with rows found, kept as PNG pictures.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QApplication>
#include <QImage>
#include <QTableView>
#include <cstdlib>
#include <filesystem>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibListBox.h"
#include "Lib/controls/CLibPesquisa.h"
#include "Lib/controls/CLibToolBar.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/Lib/controls/TelaRegiaoTeste.h"
#include "tests/comum/RenderizadorQtTeste.h"

// Shows the registration form and its search dialog through the Qt renderer and saves each as a
// picture, which is read back to check its size. Widgets are looked up in the window that Qt
// shows, while the clicks go to the form's own controls. The platform variable is set before the
// renderer is built, because Qt reads it when its application object is created.
TEST(BarraRegistroQt, VisaoFormEVisaoGridEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TServidorRegiao Servidor;
  Servidor.CriaRegioes(12);
  TTelaRegiao Tela(Servidor);
  Tela.Form.FinalizaCarga();
  ASSERT_TRUE(Tela.Barra->AbreDados(4, 0, false));
  Tela.Form.Show();

  QWidget* W = JanelaVisivel("Região - Consulta");
  ASSERT_NE(W, nullptr);
  int Botoes = 0;
  for (QPushButton* B : W->findChildren<QPushButton*>()) {
    // findChildren returns hidden buttons too; only those on screen are measured and counted.
    if (!B->isVisible()) continue;
    ++Botoes;
    EXPECT_EQ(B->size(), QSize(31, 31)) << B->toolTip().toStdString();
  }
  EXPECT_EQ(Botoes, 15);

  const struct {
    const char* Arquivo;
    bool Grid;
  } Vistas[] = {{"/BarraRegistroForm.png", false}, {"/BarraRegistroGrid.png", true}};
  for (const auto& V : Vistas) {
    SCOPED_TRACE(V.Arquivo);
    if (V.Grid) {
      Tela.Barra->CarregaListaPesquisa();  // what the reload button does under its wait window
      Tela.BtnGrid->Click();
    }
    EXPECT_EQ(Tela.Grid->Visible(), V.Grid);
    EXPECT_EQ(Tela.PanelDados->Visible(), !V.Grid);
    const std::string Arquivo = std::string(PASTA_SAIDA) + V.Arquivo;
    // A picture left by an earlier run would still load, so it is removed before the new one is
    // written.
    std::filesystem::remove(Arquivo);
    ASSERT_TRUE(Renderizador.GravaImagem(Tela.Form, Arquivo));
    QImage Imagem(QString::fromStdString(Arquivo));
    ASSERT_FALSE(Imagem.isNull());
    EXPECT_EQ(Imagem.width(), 640);
    EXPECT_EQ(Imagem.height(), 300);
  }
  QTableView* Tabela = W->findChild<QTableView*>();
  ASSERT_NE(Tabela, nullptr);
  EXPECT_EQ(Tabela->model()->rowCount(), 12);  // the key list
  Tela.Form.Close();
}

TEST(BarraRegistroQt, PesquisaComResultadoEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TServidorRegiao Servidor;
  Servidor.CriaRegioes(12);
  TTelaRegiao Tela(Servidor);
  auto* BtnPesquisa = new TBtnPesquisa(&Tela.Form);
  BtnPesquisa->SetName("BtnPesquisa");
  BtnPesquisa->SetParent(Tela.Barra);
  Tela.Barra->SetCamposPesquisa("CodRegiao|Código;Descricao|Descrição;NomeEmpresa|Empresa;");
  Tela.Barra->SetTipoPesquisa(tpInicio);
  Tela.Form.FinalizaCarga();
  ASSERT_TRUE(Tela.Barra->AbreDados(4, 0, false));
  Tela.Form.Show();

  // The user's steps, run by the dialog's own event loop once it shows.
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/Pesquisa.png";
  std::filesystem::remove(Arquivo);
  bool Gravou = false;
  std::string Titulo;
  auto* Passos = new TTimer(&Tela.Form);
  Passos->SetInterval(1);
  Passos->OnTimer = [&](TComponent*) {
    // Stopped first, because the steps below may run long enough for the 1 ms timer to fire again
    // in the middle of them.
    Passos->SetEnabled(false);
    TLibPesquisa& P = *BtnPesquisa->Pesquisa();
    // Item 1 is the second search field, Descrição. Searching by the start, "região 1" finds
    // Região 1, 10, 11 and 12 whatever the case of the letters, hence the 4 in the title.
    P.LBCampos->SetItemIndex(1);
    P.ECPesquisa->SetText("região 1");
    P.BtnPesquisa->Click();
    Titulo = P.Caption();
    Gravou = Renderizador.GravaImagem(P, Arquivo);
    // Confirming ends the dialog, and only then does the Click below return; title and result are
    // kept in variables for the checks made after it.
    P.BtnConfirma->Click();
  };
  BtnPesquisa->Click();
  EXPECT_EQ(Titulo, "Pesquisa - 4 registro(s) encontrado(s)");
  ASSERT_TRUE(Gravou);
  QImage Imagem(QString::fromStdString(Arquivo));
  ASSERT_FALSE(Imagem.isNull());
  EXPECT_EQ(Imagem.width(), 640);
  EXPECT_EQ(Tela.Codigo(), 10);  // the first row found, in code order
  Tela.Form.Close();
}
