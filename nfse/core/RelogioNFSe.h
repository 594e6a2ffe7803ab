#pragma once
// The "now" the providers write into what they read from replies; the tests
// set a fixed one.
#include <functional>

#include "platform/base/DataHora.h"

namespace NFSe {

using TRelogioNFSe = std::function<TDateTime()>;

TDateTime AgoraNFSe();
// An empty one restores the system clock.
void AtribuiRelogioNFSe(TRelogioNFSe Relogio);

}  // namespace NFSe
