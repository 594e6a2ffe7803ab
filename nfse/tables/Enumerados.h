#pragma once
// Enumeration values and their code texts paired row by row: one table serves
// both directions of a conversion.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/Texto.h"

template <typename E>
struct TLinhaCodigo {
  E Valor;
  std::string_view Texto;
};

// The value of the last row whose whole text equals Texto, letter case aside
// (nothing trimmed). When no row does, Ok is false and the first row's value
// is answered.
template <typename E, size_t N>
E TextoParaEnumerado(bool& Ok, std::string_view Texto, const TLinhaCodigo<E> (&Tabela)[N]) {
  Ok = false;
  E Valor = Tabela[0].Valor;
  for (const auto& Linha : Tabela) {
    if (!Utf8::IguaisSemCaixa(Texto, Linha.Texto)) continue;
    Ok = true;
    Valor = Linha.Valor;
  }
  return Valor;
}

// The text of the last row holding Valor; empty when none does.
template <typename E, size_t N>
std::string EnumeradoParaTexto(E Valor, const TLinhaCodigo<E> (&Tabela)[N]) {
  std::string_view Texto;
  for (const auto& Linha : Tabela)
    if (Linha.Valor == Valor) Texto = Linha.Texto;
  return std::string(Texto);
}
