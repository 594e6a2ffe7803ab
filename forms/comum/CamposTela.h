#pragma once
// The fields of the definitions in one call each: the data field, its label
// and what its kind needs; MesmaLinha puts it beside the field before it.
#include <string>
#include <utility>
#include <vector>

#include "forms/comum/DefinicaoTela.h"

namespace CamposTela {

// Tamanho characters; the edit shows TamanhoDigitado (0: Tamanho).
inline DefinicaoCampo Texto(const char* Campo, const char* Caption, int Tamanho, bool MesmaLinha = false,
                            int TamanhoDigitado = 0) {
  return {.Campo = Campo, .Caption = Caption, .Tamanho = Tamanho, .TamanhoDigitado = TamanhoDigitado,
          .MesmaLinha = MesmaLinha};
}
// Typed in upper case.
inline DefinicaoCampo Maiusculo(const char* Campo, const char* Caption, int Tamanho, bool MesmaLinha = false,
                                int TamanhoDigitado = 0) {
  DefinicaoCampo C = Texto(Campo, Caption, Tamanho, MesmaLinha, TamanhoDigitado);
  C.Maiusculas = true;
  return C;
}
// The edit of Tamanho characters and its mask's characters shown whole.
inline DefinicaoCampo Mascara(const char* Campo, const char* Caption, int Tamanho, const char* Picture,
                              bool MesmaLinha = false) {
  DefinicaoCampo C = Texto(Campo, Caption, Tamanho, MesmaLinha, Tamanho + 2);
  C.Picture = Picture;
  return C;
}
inline DefinicaoCampo Data(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Data, .MesmaLinha = MesmaLinha};
}
// A number of the picture ("999.999,99").
inline DefinicaoCampo Numero(const char* Campo, const char* Caption, const char* Picture, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Numero, .Picture = Picture,
          .MesmaLinha = MesmaLinha};
}
inline DefinicaoCampo SimNao(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::SimNao, .MesmaLinha = MesmaLinha};
}
// Of the named lookup (Lookups.h).
inline DefinicaoCampo Lookup(const char* Campo, const char* Caption, const char* Lookup, bool Obrigatorio = false,
                             bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Lookup, .Obrigatorio = Obrigatorio,
          .Lookup = Lookup, .MesmaLinha = MesmaLinha};
}
// Tamanho characters (0: the field's), TamanhoDigitado wide.
inline DefinicaoCampo Memo(const char* Campo, const char* Caption, int Tamanho, int TamanhoDigitado,
                           bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Memo, .Tamanho = Tamanho,
          .TamanhoDigitado = TamanhoDigitado, .MesmaLinha = MesmaLinha};
}
// TamanhoDigitado wide; its items given by the field's Itens or ItensFixos, or later.
inline DefinicaoCampo Lista(const char* Campo, const char* Caption, int TamanhoDigitado, bool Obrigatorio = false,
                            bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Lista, .TamanhoDigitado = TamanhoDigitado,
          .Obrigatorio = Obrigatorio, .MesmaLinha = MesmaLinha};
}
// The buttons' captions and the values stored.
inline DefinicaoCampo Opcoes(const char* Campo, const char* Caption,
                             std::vector<std::pair<std::string, std::string>> Opcoes, bool Obrigatorio = false,
                             bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Opcoes, .Obrigatorio = Obrigatorio,
          .Opcoes = std::move(Opcoes), .MesmaLinha = MesmaLinha};
}
// A CNPJ with its mask's characters shown whole.
inline DefinicaoCampo Cnpj(const char* Campo, const char* Caption, bool MesmaLinha = false) {
  return {.Campo = Campo, .Caption = Caption, .Tipo = TTipoCampo::Cnpj, .Tamanho = 18, .TamanhoDigitado = 20,
          .MesmaLinha = MesmaLinha};
}
// The field required before saving.
inline DefinicaoCampo Obrigatorio(DefinicaoCampo Campo) {
  Campo.Obrigatorio = true;
  return Campo;
}
// The field on the row of the one-row detail (DefinicaoLinha::Nome).
inline DefinicaoCampo NaLinha(const char* Linha, DefinicaoCampo Campo) {
  Campo.Linha = Linha;
  return Campo;
}

}  // namespace CamposTela
