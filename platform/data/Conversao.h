#pragma once
// Values to and from the text users read and type, in Brazilian notation:
// "," as decimal separator, "." between thousands, dates "dd/mm/yyyy", times "hh:nn:ss".
#include <string>
#include <string_view>

#include "platform/data/FieldDef.h"
#include "platform/data/Valor.h"

// The value in the kind a field of that type keeps (a string cut to Size
// characters, a BCD rounded to Size decimals). Text is read as typed by
// users; an empty text is null, except for strings and memos. Raises
// EConvertError on a text that does not read, EDatabaseError on a value out of
// the type's range or of a kind that does not convert.
TValor ConverteValor(const TValor& Valor, TFieldType Tipo, int Size);

// The value as text: numbers with no more decimals than they need, dates
// without the time when it is midnight, booleans "True"/"False"; null is "".
std::string ValorParaTexto(const TValor& Valor);

// A number shown through a display format: "0" a digit always shown, "#" a
// digit shown when significant, "," anywhere in the integer part groups
// thousands with ".", "." the decimal separator (written ","); other
// characters and quoted texts are copied. Decimals round half away from zero.
std::string FormataNumero(std::string_view Formato, const TValor& Numero);
