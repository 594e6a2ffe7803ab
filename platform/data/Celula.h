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
inline TCelula CelulaDe(const TValor& Valor) {
  TCelula C{};
  C.Tipo = Valor.Tipo();
  switch (C.Tipo) {
    case TTipoValor::Nulo: break;
    case TTipoValor::Booleano: C.Inteiro = Valor.ComoBooleano(); break;
    case TTipoValor::Inteiro16:
    case TTipoValor::Inteiro32:
    case TTipoValor::Inteiro64: C.Inteiro = Valor.ComoInteiro(); break;
    case TTipoValor::Real: C.Real = Valor.ComoReal(); break;
    case TTipoValor::Decimal:
      C.Inteiro = Valor.ComoDecimal().Unidades();
      C.Escala = static_cast<int8_t>(Valor.ComoDecimal().Escala());
      break;
    case TTipoValor::Texto:
    case TTipoValor::Bytes:
      C.Texto = Valor.ComoTexto().data();
      C.Tamanho = static_cast<uint32_t>(Valor.ComoTexto().size());
      break;
    case TTipoValor::Data:
    case TTipoValor::Hora:
    case TTipoValor::DataHora: C.Real = Valor.ComoDataHora(); break;
  }
  return C;
}

TValor ValorDe(const TCelula& Celula);
// -1, 0 or 1 as A comes before, with or after B.
template <typename T>
int Ordem(const T& A, const T& B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

// The order of ComparaValores.
int ComparaCelulas(const TCelula& A, const TCelula& B);
// The order of ComparaTextoOrdem.
int OrdemDosTextos(std::string_view A, std::string_view B);
