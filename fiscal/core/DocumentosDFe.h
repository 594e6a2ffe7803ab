#pragma once
// The documents of a batch as the services shared by the DF-e kinds handle
// them; each kind's list of documents gives this view of itself.
#include <cstddef>
#include <string>

#include "fiscal/core/ProcDFe.h"

class TDocumentosDFe {
public:
  virtual ~TDocumentosDFe() = default;

  virtual size_t Quantidade() const = 0;
  virtual std::string ChaveDocumento(size_t Indice) const = 0;  // the digits of the key
  virtual std::string NumeroDocumento(size_t Indice) const = 0;
  virtual bool DocumentoAutorizado(size_t Indice) const = 0;
  virtual TProcDFe& ProtocoloDocumento(size_t Indice) const = 0;

  // The first document of the key; Quantidade() when none is.
  size_t ProcuraDocumento(const std::string& Chave) const {
    for (size_t I = 0; I < Quantidade(); ++I)
      if (ChaveDocumento(I) == Chave) return I;
    return Quantidade();
  }
};
