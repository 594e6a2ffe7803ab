#pragma once
// Keys of one generator drawn from the server several at a time: a run of
// documents saved in turn (a batch of files) asks for its keys once.
#include <algorithm>
#include <string>
#include <utility>

#include "Lib/core/LibServidor.h"

class TChavesReservadas {
public:
  explicit TChavesReservadas(std::string Gerador) : FGerador(std::move(Gerador)) {}
  // The next key drawn; when none is left, Quantidade (at least one) are
  // drawn at once, the rest kept for the following calls.
  int Proxima(int Quantidade) {
    if (FProxima == FFim) {
      const int N = std::max(Quantidade, 1);
      FProxima = LeGenerator(FGerador, N);
      FFim = FProxima + N;
    }
    return FProxima++;
  }

private:
  std::string FGerador;
  int FProxima = 0, FFim = 0;
};
