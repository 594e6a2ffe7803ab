/*
 * Adjusts the writer of a single note through its AplicaAjuste, passing a setting name and a
 * number. AplicaRegrasEscritor goes through the settings tied to parameters first and the rules of
 * the note second. Those rules are the plain functions below, exposed as named constants that a
 * TRegrasEscritor can list.
 */
#include "nfse/core/RegrasEscritor.h"

#include "nfse/core/ConfigProvedor.h"

namespace NFSe {

namespace {

void AliquotaNoSimples(const TNFSe& NFSe, TNFSeWClass& Escritor) {
  if (NFSe.OptanteSimplesNacional == TnfseSimNao::snSim)
    Escritor.AplicaAjuste({"NrOcorrAliquota", 1});
}

void ResponsavelSoComRetencao(const TNFSe& NFSe, TNFSeWClass& Escritor) {
  const bool SemRetencao = NFSe.Servico.Valores.IssRetido == TnfseSituacaoTributaria::stNormal;
  // Sets a value either way: -1 for stNormal, 0 for every other value of IssRetido.
  Escritor.AplicaAjuste({"NrOcorrResponsavelRetencao", SemRetencao ? -1 : 0});
}

void PaisDoTomadorNoExterior(const TNFSe& NFSe, TNFSeWClass& Escritor) {
  const bool Exterior = NFSe.Tomador.Endereco.CodigoMunicipio == "9999999";
  Escritor.AplicaAjuste({"NrOcorrCodigoPaisTomador", Exterior ? 1 : -1});
}

void ResponsavelSoComIssRetido(const TNFSe& NFSe, TNFSeWClass& Escritor) {
  // Any value other than stRetencao gets -1, not just stNormal; with stRetencao the setting is
  // left as it was.
  if (NFSe.Servico.Valores.IssRetido != TnfseSituacaoTributaria::stRetencao)
    Escritor.AplicaAjuste({"NrOcorrResponsavelRetencao", -1});
}

}  // namespace

const TRegraPorNota AliquotaSempreNoSimples{"AliquotaSempreNoSimples", AliquotaNoSimples};
const TRegraPorNota ResponsavelRetencaoSoComRetencao{"ResponsavelRetencaoSoComRetencao",
                                                     ResponsavelSoComRetencao};
const TRegraPorNota CodigoPaisDoTomadorNoExterior{"CodigoPaisDoTomadorNoExterior",
                                                  PaisDoTomadorNoExterior};
const TRegraPorNota ResponsavelRetencaoSoComIssRetido{"ResponsavelRetencaoSoComIssRetido",
                                                      ResponsavelSoComIssRetido};

void AplicaRegrasEscritor(const TRegrasEscritor& Regras, const TVEZuNFSeXConfigParams& Params,
                          const TNFSe& NFSe, TNFSeWClass& Escritor) {
  for (const TAjustePorParametro& A : Regras.PorParametro)
    if (A.Contem.empty() ? Params.ExisteParametro(A.Parametro)
                         : Params.ParametroContem(A.Parametro, A.Contem))
      Escritor.AplicaAjuste(A.Ajuste);
  // Aplica is called without a test for null, so a listed rule must carry its function.
  for (const TRegraPorNota& Regra : Regras.PorNota) Regra.Aplica(NFSe, Escritor);
}

}  // namespace NFSe
