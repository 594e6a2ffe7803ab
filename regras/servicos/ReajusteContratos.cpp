/*
 * Steps from the contract's start, one period at a time, to the latest anniversary reached,
 * restoring the start's day after each step because a short month cuts it.
 */
#include "regras/servicos/ReajusteContratos.h"

#include <cmath>

TDateTime AjustaDiaAniversario(int DiaInicio, TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  TDateTime Ultimo = 0;
  const int Mes = D.Mes == 12 ? 1 : D.Mes + 1;
  TryEncodeDate(D.Mes == 12 ? D.Ano + 1 : D.Ano, Mes, 1, Ultimo);
  const int DiasDoMes = DecodeDate(Ultimo - 1).Dia;
  // Started on the 30th, 28 March reached through February becomes 30 March, as 30 is below 31.
  if (DiaInicio >= DiasDoMes) return Data;
  TDateTime R = Data;
  TryEncodeDate(D.Ano, D.Mes, DiaInicio, R);
  return R;
}

TDateTime CalculaDataReajusteImplantacao(TDateTime Inicio, int Meses, TDateTime Hoje) {
  if (Meses <= 0) return 0;
  Inicio = std::floor(Inicio);
  Hoje = std::floor(Hoje);
  const int Dia = DecodeDate(Inicio).Dia;
  TDateTime Aniversario = Inicio, Resultado = 0;
  while (Hoje >= Aniversario) {
    Aniversario = AjustaDiaAniversario(Dia, SomaMeses(Meses, Aniversario));
    if (Hoje >= Aniversario) Resultado = Aniversario;
  }
  return Resultado;
}
