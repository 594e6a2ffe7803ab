/*
 * Checks how pictures reach the printing code: from a database row, from a file chosen by
 * extension, as the icon of a file type, and as an image drawn on report pages. The bitmap built
 * by hand here serves both the database and the file tests, so one known pixel layout backs both.
 * TKvRave is a single shared engine, started with Inicia, reached through Obtem and ended with
 * Termina, and the tests that use it keep to that order.
 */
#include "Lib/printing/KvImagens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Ferramentas.h"
#include "Filas.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRave.h"
#include "platform/ui/Controles.h"
#include "platform/report/Visualizacao.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

// A 2 x 2 picture as a 24-bit Windows bitmap: red, green / blue, white.
std::string Bitmap() {
  // Writes the low byte first, as the bitmap format requires: 70 becomes 46 00 00 00 in
  // hexadecimal.
  auto Le32 = [](uint32_t V) { return std::string{char(V), char(V >> 8), char(V >> 16), char(V >> 24)}; };
  // The file size of 70 is the 54 bytes of headers plus 16 bytes of pixels. Each row has 2 x 3 = 6
  // bytes of colour and is padded to 8, because bitmap rows end on a multiple of four.
  std::string B = "BM" + Le32(70) + Le32(0) + Le32(54) + Le32(40) + Le32(2) + Le32(2);
  // The explicit lengths here and below keep the embedded zero bytes; without them each string
  // would end at its first zero.
  B += std::string("\1\0\x18\0", 4) + Le32(0) + Le32(16) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
  B += std::string("\xFF\0\0\xFF\xFF\xFF\0\0", 8);  // bottom row first, BGR
  B += std::string("\0\0\xFF\0\xFF\0\0\0", 8);
  return B;
}

// Gives the digits for an SQL x'...' literal, which carries binary data inside the statement text.
// The loop variable is unsigned so that FF prints as two digits; a negative char would be widened
// to FFFFFFFF.
std::string Hexadecimal(const std::string& Bytes) {
  std::string H;
  char B[3];
  for (unsigned char C : Bytes) std::snprintf(B, sizeof B, "%02X", C), H += B;
  return H;
}

TEST(CarregaImagemBanco, PelaChave) {
  TSessaoCliente Sessao;
  Sessao.Executa({"insert into IMAGENS (PK, CODIGO, DESCRICAO, IMAGEM) values (7, 7, 'LOGO', x'" +
                  Hexadecimal(Bitmap()) + "')"});
  const struct {
    const char* Nome;
    int Pk;
    bool Preenchida;  // the picture before
    bool Resposta;
    int Largura;  // after
  } Casos[] = {
      {"chave 0, vazia", 0, false, false, 0},
      {"chave 0, preenchida", 0, true, false, 0},
      {"guardada", 7, false, true, 2},
      {"sem linha", 99, true, false, 0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // A 5 x 5 picture stands for old content. Since a failed load must end with width 0, the
    // function has to clear what was there and not just answer false.
    TBitmap Grafico = C.Preenchida ? TBitmap(5, 5) : TBitmap();
    EXPECT_EQ(CarregaImagemBanco(C.Pk, Grafico), C.Resposta);
    EXPECT_EQ(Grafico.Width(), C.Largura);
    if (C.Resposta) {
      // Opaque red at the top left shows that the rows, stored bottom first, were turned the right
      // way up.
      EXPECT_EQ(Grafico.Pixel(0, 0), 0xFFFF0000u);
    }
  }
}

TEST(CarregaBitmapArquivo, PelaExtensao) {
  TPastaTemporaria Pasta;
  // A one-page JPEG of the text host.
  TKvRave::Inicia("", 0, false, Pasta / "pagina.jpg", 6, LinhasPaginaRetrato);
  TKvRave::Obtem().Executa();
  std::string Nada;
  TKvRave::Termina(Nada);
  const std::string Jpeg = LeArquivo(Pasta / "pagina.jpg");
  const struct {
    const char* Arquivo;
    std::string Conteudo;
    int Largura;  // 0: nothing answered
  } Casos[] = {
      {"a.bmp", Bitmap(), 2},   {"b.BMP", Bitmap(), 2},      {"c.jpg", Jpeg, 794},
      {"d.jpeg", Jpeg, 794},    {"e.png", "\x89PNG\r\n", 0}, {"f.bmp", {}, 0},  // f.bmp is not written
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Arquivo);
    // An empty content leaves the file out, so the last case asks for a path that does not exist
    // and must get an empty answer.
    if (!C.Conteudo.empty()) std::ofstream(Pasta / C.Arquivo, std::ios::binary) << C.Conteudo;
    const auto Lido = CarregaBitmapArquivo(Pasta / C.Arquivo);
    EXPECT_EQ(Lido ? Lido->Width() : 0, C.Largura);
  }
  // Uses the a.bmp written by the loop above: bytes that are not JPEG must give null.
  EXPECT_EQ(BitmapDeJpeg(Pasta / "a.bmp"), nullptr);
}

TEST(CarregaIconeArquivo, OIconeDoTipo) {
  TPastaTemporaria Pasta;
  std::ofstream(Pasta / "nota.pdf") << "%PDF-1.4\n";
  TBitmap Icone;
  CarregaIconeArquivo(Pasta / "nota.pdf", Icone, true);
  EXPECT_EQ(Icone.NomeIcone(), "application-pdf");
  EXPECT_EQ(Icone.Width(), 16);
  TBitmap Intocado;
  // This path was never created, so the bitmap must stay as constructed, with no icon name and no
  // pixels.
  CarregaIconeArquivo(Pasta / "falta.pdf", Intocado, false);
  EXPECT_TRUE(Intocado.NomeIcone().empty());
  EXPECT_TRUE(Intocado.Empty());
}

TEST(TKvRave, ImagemEmTodasAsPaginasEDoBitmap) {
  TBitmap Origem(2, 1, 0xFF0000FF);
  Origem.SetPixel(1, 0, 0xFF00FF00);
  TKvRave::Inicia("", 0, false, "x.pdf", 6, LinhasPaginaRetrato);
  TKvRave& Rave = TKvRave::Obtem();
  Rave.AdicionaImagem(ArquivoBmp(Origem), 100, 200, 20, 10);
  // 70 lines overflow the first page, while the picture was added only once, so finding it on both
  // pages proves that it repeats.
  for (int L = 0; L < 70; ++L) {
    Rave.AdicionaLinha("x", {}, {}, {});
    Rave.FinalizaLinha();
  }
  // The document is held by value before Termina ends the engine, because the pages are drawn
  // afterwards.
  const Rel::TDocumento Documento = Rave.Pagina();
  std::string Nada;
  TKvRave::Termina(Nada);
  ASSERT_EQ(Documento.QuantidadePaginas(), 2);
  for (int P = 0; P < 2; ++P) {
    SCOPED_TRACE(P);
    const Rel::TImagemPagina Imagem = Rel::ImagemPagina(Documento, P, 96);
    // Pictures are smoothed when stretched: each channel within 24.
    const auto Perto = [](std::uint32_t A, std::uint32_t B) {
      for (int D : {0, 8, 16})
        if (std::abs(static_cast<int>((A >> D) & 0xFF) - static_cast<int>((B >> D) & 0xFF)) > 24) return false;
      return true;
    };
    // The two source pixels are stretched over a width of 20 from 100, so blue covers 100 to 110
    // and green 110 to 120. Sampling at 105 and 115 hits the middle of each half, away from the
    // blended edge.
    EXPECT_TRUE(Perto(CorEm(Imagem, 96, 105, 205), 0x0000FF));
    EXPECT_TRUE(Perto(CorEm(Imagem, 96, 115, 205), 0x00FF00));
  }
}

}  // namespace
