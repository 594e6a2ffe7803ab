/*
 * Turns layout versions into their file text and tax-situation codes into text and back. The
 * tables are indexed by enum value, so their entries and the enumerators in Tipos.h must stay in
 * the same order.
 */
#include "fiscal/sped/contribuicoes/Tipos.h"

#include <iterator>
#include <stdexcept>
#include <string_view>

namespace SPEDPisCofins {

namespace {

// The codes of TEPCCstPis and TEPCCstCofins, in the order of their values.
constexpr std::string_view CodigosCst[] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09",
    "49", "50", "51", "52", "53", "54", "55", "56",
    "60", "61", "62", "63", "64", "65", "66", "67",
    "70", "71", "72", "73", "74", "75",
    "98", "99",
    "",
};
// Index of the empty last entry: 33 codes precede it, so it equals stpisVazio and stcofinsVazio.
constexpr size_t SemCodigo = std::size(CodigosCst) - 1;

std::string CodigoCst(size_t Ordinal) {
  // An ordinal beyond the table falls back to the empty entry instead of reading past the end.
  return std::string(CodigosCst[Ordinal < SemCodigo ? Ordinal : SemCodigo]);
}

size_t OrdinalCst(const std::string& Codigo) {
  // The match is exact: "50" gives 10, while "1" without its zero matches nothing and gives 33.
  for (size_t I = 0; I < SemCodigo; ++I)
    if (CodigosCst[I] == Codigo) return I;
  return SemCodigo;
}

}  // namespace

std::string CodVerToStr(TVEZuCodVer Valor) {
  static const char* const Codigos[] = {"001", "002", "002", "003", "004", "005", "006"};
  if (Valor > vlVersao006)
    throw std::runtime_error("Valor informado inválido para ser convertido em TVEZuCodVer");
  return Codigos[Valor];
}

std::string CstPisParaCodigo(TEPCCstPis Valor) { return CodigoCst(Valor); }

TEPCCstPis ConverteCodigoParaCstPis(const std::string& Codigo) {
  return static_cast<TEPCCstPis>(OrdinalCst(Codigo));
}

std::string CstCofinsParaCodigo(TEPCCstCofins Valor) { return CodigoCst(Valor); }

TEPCCstCofins ConverteCodigoParaCstCofins(const std::string& Codigo) {
  return static_cast<TEPCCstCofins>(OrdinalCst(Codigo));
}

}  // namespace SPEDPisCofins
