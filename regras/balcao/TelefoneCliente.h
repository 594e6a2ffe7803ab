#pragma once
// The customer search by telephone without a window: the stored number
// "(99)99999-9999" split into area code and number, when a number typed is
// complete, the list's filters, and the telephone of a customer registered
// from the number typed.
#include <string>

namespace RegrasTelefoneCliente {

// The digits of the stored number from its fifth character on: the number
// without the area code.
std::string TelefoneSemDDD(const std::string& Telefone);
// The digits of its first four characters: the area code.
std::string DDDDoTelefone(const std::string& Telefone);

// A mobile number of 9 digits beginning with "9", or 8 digits not beginning with "9".
bool NumeroCompleto(const std::string& Digitos);

// The list's rows: a number without area code beginning with the digits
// typed; a name or address (upper case) holding the text typed, upper-cased,
// anywhere. Every character typed is taken literally.
bool TelefoneComeca(const std::string& TelefoneSemDDD, const std::string& Digitos);
bool TextoContem(const std::string& TextoMaiusculo, const std::string& Digitado);

// The new customer's telephone from the digits typed: with more than 7,
// "(  )" with the area code blank, a blank for a number not of 9 digits, and
// the digits with a hyphen before the last four; else empty.
std::string TelefoneNovoCliente(const std::string& Digitos);
// Its kind: 4 (mobile) for 9 digits, else 2 for a legal person and 1 for a natural one.
int TipoTelefoneNovoCliente(const std::string& Digitos, bool PessoaJuridica);

}  // namespace RegrasTelefoneCliente
