#pragma once
// The NF-e text layout: for each layout version, one template line per
// record, "<group ID>  RECORD|FIELD¨|FIELD¨...". The writer fills it while
// writing the XML; the text reader finds a field's position in it.
#include <string>
#include <string_view>

// The table of a version ("1.10", "2.00", "3.10", "4.00"), each line in upper
// case and ended by a line feed and a carriage return; empty for any other.
std::string MontaLayoutTxtNFe(std::string_view Versao);
// Linha in upper case, then a line feed and a carriage return.
void AcrescentaLinhaLayout(std::string_view Linha, std::string& Texto);
