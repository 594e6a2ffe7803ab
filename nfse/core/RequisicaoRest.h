#pragma once
// The request a REST provider's prepare step describes for the web service
// created after it: the path under the service's address, the HTTP method
// and the MIME type of the body. One operation runs at a time, so the
// provider keeps one of these and every prepare step sets it anew.
#include <string>
#include <utility>

namespace NFSe {

struct TRequisicaoRest {
  std::string Caminho;
  std::string MetodoRequisicao = "POST";
  std::string MimeType = "application/json";

  void Define(std::string NovoCaminho, std::string Metodo) {
    Caminho = std::move(NovoCaminho);
    MetodoRequisicao = std::move(Metodo);
  }
  // The service's address followed by Caminho. An empty address raises the
  // missing-address message of the environment (2: homologation).
  std::string Url(const std::string& UrlServico, int AmbienteCodigo) const;
};

}  // namespace NFSe
