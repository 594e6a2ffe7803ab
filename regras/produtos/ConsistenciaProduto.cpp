#include "regras/produtos/ConsistenciaProduto.h"

#include <algorithm>
#include <initializer_list>

namespace ConsistenciaProduto {

namespace {

bool UmDosConsistencia(int Chave, std::initializer_list<int> Chaves) {
  return std::find(Chaves.begin(), Chaves.end(), Chave) != Chaves.end();
}

}  // namespace

std::string Inconsistencias(const TTributacao& T) {
  struct TRegra {
    bool Falha;
    const char* Mensagem;
  };
  const TRegra Regras[] = {
      {!UmDosConsistencia(T.SituacaoIcms, {1, 2, 3, 10}) && !T.AliquotaIcms.EhZero(),
       "\"Situação Tributária ICMS\" utilizada requer \"Alíquota ICMS\" = 0"},
      {!UmDosConsistencia(T.SituacaoIcms, {3, 10}) && !T.ReducaoIcms.EhZero(),
       "\"Situação Tributária ICMS\" utilizada requer \"Reducao ICMS\" = 0"},
      {!UmDosConsistencia(T.SituacaoIcms, {2, 4, 10}) && !T.MargemSubstituicao.EhZero(),
       "\"Situação Tributária ICMS\" utilizada requer \"IVA\" = 0"},
      {T.SituacaoIpi != 1 && !T.AliquotaIpi.EhZero(),
       "\"Situação Tributária IPI\" utilizada requer \"Alíquota IPI\" = 0"},
      {!UmDosConsistencia(T.SituacaoPis, {1, 2, 3, 5}) && !T.AliquotaPis.EhZero(),
       "\"Situação Tributária PIS\" utilizada requer \"Alíquota PIS\" = 0"},
      {!UmDosConsistencia(T.SituacaoCofins, {1, 2, 3, 5}) && !T.AliquotaCofins.EhZero(),
       "\"Situação Tributária COFINS\" utilizada requer \"Alíquota COFINS\" = 0"},
      {T.Origem != 2 && !T.AliquotaII.EhZero(),
       "\"Origem Mercadoria\" utilizada requer \"Alíquota de Imp.Importação\" = 0"},
  };
  std::string Texto;
  for (const TRegra& R : Regras) {
    if (!R.Falha) continue;
    if (!Texto.empty()) Texto += "\n";
    Texto += R.Mensagem;
  }
  return Texto;
}

}  // namespace ConsistenciaProduto
