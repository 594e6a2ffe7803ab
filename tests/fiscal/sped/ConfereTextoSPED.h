#pragma once
// Checks a SPED text on its own, without the writers: the line format, the
// field count of every register and, with block 9, every count of the file.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"

// What the layout of a register depends on.
struct TContextoSPED {
  int Versao = 1;          // layout version: 1 is "001"
  std::string IndPerfil;  // "A" to "D"
  TDateTime DtIni = 0;
  TDateTime DtFin = 0;
};

// One row of a family's layout table: the register's field count (REG
// included) when the condition holds. A code may have several rows; the
// first whose condition holds counts.
struct TLeiauteRegistro {
  const char* Registro;
  int Campos;
  bool (*Condicao)(const TContextoSPED&) = nullptr;
};

// What a sound text gets.
inline const std::vector<std::string> SemFalhas;

// The faults found, one text each; empty when the text is sound.
std::vector<std::string> ConfereTextoSPED(std::string_view Texto,
                                          std::span<const TLeiauteRegistro> Leiaute,
                                          const TContextoSPED& Contexto);

// The lines joined as they reach a file: each followed by CR LF.
std::string JuntaLinhas(const std::vector<std::string>& Linhas);
