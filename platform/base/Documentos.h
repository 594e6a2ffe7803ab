#pragma once
// Digits of document numbers: what the client, the fiscal and the boleto
// libraries share.
#include <string>
#include <string_view>

// The characters 0 to 9 of the text, in their order.
std::string SoDigitos(std::string_view Texto);
// The same by the name the fiscal documents use.
std::string SomenteDigitos(std::string_view Texto);
// Whether the text is digits only; false when empty.
bool VerificaSomenteDigitos(std::string_view Texto);

// PIS (also NIS and PASEP): the check digit of the first ten digits of
// Digitos, weighted 3, 2, 9, 8, 7, 6, 5, 4, 3, 2; 11 minus the remainder by
// 11, remainders 0 and 1 giving 0. Digitos holds at least ten digits.
int DigitoPis(std::string_view Digitos);

// "999.99999.99-9": the digits of the text padded on the left with zeros to
// 11 (a longer number keeps its first 11).
std::string FormataPis(std::string_view Pis);
