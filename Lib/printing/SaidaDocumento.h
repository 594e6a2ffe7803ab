#pragma once
// Where the report-engine hosts put their pages, by the output file's
// lower-case extension: ".pdf" a PDF, ".jpg" one JPEG per page, any other
// the system's own report file; no file: a PDF job on the printer, or the
// report viewer when the dispatcher has no print queue (TKvPrinter::Previa).
#include <string>

namespace Rel {
class TDocumento;
}

// ".pdf" for "x.PDF"; empty without an extension.
std::string ExtensaoMinuscula(const std::string& Arquivo);

struct TDestinoDocumento {
  std::string Arquivo;
  std::string Impressora;  // empty: the default printer
  int Copias = 1;
  int PrimeiraPagina = 0, UltimaPagina = 0;  // printed interval; 0: open
};

// Answers the JPEG files when there were several pages, joined by "@@@": the
// output name without its last four characters + "-" + page + " de " +
// pages + ".jpg". One page is written under the output name itself.
std::string EntregaDocumento(const Rel::TDocumento& Documento, const TDestinoDocumento& Destino);
