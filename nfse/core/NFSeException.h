#pragma once
// The error of the service-invoice code.
#include "fiscal/core/DFeException.h"

namespace NFSe {

struct EVEZuNFSeException : EVEZuDFeException {
  using EVEZuDFeException::EVEZuDFeException;
};

// The texts raised from many places.
inline constexpr const char* TextoArquivoXmlVazio = "Arquivo xml vazio.";
inline constexpr const char* TextoArquivoXmlNaoCarregado = "Arquivo xml não carregado.";
inline constexpr const char* TextoServicoNaoImplementado =
    "Serviço não implementado para este provedor.";

}  // namespace NFSe
