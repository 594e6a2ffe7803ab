#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "Ferramentas.h"
#include "platform/report/Barras.h"
#include "platform/report/Paginas.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"
#include "platform/report/Unidades.h"

using namespace Rel;

namespace {

const std::string Chave = "35240512345678000190550010000001231123456780";
const std::string CodigoBoleto = "23793381286000782713695000063305975520000370000";

TCodigoBarras& Codigo(TBanda& Banda, TTipoCodigoBarras Tipo, const std::string& Texto, double Y, double Largura,
                      double Altura) {
  auto& C = Banda.Adiciona<TCodigoBarras>("cod", 40, Y, Largura, Altura);
  C.Tipo = Tipo;
  C.Texto = Texto;
  return C;
}

}  // namespace

// Each code with the size its printout gives, rendered to PDF, turned into a
// 300 dpi image and read back.
TEST(CodigoBarras, LidosDeVoltaDoPdf) {
  const std::string Url = "https://www.exemplo.gov.br/mdfe/qrCode?chMDFe=" + Chave + "&tpAmb=1";
  TRelatorio R;
  R.Papel = {140, 160};
  auto& B = R.AdicionaBanda(TTipoBanda::Titulo, "codigos", 520);
  auto& Danfe = Codigo(B, TTipoCodigoBarras::Code128, Chave, 0, 298, 40);
  Danfe.MargemEsquerda = Danfe.MargemDireita = UnidadesDeMm(1);
  Codigo(B, TTipoCodigoBarras::Interleaved2de5, CodigoBoleto.substr(0, 44), 100, 432, UnidadesDeMm(13))
      .MargemEsquerda = UnidadesDeMm(5);
  Codigo(B, TTipoCodigoBarras::QRCode, Url, 200, 162, 136).ZonaSilenciosa = 1;
  Codigo(B, TTipoCodigoBarras::Ean13, "7891234567895", 380, 150, 60);

  TPastaTemporaria Pasta;
  const std::string Arquivo = Pasta / "codigos.pdf";
  GravaPdf(R.Prepara(), Arquivo);
  auto Lidos = LeCodigos(Arquivo);
  std::sort(Lidos.begin(), Lidos.end());
  const std::vector<std::string> Esperados{"CODE-128:" + Chave, "EAN-13:7891234567895",
                                           "I2/5:" + CodigoBoleto.substr(0, 44), "QR-Code:" + Url};
  EXPECT_EQ(Lidos, Esperados);
}

// UPC-A and Code 39 read back; a five-digit PostNet code has its frame bars,
// five bars a digit and five for the check digit: 32.
TEST(CodigoBarras, UpcCode39EPostNet) {
  TRelatorio R;
  R.Papel = {140, 120};
  auto& B = R.AdicionaBanda(TTipoBanda::Titulo, "codigos", 400);
  Codigo(B, TTipoCodigoBarras::UpcA, "012345678905", 0, 150, 60);
  Codigo(B, TTipoCodigoBarras::Code39, "KOVRA-39", 100, 300, 50);
  Codigo(B, TTipoCodigoBarras::PostNet, "12345", 200, 200, 12);

  TPastaTemporaria Pasta;
  const std::string Arquivo = Pasta / "codigos.pdf";
  const TDocumento Documento = R.Prepara();
  GravaPdf(Documento, Arquivo);
  auto Lidos = LeCodigos(Arquivo);
  std::sort(Lidos.begin(), Lidos.end());
  EXPECT_EQ(Lidos, (std::vector<std::string>{"CODE-39:KOVRA-39", "EAN-13:0012345678905"}));  // zbar reads UPC-A as EAN-13
  size_t BarrasPostNet = 0;
  for (const auto& Item : Documento.Dados().Paginas.at(0).Itens)  // the last code is PostNet
    if (const auto* Barras = std::get_if<TItemBarras>(&Item)) BarrasPostNet = Barras->Barras.size();
  EXPECT_EQ(BarrasPostNet, 32u);
}

// With a module width the bars keep it and follow the alignment: 44 digits
// in Code 128 take subset C, 277 modules.
TEST(CodigoBarras, LarguraDoModuloEAlinhamento) {
  TRelatorio R;
  R.Margens = {0, 0, 0, 0};
  auto& B = R.AdicionaBanda(TTipoBanda::Titulo, "t", 200);
  auto& Direita = Codigo(B, TTipoCodigoBarras::Code128, Chave, 0, 600, 40);
  Direita.Esquerda = 50;
  Direita.LarguraModulo = 2;
  Direita.Alinhamento = TAlinhamento::Direita;
  auto& Pdf417 = Codigo(B, TTipoCodigoBarras::Pdf417, "Etiqueta 0001 - lote 42", 60, 300, 100);
  Pdf417.Esquerda = 100;
  Codigo(B, TTipoCodigoBarras::Code128, "", 170, 100, 20);  // nothing to draw
  for (int Nivel : {1, 4}) {
    auto& Qr = Codigo(B, TTipoCodigoBarras::QRCode, "https://www.exemplo.com.br/", 0, 150, 150);
    Qr.Esquerda = Nivel == 1 ? 450 : 620;
    Qr.Topo = 50;
    Qr.LarguraModulo = 2;
    Qr.NivelCorrecao = Nivel;
  }

  const TImagemPagina Imagem = ImagemPagina(R.Prepara(), 0, 96);
  auto Preto = [&](int X, int Y) {
    return (Imagem.Pixels[static_cast<size_t>(Y) * Imagem.Largura + X] & 0xFFFFFF) == 0;
  };
  int Primeiro = -1, Ultimo = -1;
  for (int X = 0; X < Imagem.Largura; ++X)
    if (Preto(X, 20)) {
      if (Primeiro < 0) Primeiro = X;
      Ultimo = X;
    }
  EXPECT_NEAR(Primeiro, 650 - 277 * 2, 1);
  EXPECT_NEAR(Ultimo, 649, 1);
  // PDF417 fills its box keeping its proportions, centred.
  int Escuros = 0, Fora = 0;
  for (int Y = 55; Y < 200; ++Y)
    for (int X = 90; X < 410; ++X) {
      const bool DentroDaCaixa = X >= 100 && X < 400 && Y >= 60 && Y < 160;
      (DentroDaCaixa ? Escuros : Fora) += Preto(X, Y);
    }
  EXPECT_GT(Escuros, 3000);
  EXPECT_EQ(Fora, 0);
  // QR level H needs more modules than level L for the same text.
  auto LarguraEscura = [&](int De, int Ate) {
    int Primeira = Ate, Ultima = De;
    for (int Y = 50; Y < 200; ++Y)
      for (int X = De; X < Ate; ++X)
        if (Preto(X, Y)) Primeira = std::min(Primeira, X), Ultima = std::max(Ultima, X);
    return Ultima - Primeira;
  };
  const int L = LarguraEscura(450, 600), H = LarguraEscura(620, 770);
  EXPECT_NEAR(L, 25 * 2, 2);  // version 2
  EXPECT_GT(H, L);
}

// A PDF417 code asked for at least some data columns is as wide as they
// make it (17 modules a column, 69 of start, stop and row indicators, 1 of
// the last bar); a code that has more keeps them.
TEST(CodigoBarras, Pdf417ComColunasMinimas) {
  TCodigoBarras C;
  C.Tipo = TTipoCodigoBarras::Pdf417;
  C.LarguraModulo = 1;
  const auto Largura = [&C](const std::string& Texto, int Colunas) {
    C.Texto = Texto;
    const auto Barras = BarrasCodigo(C, {0, 0, 2000, 2000}, Colunas);
    double Esquerda = 2000, Direita = 0;
    for (const TRetangulo& B : Barras) Esquerda = std::min(Esquerda, B.X), Direita = std::max(Direita, B.Direita());
    return static_cast<int>(std::lround(Direita - Esquerda));
  };
  const std::string Longo(200, 'x');
  EXPECT_LT(Largura("1", 0), 120);
  EXPECT_EQ(Largura("1", 3), 120);
  EXPECT_EQ(Largura("1", 5), 154);
  EXPECT_EQ(Largura(Longo, 3), Largura(Longo, 0));
}

TEST(CodigoBarras, TextoQueNaoSeCodificaFalha) {
  const struct {
    TTipoCodigoBarras Tipo;
    const char* Texto;
  } Casos[] = {{TTipoCodigoBarras::Interleaved2de5, "12AB34"}, {TTipoCodigoBarras::Ean13, "7891234567890"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    TRelatorio R;
    Codigo(R.AdicionaBanda(TTipoBanda::Titulo, "t", 100), C.Tipo, C.Texto, 0, 200, 50);
    try {
      R.Prepara();
      ADD_FAILURE() << "sem erro";
    } catch (const ERelatorio& E) {
      EXPECT_NE(std::string(E.what()).find(C.Texto), std::string::npos) << E.what();
    }
  }
}
