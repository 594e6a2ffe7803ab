/*
 * Checks the text host TKvRave, first through TKvPrinter and then directly, by reading back what
 * it wrote: PDF, JPEG pages, its own report file or a print job. Used directly, the order is
 * Inicia, then AdicionaLinha and FinalizaLinha for each line, then Executa to produce the output,
 * and Termina to close the host and return the file list. The host is shared and reached through
 * Obtem, so a test that leaves it open affects the next one.
 */
#include "Lib/printing/KvRave.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Ferramentas.h"
#include "FilaFalsa.h"
#include "Filas.h"
#include "Lib/printing/KvPrinter.h"
#include "platform/report/ArquivoRelatorio.h"
#include "platform/report/Saida.h"
#include "platform/report/Visualizacao.h"

namespace {

// Courier at 12 points: 7.2 points a character; bold 7 points: 4.2.
constexpr double MmNormal = 7.2 * 25.4 / 72;
// Worked out, a normal column is 2.54 mm wide and a compressed one about 1.48 mm; the expected X
// positions are multiples of these.
constexpr double MmCompactadoPdf = 4.2 * 25.4 / 72;

// A text host of Linhas lines "Linha <n>".
void Linhas(TKvRave& Rave, int Linhas) {
  for (int N = 0; N < Linhas; ++N) {
    // Numbering starts at 0, so with 50 lines a page "Linha 49" closes the first page. Each line
    // added has to be closed before the next.
    Rave.AdicionaLinha("Linha " + std::to_string(N), {}, {}, {});
    Rave.FinalizaLinha();
  }
}

TEST(TKvRave, PaginasDeTextoEmPdfNasColunas) {
  TPastaTemporaria Pasta;
  TKvPrinter P;
  P.ParaArquivo = true;
  P.ArquivoSaida = Pasta / "Rel.pdf";
  P.MargemEsquerda = 6;
  ASSERT_TRUE(P.IniciaDocumento("Vendas"));
  P.Pagina = 1;
  P.ImprimeNaPosicao(0, 0, false, "Normal");
  P.ImprimeNaPosicao(0, 40, false, "Quarenta");
  P.LigaCompactado();
  P.ImprimeNaPosicao(1, 10, false, "Compacto");
  P.ImprimeNaPosicao(1, 30, false, "Trinta");
  P.DesligaCompactado();
  // Expanded printing must not move the start column: "Largo" is expected at 6 + 20 x 2.54 = 56.8
  // mm, as normal text would be.
  P.LigaExpandido();
  P.ImprimeNaPosicao(2, 20, false, "Largo");
  P.DesligaExpandido();
  P.NovaPagina();
  P.ImprimeNaPosicao(3, 5, false, "Segunda");
  std::string Arquivos;
  P.FinalizaDocumento(Arquivos);
  EXPECT_TRUE(Arquivos.empty());

  const auto Info = InfoPdf(P.ArquivoSaida);
  EXPECT_EQ(Info.at("Pages"), "2");
  // A4 upright in points. Only the first 17 characters are compared, which leaves out whatever
  // pdfinfo adds after the size.
  EXPECT_EQ(Info.at("Page size").substr(0, 17), "595.276 x 841.89 ");
  const auto W = Palavras(P.ArquivoSaida);
  const struct {
    const char* Texto;
    int Pagina;
    double X, Linha, MmColuna;
  } Casos[] = {
      {"Normal", 1, 0, 0, MmNormal},      {"Quarenta", 1, 40, 0, MmNormal},
      {"Compacto", 1, 10, 1, MmCompactadoPdf}, {"Trinta", 1, 30, 1, MmCompactadoPdf},
      {"Largo", 1, 20, 2, MmNormal},      {"Segunda", 2, 5, 3, MmNormal},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    const TPalavra& Palavra = Procura(W, C.Texto);
    EXPECT_EQ(Palavra.Pagina, C.Pagina);
    // With the 6 mm margin, "Quarenta" belongs at 6 + 40 x 2.54 = 107.6 mm and the compressed
    // "Trinta" at 6 + 30 x 1.48 = 50.5 mm.
    EXPECT_NEAR(Palavra.X0, 6 + C.X * C.MmColuna, 0.3);
    // Lines 3.7 mm apart from the region's top at 14 mm.
    EXPECT_NEAR(Palavra.Y0, 14 + C.Linha * 3.7, 1.0);
  }
  std::string Layout;
  ASSERT_EQ(Executa({"pdftotext", "-layout", "-f", "1", "-l", "1", P.ArquivoSaida, "-"}, &Layout), 0);
  const size_t Normal = Layout.find("Normal");
  ASSERT_NE(Normal, std::string::npos) << Layout;
  // Both words must share one text line, so the second comes before the next line end. A missing
  // word gives npos, which is not less than any position, and fails too.
  EXPECT_LT(Layout.find("Quarenta", Normal), Layout.find('\n', Normal)) << Layout;
}

// 79 columns of 12 points from a 6 mm margin end at 206.6 mm, past the
// region's 200 mm: the last characters are drawn, not cut.
TEST(TKvRave, UltimasColunasAlemDaRegiao) {
  TKvRave::Inicia("", 6, false, "", 6, 64);
  TKvRave::Obtem().AdicionaLinha(std::string(79, 'X'), {}, {}, {});
  TKvRave::Obtem().FinalizaLinha();
  // Rendered before Termina closes the host; the pixels are examined afterwards.
  const Rel::TImagemPagina Imagem = Rel::ImagemPagina(TKvRave::Obtem().Pagina(), 0, 72);
  std::string Nada;
  TKvRave::Termina(Nada);
  const auto Px = [](double Mm) { return static_cast<int>(Mm * 72 / 25.4); };
  int Escuros = 0;
  // Looks for dark pixels in the strip from 201 to 206 mm, beyond the region yet before the end of
  // the text, at the height of the first line. At 72 dots per inch that is columns 569 to 582 and
  // rows 39 to 50.
  for (int Y = Px(14); Y < Px(18); ++Y)
    for (int X = Px(201); X < Px(206); ++X)
      Escuros += (Imagem.Pixels[static_cast<size_t>(Y) * Imagem.Largura + X] & 0xFF) < 128;
  EXPECT_GT(Escuros, 0);
}

TEST(TKvRave, SemRetornoDeCarroSobrepoeNaLinha) {
  TPastaTemporaria Pasta;
  TKvPrinter P;
  P.ParaArquivo = true;
  P.SemRetornoCarro = true;
  P.ArquivoSaida = Pasta / "Rel.pdf";
  ASSERT_TRUE(P.IniciaDocumento("Sobrepoe"));
  P.Pagina = 1;
  P.ImprimeNaPosicao(0, 10, false, "AAA");
  // Goes back to column 5 on a line already printed up to column 12. Both texts must stay on it at
  // their own columns, 25.4 mm and 12.7 mm.
  P.ImprimeNaPosicao(0, 5, false, "BB");
  std::string Arquivos;
  P.FinalizaDocumento(Arquivos);
  const auto W = Palavras(P.ArquivoSaida);
  EXPECT_NEAR(Procura(W, "AAA").X0, 10 * MmNormal, 0.3);
  EXPECT_NEAR(Procura(W, "BB").X0, 5 * MmNormal, 0.3);
}

TEST(TKvRave, PaginaPaisagemDe50Linhas) {
  TPastaTemporaria Pasta;
  TKvRave::Inicia("", 0, true, Pasta / "Rel.pdf", 6, LinhasPaginaPaisagem);
  // At 50 lines a page, 101 lines fill two pages and put one line on a third: 0 to 49, 50 to 99,
  // and 100.
  Linhas(TKvRave::Obtem(), 101);
  TKvRave::Obtem().Executa();
  std::string Arquivos;
  TKvRave::Termina(Arquivos);
  const auto Info = InfoPdf(Pasta / "Rel.pdf");
  EXPECT_EQ(Info.at("Pages"), "3");
  EXPECT_EQ(Info.at("Page size").substr(0, 17), "841.89 x 595.276 ");
  const auto W = Palavras(Pasta / "Rel.pdf");
  EXPECT_EQ(Procura(W, "49").Pagina, 1);
  EXPECT_EQ(Procura(W, "50").Pagina, 2);
  EXPECT_EQ(Procura(W, "100").Pagina, 3);
}

TEST(TKvRave, PaginasJpeg) {
  TPastaTemporaria Pasta;
  const struct {
    int Linhas;
    std::vector<std::string> Arquivos;
  } Casos[] = {
      {130, {"Rel-1 de 3.jpg", "Rel-2 de 3.jpg", "Rel-3 de 3.jpg"}},
      {10, {"Rel.jpg"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linhas);
    // The folder is emptied for each case, since the files in it are counted at the end.
    std::filesystem::remove_all(Pasta / "jpg");
    std::filesystem::create_directory(Pasta / "jpg");
    TKvRave::Inicia("", 0, false, Pasta / "jpg/Rel.jpg", 6, LinhasPaginaRetrato);
    Linhas(TKvRave::Obtem(), C.Linhas);
    TKvRave::Obtem().Executa();
    std::string Lista;
    TKvRave::Termina(Lista);
    std::string Esperada;
    for (const auto& A : C.Arquivos) {
      const std::string Nome = Pasta / ("jpg/" + A);
      // These three bytes open a JPEG file.
      EXPECT_EQ(LeArquivo(Nome).substr(0, 3), "\xFF\xD8\xFF") << A;
      // Termina returns names only when there are several files, joined by "@@@"; a single page
      // keeps the name asked for and leaves the list empty.
      if (C.Arquivos.size() > 1) Esperada += (Esperada.empty() ? "" : "@@@") + Nome;
    }
    EXPECT_EQ(Lista, Esperada);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Pasta / "jpg"), {}),
              static_cast<long>(C.Arquivos.size()));
  }
}

TEST(TKvRave, ArquivoProprioLidoDeNovo) {
  TPastaTemporaria Pasta;
  TKvRave::Inicia("", 6, false, Pasta / "Rel.ndr", 8, 70);
  TKvRave& Rave = TKvRave::Obtem();
  // Four texts share one line, with leading spaces that keep the words apart. With the 80 lines
  // after it, that makes 81 lines, or two pages of 70.
  Rave.AdicionaLinha("Normal", "  Compacto", "", "    Ambos");
  Rave.FinalizaLinha();
  Linhas(Rave, 80);
  Rave.Executa();
  const Rel::TDocumento Lido = Rel::LeArquivoRelatorio(Pasta / "Rel.ndr");
  TPastaTemporaria Outra;
  // The words must be taken before Termina, because Rave refers to the host that it closes. A
  // folder of its own keeps this extraction apart from that of the file read back.
  const auto Original = Palavras(Rave.Pagina(), Outra);
  std::string Arquivos;
  TKvRave::Termina(Arquivos);
  const auto Relido = Palavras(Lido, Pasta);
  // The loop indexes both lists together, so equal sizes are required first.
  ASSERT_EQ(Relido.size(), Original.size());
  for (size_t I = 0; I < Relido.size(); ++I) {
    SCOPED_TRACE(Original[I].Texto);
    EXPECT_EQ(Relido[I].Texto, Original[I].Texto);
    EXPECT_EQ(Relido[I].Pagina, Original[I].Pagina);
    EXPECT_NEAR(Relido[I].X0, Original[I].X0, 0.01);
    EXPECT_NEAR(Relido[I].Y0, Original[I].Y0, 0.01);
  }
  EXPECT_EQ(Lido.QuantidadePaginas(), 2);
}

TEST(TKvRave, SemArquivoUmTrabalhoPdfNaImpressora) {
  TFilaFalsa Fila;
  // Points printing at the fake queue's port before the host starts, so the job ends up in Fila.
  UsaServidor(Fila.Porta());
  TKvRave::Inicia("Laser", 0, false, "", 6, LinhasPaginaRetrato);
  Linhas(TKvRave::Obtem(), 3);
  TKvRave::Obtem().Executa();
  std::string Arquivos;
  TKvRave::Termina(Arquivos);
  int Documentos = 0;
  for (const auto& Pedido : Fila.Pedidos()) {
    // Other requests may accompany the job; only those with this operation code are counted, and
    // each must bring a PDF addressed to the named printer.
    if (Pedido.Operacao != 0x0006) continue;
    ++Documentos;
    EXPECT_EQ(Pedido.Documento.substr(0, 5), "%PDF-");
    EXPECT_NE(Pedido.Atributos.at("printer-uri").find("/Laser"), std::string::npos);
  }
  EXPECT_EQ(Documentos, 1);
}

TEST(TKvRave, Mensagens) {
  std::string Arquivos;
  // The first case needs that no host is open.
  TKvRave::Termina(Arquivos);
  const struct {
    const char* Mensagem;
    std::function<void()> Faz;
  } Casos[] = {
      {"KvRave não inicializado", [] { TKvRave::Obtem(); }},
      {"Não está em modo Insert em FinalizaLinha",
       [] {
         TKvRave::Inicia("", 0, false, "x.pdf", 6, 64);
         // No AdicionaLinha came before, so there is no open line to close.
         TKvRave::Obtem().FinalizaLinha();
       }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    try {
      C.Faz();
      ADD_FAILURE() << "sem erro";
    } catch (const EKvImpressao& E) {
      EXPECT_EQ(std::string(E.what()), C.Mensagem);
    }
  }
  // The second case leaves its host open; closing it keeps it out of later tests.
  TKvRave::Termina(Arquivos);
}

}  // namespace
