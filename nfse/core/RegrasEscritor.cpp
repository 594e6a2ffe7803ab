#include "nfse/core/RegrasEscritor.h"

#include "nfse/core/ConfigProvedor.h"

namespace NFSe {

namespace {

void AliquotaNoSimples(const TNFSe& NFSe, TNFSeWClass& Escritor) {
  if (NFSe.OptanteSimplesNacional == TnfseSimNao::snSim)
    Escritor.AplicaAjuste({"NrOcorrAliquota", 1});
}

}  // namespace

const TRegraPorNota AliquotaSempreNoSimples{"AliquotaSempreNoSimples", AliquotaNoSimples};

void AplicaRegrasEscritor(const TRegrasEscritor& Regras, const TVEZuNFSeXConfigParams& Params,
                          const TNFSe& NFSe, TNFSeWClass& Escritor) {
  for (const TAjustePorParametro& A : Regras.PorParametro)
    if (A.Contem.empty() ? Params.ExisteParametro(A.Parametro)
                         : Params.ParametroContem(A.Parametro, A.Contem))
      Escritor.AplicaAjuste(A.Ajuste);
  for (const TRegraPorNota& Regra : Regras.PorNota) Regra.Aplica(NFSe, Escritor);
}

}  // namespace NFSe
