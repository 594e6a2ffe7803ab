// The counter-sale receipts' screen drawn offscreen on a receipt with two
// items, kept as a PNG picture beside the test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Shows one counter-sale receipt with two items in the generic screen and saves it as a picture
// without needing a display. The session's rows must be in place before the screen opens on key 1,
// and the window must be visible before it is drawn. The saved file is then loaded again to prove
// that it holds a readable image.
TEST(TelaCupomFiscalQt, CupomComItensEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Parents come before the rows that point at them. The figures agree: 2 x 15 = 30 and 1 x 20 =
  // 20 make the receipt's 50.
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (500, 500, 'JOÃO DA SILVA', 'S', 1)",
      "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 3, 'FRENTE')",
      "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_CAIXA, FK_ENTIDADES, CODIGO, NUMEROIMPRESSORA, DATAEMISSAO,"
      " HORAEMISSAO, CPFCNPJ, TOTALMERCADORIAS, VALORDESCONTO, STATUSCUPOM)"
      " values (1, 1, 1, 500, 1234, 'ECF-01', '2026-03-10', '10:15:00', '123.456.789-09', 50, 5, 'A')",
      "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
      " VALORTOTAL, ALIQUOTAICMS) values (1, 1, 1, 'CAFÉ TORRADO', 2, 15, 30, 18)",
      "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
      " VALORTOTAL, ALIQUOTAICMS) values (2, 1, 2, 'AÇÚCAR CRISTAL', 1, 20, 20, 7)",
  });
  // The factory returns a bare pointer, which the unique_ptr takes over and deletes.
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TConCupomFiscal").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(1));
  Tela->Show();
  QWidget* W = JanelaVisivel("Cupons Fiscais - Consulta");
  ASSERT_NE(W, nullptr);
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaCupomFiscal.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(*Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela->Close();
}
