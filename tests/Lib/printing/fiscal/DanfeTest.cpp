/*
 * Prints an NF-e and an NFC-e through the common fiscal check, both as mode 2, and then follows
 * one note through the whole interactive route when there is no print queue. That last test goes
 * through the shared printer and the installed report viewer, so it has to put both back before it
 * can stop early. Its three windows are served by handlers queued in the order in which they open.
 */
#include <gtest/gtest.h>

#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/FVisualizacao.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "Lib/printing/fiscal/SaidasFiscais.h"
#include "ModoFiscal.h"
#include "platform/interacao/Interacao.h"
#include "platform/report/Visualizacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"
#include "tests/platform/report/Ferramentas.h"
#include "tests/platform/report/FilaFalsa.h"

namespace {

class ModoDanfe : public ImpressaoNFe {};

TEST_F(ModoDanfe, Danfe) {
  CarregaNota(123);
  DANFE.MostraPreview = false;
  TKvSaidaDanfe Saida(DANFE);
  ConfereModoFiscal(Saida,
                    {2, "Preparando Danfe...", [&] { return DANFE.Impressora + "|" + std::to_string(DANFE.NumCopias()); },
                     "000.000.123"},
                    Arquivo(""));
}

// The NFC-e's receipt takes the same road: viewer, PDF and printer.
TEST_F(ModoDanfe, DanfeNFCe) {
  // The QR code version is set before the note is loaded, so it is in force while the note is
  // filled in.
  Componente.Configuracoes().Geral().VersaoQRCode = veqr300;
  CarregaNota(124, Forma(PreencheNFCe));
  DANFE.AtribuiTipoDANFE(tiNFCe);
  DANFE.MostraPreview = false;
  TKvSaidaDanfe Saida(DANFE);
  ConfereModoFiscal(
      Saida,
      {2, "Preparando Danfe...", [&] { return DANFE.Impressora + "|" + std::to_string(DANFE.NumCopias()); },
       "Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"},
      Arquivo(""));
}

// Without a print queue the DANFE's run opens the report viewer once the
// wait window is gone; "Imprimir" offers the PDF, which holds the note.
TEST_F(ModoDanfe, SemFilaAbreNaVisualizacaoEImprimirGravaOPdf) {
  CarregaNota(123);
  DANFE.MostraPreview = false;
  TKvSaidaDanfe Saida(DANFE);
  TFilaFalsa Fila;
  UsaServidor(Fila.Porta());
  KvAmbiente().ArquivoIni = "SemFilas.ini";
  InstalaVisualizacaoRelatorios();
  TDriverSemJanela Driver;
  TRoteiroInteracao Roteiro;
  const std::string Pdf = Arquivo("visualizado.pdf");
  std::vector<std::string> Janelas;
  int Paginas = 0;
  // The first window is the wait window; its timer is fired by hand, so the run goes on without
  // real time passing.
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    Janelas.push_back(Form.Caption());
    TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara();
  });
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& V = dynamic_cast<TFVisualizacao&>(Form);
    Janelas.push_back(V.Caption());
    Paginas = V.Paginas();
    // The answer is queued before the click, because the question about saving a PDF is asked
    // while the click is being handled.
    Roteiro.Responde("Sim");
    TDriverSemJanela::Clica(*V.BtnImprimir);
  });
  Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(Form);
    Janelas.push_back(Dialogo.Caption());
    Dialogo.EDNome->SetText(Pdf);
    TDriverSemJanela::Clica(*Dialogo.BtnSalvar);
  });
  TKvRelatorio Rel(nullptr);
  TKvPrinter& P = ObtemImpressora();
  P.Danfe = &Saida;
  P.Modo = 2;
  Rel.NomeFilaImpressao = "Danfe 123";
  // The routine is empty because the pages come from P.Danfe, chosen by mode 2.
  Rel.RotinaImpressao = [] {};
  const bool Impresso = Rel.Imprime();
  // The shared printer outlives this test while Saida does not, so the pointer is cleared, and the
  // viewer removed, before an assertion can leave the function.
  P.Danfe = nullptr;
  Rel::InstalaVisualizador({});
  ASSERT_TRUE(Impresso);
  EXPECT_FALSE(DANFE.MostraPreview);
  // The run stops here on a wrong count because the checks below index the list.
  ASSERT_EQ(Janelas.size(), 3u);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(Janelas[1].rfind("KovraReader - ", 0), 0u) << Janelas[1];
  EXPECT_EQ(Janelas[2], "Salvar em PDF");
  EXPECT_EQ(Paginas, 1);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Não há impressoras instaladas neste computador.\r\n"
                                                       "Deseja salvar o documento em PDF ?"});
  std::string Texto;
  ASSERT_EQ(Executa({"pdftotext", "-raw", Pdf, "-"}, &Texto), 0);
  EXPECT_NE(Texto.find("000.000.123"), std::string::npos) << Texto;
  // This is the operation the common check counts as a printed document; none may have reached the
  // queue.
  for (const auto& Pedido : Fila.Pedidos()) EXPECT_NE(Pedido.Operacao, 0x0006);
}

}  // namespace
