/*
 * Replaces the global operator new and delete to track the heap bytes held and their peak, which
 * TMedidorMemoria reads.
 */
#include "tests/platform/net/MedidorMemoria.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> Atual{0};
std::atomic<size_t> Maximo{0};

}  // namespace

void* operator new(size_t Tamanho) {
  void* P = std::malloc(Tamanho ? Tamanho : 1);
  if (!P) throw std::bad_alloc();
  const size_t Agora = Atual += malloc_usable_size(P);
  // A failed exchange reloads M, so a higher peak set by another thread is kept.
  for (size_t M = Maximo.load(); Agora > M && !Maximo.compare_exchange_weak(M, Agora);) {
  }
  return P;
}

void operator delete(void* P) noexcept {
  if (!P) return;
  Atual -= malloc_usable_size(P);
  std::free(P);
}

void operator delete(void* P, size_t) noexcept { operator delete(P); }

// Restarts the shared peak: measures must not overlap.
TMedidorMemoria::TMedidorMemoria() : FInicio(Atual.load()) { Maximo = FInicio; }

size_t TMedidorMemoria::Pico() const { return Maximo.load() - FInicio; }
