#include "regras/produtos/SituacaoIcmsEstado.h"

namespace {

bool Em(int Situacao, std::initializer_list<int> Chaves) {
  for (int C : Chaves)
    if (C == Situacao) return true;
  return false;
}

}  // namespace

THabilitacaoLinhaIcms HabilitacaoLinhaIcms(int Situacao, bool CargaMedia) {
  THabilitacaoLinhaIcms H;
  H.AliquotaInterna = Em(Situacao, {1, 2, 3, 4, 9, 10});
  H.Reducao = Em(Situacao, {3, 9, 10});
  H.CargaMedia = Em(Situacao, {2, 4, 9, 10});
  H.ValoresST = H.CargaMedia && !CargaMedia;
  return H;
}

void AplicaSituacaoLinhaIcms(int Situacao, TValoresLinhaIcms& Valores) {
  const THabilitacaoLinhaIcms H = HabilitacaoLinhaIcms(Situacao, Valores.CalculaSTPorCargaMedia == "S");
  if (!H.AliquotaInterna) Valores.AliquotaInterna.reset();
  if (!H.Reducao) Valores.Reducao.reset();
  if (!H.CargaMedia) Valores.CalculaSTPorCargaMedia = "N";
  if (!H.ValoresST) {
    Valores.ReducaoST.reset();
    Valores.IVAST.reset();
    Valores.IVAImportados.reset();
    Valores.IVASimples.reset();
  }
}
