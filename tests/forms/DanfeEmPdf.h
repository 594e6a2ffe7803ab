#pragma once
// The report environment of the DANFE tests: the printing's waiting form
// let go, the set-up dialog answered "to a file" and the PDF read back.
#include <string>

#include "tests/Lib/printing/Relatorios.h"

class TDanfeEmPdf : public TAmbienteRelatorio {
public:
  // The next waiting form closed by its timer.
  void DisparaEspera();
  // The next set-up dialog answered "to a file" without preview, the file
  // named Pdf; Copias gets the copies it offered.
  void ImprimeNoArquivo(const std::string& Pdf, int* Copias = nullptr);
};

// The text pdftotext reads from the file.
std::string TextoDoPdf(const std::string& Pdf);
