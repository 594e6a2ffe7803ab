/*
 * Checks what becomes of a prepared document: PDF, page images, HTML, the on-screen viewer hook
 * and the print queue. Small helpers build reports, and the results are read back from the bytes
 * written, with PDF tools or from the requests that a fake print server recorded. The printing
 * tests point the CUPS client at that server and put the default back at the end, because the
 * setting is shared by whatever prints next in the process. The job tests join several reports
 * into one document to check page numbering, and the bitmap tests assemble their images byte by
 * byte.
 */
#include "platform/report/Saida.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include "Ferramentas.h"
#include "FilaFalsa.h"
#include "platform/report/Relatorio.h"
#include "platform/report/Trabalho.h"
#include "platform/report/Visualizacao.h"

using namespace Rel;

namespace {

// A report of Paginas pages, one record per page, with "Página n de m" at the
// foot and the page number its hooks saw.
struct TRelatorioPaginas {
  TRelatorio R;
  std::vector<int> Vistas;
  // The hook below captures this, so the object must stay where it was built for as long as the
  // report may be prepared.
  TRelatorioPaginas(const std::string& Nome, int Paginas, bool Reinicia) : R(Nome) {
    R.ReiniciaNumeracao = Reinicia;
    R.Registros = [Paginas] { return Paginas; };
    auto& Detalhe = R.AdicionaBanda(TTipoBanda::Detalhe, "det", 20);
    // The break after each record gives one page per record; after the last one it must not add an
    // empty page, as the four pages of the job test confirm.
    Detalhe.Quebra = TQuebraPagina::Depois;
    Detalhe.Adiciona<TRotulo>("nome", 0, 0, 200, 16).Texto = Nome;
    Detalhe.DepoisDeImprimir = [this](TBanda&) { Vistas.push_back(R.PaginaAtual()); };
    auto& Pagina = R.AdicionaBanda(TTipoBanda::RodapePagina, "rod", 20).Adiciona<TInfoSistema>("pag", 0, 0, 300, 16);
    Pagina.Formata = [](const TInfoPagina& I) {
      return "Página " + std::to_string(I.Pagina) + " de " + std::to_string(I.TotalPaginas);
    };
  }
};

// The report is local and gone when the caller draws the document, so the document has to stand on
// its own.
TDocumento UmaPagina(const std::string& Texto = "Conteúdo") {
  TRelatorio R;
  R.Titulo = "Título do relatório";
  R.AdicionaBanda(TTipoBanda::Titulo, "t", 20).Adiciona<TRotulo>("r", 0, 0, 300, 16).Texto = Texto;
  return R.Prepara();
}

// Binary mode keeps the bytes unchanged; a file that cannot be opened gives an empty string.
std::string LeArquivo(const std::string& Arquivo) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(Entrada), {});
}

// A PNG has an 8-byte signature, then the length and type of its first chunk, 4 bytes each; width
// and height follow at 16 and 20.
std::pair<unsigned, unsigned> TamanhoPng(const std::string& B) { return {Grande(B, 16, 4), Grande(B, 20, 4)}; }

// Starts after the 2-byte start marker and hops from segment to segment until a frame header,
// whose height comes before its width. A segment's length counts its own two bytes but not the
// marker, hence the 2 + length. Gives {0, 0} when no such header is found.
std::pair<unsigned, unsigned> TamanhoJpeg(const std::string& B) {
  for (size_t P = 2; P + 9 < B.size();) {
    if (static_cast<unsigned char>(B[P]) != 0xFF) break;
    const unsigned char Marca = static_cast<unsigned char>(B[P + 1]);
    if (Marca == 0xC0 || Marca == 0xC2) return {Grande(B, P + 7, 2), Grande(B, P + 5, 2)};
    P += 2 + Grande(B, P + 2, 2);
  }
  return {0, 0};
}

}  // namespace

// One document for three reports; pages numbered per report or over the job
// as each report asks, and "n de m" known before the pages are written.
TEST(Trabalho, NumeracaoPorRelatorioOuPeloTrabalho) {
  const struct {
    bool Reinicia[3];
    const char* Rodapes[4];
  } Casos[] = {
      {{true, true, true}, {"Página 1 de 1", "Página 1 de 2", "Página 2 de 2", "Página 1 de 1"}},
      {{false, false, false}, {"Página 1 de 4", "Página 2 de 4", "Página 3 de 4", "Página 4 de 4"}},
      {{true, false, true}, {"Página 1 de 3", "Página 2 de 3", "Página 3 de 3", "Página 1 de 1"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Rodapes[1]);
    TRelatorioPaginas A("NotaA", 1, C.Reinicia[0]), B("NotaB", 2, C.Reinicia[1]), D("NotaC", 1, C.Reinicia[2]);
    TTrabalho Trabalho;
    // The order of these calls is the order of the pages in the document.
    Trabalho.Adiciona(A.R);
    Trabalho.Adiciona(B.R);
    Trabalho.Adiciona(D.R);
    TPastaTemporaria Pasta;
    const std::string Arquivo = Pasta / "trabalho.pdf";
    GravaPdf(Trabalho.Prepara(), Arquivo);
    EXPECT_EQ(InfoPdf(Arquivo)["Pages"], "4");
    const auto P = Palavras(Arquivo);
    const char* Nomes[] = {"NotaA", "NotaB", "NotaB", "NotaC"};
    for (int I = 0; I < 4; ++I) EXPECT_EQ(TextoDaPagina(P, I + 1), std::string(Nomes[I]) + " " + C.Rodapes[I]);
    // The hooks must see the number that is printed: B's two pages are 1 and 2 when it restarts,
    // or 2 and 3 when it goes on after the single page of A. In the third case A's total is 3 too,
    // because the run lasts until D restarts.
    EXPECT_EQ(B.Vistas, (std::vector<int>{C.Reinicia[1] ? 1 : 2, C.Reinicia[1] ? 2 : 3}));
  }
}

TEST(Pdf, PropriedadesDoDocumento) {
  TPastaTemporaria Pasta;
  const std::string Arquivo = Pasta / "info.pdf";
  // The title given here must win over the one the report carries.
  GravaPdf(UmaPagina(), Arquivo,
           {"DANFE - Nota fiscal nº 000.000.123", "Empresa Ltda", "Documento auxiliar",
            "Número:000.000.123; Data de emissão: 05/03/2024", "Sistema"});
  auto Info = InfoPdf(Arquivo);
  EXPECT_EQ(Info["Title"], "DANFE - Nota fiscal nº 000.000.123");
  EXPECT_EQ(Info["Author"], "Empresa Ltda");
  EXPECT_EQ(Info["Subject"], "Documento auxiliar");
  EXPECT_EQ(Info["Keywords"], "Número:000.000.123; Data de emissão: 05/03/2024");
  EXPECT_EQ(Info["Creator"], "Sistema");
  // Without a title of its own the PDF takes the report's.
  GravaPdf(UmaPagina(), Arquivo);
  EXPECT_EQ(InfoPdf(Arquivo)["Title"], "Título do relatório");
}

// Into a stream as into a file; text stays text.
TEST(Pdf, ArquivoEFluxo) {
  TPastaTemporaria Pasta;
  const TDocumento Documento = UmaPagina("Pesquisável");
  std::ostringstream Fluxo;
  Fluxo << "início|";
  GravaPdf(Documento, Fluxo);
  // The prefix takes 8 bytes, since the accented letter is two in UTF-8, and "%PDF-" 5 more, which
  // makes 13. What the stream already held must survive.
  ASSERT_EQ(Fluxo.str().compare(0, 13, "início|%PDF-"), 0);
  // The temporary file object closes at the end of this statement, so the PDF is complete on disk
  // before it is read.
  std::ofstream(Pasta / "fluxo.pdf", std::ios::binary) << Fluxo.str().substr(8);
  GravaPdf(Documento, Pasta / "arquivo.pdf");
  for (const char* Nome : {"fluxo.pdf", "arquivo.pdf"}) {
    SCOPED_TRACE(Nome);
    EXPECT_EQ(TextoDaPagina(Palavras(Pasta / Nome), 1), "Pesquisável");
  }
}

TEST(Pdf, SenhaProtegeODocumento) {
  TPastaTemporaria Pasta;
  const std::string Arquivo = Pasta / "senha.pdf";
  TOpcoesPdf Opcoes;
  Opcoes.Senha = "s3nh@";
  GravaPdf(UmaPagina("Sigiloso"), Arquivo, Opcoes);
  // Neither a missing nor a wrong password may reveal even the document's properties.
  EXPECT_TRUE(InfoPdf(Arquivo).empty());
  EXPECT_TRUE(InfoPdf(Arquivo, "errada").empty());
  auto Info = InfoPdf(Arquivo, "s3nh@");
  EXPECT_EQ(Info["Pages"], "1");
  EXPECT_NE(Info["Encrypted"].find("AES-256"), std::string::npos) << Info["Encrypted"];
  std::string Texto;
  EXPECT_EQ(Executa({"pdftotext", "-upw", "s3nh@", Arquivo, "-"}, &Texto), 0);
  EXPECT_NE(Texto.find("Sigiloso"), std::string::npos);
}

TEST(Pdf, FalhasDeSaida) {
  TPastaTemporaria Pasta;
  // A document without pages is refused instead of producing an empty file.
  EXPECT_THROW(GravaPdf(TDocumento(), Pasta / "vazio.pdf"), ERelatorio);
  try {
    GravaPdf(UmaPagina(), "/nao/existe/saida.pdf");
    ADD_FAILURE() << "sem erro";
  } catch (const ERelatorio& E) {
    EXPECT_STREQ(E.what(), "Não foi possível gravar o arquivo /nao/existe/saida.pdf.");
  }
  // Pages count from zero, so index 1 is already past the end of a one-page document.
  EXPECT_THROW(GravaImagem(UmaPagina(), 1, Pasta / "p.png"), ERelatorio);
}

// Page images at the asked resolution, to a stream or a file.
TEST(Imagens, PngEJpegDaPagina) {
  TPastaTemporaria Pasta;
  const TDocumento Documento = UmaPagina();
  std::ostringstream Png;
  GravaImagem(Documento, 0, Png);
  EXPECT_EQ(Png.str().compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
  // At 96 dots per inch 210 mm are 793.7 pixels and 297 mm are 1122.5; a partial pixel counts as a
  // whole one.
  EXPECT_EQ(TamanhoPng(Png.str()), std::make_pair(794u, 1123u));
  GravaImagem(Documento, 0, Pasta / "pagina.png");
  EXPECT_EQ(LeArquivo(Pasta / "pagina.png"), Png.str());
  GravaImagem(Documento, 0, Pasta / "pagina.jpeg", {TFormatoImagem::Jpeg, 150, 100});
  const std::string Jpeg = LeArquivo(Pasta / "pagina.jpeg");
  EXPECT_EQ(Jpeg.compare(0, 3, "\xFF\xD8\xFF"), 0);
  // Rounded up, not to the nearest: 210 mm at 150 dots per inch are 1240.2 pixels and give 1241.
  EXPECT_EQ(TamanhoJpeg(Jpeg), std::make_pair(1241u, 1754u));
  EXPECT_NEAR(Documento.LarguraPagina(0), 210, 0.01);
  EXPECT_NEAR(Documento.AlturaPagina(0), 297, 0.01);
}

TEST(Visualizacao, GanchoDaJanela) {
  const TDocumento Documento = UmaPagina();
  Visualiza(Documento, "Sem janela");  // goes to the log
  int Paginas = 0;
  std::string Titulo;
  // The result tells whether a viewer was installed before: false here, true when this one is
  // replaced further down.
  EXPECT_FALSE(InstalaVisualizador([&](const TDocumento& D, const std::string& T) {
    Paginas = D.QuantidadePaginas();
    Titulo = T;
  }));
  Visualiza(Documento, "DANFe");
  EXPECT_EQ(Paginas, 1);
  EXPECT_EQ(Titulo, "DANFe");
  // An empty function takes the viewer out. It has to go before the test ends, because it writes
  // to local variables by reference.
  EXPECT_TRUE(InstalaVisualizador({}));
  const TImagemPagina Imagem = ImagemPagina(Documento, 0, 48);
  EXPECT_EQ(Imagem.Largura, 397);
  EXPECT_EQ(Imagem.Altura, 562);
  // One 32-bit value per pixel and no padding between rows, so a pixel is found at row * Largura +
  // column.
  EXPECT_EQ(Imagem.Pixels.size(), 397u * 562u);
  EXPECT_EQ(Imagem.Pixels[0], 0xFFFFFFFFu);
}

TEST(Impressao, EntregaOPdfAFilaDoCups) {
  TFilaFalsa Fila;
  // From here on the CUPS client talks to the fake queue on its local port.
  UsaServidor(Fila.Porta());
  Imprime(UmaPagina(), {"Laser_Financeiro", 2, "boleto Banco"});
  Imprime(UmaPagina(), {"", 0, ""});  // the default printer, its own copies
  cupsSetServer(nullptr);

  // Besides looking printers up, two jobs: created, then sent.
  std::vector<TFilaFalsa::TPedido> Pedidos;
  for (const auto& P : Fila.Pedidos())
    if (P.Operacao == 0x0005 || P.Operacao == 0x0006) Pedidos.push_back(P);
  // Two requests per job, so 0 and 1 belong to the first job and 2 and 3 to the second; the
  // indexing below relies on it.
  ASSERT_EQ(Pedidos.size(), 4u);
  auto Criacao = Pedidos[0].Atributos;
  EXPECT_NE(Criacao["printer-uri"].find("/printers/Laser_Financeiro"), std::string::npos);
  EXPECT_EQ(Criacao["job-name"], "boleto Banco");
  EXPECT_EQ(Criacao["copies"], "2");
  auto Envio = Pedidos[1].Atributos;
  EXPECT_EQ(Envio["job-id"], "42");
  EXPECT_EQ(Envio["document-format"], "application/pdf");
  EXPECT_EQ(Pedidos[1].Documento.compare(0, 5, "%PDF-"), 0);
  auto Padrao = Pedidos[2].Atributos;
  EXPECT_NE(Padrao["printer-uri"].find("/printers/Padrao"), std::string::npos);
  // Without a job name the document's title is used.
  EXPECT_EQ(Padrao["job-name"], "Título do relatório");
  // Zero copies leaves the attribute out, so the printer's own setting holds. It is looked up with
  // count because the [] of a map would create the entry.
  EXPECT_EQ(Padrao.count("copies"), 0u);
}

TEST(Impressao, IntervaloDePaginasNaFila) {
  TFilaFalsa Fila;
  UsaServidor(Fila.Porta());
  const struct {
    int Primeira, Ultima;
    std::string Intervalo;  // two 32-bit numbers; empty: not sent
  } Casos[] = {
      {3, 4, std::string("\0\0\0\3\0\0\0\4", 8)},
      {0, 0, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Primeira);
    Imprime(UmaPagina(), {"Laser", 1, "", C.Primeira, C.Ultima});
    const auto Pedidos = Fila.Pedidos();
    // The queue keeps the requests of the earlier cases, so the latest job creation is searched
    // from the end.
    auto Criacao = std::find_if(Pedidos.rbegin(), Pedidos.rend(), [](const auto& P) { return P.Operacao == 0x0005; });
    ASSERT_NE(Criacao, Pedidos.rend());
    EXPECT_EQ(Criacao->Atributos.count("page-ranges") ? Criacao->Atributos.at("page-ranges") : "", C.Intervalo);
  }
  cupsSetServer(nullptr);
}

TEST(Impressao, FalhasDaFila) {
  // Returns the error message, or "sem erro" when printing went through, so that a missing failure
  // shows up as a plain text difference.
  auto Falha = [](const TOpcoesImpressao& Opcoes) {
    try {
      Imprime(UmaPagina(), Opcoes);
    } catch (const ERelatorio& E) {
      return std::string(E.what());
    }
    return std::string("sem erro");
  };
  {
    // Maps an operation to the status the fake answers it with: here the creation of the job
    // fails.
    TFilaFalsa Recusa(std::map<int, int>{{0x0005, 0x0400}});
    UsaServidor(Recusa.Porta());
    // rfind from position 0 is a test for a prefix; the reason after the colon is left open.
    EXPECT_EQ(Falha({"Recusa", 1, ""}).rfind("Não foi possível imprimir em \"Recusa\": ", 0), 0u);
  }
  {
    // A document refused after its job was created: the job is cancelled.
    TFilaFalsa Recusa(std::map<int, int>{{0x0006, 0x0400}});
    UsaServidor(Recusa.Porta());
    EXPECT_EQ(Falha({"Recusa", 1, ""}).rfind("Não foi possível imprimir em \"Recusa\": ", 0), 0u);
    auto Pedidos = Recusa.Pedidos();
    ASSERT_FALSE(Pedidos.empty());
    // The cancellation must be the last request and name the job the queue had created.
    EXPECT_EQ(Pedidos.back().Operacao, 0x0008);
    EXPECT_EQ(Pedidos.back().Atributos["job-id"], "42");
  }
  {
    TFilaFalsa SemPadrao(std::map<int, int>{{0x4001, 0x0406}});
    UsaServidor(SemPadrao.Porta());
    // With no printer named and the lookup of the default one failing, there is no queue to quote,
    // hence a message of its own.
    EXPECT_EQ(Falha({}), "Nenhuma impressora padrão definida.");
  }
  cupsSetServer(nullptr);
}

namespace {

// A Windows bitmap of Largura x Altura (negative: stored top-down) from its
// rows of pixel bytes, each row padded to 4 bytes; Paleta for 8 bits.
std::string Bmp(int Largura, int Altura, int Bits, const std::vector<std::string>& Linhas,
                const std::string& Paleta = {}, int Compressao = 0) {
  // Lowest byte first, as the format stores its numbers; a negative height passes through the
  // unsigned cast with its bits intact.
  auto Le32 = [](uint32_t V) { return std::string{char(V), char(V >> 8), char(V >> 16), char(V >> 24)}; };
  std::string Pixels;
  // Two pixels of 24 bits take 6 bytes and get 2 more; the outer % 4 keeps a row of 8 bytes from
  // getting 4.
  for (std::string L : Linhas) Pixels += L.append((4 - L.size() % 4) % 4, '\0');
  // The pixels start after the 14-byte file header, the 40-byte information header and the
  // palette: at 54 without one, at 54 + 1024 = 1078 with 256 entries.
  const uint32_t Inicio = 54 + static_cast<uint32_t>(Paleta.size());
  return "BM" + Le32(Inicio + static_cast<uint32_t>(Pixels.size())) + Le32(0) + Le32(Inicio) + Le32(40) +
         Le32(static_cast<uint32_t>(Largura)) + Le32(static_cast<uint32_t>(Altura)) +
         std::string{1, 0, char(Bits), 0} + Le32(static_cast<uint32_t>(Compressao)) + Le32(0) + Le32(0) +
         Le32(0) + Le32(0) + Le32(0) + Paleta + Pixels;
}

}  // namespace

TEST(Imagens, BitmapsDoWindows) {
  // An entry is 4 bytes, stored as blue, green, red and a zero, so entry 1 starts at byte 4 and
  // entry 2 at byte 8.
  std::string Paleta(256 * 4, '\0');
  Paleta.replace(4, 4, std::string("\x00\x00\xFF\x00", 4));  // 1: red
  Paleta.replace(8, 4, std::string("\xFF\x00\x00\x00", 4));  // 2: blue
  const struct {
    const char* Nome;
    std::string Bytes;
  } Casos[] = {
      // Bottom-up: the first stored row is the lower one.
      {"24 bits", Bmp(2, 2, 24, {std::string("\xFF\x00\x00\x00\x00\xFF", 6), std::string("\x00\x00\xFF\xFF\x00\x00", 6)})},
      {"32 bits de cima para baixo",
       Bmp(2, -2, 32, {std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8), std::string("\xFF\x00\x00\x00\x00\x00\xFF\x00", 8)})},
      {"8 bits com paleta", Bmp(2, 2, 8, {"\x02\x01", "\x01\x02"}, Paleta)},
  };
  // The three files describe the same picture, red and blue above blue and red, so one set of
  // checks serves them.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TRelatorio R;
    R.Margens = {0, 0, 0, 0};
    // At one unit per pixel in the page's top-left corner.
    ASSERT_TRUE(R.AdicionaBanda(TTipoBanda::Titulo, "t", 10).Adiciona<TImagem>("i", 0, 0, 2, 2).CarregaDados(C.Bytes));
    const TImagemPagina P = ImagemPagina(R.Prepara(), 0, 96);
    // The mask drops the top byte and leaves red, green and blue, from high to low.
    EXPECT_EQ(P.Pixels[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(P.Pixels[1] & 0xFFFFFF, 0x0000FFu);
    // Index Largura is the first pixel of the second row; a picture read upside down would show
    // red here.
    EXPECT_EQ(P.Pixels[size_t(P.Largura)] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(P.Pixels[size_t(P.Largura) + 1] & 0xFFFFFF, 0xFF0000u);
  }
  TImagem Imagem;
  EXPECT_FALSE(Imagem.CarregaDados(Bmp(2, 1, 8, {"\x01\x02"}, Paleta, 1)));  // RLE
  EXPECT_FALSE(Imagem.CarregaDados(Bmp(2, 1, 24, {})));                       // pixels missing
}

TEST(Html, TextosEscapadosEImagensEmbutidas) {
  TPastaTemporaria Pasta;
  TRelatorio R;
  R.Titulo = "A & B";
  auto& Banda = R.AdicionaBanda(TTipoBanda::Titulo, "t", 40);
  // Holds the characters that need escaping in HTML, with a tag that must come out as text and not
  // as bold type.
  Banda.Adiciona<TRotulo>("r", 0, 0, 300, 16).Texto = "<b>Ana & Cia</b> \"x\"";
  ASSERT_TRUE(Banda.Adiciona<TImagem>("i", 0, 20, 2, 1).CarregaDados(
      Bmp(2, 1, 24, {std::string("\x00\x00\xFF\xFF\x00\x00", 6)})));
  Banda.Adiciona<TCaixa>("c", 10, 20, 50, 10);
  GravaHtml(R.Prepara(), Pasta / "pagina.html");
  const std::string Html = LeArquivo(Pasta / "pagina.html");
  EXPECT_NE(Html.find("<title>A &amp; B</title>"), std::string::npos);
  EXPECT_NE(Html.find("&lt;b&gt;Ana &amp; Cia&lt;/b&gt; &quot;x&quot;"), std::string::npos);
  EXPECT_EQ(Html.find("<b>"), std::string::npos);
  // The bitmap went in as BMP and must come out as PNG inside the page itself, so the HTML needs
  // no second file.
  EXPECT_NE(Html.find("src=\"data:image/png;base64,iVBORw0KGgo"), std::string::npos);
  EXPECT_EQ(Html.find("<script"), std::string::npos);
  EXPECT_THROW(GravaHtml(TDocumento(), Pasta / "vazio.html"), ERelatorio);
}
