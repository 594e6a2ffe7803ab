#pragma once
// The return information of quotations and sales orders turned into the
// order work data of a return invoice: the rules of the header and item
// rows that are not about windows.
#include <cstdint>
#include <string>

namespace RegrasInfDevolucao {

// The header's species after one more document's: the trimmed species
// appended after "/" unless blank or already contained (compared trimmed
// and in upper case); at most 60 characters.
std::string JuntaEspecie(const std::string& Atual, const std::string& Especie);
// The item code of a generated item: the document's code followed by the
// item's with three digits ("57", 4 gives 57004). An item code above 999 is
// written whole after the document's.
int64_t CodigoItem(const std::string& CodigoDocumento, int CodigoItemDocumento);
// The header's message after one more document's: appended after a line
// break when the message had any; a blank one changes nothing.
std::string JuntaMensagem(const std::string& Atual, const std::string& Mensagem);

}  // namespace RegrasInfDevolucao
