#pragma once
// The invoice helper rules without a window: the message macros' scan, the
// interpreter literals the macro names answer, the digital authentication's
// text and digest, and the all-or-nothing address check.
#include <cstdint>
#include <functional>
#include <string>

namespace RegrasRotinasNota {

// The value of one macro's expression, quotes already dropped.
using TAvaliaMacro = std::function<std::string(const std::string& Expressao)>;

struct TMacrosExpandidas {
  std::string Texto;
  bool FimEncontrado = true;  // false: a "[[" without "]]", the rest kept as it is
};
// Every "[[expression]]" of the text replaced by its value, from left to
// right; a blank expression is not evaluated and gives nothing.
TMacrosExpandidas ExpandeMacros(const std::string& Texto, const TAvaliaMacro& Avalia);

// A number as the interpreter reads it: two decimals, "." and no thousands.
std::string LiteralNumero(long double Valor);
// A text between double quotes.
std::string LiteralTexto(const std::string& Texto);
// Taxes over goods plus services minus discount, in percent; "0" when there
// are no taxes and also when the denominator is 0 (nothing to weigh them by).
std::string LiteralPercentualImpostos(long double Impostos, long double Servicos, long double Mercadorias,
                                      long double Desconto);

// MD5 of the text's characters, one Windows-1252 byte each (the code page of
// the files that carry it), as 32 lower-case hexadecimal digits. A character
// that the code page lacks raises std::invalid_argument.
std::string CalculaMD5Hex(const std::string& Texto);

struct TDadosAutenticacao {
  bool PessoaJuridica = false;
  std::string Cnpj, Cpf;
  int64_t CodigoNota = 0;
  long double TotalNota = 0, BaseIcms = 0, TotalIcms = 0;
};
// Document (14), number (9) and the three values (12 each): 59 characters.
std::string TextoAutenticacaoDigital(const TDadosAutenticacao& Dados);
// The digest of that text in eight groups of four joined by ".".
std::string AutenticacaoDigital(const TDadosAutenticacao& Dados);

// Whether an address field counts as empty: CODIGOMUNICIPIO when 0; CEP and
// CNPJENTREGA when only ".", "/", "-" and blanks are left; any other blank.
bool CampoEnderecoVazio(const std::string& Campo, const std::string& Valor);
// The value of an address field by name, as text.
using TValorEndereco = std::function<std::string(const std::string& Campo)>;
// Any part of the address filled; the delivery's CNPJ counts only for the
// delivery and pick-up kinds (4 and 5).
bool EnderecoIniciado(const TValorEndereco& Valor, int TipoEndereco);

}  // namespace RegrasRotinasNota
