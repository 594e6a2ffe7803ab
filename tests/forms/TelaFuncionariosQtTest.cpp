// The full employee form drawn offscreen on its general and payroll pages,
// kept as PNG pictures beside the test program: the pages' captions, the sex
// as two option buttons and the dependants' grid on the payroll page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>

#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Opens the registered employee definition in the generic screen on one seeded employee, and
// checks the Qt widgets it produced before drawing two of its pages. The option buttons and the
// tabs are compared as whole sets, so an extra or missing one fails as well as a wrong one. The
// pages are switched through the form's own page control, not the Qt tab widget, so the drawing
// follows the form's state.
TEST(TelaFuncionariosQt, PaginasGeralEFolhaEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // The kinship and the employee are inserted before the dependant that refers to both.
  Sessao.Executa({"insert into PARENTESCO (PK, CODIGO, DESCRICAO) values (1, 1, 'FILHO')",
                  "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, SEXO, CPF, PIS, CEP, ENDERECO, CIDADE, UF,"
                  " DATAADMISSAO, SALARIO) values (22, 1, 6, 'JOÃO DA SILVA', 'F', '111.444.777-35', '120.56789.01-0',"
                  " '01310-100', 'Avenida Paulista', 'São Paulo', 'SP', '2024-02-01', 3500.5)",
                  "insert into DEPENDENTES (PK, FK_FUNCIONARIOS, FK_PARENTESCO, CODIGO, NOME) values (901, 22, 1, 1, 'MARIA')"});
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadFuncionariosCompleto"));
  // The argument is the employee's primary key, not the code, which is 6.
  ASSERT_TRUE(Tela.Abre(22));
  Tela.Show();
  QWidget* W = JanelaVisivel(QString::fromUtf8("Funcionários - Consulta"));
  ASSERT_NE(W, nullptr);
  std::map<QString, bool> Sexo;
  for (QRadioButton* B : W->findChildren<QRadioButton*>()) Sexo[B->text()] = B->isChecked();
  // The stored 'F' must check "Feminino" and leave the other button unchecked.
  EXPECT_EQ(Sexo, (std::map<QString, bool>{{"Feminino", true}, {"Masculino", false}}));
  QTabWidget* Paginas = W->findChild<QTabWidget*>();
  ASSERT_NE(Paginas, nullptr);
  QStringList Abas;
  // The tab order matters: the picture table below picks its pages by position, 0 for "Geral" and
  // 1 for "Folha".
  for (int I = 0; I < Paginas->count(); ++I) Abas << Paginas->tabText(I);
  EXPECT_EQ(Abas, (QStringList{"Geral", "Folha", QString::fromUtf8("Experiências"),
                               QString::fromUtf8("Treinamentos / Qualificações"), "Afastamentos",
                               QString::fromUtf8("Ocorrências"), QString::fromUtf8("Observação")}));
  const struct {
    const char* Arquivo;
    int Pagina;
  } Vistas[] = {{"/TelaFuncionariosGeral.png", 0}, {"/TelaFuncionariosFolha.png", 1}};
  for (const auto& V : Vistas) {
    SCOPED_TRACE(V.Arquivo);
    // The lookup goes by component name and the cast gives null for any other type, so a renamed
    // control fails here and not in the call below.
    auto* Controle = dynamic_cast<TPageControl*>(Tela.FindComponent("PageControl"));
    ASSERT_NE(Controle, nullptr);
    Controle->SetActivePage(Controle->Pages(V.Pagina));
    const std::string Arquivo = std::string(PASTA_SAIDA) + V.Arquivo;
    std::filesystem::remove(Arquivo);
    ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
    EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  }
  Tela.Close();
}
