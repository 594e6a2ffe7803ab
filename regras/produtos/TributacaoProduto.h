#pragma once
// The product's tax defaults: which rate fields each situation leaves
// usable, the PIS/COFINS calculation kinds, the IPI legal framework against
// the IPI situation, and the import content of an FCI record. Situations,
// origins and kinds by the key of their seeded rows.
#include <string>

namespace TributacaoProduto {

// The ICMS fields a situation leaves usable: the internal rate, the deferred
// share, the base reduction, and the substitution margin (with its reduction).
struct TCamposIcms {
  bool Aliquota = false, Diferido = false, Reducao = false, Substituicao = false;
};
TCamposIcms CamposIcms(int SituacaoIcms);
// The IPI rate: the taxed situation only.
bool AliquotaIpiUsavel(int SituacaoIpi);
// The PIS or COFINS rate: the taxed situations 1 to 3 and 5.
bool AliquotaPisCofinsUsavel(int SituacaoPisCofins);
// The import tax rate: any origin but the national one (key 1).
bool AliquotaIIUsavel(int Origem);
// Kinds 1 and 3 work by rate, the others by value per unit.
bool CalculoPorAliquota(int TipoCalculo);
// Kinds 3 and 4 are by tax substitution: the situations become code 5.
bool CalculoPorSubstituicao(int TipoCalculo);
// Whether the framework's CST group fits the IPI situation's code: code 2
// needs an "Isenção" group, 4 "Imunidade", 5 "Suspensão"; any other code
// none of the three.
bool EnquadramentoIpiCompativel(int CodigoSituacaoIpi, const std::string& GrupoCst);
// The imported share over the average interstate price, in percent; 0
// without a price.
double ConteudoImportacao(double ValorParcelaImportada, double PrecoMedioInterestadual);

}  // namespace TributacaoProduto
