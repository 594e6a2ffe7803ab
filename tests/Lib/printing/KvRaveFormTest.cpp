/*
 * Drives the mode-1 form printing of TKvPrinter and checks both the prepared pages and the
 * finished PDF. A document is opened through the printer, items are added through the shared
 * TKvRaveForm that Obtem returns, and Prepara gives pages whose colours or bars are inspected
 * before Finaliza closes the document. Only after that is the PDF read back for its words and
 * codes. Positions are in millimetres from the page's region, so a region offset moves its items.
 */
#include "Lib/printing/KvRaveForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "Ferramentas.h"
#include "Lib/printing/KvPrinter.h"
#include "platform/report/Documento.h"
#include "platform/report/Paginas.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Visualizacao.h"
#include "platform/ui/SemJanela.h"

namespace {

constexpr Rel::TCor Vermelho = 0xFF0000, Verde = 0x00FF00, Azul = 0x0000FF, Branco = 0xFFFFFF;

// A 2 x 2 picture as a 24-bit Windows bitmap: red, green / blue, white.
std::string BitmapQuatroCores() {
  auto Le32 = [](uint32_t V) { return std::string{char(V), char(V >> 8), char(V >> 16), char(V >> 24)}; };
  // The sizes must agree with the pixels: 54 bytes of headers plus two rows of 8 bytes give 70,
  // and the pixels start at offset 54.
  std::string B = "BM" + Le32(70) + Le32(0) + Le32(54) + Le32(40) + Le32(2) + Le32(2);
  // The explicit length keeps the zero bytes, which would otherwise end the literal: one plane,
  // then 24 bits a pixel.
  B += std::string("\1\0\x18\0", 4) + Le32(0) + Le32(16) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
  // Two pixels take 6 bytes, and a bitmap row is padded to a multiple of 4, hence the two closing
  // zeros.
  B += std::string("\xFF\0\0\xFF\xFF\xFF\0\0", 8);  // bottom row first, BGR
  B += std::string("\0\0\xFF\0\xFF\0\0\0", 8);
  return B;
}

// Each channel within 24 (pictures are smoothed when stretched).
::testing::AssertionResult Parecidas(std::uint32_t Obtida, Rel::TCor Esperada) {
  // Shifts of 0, 8 and 16 compare the three low bytes one by one; anything above bit 23 is
  // ignored. 0xFF1010 passes for red, 0xFF2000 does not, as 32 is over 24.
  for (int Desloca : {0, 8, 16}) {
    const int A = (Obtida >> Desloca) & 0xFF, B = (Esperada >> Desloca) & 0xFF;
    if (std::abs(A - B) > 24)
      return ::testing::AssertionFailure() << std::hex << (Obtida & 0xFFFFFF) << " em vez de " << Esperada;
  }
  return ::testing::AssertionSuccess();
}

// A mode-1 document of the dispatcher to a PDF.
void IniciaFormulario(TKvPrinter& P, const std::string& Arquivo) {
  P.Modo = 1;
  P.ParaArquivo = true;
  P.ArquivoSaida = Arquivo;
  P.Copias = 1;
  // A failed ASSERT here leaves only this helper; the calling test goes on.
  ASSERT_TRUE(P.IniciaDocumento("Formulário"));
}

void Finaliza(TKvPrinter& P, TDriverSemJanela& Driver) {
  // The handler must be in place before FinalizaDocumento, which opens the window; no real timer
  // runs, so the handler fires it by hand.
  Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  std::string Arquivos;
  P.FinalizaDocumento(Arquivos);
  EXPECT_TRUE(Arquivos.empty());
  ASSERT_FALSE(Driver.Mostrados().empty());
  EXPECT_EQ(Driver.Mostrados().back().Textos.at(0), "Preparando Formulário...");
}

TEST(TKvRaveForm, ObjetosNasPosicoesDasPaginas) {
  TPastaTemporaria Pasta;
  TDriverSemJanela Driver;
  TKvPrinter P;
  P.LimpaObjetosGraficos();
  // Recorded before the document starts and for page 3 only; the colour samples below check that
  // pages 1 and 2 stay white at the same spot.
  P.AdicionaObjetoGrafico(3, 5, nullptr, "clRed", "clBlack", 1, 20, 100, 30, 10);
  P.AdicionaObjetoGrafico(3, 7, nullptr, "255", "", 1, 60, 100, 30, 10);  // a number: red in the low byte
  IniciaFormulario(P, Pasta / "Form.pdf");
  TKvRaveForm& F = TKvRaveForm::Obtem();
  Rel::TFonte Fonte;
  Fonte.Tamanho = 12;
  ASSERT_TRUE(F.AdicionaTexto(1, "T1", Fonte, "E", 0, 30, 40, 50, 8, "Primeira"));
  F.AdicionaTexto(1, "T2", Fonte, "E", 0, 30, 60, 0, 8, "Texto sem largura passa da caixa");
  // A width of 12 mm has room for the first word at most, so "sobrando" must be missing from the
  // PDF; T2 above has width 0 and must keep its last word.
  F.AdicionaTexto(1, "T3", Fonte, "E", 0, 30, 80, 12, 8, "Cortado sobrando");
  F.AdicionaElipse(1, "E1", 0, Verde, 1, 100, 200, 40, 20);
  F.AdicionaImagem(1, BitmapQuatroCores(), 150, 30, 20, 20);
  F.AdicionaLinhaHorizontal(1, "L1", 0, 2, 20, 250, 100);
  // Page 2 has its region at 10, 15, so the rectangle added at 50, 60 starts at 60, 75 on the
  // paper and its centre falls at 75, 85.
  P.NovaPaginaGrafica(2, true, 10, 15);
  ASSERT_TRUE(F.AdicionaMemo(2, "M1", Fonte, "E", 20, 30, 80, 20, "Memo da segunda\nsegunda linha"));
  F.AdicionaRetangulo(2, "R1", 0, Azul, 1, 50, 60, 30, 20);
  P.NovaPaginaGrafica(3, true, 0, 0);
  // Page 4 was not created, so adding to it gives a null pointer instead of an item.
  EXPECT_EQ(F.AdicionaTexto(4, "T4", Fonte, "E", 0, 0, 0, 10, 10, "sem página"), nullptr);

  const struct {
    int Pagina;
    const char* Banda;
    const char* Regiao;
  } Nomes[] = {{1, "BandaAreaImpressao", "RegiaoImpressao"}, {2, "Banda002", "Regiao002"}, {3, "Banda003", "Regiao003"}};
  for (const auto& N : Nomes) {
    SCOPED_TRACE(N.Pagina);
    ASSERT_TRUE(F.Banda(N.Pagina));
    EXPECT_EQ(F.Banda(N.Pagina)->Nome, N.Banda);
    EXPECT_EQ(F.Regiao(N.Pagina)->Nome, N.Regiao);
  }
  const Rel::TDocumento Documento = F.Prepara();
  // Each shape is sampled once inside and, for most, once just outside. The ellipse fills a box
  // from 100, 200 to 140, 220: 120, 210 is its centre, while 101, 201 lies in the box's corner,
  // outside the curve.
  const struct {
    int Pagina;
    double X, Y;
    Rel::TCor Cor;
  } Pontos[] = {
      {3, 25, 105, Vermelho}, {3, 35, 105, Branco},  // kind 5: a square of the height
      {3, 65, 105, Vermelho}, {3, 75, 105, Branco},  // kind 7: a circle of the height
      {1, 25, 105, Branco},   {2, 25, 105, Branco},  // recorded for page 3 only
      {1, 120, 210, Verde},   {1, 101, 201, Branco},  // an ellipse, not its box
      {1, 155, 35, Vermelho}, {1, 165, 45, Branco},   // the picture stretched
      {2, 75, 85, Azul},                              // inside the region at 10, 15
      {1, 60, 250, 0},
  };
  for (const auto& Ponto : Pontos) {
    SCOPED_TRACE(std::to_string(Ponto.Pagina) + " " + std::to_string(Ponto.X) + " " + std::to_string(Ponto.Y));
    // Page numbers count from 1 but ImagemPagina takes an index from 0; both calls must be given
    // the same 150 dots per inch, or the sample would miss its place.
    EXPECT_TRUE(Parecidas(CorEm(ImagemPagina(Documento, Ponto.Pagina - 1, 150), 150, Ponto.X, Ponto.Y), Ponto.Cor));
  }
  Finaliza(P, Driver);

  EXPECT_EQ(InfoPdf(Pasta / "Form.pdf").at("Pages"), "3");
  const auto W = Palavras(Pasta / "Form.pdf");
  // A coordinate of -1 means that it is not checked. "Memo" was added at 20, 30 and is expected at
  // 30, 45 because of the region's offset.
  const struct {
    const char* Texto;
    int Pagina;
    double X, Y;
  } Textos[] = {{"Primeira", 1, 30, 40}, {"caixa", 1, -1, 60}, {"Memo", 2, 30, 45}, {"linha", 2, -1, -1}};
  for (const auto& T : Textos) {
    SCOPED_TRACE(T.Texto);
    const TPalavra& Palavra = Procura(W, T.Texto);
    EXPECT_EQ(Palavra.Pagina, T.Pagina);
    if (T.X >= 0) {
      EXPECT_NEAR(Palavra.X0, T.X, 0.5);
    }
    if (T.Y >= 0) {
      EXPECT_NEAR(Palavra.Y0, T.Y, 1.0);
    }
  }
  EXPECT_TRUE(std::none_of(W.begin(), W.end(), [](const TPalavra& P) { return P.Texto == "sobrando"; }));
}

TEST(TKvRaveForm, CodigosDeBarras) {
  TPastaTemporaria Pasta;
  TDriverSemJanela Driver;
  TKvPrinter P;
  IniciaFormulario(P, Pasta / "Codigos.pdf");
  TKvRaveForm& F = TKvRaveForm::Obtem();
  // Turned codes stand apart from the others: they turn about their centre.
  const struct {
    Rel::TTipoCodigoBarras Tipo;
    const char* Valor;
    int Rotacao;
    double Esquerda;
  } Codigos[] = {
      {Rel::TTipoCodigoBarras::Ean13, "7891234567895", 180, 30},
      {Rel::TTipoCodigoBarras::UpcA, "012345678905", 0, 30},
      {Rel::TTipoCodigoBarras::Code39, "KOVRA-39", 90, 130},
      {Rel::TTipoCodigoBarras::Code128, "ABC-123", 270, 30},
      {Rel::TTipoCodigoBarras::Interleaved2de5, "12345678", 45, 30},
      {Rel::TTipoCodigoBarras::PostNet, "12345", 0, 30},
  };
  double Topo = 20;
  for (const auto& C : Codigos) {
    ASSERT_TRUE(F.AdicionaCodigoBarras(1, C.Rotacao, C.Tipo, "E", C.Valor, C.Esquerda, Topo, 15, 0.4, C.Valor));
    Topo += 35;
  }
  const Rel::TDocumento Documento = F.Prepara();
  // These point at the page's own items, not at copies, and hold only while that list lives.
  std::vector<const Rel::TItemBarras*> Desenhados;
  for (const auto& Item : Documento.Dados().Paginas.at(0).Itens)
    if (const auto* Barras = std::get_if<Rel::TItemBarras>(&Item)) Desenhados.push_back(Barras);
  // Must hold before the loop, which pairs drawn codes and table rows by index.
  ASSERT_EQ(Desenhados.size(), std::size(Codigos));
  for (size_t I = 0; I + 1 < Desenhados.size(); ++I) {  // PostNet's bars are all narrow and short
    SCOPED_TRACE(Codigos[I].Valor);
    // Only quarter turns lay the bars flat; the codes at 180 and 45 degrees are expected upright,
    // like those at 0.
    const bool Deitado = Codigos[I].Rotacao == 90 || Codigos[I].Rotacao == 270;
    for (const Rel::TRetangulo& Barra : Desenhados[I]->Barras) EXPECT_EQ(Barra.L > Barra.A, Deitado);
  }
  // PostNet draws five bars a digit: five digits and a check digit make 30, and the two frame bars
  // make 32.
  EXPECT_EQ(Desenhados.back()->Barras.size(), 32u);
  Finaliza(P, Driver);

  auto Lidos = LeCodigos(Pasta / "Codigos.pdf");
  // Sorting makes the comparison independent of the order in which the codes are found. Five of
  // the six are expected; PostNet is not in the list.
  std::sort(Lidos.begin(), Lidos.end());
  // zbar reads UPC-A as EAN-13 with a leading zero.
  EXPECT_EQ(Lidos, (std::vector<std::string>{"CODE-128:ABC-123", "CODE-39:KOVRA-39", "EAN-13:0012345678905",
                                             "EAN-13:7891234567895", "I2/5:12345678"}));
}

TEST(TKvRaveForm, SemHost) {
  std::string Arquivos;
  // Closes a host that an earlier test may have left, so that Obtem has none to return.
  TKvRaveForm::Termina(Arquivos);
  try {
    TKvRaveForm::Obtem();
    ADD_FAILURE() << "sem erro";
  } catch (const EKvImpressao& E) {
    EXPECT_EQ(std::string(E.what()), "KvRave não inicializado");
  }
}

}  // namespace
