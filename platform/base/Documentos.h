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

// The CNPJ: twelve places of letters A-Z or digits, then two check digits.
// Each character counts as its code minus 48 ('0' is 0, 'A' is 17); each
// check digit is modulus 11 with weights 2 to 9 from the right, remainders 0
// and 1 giving 0, the second over the twelve and the first.
// The letters and digits of the text, upper-cased: a CNPJ without its literals.
std::string CaracteresCnpj(std::string_view Texto);
// The check digit of that rule over all of Caracteres (digits or upper-case
// letters): the CNPJ's digits and the access keys' last one.
char DigitoCaracteres(std::string_view Caracteres);
// The two check digits of the first twelve characters of Base (digits or
// upper-case letters, at least twelve of them).
std::string DigitosCnpj(std::string_view Base);
// Fourteen characters: twelve digits or upper-case letters, then two digits.
bool FormaDeCnpj(std::string_view Cnpj);
// That form with the check digits right; fourteen zeros are no CNPJ.
bool CnpjConfere(std::string_view Cnpj);
// A CPF or CNPJ as a document carries it: CaracteresCnpj when they have
// FormaDeCnpj (a CNPJ with its letters), else the digits of the text.
std::string CaracteresCpfCnpj(std::string_view Documento);

// The CPF: nine digits, then two check digits, modulus 11 with weights 2 to
// 11 from the right, the second over the nine and the first.
// The two check digits of the first nine digits of Base.
std::string DigitosCpf(std::string_view Base);
// Eleven digits with their check digits right; a number of one repeated
// digit ("111.111.111-11") is no CPF.
bool CpfConfere(std::string_view Cpf);

// PIS (also NIS and PASEP): the check digit of the first ten digits of
// Digitos, weighted 3, 2, 9, 8, 7, 6, 5, 4, 3, 2; 11 minus the remainder by
// 11, remainders 0 and 1 giving 0. Digitos holds at least ten digits.
int DigitoPis(std::string_view Digitos);

// "999.99999.99-9": the digits of the text padded on the left with zeros to
// 11 (a longer number keeps its first 11).
std::string FormataPis(std::string_view Pis);
