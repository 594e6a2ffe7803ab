// The report layouts form drawn offscreen while its layout is edited: its
// areas as items with a horizontal detail toolbar, the fields of an area
// with a vertical one, and user-defined fields created on the form; kept as
// a PNG picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "Lib/controls/KvModelagemDinamica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/Lib/controls/TelaLayoutsTeste.h"
#include "tests/comum/RenderizadorQtTeste.h"

namespace {
// Builds one CAMPOSMD row. Pk also serves as CODIGO and TABORDER, and Nome fills the name,
// description, CAMPO and LABEL columns. Nome goes between SQL quotes as is, so it must hold no
// apostrophe.
std::string Definicao(int Pk, const char* Nome, int Tipo, int Esquerda, int Tamanho) {
  return "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, NOMECAMPO, DESCRICAO, FK_TIPOCAMPO, TABORDER,"
         " CRIA, EDITA, CAMPO, LABEL, TOPO, ESQUERDA, TAMANHO, TAMANHOCARACTER) values (" +
         std::to_string(Pk) + ", 3, " + std::to_string(Pk) + ", '" + Nome + "', '" + Nome + "', " +
         std::to_string(Tipo) + ", " + std::to_string(Pk) + ", 'S', 'S', 'MODELAGEMDINAMICA', '" + Nome + "', 2, " +
         std::to_string(Esquerda) + ", " + std::to_string(Tamanho) + ", 20)";
}
}  // namespace

TEST(BarraDetalheQt, ItensBarrasNasDuasOrientacoesECamposDoUsuarioEmPng) {
  // Qt reads this variable when the application object is constructed, so it is set first; the 1
  // overrides a value already in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TServidorRegiao Servidor;
  PreparaLayouts(Servidor);
  CriaAreas(Servidor, 3);
  // Cor spans 8 to 158 and Peso 180 to 260, so the two fields do not overlap and fit the 410-wide
  // panel below.
  Servidor.Executa({Definicao(1, "Cor", 1, 8, 150), Definicao(2, "Peso", 2, 180, 80),
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, NOMECAMPO) values (1, 2, 'DESCRICAO')"});
  TTelaLayouts Tela(Servidor);
  // The areas' controls go under their toolbar.
  for (TControl* C : Tela.GbAreas->Controls())
    if (C != Tela.Areas) C->SetTop(C->Top() + 30);
  auto* Painel = Cria<TPanel>(&Tela.Form, Tela.PanelDados, "PnlCamposUsuario");
  // 230 + 410 = 640, the picture width expected at the end.
  Painel->SetBounds(230, 0, 410, 40);
  auto* Modelagem = new TKvModelagemDinamica(&Tela.Form);
  // Must match the FK_FINALIDADECAMPOSMD value 3 that Definicao writes.
  Modelagem->SetFinalidade(3);
  Modelagem->SetParentCampos(Painel);
  Modelagem->CriaCampos(0);
  Tela.Form.FinalizaCarga();
  Tela.AbreEmEdicao();
  Tela.VaiParaArea(2);

  ASSERT_NE(Painel->FindComponent("EditCor"), nullptr);
  ASSERT_NE(Painel->FindComponent("EditPeso"), nullptr);
  const struct {
    TKvToolBarDetalhe* Barra;
    bool Vertical;
  } Barras[] = {{Tela.Areas, false}, {Tela.Campos, true}};
  for (const auto& B : Barras) {
    SCOPED_TRACE(B.Barra->Name());
    const auto& Botoes = B.Barra->Controls();
    ASSERT_EQ(Botoes.size(), 9u);
    // Starts at 1 because each button is compared with the one before it. A horizontal bar needs
    // equal Top and strictly growing Left; a vertical one swaps the two.
    for (size_t I = 1; I < Botoes.size(); ++I) {
      EXPECT_EQ(B.Vertical ? Botoes[I]->Left() : Botoes[I]->Top(), B.Vertical ? Botoes[0]->Left() : Botoes[0]->Top());
      EXPECT_GT(B.Vertical ? Botoes[I]->Top() : Botoes[I]->Left(),
                B.Vertical ? Botoes[I - 1]->Top() : Botoes[I - 1]->Left());
    }
  }

  const std::string Arquivo = std::string(PASTA_SAIDA) + "/BarraDetalheItensCamposUsuario.png";
  // Drops any picture from an earlier run, so the checks below cannot pass on a stale file; a
  // missing file is no error here.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela.Form, Arquivo));
  QImage Imagem(QString::fromStdString(Arquivo));
  // QImage is null when the file cannot be loaded, which would make the size checks meaningless.
  ASSERT_FALSE(Imagem.isNull());
  EXPECT_EQ(Imagem.width(), 640);
  EXPECT_EQ(Imagem.height(), 480);
  Tela.Form.Close();
}
