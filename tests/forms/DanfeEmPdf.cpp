/*
 * Queues the answers to the printing's dialogs ahead of the print itself, then gives back the
 * PDF's text for the tests to compare.
 */
#include "tests/forms/DanfeEmPdf.h"

#include <gtest/gtest.h>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "tests/platform/report/Ferramentas.h"

void TDanfeEmPdf::DisparaEspera() {
  Driver.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
}

void TDanfeEmPdf::ImprimeNoArquivo(const std::string& Pdf, int* Copias) {
  Configura([Copias](TLibConfigImpressao& Config) {
    if (Copias) *Copias = static_cast<int>(Config.EDCopias->LeAsInteger());
    // A click toggles the box, so each is clicked only when it is not yet as wanted: file on,
    // preview off.
    if (!Config.CKArquivo->Checked()) TDriverSemJanela::Clica(*Config.CKArquivo);
    if (Config.CKVisualizar->Checked()) TDriverSemJanela::Clica(*Config.CKVisualizar);
  });
  SalvaComo(Pdf);
  DisparaEspera();
}

std::string TextoDoPdf(const std::string& Pdf) {
  std::string Texto;
  EXPECT_EQ(Executa({"pdftotext", "-raw", Pdf, "-"}, &Texto), 0) << Pdf;
  return Texto;
}
