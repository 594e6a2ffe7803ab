/*
 * Checks that a report saved to a file and read back is still the same report, and that damaged
 * files are refused. Documento builds a two-page sample holding the small bitmap from Bitmap; one
 * test compares the pages pixel by pixel and decodes the barcode from a PDF made from the copy,
 * the other alters the saved bytes and expects the same error for each change.
 */
#include "platform/report/ArquivoRelatorio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "Ferramentas.h"
#include "platform/report/Paginas.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"

using namespace Rel;

namespace {

// A 2 x 2 picture as a 24-bit Windows bitmap: red, green / blue, white.
std::string Bitmap() {
  // Low byte first whatever the host's byte order: 70 becomes 46 00 00 00 in hexadecimal.
  auto Le32 = [](uint32_t V) { return std::string{char(V), char(V >> 8), char(V >> 16), char(V >> 24)}; };
  // 70 is the whole file: 54 bytes of headers (14 + 40) and 16 of pixels, which start at offset
  // 54.
  std::string B = "BM" + Le32(70) + Le32(0) + Le32(54) + Le32(40) + Le32(2) + Le32(2);
  // The explicit length is needed because the literal holds zero bytes, where a plain conversion
  // would stop.
  B += std::string("\1\0\x18\0", 4) + Le32(0) + Le32(16) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
  // A row has 2 x 3 = 6 bytes of colour and is padded to 8, a multiple of four.
  B += std::string("\xFF\0\0\xFF\xFF\xFF\0\0", 8);  // bottom row first, BGR
  B += std::string("\0\0\xFF\0\xFF\0\0\0", 8);
  return B;
}

// Two pages with an item of every kind.
TDocumento Documento() {
  TRelatorio R;
  R.Titulo = "Relatório de teste";
  R.Registros = [] { return 2; };
  auto& B = R.AdicionaBanda(TTipoBanda::Detalhe, "d", 400);
  // With two records, the break after each detail band gives the two pages the reading test
  // expects.
  B.Quebra = TQuebraPagina::Depois;
  auto& T = B.Adiciona<TRotulo>("t", 10, 10, 300, 30);
  T.Texto = "Olá página";
  T.Fonte.Negrito = true;
  T.Alinhamento = TAlinhamento::Direita;
  B.Adiciona<TCaixa>("c", 10, 50, 100, 40).CorFundo = Cor(200, 0, 0);
  B.Adiciona<TLinha>("l", 10, 100, 200, 0).Cor = Cor(0, 0, 255);
  auto& Barras = B.Adiciona<TCodigoBarras>("b", 10, 120, 300, 60);
  Barras.Texto = "7891234567895";
  Barras.Tipo = TTipoCodigoBarras::Ean13;
  auto& Imagem = B.Adiciona<TImagem>("i", 400, 10, 100, 100);
  Imagem.Esticada = true;
  // EXPECT and not ASSERT, which returns without a value and so does not compile in a function
  // returning a document.
  EXPECT_TRUE(Imagem.CarregaDados(Bitmap()));
  return R.Prepara();
}

TEST(ArquivoRelatorio, LidoDeNovoDesenhaAsMesmasPaginas) {
  TPastaTemporaria Pasta;
  const TDocumento Original = Documento();
  GravaArquivoRelatorio(Original, Pasta / "r.ndr");
  const TDocumento Lido = LeArquivoRelatorio(Pasta / "r.ndr");
  EXPECT_EQ(Lido.Titulo(), "Relatório de teste");
  // ASSERT stops here on a wrong count, before the loop asks for a page that is not there.
  ASSERT_EQ(Lido.QuantidadePaginas(), 2);
  for (int P = 0; P < 2; ++P) {
    SCOPED_TRACE(P);
    const TImagemPagina A = ImagemPagina(Original, P, 48);
    const TImagemPagina B = ImagemPagina(Lido, P, 48);
    EXPECT_EQ(A.Pixels, B.Pixels);
  }
  GravaPdf(Lido, Pasta / "r.pdf");
  EXPECT_EQ(LeCodigos(Pasta / "r.pdf", 2), std::vector<std::string>{"EAN-13:7891234567895"});
}

TEST(ArquivoRelatorio, ArquivoInvalidoRecusado) {
  TPastaTemporaria Pasta;
  GravaArquivoRelatorio(Documento(), Pasta / "r.ndr");
  std::ifstream Entrada(Pasta / "r.ndr", std::ios::binary);
  const std::string Bom{std::istreambuf_iterator<char>(Entrada), std::istreambuf_iterator<char>()};
  const struct {
    const char* Nome;
    std::string Conteudo;
  } Casos[] = {
      {"cortado", Bom.substr(0, Bom.size() - 3)},
      {"outro cabeçalho", "KVNDX" + Bom.substr(5)},
      {"outra versão", Bom.substr(0, 6) + std::string("\2\0\0\0", 4) + Bom.substr(10)},
      {"vazio", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::ofstream(Pasta / "x.ndr", std::ios::binary) << C.Conteudo;
    try {
      LeArquivoRelatorio(Pasta / "x.ndr");
      // Reached when the reading did not throw; the failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "sem erro";
    } catch (const ERelatorio& E) {
      EXPECT_EQ(std::string(E.what()), "Arquivo de relatório inválido.");
    }
  }
}

}  // namespace
