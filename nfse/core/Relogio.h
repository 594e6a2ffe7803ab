#pragma once
// "Now" of the providers (file names, remittance identifications, reply
// dates), which tests may fix.
#include <functional>

#include "platform/base/DataHora.h"

namespace NFSe {

using TRelogioNFSe = std::function<TDateTime()>;

// Empty: the system clock.
inline TRelogioNFSe& RelogioNFSe() {
  static TRelogioNFSe Relogio;
  return Relogio;
}

inline TDateTime Agora() {
  const TRelogioNFSe& Relogio = RelogioNFSe();
  return Relogio ? Relogio() : Now();
}

}  // namespace NFSe
