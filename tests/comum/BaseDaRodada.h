#pragma once
// A benchmark's work beside its baseline in the same benchmark: the best of
// the timed runs of each side, and their ratio as a counter, so the figure
// holds on a busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

class TMelhorTempo {
public:
  // Runs Faz and keeps its time when it is the best so far.
  template <class F>
  void Mede(F&& Faz) {
    const auto Inicio = std::chrono::steady_clock::now();
    Faz();
    const std::chrono::duration<double> Tempo = std::chrono::steady_clock::now() - Inicio;
    FSegundos = std::min(FSegundos, Tempo.count());
  }
  double Segundos() const { return FSegundos; }

private:
  double FSegundos = std::numeric_limits<double>::infinity();
};

// Counter Nome: the work's best time over the baseline's.
inline void RazaoDaBase(benchmark::State& Estado, const std::string& Nome,
                        const TMelhorTempo& Trabalho, const TMelhorTempo& Base) {
  Estado.counters[Nome] = Trabalho.Segundos() / Base.Segundos();
}
