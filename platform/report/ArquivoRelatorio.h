#pragma once
// The system's own report file (".ndr"): prepared pages kept as they are
// drawn, to be shown, printed or converted later. The format is described in
// ArquivoRelatorio.md.
#include <string>

#include "platform/report/Documento.h"

namespace Rel {

// Raise ERelatorio when the file cannot be written or is not such a file.
void GravaArquivoRelatorio(const TDocumento& Documento, const std::string& Arquivo);
TDocumento LeArquivoRelatorio(const std::string& Arquivo);

}  // namespace Rel
