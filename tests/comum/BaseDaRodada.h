#pragma once
// A benchmark's work beside its baseline in the same benchmark: the best of
// the timed runs of each side, and their ratio as a counter, so the figure
// holds on a busy machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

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

// The least a writer reads of its model: the size and first byte of each
// text and the first byte of each other field, summed so that no read is
// dropped. Timed beside fwrite, it shows how much of a writer's time the
// memory of its model takes before any byte is formatted.
inline uint64_t ParcelaDoCampo(const std::string& Texto) {
  return Texto.size() + static_cast<unsigned char>(*Texto.data());
}

template <class T>
  requires std::is_trivially_copyable_v<T>
uint64_t ParcelaDoCampo(const T& Valor) {
  unsigned char Primeiro;
  std::memcpy(&Primeiro, &Valor, 1);
  return Primeiro;
}

template <class... T>
uint64_t SomaDosCampos(const T&... Campos) {
  return (ParcelaDoCampo(Campos) + ... + 0);
}
