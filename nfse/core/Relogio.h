#pragma once
// "Now" as the service-invoice code reads it; tests set the clock and put
// the system's back.
#include <functional>

#include "platform/base/DataHora.h"

namespace NFSe {

inline std::function<TDateTime()>& RelogioNFSe() {
  static std::function<TDateTime()> Relogio = [] { return Now(); };
  return Relogio;
}

inline TDateTime AgoraNFSe() { return RelogioNFSe()(); }

}  // namespace NFSe
