#pragma once
// The fields of the state authorities' text files: texts padded or cut and
// numbers zero-filled with implied decimals, counted in characters, and the
// decimal-comma numbers of the delimited files. A value that does not fit its
// field raises ECampoExportacao naming the field.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Decimal.h"

struct ECampoExportacao : std::runtime_error {
  ECampoExportacao(std::string Campo, const std::string& Mensagem)
      : std::runtime_error(Mensagem), Campo(std::move(Campo)) {}
  std::string Campo;
};

// What Gera returns; a field that does not fit raised again with the
// record's type and the invoice's number before the message.
template <typename TGera>
auto NoRegistro(std::string_view Registro, int64_t Nota, TGera&& Gera) {
  try {
    return Gera();
  } catch (const ECampoExportacao& E) {
    throw ECampoExportacao(E.Campo, "Registro " + std::string(Registro) +
                                        (Nota ? ", nota " + std::to_string(Nota) : std::string()) + ": " + E.what());
  }
}

// The same with the file's name before the record.
template <typename TGera>
auto NoArquivo(const std::string& Arquivo, TGera&& Gera) {
  try {
    return Gera();
  } catch (const ECampoExportacao& E) {
    throw ECampoExportacao(E.Campo, "Arquivo " + Arquivo + ", " + E.what());
  }
}

// The text with each line break (CR LF, CR or LF) and each character of
// Outros written as one blank.
std::string QuebrasComoBranco(std::string_view Texto, std::string_view Outros = {});
// The text with each character Windows-1252 lacks as "?" (UTF-8 kept).
std::string TextoWindows1252(std::string_view Texto);
// Padded right with blanks or cut to its first Largura characters, each
// character Windows-1252 lacks written as "?".
std::string TextoFixo(std::string_view Texto, int Largura);
// Padded left with "0" or cut to its last Largura characters.
std::string ZerosEsquerda(std::string_view Texto, int Largura);
// Largura characters: the value rounded half up at Decimais, its digits with
// the decimals implied (no point), a minus sign kept inside the zero fill
// (-12.34 in 7 with 2 decimals is "00-1234").
std::string NumeroFixo(const TDecimal& Valor, int Largura, int Decimais, std::string_view Campo);
std::string InteiroFixo(int64_t Valor, int Largura, std::string_view Campo);
// The value rounded half up at Decimais with a decimal comma and no blanks
// ("12,50"); longer than Largura raises ECampoExportacao.
std::string NumeroVirgula(const TDecimal& Valor, int Largura, int Decimais, std::string_view Campo);

// The bookkeeping systems' layouts keep a value that does not fit, as their
// importers read it:
// the integer zero-filled to Largura, or Largura "#" when it needs more digits;
std::string InteiroOuCerquilhas(int64_t Valor, int Largura);
// the value rounded half up at Decimais with "." and blanks on the left, or
// Largura "#" when it does not fit ("  12.50");
std::string ValorOuCerquilhas(const TDecimal& Valor, int Largura, int Decimais);
// the value's digits at Decimais with the decimals implied, zero-filled, a
// longer one cut to its last Largura digits.
std::string NumeroCortadoEsquerda(const TDecimal& Valor, int Largura, int Decimais);
