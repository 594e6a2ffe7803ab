#pragma once
// The data of a label field, the same in the three label layout editors:
// its source (a column, a fixed text or a formula) and the kind's settings.
#include <vector>

#include "forms/comum/DefinicaoTela.h"

// The editor's own fields of a label field followed by the data fields.
inline std::vector<DefinicaoCampo> ComDadoEtiqueta(std::vector<DefinicaoCampo> Proprios) {
  using T = TTipoCampo;
  const std::vector<DefinicaoCampo> Dado{
      {.Campo = "Campo", .Caption = "Campo", .Tipo = T::Lista, .Tamanho = 50, .TamanhoDigitado = 30},
      {.Campo = "TextoFixo", .Caption = "Texto Fixo", .Tamanho = 500, .TamanhoDigitado = 40},
      {.Campo = "Expressao", .Caption = "Expressão a Interpretar", .Tamanho = 500, .TamanhoDigitado = 40},
      {.Campo = "Fk_TipoCampo", .Caption = "Tipo Dado:", .Tipo = T::Lista,
       .ItensFixos = {"1 - Caracter", "2 - Numerico", "3 - Data"}},
      {.Campo = "Inteiros", .Caption = "Inteiros", .Tipo = T::Numero, .Digitos = 2},
      {.Campo = "Decimais", .Caption = "Decimais", .Tipo = T::Numero, .Digitos = 2, .MesmaLinha = true},
      {.Campo = "SeparadorMilhar", .Caption = "Sep.de Milhar", .Tipo = T::SimNao, .MesmaLinha = true},
      {.Campo = "ZerosAEsquerda", .Caption = "Zeros Esquerda", .Tipo = T::SimNao, .MesmaLinha = true},
      {.Campo = "Ano4Digitos", .Caption = "Ano 4 digitos", .Tipo = T::SimNao},
      {.Campo = "PosicaoInicial", .Caption = "Pos.Inicio", .Tipo = T::Numero, .Digitos = 3},
      {.Campo = "PosicaoFinal", .Caption = "Pos.Fim", .Tipo = T::Numero, .Digitos = 3, .MesmaLinha = true}};
  Proprios.insert(Proprios.end(), Dado.begin(), Dado.end());
  return Proprios;
}
