#pragma once
// The reading of a remote seller's order or quotation file before anything
// is shown: the file's lines, their tags, every field, and the keys the file
// carries (the seller and the payment condition), which must belong to the
// current company or its group.
#include <string>
#include <variant>

#include "regras/vendas/ArquivoVendaExterna.h"

// The document read, or the message that refuses the file (a missing file,
// a line not tagged, a field that does not read, a key of no active seller or
// of a condition outside the company's scope).
std::variant<VendaExterna::TArquivoVendaExterna, std::string> LeArquivoVendaExterna(const std::string& Caminho,
                                                                                     VendaExterna::TDocumento Documento);
