#pragma once
// The checks of the manifest and vehicle registrations that read only the
// typed texts: the plate's format and the document key's length, model and
// number.
#include <string>
#include <string_view>

// Seven characters once ",./-()" are dropped.
bool PlacaValida(std::string_view Placa);

// Empty or of 44 characters once blanks and points are dropped.
bool ChaveDocumentoValida(std::string_view Chave);

// The model (digits 21-22) of a key without ",./-()"; 0 for a key too short.
int ModeloDaChave(std::string_view Chave);
// "NF-e" (55), "CT-e" (57), "MDF-e" (58); empty for any other model.
std::string TipoDocumentoDaChave(std::string_view Chave);
// The number (digits 26-34); 0 for a key too short.
int NumeroDaChave(std::string_view Chave);
