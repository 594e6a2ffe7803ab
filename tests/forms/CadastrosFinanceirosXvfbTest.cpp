// The areas through the Qt windows: the tree of the areas by level beside
// the record, shown whole in the window. Its picture is kept beside the binary.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <QWidget>

#include "tests/forms/TelasXvfb.h"

namespace {

// Opens the areas form in a real Qt window on a child area and checks that the parent and child
// rows come out as nested tree items. The fixture adds nothing of its own: the session that is
// filled here and the opening of the form come from its base class.
class CadastrosFinanceirosXvfb : public TTelasXvfb {};

TEST_F(CadastrosFinanceirosXvfb, ArvoreDasAreasAoLadoDoRegistro) {
  // The second area points to the first through FK_AREASEMPRESA, and this link is what the nesting
  // checked below rests on.
  Sessao.Executa({"insert into NIVELAREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'DIRETORIA')",
                  "insert into NIVELAREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'GERENCIA')",
                  "insert into AREAS (PK, FK_GRUPOEMPRESAS, FK_NIVELAREAS, FK_AREASEMPRESA, CODIGO, DESCRICAO, ATIVO)"
                  " values (1, 1, 1, null, 1, 'COMERCIAL', 'S')",
                  "insert into AREAS (PK, FK_GRUPOEMPRESAS, FK_NIVELAREAS, FK_AREASEMPRESA, CODIGO, DESCRICAO, ATIVO)"
                  " values (2, 1, 2, 1, 2, 'VENDAS EXTERNAS', 'S')"});
  auto Forma = Abre("TCadAreas", 2);
  QWidget* Arvore = Widget(*Forma, "TVAreasEmpresa");
  ASSERT_NE(Arvore, nullptr);
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Arvore->isVisible(); }));
  auto* Lista = qobject_cast<QTreeWidget*>(Arvore);
  ASSERT_NE(Lista, nullptr);
  // The counts are fatal assertions because topLevelItem(0) and child(0) answer null on an empty
  // tree, and the next lines dereference them.
  ASSERT_EQ(Lista->topLevelItemCount(), 1);
  EXPECT_EQ(Lista->topLevelItem(0)->text(0), "COMERCIAL");
  ASSERT_EQ(Lista->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(Lista->topLevelItem(0)->child(0)->text(0), "VENDAS EXTERNAS");
  EXPECT_TRUE(Arvore->window()->rect().contains(Arvore->geometry()));
  UsuarioQt::Fotografa(PASTA_SAIDA "/CadAreas.png");
  Forma->Close();
}

}  // namespace
