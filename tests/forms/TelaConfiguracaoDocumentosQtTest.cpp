// The document template form drawn offscreen, kept as a PNG picture beside
// the test program: the text with its bold run and its formula in blue.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTextEdit>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/forms/SessaoTelas.h"

namespace {
int Argc = 1;
char NomePrograma[] = "teste";
char* Argv[] = {NomePrograma, nullptr};
}  // namespace

TEST(TelaConfiguracaoDocumentosQt, TextoEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQt Renderizador(Argc, Argv);
  TSessaoTelas Sessao;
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
  EXPECT_EQ(Texto->toPlainText(), QString::fromUtf8("Prezado cliente,\nCódigo [[CODIGO]]"));
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaConfiguracaoDocumentos.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(*Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela->Close();
}
