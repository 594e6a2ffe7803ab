#pragma once
// Dates as the date edits write them, read from text.
#include <optional>
#include <string_view>

#include "platform/base/DataHora.h"

// "dd/mm/yy" with blanks allowed around the numbers; a four-digit year also
// reads, a two-digit one falls within 50 years before the current year and
// 49 after it, and a text without year takes the current one.
bool EhDataValida(std::string_view Texto);
// The same reading, with an optional "hh:nn[:ss[.zzz]]" after the date when
// ComHora; nothing when the text does not read.
std::optional<TDateTime> LeDataDigitada(std::string_view Texto, bool ComHora);
// "." read as "/"; a text that does not read, or a date before the empty
// date, gives the empty date.
TDateTime TextoParaData(std::string_view Texto);
// The same with an optional "hh:nn[:ss[.zzz]]" after the date.
TDateTime TextoParaDataHora(std::string_view Texto);
