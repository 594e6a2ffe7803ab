// The document template form drawn offscreen, kept as a PNG picture beside
// the test program: the text with its bold run and its formula in blue;
// the column list opened by Shift+Alt through Qt's key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Loads a document template into the form and looks at it through the real Qt text widget: one
// test checks the converted text and its picture, the other sends key events to open the column
// list. Both insert a query and a template that refers to it, then open template 3. The keys need
// more preparation, as the record is put into edit and the text given the focus before they are
// sent.
TEST(TelaConfiguracaoDocumentosQt, TextoEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // The line break is joined in with ascii_char, as the SQL literal itself has no escapes for it;
  // 13 and 10 make one break.
  Sessao.Executa({"insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL) values (5, 1, 'CLIENTES',"
                  " 'select E.Codigo from Entidades E')",
                  "insert into CONFIGURACAODOCUMENTOS (PK, CODIGO, DESCRICAO, FK_SELECTSRELATORIOS, TEXTODOCUMENTO,"
                  " LINHASPORPOLEGADA, COMPACTADO) values (3, 41, 'CARTA', 5, 'Prezado <<b|cliente|b>>,' ||"
                  " ascii_char(13) || ascii_char(10) || 'Código [[CODIGO]]', 6, 'S')"});
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadConfiguracaoDocumentos").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(3));
  Tela->Show();
  QWidget* Janela = nullptr;
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->isVisible() && W->windowTitle() == QString::fromUtf8("Configuração de Documentos - Consulta")) Janela = W;
  ASSERT_NE(Janela, nullptr);
  QTextEdit* Texto = Janela->findChild<QTextEdit*>();
  ASSERT_NE(Texto, nullptr);
  // The bold marks are gone and only their text is left, so <<b|cliente|b>> reads as cliente,
  // while the formula keeps its brackets. The stored pair 13 and 10 comes back as a single \n.
  EXPECT_EQ(Texto->toPlainText(), QString::fromUtf8("Prezado cliente,\nCódigo [[CODIGO]]"));
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaConfiguracaoDocumentos.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(*Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela->Close();
}

// Shift held, then Alt: the key event Qt sends for the modifier itself
// reaches the text and opens the selection's column list.
TEST(TelaConfiguracaoDocumentosQt, ShiftAltAbreColunas) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Two columns with the alias E, which the expected list shows without the alias, in upper case
  // and in the query's order.
  Sessao.Executa({"insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL) values (5, 1, 'CLIENTES',"
                  " 'select E.Codigo, E.Fantasia from Entidades E')",
                  "insert into CONFIGURACAODOCUMENTOS (PK, CODIGO, DESCRICAO, FK_SELECTSRELATORIOS, TEXTODOCUMENTO,"
                  " LINHASPORPOLEGADA, COMPACTADO) values (3, 41, 'CARTA', 5, 'Sr. ', 6, 'S')"});
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadConfiguracaoDocumentos").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(3));
  Tela->Show();
  // Puts the record into edit before the keys arrive; the Cancel near the end undoes just this.
  Tela->Barra().BotaoAltera()->Click();
  auto* Editor = dynamic_cast<TWinControl*>(Tela->FindComponent("REDTextoDocumento"));
  ASSERT_NE(Editor, nullptr);
  Tela->FocusControl(Editor);
  QTextEdit* Texto = nullptr;
  // Takes the first visible window that has a text widget, whatever its title.
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W->isVisible() && !Texto) Texto = W->findChild<QTextEdit*>();
  ASSERT_NE(Texto, nullptr);
  // The event states its modifiers itself, since no real keyboard state stands behind it.
  QKeyEvent Shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QApplication::sendEvent(Texto, &Shift);
  // sendEvent delivers at once, so the result can be checked on the next line without running an
  // event loop.
  EXPECT_EQ(Tela->FindComponent("FrmListaCampos"), nullptr) << "Shift alone";
  // Carries both modifiers, as if Shift were still held down when Alt is pressed.
  QKeyEvent Alt(QEvent::KeyPress, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
  QApplication::sendEvent(Texto, &Alt);
  // The list form is found as a component of the document form, by the same name that gave null
  // after Shift alone.
  TComponent* Form = Tela->FindComponent("FrmListaCampos");
  ASSERT_NE(Form, nullptr);
  auto* Lista = dynamic_cast<TListBox*>(Form->FindComponent("LBCampos"));
  ASSERT_NE(Lista, nullptr);
  EXPECT_TRUE(dynamic_cast<TCustomForm*>(Form)->Visible());
  EXPECT_EQ(Lista->Items(), (std::vector<std::string>{"CODIGO", "FANTASIA"}));
  dynamic_cast<TCustomForm*>(Form)->Close();
  // The edit is dropped before closing, so the form has no pending change when it closes.
  Tela->DataSet().Cancel();
  Tela->Close();
}
