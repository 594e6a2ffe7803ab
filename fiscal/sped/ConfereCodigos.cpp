/*
 * Answers whether register values pass, mostly by taking an empty error text from the validators
 * as a pass, and pads text with zeros.
 */
#include "fiscal/sped/ConfereCodigos.h"

#include "fiscal/core/Validador.h"
#include "platform/base/Municipios.h"
#include "platform/base/Texto.h"

bool ConfereUF(const std::string& UF) { return ObtemErroDocumento(docUF, UF).empty(); }

bool ConfereCNPJ(const std::string& CNPJ) { return CNPJ.empty() || ObtemErroCnpj(CNPJ).empty(); }

bool ConfereCPF(const std::string& CPF) { return CPF.empty() || ObtemErroCpf(CPF).empty(); }

bool ConfereIE(const std::string& IE, const std::string& UF) {
  return ObtemErroInscEstadual(IE, UF).empty();
}

bool ConfereCEP(const std::string& CEP, const std::string& UF) {
  return ObtemErroDocumento(docCEP, CEP, UF).empty();
}

bool ConfereCodMunicipio(int64_t Codigo) {
  constexpr int64_t Exterior = 9999999;
  if (Codigo == Exterior) return true;
  // The range test comes before the cast, so only seven-digit values are narrowed to 32 bits and
  // looked up.
  return Codigo >= 1000000 && Codigo < Exterior && ExisteMunicipioIbge(static_cast<int32_t>(Codigo));
}

bool ConfereCodGenero(const std::string& Codigo) {
  return Codigo.size() == 2 && Codigo[0] >= '0' && Codigo[0] <= '9' && Codigo[1] >= '0' &&
         Codigo[1] <= '9';
}

std::string CompletaZerosEsquerda(const std::string& Texto, int Tamanho) {
  const size_t Caracteres = Utf8::Tamanho(Texto);
  // A width of zero or less must return before the cast to size_t, which would make a negative one
  // huge; "12" at 5 gives "00012".
  if (Tamanho <= 0 || Caracteres >= static_cast<size_t>(Tamanho)) return Texto;
  return std::string(Tamanho - Caracteres, '0') + Texto;
}
