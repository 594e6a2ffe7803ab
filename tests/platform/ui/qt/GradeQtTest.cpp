// A form with a data grid drawn offscreen: the Qt table model shows the
// grid's rows and formats, and clicks, double clicks and keys reach the
// grid's records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"

namespace {
// TColor keeps red in its lowest byte and blue in the third, the reverse of the usual RRGGBB.
// clRed is 0x0000FF, which gives QColor(255, 0, 0). ColorToRGB comes first because system colours
// such as clHighlight are not RGB values until it resolves them.
QColor Rgb(TColor C) {
  const TColor V = ColorToRGB(C);
  return QColor(V & 0xFF, (V >> 8) & 0xFF, (V >> 16) & 0xFF);
}

// Gives the table view of the first visible window that has one, or null. It depends on earlier
// forms being closed, since a window still visible could be found in place of the one under test.
QTableView* Vista() {
  for (QWidget* W : QApplication::topLevelWidgets())
    if (auto* V = W->findChild<QTableView*>(); V && W->isVisible()) return V;
  return nullptr;
}
}  // namespace

TEST(GradeQt, ModeloMostraAsLinhasDaGrade) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TClientDataSet Dados;
  Dados.FieldDefs = {{.Name = "Nome", .DataType = TFieldType::ftString, .Size = 20},
                     {.Name = "Codigo", .DataType = TFieldType::ftInteger}};
  Dados.CreateDataSet();
  // The first pair fixes the element type, and the other braces convert to it. The names are
  // nearly in order, so that sorting by name swaps only the first two rows while Caio and Davi
  // stay in rows 2 and 3, where later checks look for them.
  for (const auto& [Nome, Codigo] : {std::pair{"Bia", 2}, {"Ana", 3}, {"Caio", 1}, {"Davi", 4}}) {
    Dados.Append();
    Dados.FieldByName("Nome").SetAsString(Nome);
    Dados.FieldByName("Codigo").SetAsInteger(Codigo);
    Dados.Post();
  }
  // After the appends the current record is the last one. Going back to the first makes row 0 the
  // current and highlighted row when the form opens.
  Dados.First();
  // Declared after the data set and before the form, so the form and its grid are destroyed first,
  // then the source, then the data.
  TDataSource Fonte(nullptr);
  Fonte.SetDataSet(&Dados);
  TForm Form(nullptr);
  Form.SetName("CadGrade");
  Form.SetCaption("Grade");
  Form.SetClientWidth(320);
  Form.SetClientHeight(160);
  auto* Grade = new TKvDbGrid(&Form);
  Grade->SetName("GrdNomes");
  Grade->SetParent(&Form);
  Grade->SetBounds(8, 8, 300, 140);
  Grade->SetDataSource(&Fonte);
  // Columns are numbered in the order they are added, not in the order of the fields: the code is
  // column 0 and the name column 1.
  Grade->AdicionaColuna("Codigo")->Title = "Código";
  Grade->AdicionaColuna("Nome")->Title = "Nome";
  Grade->Columns()[1]->Width = 150;
  // The handler receives no row. It reads the data set's current record, so its answer is right
  // for a row only while the grid has that row's record current.
  Grade->OnRiscaLinha = [&](TComponent*, bool& R) { R = Dados.FieldByName("Codigo").AsInteger() == 3; };
  Grade->OnFormataCelula = [&](const TColumn& C, bool, TFormatoCelula& F) {
    if (C.FieldName == "Nome" && Dados.FieldByName("Codigo").AsInteger() == 2) F.Icone = "document-open";
  };
  auto* Itens = new TListBox(&Form);
  Itens->SetName("LstItens");
  Itens->SetParent(&Form);
  Itens->SetBounds(8, 150, 300, 8);
  Itens->Items() = {"E - Entrada", "S - Saída"};
  int Duplos = 0;
  Itens->OnDblClick = [&](TComponent*) { ++Duplos; };
  int Desativacoes = 0;
  Form.OnDeactivate = [&](TComponent*) { ++Desativacoes; };

  // Show returns at once, unlike ShowModal, so the test itself sends the signals and events below.
  Form.Show();
  QTableView* V = Vista();
  ASSERT_NE(V, nullptr);
  QAbstractItemModel* M = V->model();
  ASSERT_EQ(M->rowCount(), 4);
  ASSERT_EQ(M->columnCount(), 2);
  EXPECT_EQ(M->headerData(0, Qt::Horizontal).toString(), QString("Código"));
  EXPECT_EQ(M->index(1, 1).data().toString(), QString("Ana"));
  // The model hands out the struck-out flag under Qt::UserRole. Row 1 is Ana, whose code is 3; row
  // 2 is Caio, whose code is 1.
  EXPECT_EQ(M->index(1, 0).data(Qt::UserRole).toBool(), true);  // struck out
  EXPECT_EQ(M->index(2, 0).data(Qt::UserRole).toBool(), false);
  // A cell's icon, drawn when the desktop's theme has it.
  EXPECT_EQ(M->index(0, 1).data(Qt::DecorationRole).isValid(), QIcon::hasThemeIcon("document-open"));
  EXPECT_FALSE(M->index(0, 0).data(Qt::DecorationRole).isValid());
  // Row 1 has the striped colour, while row 0 has the highlight because it holds the current
  // record.
  EXPECT_EQ(M->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), Rgb(Grade->ColorZebrado));
  EXPECT_EQ(M->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), Rgb(clHighlight));
  EXPECT_EQ(V->horizontalHeader()->sectionSize(1), 150);
  EXPECT_EQ(V->currentIndex().row(), 0);

  // A title click sorts through the grid; the title turns blue.
  emit V->horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(Grade->ColunaOrdenada(), 1);
  // Ana was in row 1 before the sort and has moved to row 0.
  EXPECT_EQ(M->index(0, 1).data().toString(), QString("Ana"));
  EXPECT_EQ(M->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), Rgb(clBlue));

  // A click on a cell and the Down key move the record; the view follows.
  emit V->clicked(M->index(2, 0));
  EXPECT_EQ(Dados.FieldByName("Nome").AsString(), "Caio");
  EXPECT_EQ(V->currentIndex().row(), 2);
  QKeyEvent Baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the record can be checked at once. The move
  // is from row 2, just clicked, to row 3.
  QApplication::sendEvent(V, &Baixo);
  EXPECT_EQ(Dados.FieldByName("Nome").AsString(), "Davi");
  EXPECT_EQ(V->currentIndex().row(), 3);
  EXPECT_EQ(M->index(3, 1).data(Qt::BackgroundRole).value<QBrush>().color(), Rgb(clHighlight));

  // The list box's rows take clicks the same way.
  auto* Lista = V->window()->findChild<QListWidget*>();
  ASSERT_NE(Lista, nullptr);
  emit Lista->clicked(Lista->model()->index(1, 0));
  EXPECT_EQ(Itens->ItemIndex(), 1);
  // The double click comes without a click signal before it, yet the index has to go from 1 to 0
  // as well as OnDblClick run.
  emit Lista->doubleClicked(Lista->model()->index(0, 0));
  EXPECT_EQ(Itens->ItemIndex(), 0);
  EXPECT_EQ(Duplos, 1);
  EXPECT_EQ(Lista->currentRow(), 0);

  const std::string Arquivo = std::string(PASTA_SAIDA) + "/GradeQt.png";
  ASSERT_TRUE(Renderizador.GravaImagem(Form, Arquivo));
  const QImage Imagem(QString::fromStdString(Arquivo));
  EXPECT_EQ(Imagem.width(), 320);
  EXPECT_EQ(Imagem.height(), 160);

  // The window losing the activation reaches the form.
  QApplication::processEvents();
  // Events still pending may include activation changes of the window itself. They are let through
  // first, so that the count taken here is a firm base for the single deactivation sent next.
  const int Antes = Desativacoes;
  QEvent Desativa(QEvent::WindowDeactivate);
  QApplication::sendEvent(V->window(), &Desativa);
  QApplication::processEvents();
  EXPECT_EQ(Desativacoes, Antes + 1);
  Form.Close();
  // The source lets go of the data set before either of them is destroyed.
  Fonte.SetDataSet(nullptr);
}

// The mouse as the window system sends a double click on a row (a click,
// a second press also seen as a double click, its release): the grid's
// OnDblClick runs once, on that row's record.
TEST(GradeQt, DuploCliqueDoMouseChegaAGrade) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TClientDataSet Dados;
  Dados.FieldDefs = {{.Name = "Nome", .DataType = TFieldType::ftString, .Size = 20}};
  Dados.CreateDataSet();
  for (const char* Nome : {"Ana", "Bia", "Caio"}) {
    Dados.Append();
    Dados.FieldByName("Nome").SetAsString(Nome);
    Dados.Post();
  }
  // The record starts on Ana, so Caio in the result can only come from the mouse having moved it.
  Dados.First();
  TDataSource Fonte(nullptr);
  Fonte.SetDataSet(&Dados);
  TForm Form(nullptr);
  Form.SetName("DuploGrade");
  Form.SetClientWidth(320);
  Form.SetClientHeight(160);
  auto* Grade = new TKvDbGrid(&Form);
  Grade->SetName("GrdNomes");
  Grade->SetParent(&Form);
  Grade->SetBounds(8, 8, 300, 140);
  Grade->SetDataSource(&Fonte);
  Grade->AdicionaColuna("Nome")->Title = "Nome";
  std::vector<std::string> Duplos;
  Grade->OnDblClick = [&](TComponent*) { Duplos.push_back(Dados.FieldByName("Nome").AsString()); };
  Form.Show();
  QTableView* V = Vista();
  ASSERT_NE(V, nullptr);
  // visualRect is in the viewport's coordinates, so the mouse events have to go to the viewport
  // and not to the view.
  const QPoint Linha = V->visualRect(V->model()->index(2, 0)).center();
  QTest::mouseClick(V->viewport(), Qt::LeftButton, Qt::NoModifier, Linha);
  QTest::mouseDClick(V->viewport(), Qt::LeftButton, Qt::NoModifier, Linha);
  QTest::mouseRelease(V->viewport(), Qt::LeftButton, Qt::NoModifier, Linha);
  // Comparing the whole list checks both things at once: a second call would add another entry,
  // and a call made before the record moved would add Ana.
  EXPECT_EQ(Duplos, std::vector<std::string>{"Caio"});
  Form.Close();
  Fonte.SetDataSet(nullptr);
}
