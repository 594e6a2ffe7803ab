// The operations form showing a transmission's log, drawn offscreen and kept
// as a PNG picture beside the test program: the log's labels line up, the
// memo's font being of fixed pitch.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPlainTextEdit>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "forms/fiscal/OperacoesDFe.h"
#include "regras/fiscal/TransmissaoNFe.h"
#include "tests/comum/RenderizadorQtTeste.h"

// A log with one protocol is put in the memo, the form is drawn to a file, and the checks then go
// to the live Qt window found by its caption. The picture proves the drawing; the widget gives the
// font and text that a picture can't.
TEST(OperacoesDFeQt, LogDaTransmissaoEmPng) {
  // Set before the first Qt object is made, since Qt picks its platform at application start; the
  // 1 replaces a value already in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TOperacoesDFe Form(nullptr);
  Form.SetCaption("Operações DF-e - Transmissão de NF-e");
  const TDateTime Recebimento = EncodeDate(2024, 6, 3) + EncodeTime(10, 15, 42, 0);
  Form.mmDFe->SetText(MontaLogTransmissaoNFe({.Ambiente = taHomologacao,
                                              .VersaoAplicativo = "SP_NFE_PL009_V4",
                                              .Recibo = "351000000000456",
                                              .Status = 104,
                                              .Protocolos = {{.NumeroNota = "100",
                                                              .Protocolo = "135240000000001",
                                                              .cStat = 100,
                                                              .xMotivo = "Autorizado o uso da NF-e",
                                                              .Recebimento = Recebimento}}}));
  Form.Show();
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/OperacoesDFeTransmissao.png";
  // A picture from an earlier run would otherwise satisfy the checks below.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Form, Arquivo));
  const QImage Imagem(QString::fromStdString(Arquivo));
  ASSERT_FALSE(Imagem.isNull());
  EXPECT_EQ(Imagem.width(), Form.ClientWidth());
  QWidget* Janela = JanelaVisivel(QString::fromUtf8("Operações DF-e - Transmissão de NF-e"));
  ASSERT_NE(Janela, nullptr);
  auto* Memo = Janela->findChild<QPlainTextEdit*>();
  ASSERT_NE(Memo, nullptr);
  EXPECT_EQ(Memo->toPlainText().count('\n'), 7);  // each line ends in CR
  // QFontInfo tells the font Qt really found, while QFont holds the one asked for, so a missing
  // family that was replaced shows up here by name.
  EXPECT_TRUE(QFontInfo(Memo->font()).fixedPitch()) << QFontInfo(Memo->font()).family().toStdString();
  const QFontMetrics Medidas(Memo->font());
  // RotuloAmbiente is the measure for the others. In a fixed pitch font equal widths mean equal
  // character counts, so a label with one space too few fails.
  const int Largura = Medidas.horizontalAdvance(QString::fromUtf8(RotuloAmbiente));
  for (const char* Rotulo : {RotuloVersaoAplicativo, RotuloRecibo, RotuloNotaProtocolo, RotuloStatus,
                             RotuloDataHoraRecebimento})
    EXPECT_EQ(Medidas.horizontalAdvance(QString::fromUtf8(Rotulo)), Largura) << Rotulo;
  Form.Close();
}
