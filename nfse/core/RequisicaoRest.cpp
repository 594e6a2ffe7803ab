/*
 * Joins the service's address and Caminho as they stand, so one of them must bring the slash
 * between them.
 */
#include "nfse/core/RequisicaoRest.h"

#include "fiscal/core/DFeException.h"

namespace NFSe {

std::string TRequisicaoRest::Url(const std::string& UrlServico, int AmbienteCodigo) const {
  // Any code other than 2 gets the production message.
  if (UrlServico.empty())
    throw EVEZuDFeException(
        AmbienteCodigo == 2
            ? "Não informado a URL de Homologação, favor entrar em contato com a Prefeitura ou "
              "Provedor."
            : "Não informado a URL de Produção, favor entrar em contato com a Prefeitura ou "
              "Provedor.");
  return UrlServico + Caminho;
}

}  // namespace NFSe
