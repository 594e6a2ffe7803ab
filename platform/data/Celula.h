#pragma once
// A value as the records keep it: its kind and eight bytes. A text's (or
// bytes') characters live elsewhere, in the packet the record was read from or
// in the TValor it was taken from, and outlive the cell. A cell made with
// TCelula{} is null: cells are plain bytes, so a batch's are set at once.
// Internal to platform/data.
#include <cstdint>
#include <string_view>

#include "platform/data/Valor.h"

struct TCelula {
  TTipoValor Tipo;
  int8_t Escala;     // a decimal's
  uint32_t Tamanho;  // a text's bytes
  union {
    int64_t Inteiro;  // integers, booleans and a decimal's units
    double Real;      // reals, dates and times
    const char* Texto;
  };

  bool EhNulo() const { return Tipo == TTipoValor::Nulo; }
  bool EhInteiro() const {
    return Tipo == TTipoValor::Inteiro16 || Tipo == TTipoValor::Inteiro32 || Tipo == TTipoValor::Inteiro64;
  }
  bool EhTexto() const { return Tipo == TTipoValor::Texto || Tipo == TTipoValor::Bytes; }
  std::string_view ComoTexto() const { return {Texto, Tamanho}; }
};

// The cell reads Valor's text in place.
TCelula CelulaDe(const TValor& Valor);
TValor ValorDe(const TCelula& Celula);
// The order of ComparaValores.
int ComparaCelulas(const TCelula& A, const TCelula& B);
// The order of ComparaTextoOrdem.
int OrdemDosTextos(std::string_view A, std::string_view B);
