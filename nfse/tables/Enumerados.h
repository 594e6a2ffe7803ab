/*
 * Two thin templates that hand their arguments unchanged to the shared converters, one per
 * direction, with the row count deduced from the table.
 */
#pragma once
// The service-invoice names of the code-list lookups.
#include "fiscal/core/Enumerados.h"

template <typename E, size_t N>
E TextoParaEnumerado(bool& Ok, std::string_view Texto, const TLinhaCodigo<E> (&Tabela)[N]) {
  return ConverteTextoEmEnumerado(Ok, Texto, Tabela);
}

template <typename E, size_t N>
std::string EnumeradoParaTexto(E Valor, const TLinhaCodigo<E> (&Tabela)[N]) {
  return ConverteEnumeradoEmTexto(Valor, Tabela);
}
