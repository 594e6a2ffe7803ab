// The DANFE printer: layouts by kind, PDF files and streams, paper jobs and
// the print dispatcher's operations.
#include "fiscal/nfe/impressao/NFeDANFeRL.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/os/Programa.h"
#include "platform/report/Visualizacao.h"
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"
#include "tests/platform/report/FilaFalsa.h"

namespace {

using DANFeRL = ImpressaoNFe;

// Returns the text of the exception Faz throws, or "sem erro" when it throws none, so a failure
// that does not happen shows up as a plain text difference. Exceptions not derived from
// std::exception pass through.
std::string Mensagem(const std::function<void()>& Faz) {
  try {
    Faz();
  } catch (const std::exception& E) {
    return E.what();
  }
  return "sem erro";
}

int PaginasDoFluxo(const std::string& Pdf, const std::string& Arquivo) {
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before InfoPdf reads it.
  std::ofstream(Arquivo, std::ios::binary) << Pdf;
  // The leading "0" lets a PDF without a page count give 0 instead of making stoi throw; "3"
  // becomes "03" and still reads as 3.
  return std::stoi("0" + Campo(InfoPdf(Arquivo), "Pages"));
}

// Adds enough items to push the note onto a second page, which the page counts of
// VariasNotasNumSoPdf rely on.
void NotaLonga(TNFe& N) {
  for (int I = 0; I < 60; ++I) AcrescentaItemBasico(N);
}

// The jobs the fake queue received: created, with the PDF sent after each.
std::vector<TFilaFalsa::TPedido> Trabalhos(TFilaFalsa& Fila) {
  std::vector<TFilaFalsa::TPedido> Lista;
  for (const auto& P : Fila.Pedidos())
    if (P.Operacao == 0x0005 || P.Operacao == 0x0006) Lista.push_back(P);
  return Lista;
}

}  // namespace

TEST_F(DANFeRL, PdfComTituloEPalavrasChave) {
  CarregaNota(123);
  // The test does not create the "pdf" folder itself, so the path also covers output into a
  // subfolder.
  DANFE.ConfiguraSaida("", Arquivo("pdf/nota.pdf"), 1);
  DANFE.EmiteDanfe();
  EXPECT_EQ(DANFE.ArquivoPDF(), Arquivo("pdf/nota.pdf"));
  const auto Info = InfoPdf(Arquivo("pdf/nota.pdf"));
  EXPECT_EQ(Campo(Info, "Title"), "DANFE - Nota fiscal nº 000.000.123");
  EXPECT_EQ(Campo(Info, "Keywords"),
            "Número:000.000.123; Data de emissão: 15/03/2024; Destinatário: CLIENTE & CIA LTDA; "
            "CNPJ: 11444777000161; Valor total: 125,00");
}

TEST_F(DANFeRL, NomeSemPastaVaiParaAPastaDoPrograma) {
  CarregaNota(5);
  const std::string Esperado = PastaDoPrograma() + "danfe-teste-programa.pdf";
  // A file left by an earlier run would let the test pass without printing. It is removed again at
  // the end because it lies outside the test's own folder.
  std::filesystem::remove(Esperado);
  DANFE.ConfiguraSaida("", "danfe-teste-programa.pdf", 1);
  DANFE.EmiteDanfe();
  EXPECT_EQ(DANFE.ArquivoPDF(), Esperado);
  EXPECT_EQ(Campo(InfoPdf(Esperado), "Pages"), "1");
  std::filesystem::remove(Esperado);
}

// A negative count keeps the 3 copies set before, while the printer name is still replaced.
TEST_F(DANFeRL, ConfiguraSaidaComCopiasNegativasMantemAsAnteriores) {
  DANFE.ConfiguraSaida("Laser", "", 3);
  DANFE.ConfiguraSaida("Jato", "", -1);
  EXPECT_EQ(DANFE.NumCopias(), 3);
  EXPECT_EQ(DANFE.Impressora, "Jato");
}

TEST_F(DANFeRL, PapelVaiParaAImpressoraComAsCopiasEContinuaEmPapel) {
  CarregaNota(6);
  TFilaFalsa Fila;
  UsaServidor(Fila.Porta());
  DANFE.ConfiguraSaida("Laser_Fiscal", "", 2);
  DANFE.EmiteDanfe();
  DANFE.EmiteDanfe();  // without ConfiguraSaida: paper again
  // Takes the CUPS client off the fake queue, so that later printing in this process does not go
  // to a server that is gone.
  cupsSetServer(nullptr);
  EXPECT_TRUE(DANFE.ArquivoPDF().empty());
  EXPECT_FALSE(std::filesystem::exists(PastaDoPrograma() + "Danfe"));
  const auto Lista = Trabalhos(Fila);
  ASSERT_EQ(Lista.size(), 4u);
  // Each of the two prints gives a pair of requests, a creation and then its document: creations
  // are at 0 and 2, documents at 1 and 3.
  for (size_t I : {0u, 2u}) {
    auto Criacao = Lista[I].Atributos;
    EXPECT_NE(Criacao["printer-uri"].find("/printers/Laser_Fiscal"), std::string::npos);
    EXPECT_EQ(Criacao["copies"], "2");
    EXPECT_EQ(Criacao["job-name"], "NF-e: 000.000.006");
    EXPECT_EQ(Lista[I + 1].Documento.compare(0, 5, "%PDF-"), 0);
  }
}

TEST_F(DANFeRL, VariasNotasNumSoPdf) {
  CarregaNota(1, NotaLonga);
  CarregaNota(2);
  ASSERT_EQ(Componente.Notas().Quantidade(), 2u);
  // Each note alone.
  int Soma = 0;
  for (size_t I = 0; I < 2; ++I) {
    std::ostringstream Fluxo;
    DANFE.ImprimirDANFEPDF(&Fluxo, &Componente.Notas().PegaItemNFe(I).NFe);
    Soma += PaginasDoFluxo(Fluxo.str(), Arquivo("so" + std::to_string(I) + ".pdf"));
  }
  // The long note takes two pages and the short one takes one; the joint PDF must have the same
  // three, with note 2 starting on page 3.
  ASSERT_EQ(Soma, 3);

  DANFE.ConfiguraSaida("", Arquivo("duas.pdf"), 1);
  DANFE.EmiteDanfe();
  EXPECT_EQ(Campo(InfoPdf(Arquivo("duas.pdf")), "Pages"), "3");
  // The path is listed once for each note, separated by CR LF, although both notes went into the
  // same file.
  EXPECT_EQ(DANFE.ArquivoPDF(), Arquivo("duas.pdf") + "\r\n" + Arquivo("duas.pdf"));
  EXPECT_NE(TextoPdf(Arquivo("duas.pdf"), 1).find("Número: 000.000.001"), std::string::npos);
  EXPECT_NE(TextoPdf(Arquivo("duas.pdf"), 3).find("Número: 000.000.002"), std::string::npos);
  EXPECT_EQ(Campo(InfoPdf(Arquivo("duas.pdf")), "Title"), "DANFE - Nota fiscal nº 000.000.001");

  std::ostringstream Fluxo("lixo anterior");
  // A string stream built with text starts writing at position 0, so without this seek the PDF
  // would overwrite the old content. The printer must append where the stream stands; the 13 old
  // bytes are cut off before the pages are counted.
  Fluxo.seekp(0, std::ios::end);
  DANFE.ImprimirDANFEPDF(&Fluxo);
  const std::string Pdf = Fluxo.str().substr(std::string("lixo anterior").size());
  EXPECT_EQ(PaginasDoFluxo(Pdf, Arquivo("fluxo.pdf")), 3);
}

TEST_F(DANFeRL, VisualizaTodasAsNotasNumaJanela) {
  CarregaNota(1);
  CarregaNota(2);
  DANFE.MostraPreview = true;
  int Paginas = 0;
  std::string Titulo;
  // The viewer receives the document instead of a window opening. It captures local variables by
  // reference, so it must be uninstalled before the test ends.
  Rel::InstalaVisualizador([&](const Rel::TDocumento& D, const std::string& T) {
    Paginas = D.QuantidadePaginas();
    Titulo = T;
  });
  DANFE.ImprimirDANFE();
  Rel::InstalaVisualizador({});
  // One call must carry both notes: with a window for each, the last call would leave 1 here.
  EXPECT_EQ(Paginas, 2);
  EXPECT_EQ(Titulo, "DANFe");
}

// Runs calls that must fail and compares their messages. The cases share DANFE and run in order,
// so what one sets, such as the blank file name in the last, holds for those after it.
TEST_F(DANFeRL, Falhas) {
  CarregaNota(3);
  TVEZuNFeDANFeRL Solto;
  Solto.AtribuiTipoDANFE(tiSimplificado);
  std::ostringstream Fluxo;
  // A typed null pointer picks the stream overload; a bare nullptr would also fit the overload
  // that takes a note.
  std::ostream* SemFluxo = nullptr;
  const struct {
    const char* Caso;
    std::function<void()> Faz;
    std::string Mensagem;
  } Casos[] = {
      {"resumido", [&] { DANFE.ImprimirDANFEResumido(); },
       "ImprimirDANFEResumido não implementado em: TVEZuNFeDANFeRL"},
      {"DANFE sem fluxo", [&] { DANFE.AtribuiTipoDANFE(tiSimplificado); DANFE.ImprimirDANFEPDF(SemFluxo); },
       "AStream precisa estar definido"},
      {"evento sem fluxo", [&] { DANFE.ImprimirEVENTOPDF(SemFluxo); }, "AStream precisa estar definido"},
      {"inutilização sem fluxo", [&] { DANFE.ImprimirINUTILIZACAOPDF(SemFluxo); },
       "AStream precisa estar definido"},
      {"sem componente", [&] { Solto.ImprimirDANFE(); }, "Componente VEZuNFe não associado"},
      {"evento sem componente", [&] { Solto.ImprimirEVENTOPDF(&Fluxo); },
       "Componente VEZuNFe não associado"},
      {"inutilização sem componente", [&] { Solto.EmiteInutilizacao(); },
       "Componente VEZuNFe não associado"},
      {"arquivo vazio", [&] { DANFE.ConfiguraSaida("", "  ", 1); DANFE.ImprimirDANFEPDF(); },
       "Erro ao gerar PDF. Arquivo não informado"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Mensagem(C.Faz), C.Mensagem);
  }
  // The event print that failed for lack of a component must not have written anything to the
  // stream.
  EXPECT_TRUE(Fluxo.str().empty());

  EXPECT_EQ(Mensagem([&] { Solto.ImprimirDANFEComTarjaCancelada(); }), "Componente VEZuNFe não associado");
  // The mark must be off after the failed print, or it would carry over to later printouts from
  // the same object.
  EXPECT_FALSE(Solto.MarcaCancelada);
}

// Switching to portrait turns the option off, and setting it while in portrait has no effect;
// landscape accepts it.
TEST_F(DANFeRL, ExibeEANSoForaDoRetrato) {
  DANFE.AtribuiTipoDANFE(tiPaisagem);
  DANFE.AtribuiExibeEAN(true);
  EXPECT_TRUE(DANFE.ExibeEAN());
  DANFE.AtribuiTipoDANFE(tiRetrato);
  EXPECT_FALSE(DANFE.ExibeEAN());
  DANFE.AtribuiExibeEAN(true);
  EXPECT_FALSE(DANFE.ExibeEAN());
}

TEST_F(DANFeRL, NovaEscalaRedimensionaOLeiaute) {
  const NotaFiscal& Nota = CarregaNota(4);
  DANFE.AlterarEscalaPadrao = true;
  DANFE.NovaEscala = 192;
  DANFE.ConfiguraSaida("", Arquivo("escala.pdf"), 1);
  DANFE.ImprimirDANFEPDF(&Nota.NFe);
  const auto Lidas = Palavras(Arquivo("escala.pdf"));
  const TPalavra& Numero = Procura(Lidas, "Número:");
  // In millimetres, 14 points are about 4.9 and 7 points about 2.5, so the limit of 4.0 tells the
  // enlarged text from the normal one.
  EXPECT_GT(Numero.Y1 - Numero.Y0, 4.0);  // 14 points instead of 7
}
