/*
 * Runs one fiscal printout three times against a fake print queue: as a preview, to a PDF file and
 * to the printer. Each run starts a document, queues a handler that fires the wait window's timer,
 * finalizes, and then checks what came out. The queue is shared by the three runs and keeps their
 * requests, so documents are counted as a running total.
 */
#include "ModoFiscal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/SaidaFiscal.h"
#include "platform/report/Saida.h"
#include "platform/report/Visualizacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/platform/report/Ferramentas.h"
#include "tests/platform/report/FilaFalsa.h"

namespace {

// Runs of white space become one space, so an expected text is found even when the PDF breaks it
// across lines. A failed conversion gives a text that shows up in the failure message.
std::string TextoDoPdf(const std::string& Arquivo) {
  std::string Saida;
  if (Executa({"pdftotext", "-raw", Arquivo, "-"}, &Saida) != 0) return "(falhou)";
  return std::regex_replace(Saida, std::regex("\\s+"), " ");
}

}  // namespace

void ConfereModoFiscal(TKvSaidaFiscal& Saida, const TModoFiscal& Caso, const std::string& Pasta) {
  TDriverSemJanela Driver;
  TFilaFalsa Fila;
  UsaServidor(Fila.Porta());
  size_t Trabalhos = 0;
  {
    // A preview run (no print queue): the pages to the viewer, no job; the
    // printout's own preview flag is given back, so the printer run below
    // reaches CUPS.
    SCOPED_TRACE(std::to_string(Caso.Modo) + " visualização");
    std::vector<Rel::TDocumento> Vistos;
    // The previous viewer is kept and put back right after the run, before an assertion can leave
    // the function.
    const Rel::TVisualizador Anterior =
        Rel::InstalaVisualizador([&](const Rel::TDocumento& D, const std::string&) { Vistos.push_back(D); });
    TKvPrinter P;
    // The four outputs are the same object, so the mode alone decides which one the dispatcher
    // uses.
    P.Danfe = P.Gnre = P.Boleto = P.Damdfe = &Saida;
    P.Modo = Caso.Modo;
    P.Previa = true;
    P.NomeImpressora = "Laser";
    P.Copias = 1;
    ASSERT_TRUE(P.IniciaDocumento("Fiscal"));
    Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
    std::string Arquivos;
    P.FinalizaDocumento(Arquivos);
    Rel::InstalaVisualizador(Anterior);
    ASSERT_EQ(Vistos.size(), 1u);
    EXPECT_GE(Vistos[0].QuantidadePaginas(), 1);
    EXPECT_TRUE(Fila.Pedidos().empty());
    const std::string Pdf = Pasta + "/visto" + std::to_string(Caso.Modo) + ".pdf";
    Rel::GravaPdf(Vistos[0], Pdf);
    const std::string Texto = TextoDoPdf(Pdf);
    EXPECT_NE(Texto.find(Caso.Texto), std::string::npos) << Texto;
  }
  // The first round writes a PDF; the empty name of the second sends the document to the printer.
  for (const std::string& Arquivo : {Pasta + "/modo" + std::to_string(Caso.Modo) + ".pdf", std::string()}) {
    SCOPED_TRACE(std::to_string(Caso.Modo) + " " + Arquivo);
    TKvPrinter P;
    P.Danfe = P.Gnre = P.Boleto = P.Damdfe = &Saida;
    P.Modo = Caso.Modo;
    P.ParaArquivo = !Arquivo.empty();
    P.ArquivoSaida = Arquivo;
    P.NomeImpressora = "Laser";
    P.Copias = 2;
    ASSERT_TRUE(P.IniciaDocumento("Fiscal"));
    EXPECT_EQ(Caso.Configurado(), "Laser|2");
    // Starting the document only configures the printout; the file may not exist until it is
    // finalized.
    EXPECT_FALSE(!Arquivo.empty() && std::filesystem::exists(Arquivo));
    Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
    std::string Arquivos;
    P.FinalizaDocumento(Arquivos);
    EXPECT_EQ(Arquivos, Arquivo);
    ASSERT_FALSE(Driver.Mostrados().empty());
    EXPECT_EQ(Driver.Mostrados().back().Textos.at(0), Caso.Espera);
    size_t Documentos = 0;
    // The PDF round expects the total to stay at 0, and the printer round raises it to 1.
    for (const auto& Pedido : Fila.Pedidos()) Documentos += Pedido.Operacao == 0x0006;
    if (Arquivo.empty()) {
      EXPECT_EQ(Documentos, ++Trabalhos);
    } else {
      EXPECT_EQ(Documentos, Trabalhos);
      const std::string Texto = TextoDoPdf(Arquivo);
      EXPECT_NE(Texto.find(Caso.Texto), std::string::npos) << Texto;
    }
    EXPECT_FALSE(P.Iniciado);
  }
}
