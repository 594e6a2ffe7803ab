#pragma once
// The error of the service-invoice code.
#include "fiscal/core/DFeException.h"

namespace NFSe {

struct EVEZuNFSeException : EVEZuDFeException {
  using EVEZuDFeException::EVEZuDFeException;
};

}  // namespace NFSe
