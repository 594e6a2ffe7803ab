/*
 * Decodes big-endian numbers and points this process's CUPS client at a local port, clearing the
 * environment's printer choice.
 */
#include "FilaFalsa.h"

#include <cstdlib>

#include <cups/cups.h>

unsigned Grande(const std::string& B, size_t P, int Bytes) {
  unsigned V = 0;
  for (int I = 0; I < Bytes; ++I) V = (V << 8) | static_cast<unsigned char>(B[P + I]);
  return V;
}

void UsaServidor(int Porta) {
  unsetenv("LPDEST");
  unsetenv("PRINTER");
  cupsSetServer(("127.0.0.1:" + std::to_string(Porta)).c_str());
}

