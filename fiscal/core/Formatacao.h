#pragma once
// Printed forms of document numbers and phones. They validate nothing and
// never fail: every input gives some text.
#include <string>
#include <string_view>

#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"  // FormataPis: 999.99999.99-9; CaracteresCnpj

std::string FormataCpfPreenchido(std::string_view Cpf);      // 999.999.999-99
// 99.999.999/9999-99 of the digits; of the letters too, upper-cased, when they
// are twelve letters or digits and two digits
std::string FormataCnpjPreenchido(std::string_view Cnpj);
std::string FormataCaepf(std::string_view Caepf);            // 999.999.999/999-99
// 14 digits or an alphanumeric CNPJ as CNPJ, else CPF
std::string FormataCnpjOuCpf(std::string_view Documento);
std::string FormataNumeroCheque(std::string_view Numero);    // 999999-9
std::string FormataCepPreenchido(std::string_view Cep);      // 99999-999
std::string FormataCepNumerico(long long Cep);
std::string FormataPlaca(std::string_view Placa);            // AAA-9999
std::string FormataSuframa(std::string_view Suframa);
std::string FormataTelefonePorTamanho(std::string_view Telefone, std::string_view DDD);
std::string FormataDataHora(TDateTime Valor);                // dd/mm/yyyy hh:nn:ss; empty for no date

// Fills the mask from its end: each "*" takes the next character of the
// trimmed value counted from its end, or "0" once the value is used up;
// characters of the value beyond the count of "*" are dropped from its front.
std::string AplicaMascaraDinamica(std::string_view Valor, std::string_view Mascara);
