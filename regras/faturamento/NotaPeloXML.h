#pragma once
// The rules of an invoice recorded from an NF-e file that need no window:
// the situation codes typed into the item's lookups, the freight mode, the
// AFRMM shared over the items, the import tax rate, the first digit of the
// item's nature, and the cost and ICMS situation of a product registered
// from an item.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasNotaPeloXML {

// The ICMS code typed into the item's situation lookup: CST codes for a
// company outside the Simples (EmpresaSimples false), CSOSN codes for one
// in it; by the issuer's CRT ("1" Simples) and whether the operation imports.
std::string SituacaoIcmsDigitada(bool EmpresaSimples, const std::string& CrtEmitente, bool OperacaoImportacao,
                                 const std::string& Cst, const std::string& Csosn);

// An exit PIS or COFINS situation code as the entry code (read as a number).
std::string ConverteCstPisCofinsEntrada(const std::string& Cst);

// The IPI code typed: "3" for a Simples issuer (CRT "1") outside import,
// else the CST less 50 when 50 or more, with two digits ("" for a CST that
// is not a number); the lookup left empty by it is typed SituacaoIpiPadrao.
std::string SituacaoIpiDigitada(const std::string& CrtEmitente, bool OperacaoImportacao, const std::string& CstIpi);
inline constexpr const char* SituacaoIpiPadrao = "03";

// FK_TipoFrete of transp/modFrete: "0" 1, "1" 2, "2" 3, any other 9.
int TipoFretePeloModFrete(const std::string& ModFrete);

// The import tax rate vII / vBC × 100 to a whole number; none when either is 0.
std::optional<double> AliquotaII(double ValorII, double BaseII);

// The first digit of the natures offered for an item: the entity in Brazil
// and in the company's state "1" (entry) or "5", in another state "2" or
// "6", abroad "3" or "7".
std::string PrefixoNatureza(bool NoBrasil, bool MesmoEstado, bool Entrada);

// An item as the AFRMM's share reads it.
struct TItemAFRMM {
  TDecimal ValorTotal;
  bool IncorporaNoTotal = false;
};
// Each item's AFRMM, in item order: the items entering the total by their
// value's part (exact, rounded once to two decimals), the last of them the
// rest; items outside the total 0. Items entering the total worth 0
// together share it equally.
std::vector<TDecimal> RateiaAFRMMItens(const TDecimal& ValorAFRMM, const std::vector<TItemAFRMM>& Itens);

// The values of an item that make the unit cost of its registered product.
struct TCustoItemXML {
  TDecimal ValorTotal, ValorIpi, ValorIcmsSubstTrib, Frete, Seguro, DespAcessoria, Desconto;
  TDecimal ValorIcms, ValorPis, ValorCofins, ValorII, DespesasAduaneiras, ValorIOF, ValorAFRMM;
  TDecimal Quantidade;
};
// The cost's places, as the product's cost column holds it.
inline constexpr int CasasCustoProdutoXML = 6;
// Per unit, for an entry operation (with the import taxes and expenses for
// an import): the values' exact sum over the quantity, rounded once half
// away from zero at CasasCustoProdutoXML; 0 for any other operation or an
// item of quantity 0.
TDecimal CustoUnitarioProdutoXML(const TCustoItemXML& Item, bool Entrada, bool Importacao);

// The ICMS situation key of a product registered from an item: the one
// shown in the item's lookup, but for a Simples issuer (CRT "1") the item's
// FK_SituacaoTributariaIcms mapped 0-3 to 1, 4-6 to 2, 7 to 5, 8 to 6, 9 to
// 9 and above to 1.
int ChaveSituacaoIcmsProdutoXML(bool EmitenteSimples, int ChaveDoLookup, int SituacaoDoItem);

}  // namespace RegrasNotaPeloXML
