/*
 * Keeps one replaceable clock for the whole process; while it is empty, AgoraNFSe reads Now().
 */
#include "nfse/core/RelogioNFSe.h"

#include <utility>

namespace NFSe {

namespace {

TRelogioNFSe& Relogio() {
  static TRelogioNFSe R;
  return R;
}

}  // namespace

TDateTime AgoraNFSe() { return Relogio() ? Relogio()() : Now(); }

void AtribuiRelogioNFSe(TRelogioNFSe Novo) { Relogio() = std::move(Novo); }

}  // namespace NFSe
