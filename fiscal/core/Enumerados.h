#pragma once
// Code lists as tables of rows: each row pairs an enumeration value (Valor)
// with its code text (Texto) and, in some lists, further text columns. One
// table serves both directions of a conversion.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/Texto.h"

template <typename E>
struct TLinhaCodigo {
  E Valor;
  std::string_view Texto;
};

// A row with a description beside the code.
template <typename E>
struct TLinhaComDescricao {
  E Valor;
  std::string_view Texto;
  std::string_view Descricao;
};

// The value of the last row whose Coluna equals Texto, letter case aside
// (nothing trimmed). When no row does, Ok is false and the first row's value
// is answered.
template <typename Linha, size_t N>
auto ConverteTextoEmEnumerado(bool& Ok, std::string_view Texto, const Linha (&Tabela)[N],
                              std::string_view Linha::*Coluna = &Linha::Texto) {
  Ok = false;
  auto Valor = Tabela[0].Valor;
  for (const auto& L : Tabela) {
    if (!Utf8::IguaisSemCaixa(Texto, L.*Coluna)) continue;
    Ok = true;
    Valor = L.Valor;
  }
  return Valor;
}

// The Coluna of the last row holding Valor; empty when none does.
template <typename Linha, size_t N>
std::string ConverteEnumeradoEmTexto(decltype(Linha::Valor) Valor, const Linha (&Tabela)[N],
                                     std::string_view Linha::*Coluna = &Linha::Texto) {
  std::string_view Texto;
  for (const auto& L : Tabela)
    if (L.Valor == Valor) Texto = L.*Coluna;
  return std::string(Texto);
}

// The Coluna of the last row holding Valor; Padrao when none does.
template <typename Linha, size_t N, typename T>
T ColunaDoMembro(decltype(Linha::Valor) Valor, const Linha (&Tabela)[N], T Linha::*Coluna,
                 T Padrao) {
  for (const auto& L : Tabela)
    if (L.Valor == Valor) Padrao = L.*Coluna;
  return Padrao;
}

// The member of a code read from a document through a conversion whose Ok
// the reader does not want: an empty or unknown code gives the list's default.
template <typename E>
E ConverteCodigoLido(E (*Converte)(bool&, std::string_view), std::string_view Texto) {
  bool Ok = false;
  return Converte(Ok, Texto);
}

// Defines the pair of conversions of one code list over its table, as its
// header declares them: Converte<Nome>EmTexto and ConverteTextoEm<Nome>.
#define KV_CONVERSOES(Nome, Tipo, Tabela)                        \
  std::string Converte##Nome##EmTexto(Tipo Valor) {              \
    return ConverteEnumeradoEmTexto(Valor, Tabela);              \
  }                                                              \
  Tipo ConverteTextoEm##Nome(bool& Ok, std::string_view Texto) { \
    return ConverteTextoEmEnumerado(Ok, Texto, Tabela);          \
  }
