#pragma once
// The entity bomb of the readers' tests, and the most memory libxml2 holds
// while a step runs.
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <libxml/xmlmemory.h>

namespace EntidadesXml {

// About 160 kB: one entity of 100 kB declared for the root and referenced
// 20,000 times between Antes and Depois; expanded, 2 GB.
inline std::string Bomba(const std::string& Raiz, const std::string& Antes,
                         const std::string& Depois) {
  std::string Referencias;
  for (int I = 0; I < 20000; ++I) Referencias += "&b;";
  return "<!DOCTYPE " + Raiz + " [<!ENTITY b \"" + std::string(100000, 'A') + "\">]>" + Antes +
         Referencias + Depois;
}

namespace Detalhe {
inline long long EmUso = 0, Pico = 0;
inline void Conta(void* Bloco, int Sinal) {
  if (!Bloco) return;
  EmUso += Sinal * static_cast<long long>(malloc_usable_size(Bloco));
  Pico = std::max(Pico, EmUso);
}
inline void Libera(void* Bloco) {
  Conta(Bloco, -1);
  std::free(Bloco);
}
inline void* Aloca(size_t Tamanho) {
  void* Bloco = std::malloc(Tamanho);
  Conta(Bloco, 1);
  return Bloco;
}
inline void* Realoca(void* Bloco, size_t Tamanho) {
  Conta(Bloco, -1);
  void* Novo = std::realloc(Bloco, Tamanho);
  Conta(Novo ? Novo : Bloco, 1);
  return Novo;
}
inline char* Duplica(const char* Texto) {
  char* Copia = static_cast<char*>(Aloca(std::strlen(Texto) + 1));
  if (Copia) std::strcpy(Copia, Texto);
  return Copia;
}
}  // namespace Detalhe

// Bytes above the start that libxml2 held at most while Passo ran. Blocks
// allocated before and freed during it count as negative, so it never
// overstates.
inline long long PicoLibXml(const std::function<void()>& Passo) {
  struct TRestaura {
    xmlFreeFunc Free;
    xmlMallocFunc Malloc;
    xmlReallocFunc Realloc;
    xmlStrdupFunc Strdup;
    TRestaura() { xmlMemGet(&Free, &Malloc, &Realloc, &Strdup); }
    ~TRestaura() { xmlMemSetup(Free, Malloc, Realloc, Strdup); }
  } Restaura;
  Detalhe::EmUso = Detalhe::Pico = 0;
  xmlMemSetup(Detalhe::Libera, Detalhe::Aloca, Detalhe::Realoca, Detalhe::Duplica);
  Passo();
  return Detalhe::Pico;
}

}  // namespace EntidadesXml
