// The product registration drawn offscreen on its main page, kept as a PNG
// picture beside the test program: the code with its level-list button, the
// description and the main page's captions with their accents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CadProdutosECF.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Opens a stored product for viewing and compares the live window with what was seeded: title,
// captions and the formatted code, followed by the saved picture.
TEST(TelaProdutosQt, PaginaPrincipalEmPng) {
  // Set before the renderer exists, because Qt looks at the variable when the application object
  // is constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // The mask's level sizes count the separators: 3, 4 and 4 cover "01.", "002." and "0001", which
  // make the 11 characters of the product code. A code of another length would not fit these
  // levels.
  Sessao.Executa({
      "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 3, 'S')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (2, 1, 2, 4, 'N')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (3, 1, 3, 4, 'N')",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA,"
      " CODIGOBARRA, FK_TIPOPRODUTO, ATIVO, DATACADASTRO, DIMENSAO)"
      " values (1, 1, '01.002.0001', 'Parafuso sextavado aço inox M6 x 20', 'Parafuso sextavado M6', 'PS-M6',"
      " 7891000100103, 1, 'S', '2026-12-01', '6 x 20 mm')",
  });
  // Follows the inserts so that the forms created next work with the settings of this test's
  // database.
  RecarregaConfiguracaoLoja();
  // Declared after the renderer and the session, so it is destroyed before both of them.
  TCadProdutos Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(1));
  // Runs between Abre and Show, so the window first appears fully prepared.
  Tela.Prepara(false);
  Tela.Show();

  QWidget* W = nullptr;
  // The whole title is compared, including the part that tells the form is in viewing state. With
  // no match W stays null and the next check stops the test before it is used.
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle() == QString::fromUtf8("Produtos - Consulta")) W = J;
  ASSERT_NE(W, nullptr);
  // Collects the text of every nested label, hidden ones included, so this shows that a caption
  // exists on the form and not that it can be seen on this page.
  std::set<QString> Rotulos;
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Código", "Descrição", "Descrição Reduzida", "Código de Barras", "Referência",
                              "Tipo do Produto", "Código do Serviço", "Dimensão"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // The code's picture keeps the code shown.
  EXPECT_EQ(dynamic_cast<TKvCustomEditChar&>(*Tela.ControleDoCampo("CodigoProduto")).Text(), "01.002.0001");
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaProdutosPrincipal.png";
  // An old picture must not stand in for a new one if the drawing fails.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}

// The "Grade" page after "Gerar Grade": the two grid types of the product,
// the attributes of the current one and the six items made.
TEST(TelaProdutosQt, PaginaGradeEmPng) {
  // The platform has to be chosen ahead of the renderer, as in the other tests of this group.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Each level refers to the one before it, so the order of the inserts matters: grid types and
  // their attributes first, then the types allowed for the product (101 and 102), then the
  // attributes allowed in each. Row 101 has two sizes and row 102 three colours. The attribute
  // lengths 2 and 1 add up to the grid length of 3 in the mask.
  Sessao.Executa({
      "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO, GRADESEQUENCIAL, DESCRATRIBUTOGRADE,"
      " DESCRATRIBUTOGRADEREDUZIDA) values (1, 1, 'S', 'N', 'S', 'S')",
      "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
      "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL, TAMANHOGRADE) values (1, 1, 'N', 3)",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 4, 'N')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
      " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS)"
      " values (1, 1, '0001', 'CAMISETA', 'CAM', 1, 9, 9, 9, 1)",
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
      " values (1, 1, 1, 'TAMANHO', 'TAM', 2)",
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
      " values (2, 1, 2, 'COR', 'C', 1)",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (11, 1, 1, 'GRANDE', 'G')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (12, 1, 2, 'PEQUENO', 'P')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (21, 2, 1, 'AZUL', 'AZ')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (22, 2, 2, 'VERDE', 'VD')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (23, 2, 3, 'PRETO', 'PT')",
      "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (101, 1, 1)",
      "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (102, 1, 2)",
      "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (201, 11, 101)",
      "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (202, 12, 101)",
      "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (203, 21, 102)",
      "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (204, 22, 102)",
      "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (205, 23, 102)",
  });
  // The grid settings inserted above have to be loaded before the form is built, as generating the
  // grid depends on them.
  RecarregaConfiguracaoLoja();
  TCadProdutos Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Prepara(false);
  Tela.Show();
  auto* Altera = dynamic_cast<TButton*>(Tela.FindComponent("BtnAltera"));
  ASSERT_NE(Altera, nullptr);
  // The product opens for viewing, so it is switched to editing before the grid is generated.
  Altera->Click();
  Tela.BtnGeraGrade->Click();
  // Every size is combined with every colour: 2 x 3 = 6 items. It is an ASSERT because a picture
  // of an incomplete grid would be of no use.
  ASSERT_EQ(Tela.cdsGradeProduto.RecordCount(), 6);
  auto* Grade = dynamic_cast<TTabSheet*>(Tela.FindComponent("TabGrade"));
  ASSERT_NE(Grade, nullptr);
  // The page is brought forward only after the items are made, so the picture shows them already
  // listed.
  Grade->PageControl()->SetActivePage(Grade);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaProdutosGrade.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  // The product is still being edited with the generated items in it, so the edit is cancelled
  // before the form is closed.
  dynamic_cast<TButton&>(*Tela.FindComponent("BtnCancela")).Click();
  Tela.Close();
}

// The counter-sale product screen on one panel, with the store's grid type
// captioning its attribute row and the stock balance row of an entry
// operation, kept as a PNG picture.
TEST(TelaProdutosQt, TelaECFEmPng) {
  // Must stay ahead of the renderer's construction to have an effect on Qt.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Two chains of keys feed the rows checked below. The counter-sale settings name grid type 1,
  // whose description "Tamanho" becomes a caption, and the stock settings name entry operation 95,
  // which brings in the stock balance row. Only the first grid type is set. The single mask level
  // of 6 matches the length of CAM001.
  Sessao.Executa({
      "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
      "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, TIPOTELAPRODUTO) values (1, 1, 'E')",
      "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO)"
      " values (95, 1, 4, 'ENTRADA', 'E')",
      "insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUEENTRADA) values (1, 1, 95)",
      "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
      " values (1, 1, 1, 'Tamanho', 'TAM', 2)",
      "insert into CONFIGURACAOECF (PK, FK_EMPRESAS, FK_TIPOGRADE1) values (1, 1, 1)",
      "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 6, 'S')",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA,"
      " CODIGOBARRA, FK_TIPOPRODUTO, ATIVO, DATACADASTRO, PRECOCUSTO)"
      " values (1, 1, 'CAM001', 'Camiseta algodão', 'Camiseta algodão', 'CA-01', 7891000100103, 1, 'S',"
      " '2026-12-01', 12.5)",
  });
  // Needed after the inserts, since the form takes its grid type and stock operation from settings
  // stored by them.
  RecarregaConfiguracaoLoja();
  TCadProdutosECF Tela(nullptr);
  ASSERT_TRUE(Tela.Abre(1));
  // Called once the product is loaded and before the window is shown, the same order the full
  // product form follows.
  Tela.Prepara(false);
  Tela.Show();

  // Stays null when no visible window carries the title, which the check after the loop turns into
  // a clean stop of the test.
  QWidget* W = nullptr;
  for (QWidget* J : QApplication::topLevelWidgets())
    if (J->isVisible() && J->windowTitle() == QString::fromUtf8("Produtos - Consulta")) W = J;
  ASSERT_NE(W, nullptr);
  std::set<QString> Rotulos;
  // Hidden labels are left out here, unlike in the main page test, because a row that is not in
  // use may still own a label and would spoil the absence check further down.
  for (QLabel* L : W->findChildren<QLabel*>())
    if (L->isVisible()) Rotulos.insert(L->text());
  // "Tamanho" is not a fixed caption: it is the description of the grid type seeded above, so
  // finding it proves that the setting reached the screen.
  for (const char* Caption : {"Código", "Descrição Reduzida", "Código Barra", "Referência", "Preço de Custo",
                              "Preço de Venda", "Situação Tributária do ICMS", "Tamanho", "Saldo de Estoque"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  // No second grid type is configured, so its row must not be visible under its general caption.
  EXPECT_FALSE(Rotulos.count(QString::fromUtf8("Tipo Grade 2")));
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaProdutosECF.png";
  // Starts without a file, so the reload below can only read the picture drawn in this run.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
