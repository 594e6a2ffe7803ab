/*
 * Splits a rental term into monthly periods and finds the stretches that a set of periods leaves
 * uncovered. Both functions work on whole days with both ends included, so whatever follows a
 * period starts on its last day plus one. An empty start or end gives an empty result.
 */
#include "regras/servicos/PeriodosLocacao.h"

#include <algorithm>

namespace {

// One month later, the day stepped back when the month has fewer days.
TDateTime MesSeguinte(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  const int Ano = D.Mes == 12 ? D.Ano + 1 : D.Ano, Mes = D.Mes == 12 ? 1 : D.Mes + 1;
  return EncodeDate(Ano, Mes, std::min(D.Dia, DiasNoMes(Ano, Mes)));
}

TDateTime UltimoDiaDoMes(TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  return EncodeDate(D.Ano, D.Mes, DiasNoMes(D.Ano, D.Mes));
}

TDateTime Dia(TDateTime Data) { return std::floor(Data); }

}  // namespace

std::vector<TPeriodoLocacao> PeriodosMensaisLocacao(TDateTime Inicio, TDateTime Termino, TDateTime Ultimo) {
  std::vector<TPeriodoLocacao> Periodos;
  Inicio = Dia(Inicio);
  Termino = Dia(Termino);
  if (Inicio == 0 || Termino == 0) return Periodos;
  const int DiaInicio = DecodeDate(Inicio).Dia;
  const bool NoUltimoDia = Inicio == UltimoDiaDoMes(Inicio);
  for (TDateTime P = Ultimo != 0 ? Dia(Ultimo) + 1 : Inicio; P <= Termino;) {
    TDateTime E = MesSeguinte(P) - 1;
    if (NoUltimoDia) {
      // For a start on 31 January this gives 27 February, then 30 March, then 29 April.
      E = UltimoDiaDoMes(E) - 1;
    } else if (DecodeDate(E + 1).Dia != DiaInicio) {
      const TDataDecomposta D = DecodeDate(E);
      // Brings a period that drifted back to the starting day. With a start on 30 January, the
      // first period ends on 28 February and the next, from 1 March, is cut to 29 March.
      E = DiaInicio == 1 ? EncodeDate(D.Ano, D.Mes, 1) - 1
                         : EncodeDate(D.Ano, D.Mes, std::min(DiaInicio - 1, DiasNoMes(D.Ano, D.Mes)));
    }
    if (E > Termino) E = Termino;
    Periodos.push_back({P, E});
    P = E + 1;
  }
  return Periodos;
}

std::vector<TPeriodoLocacao> PeriodosFaltantesLocacao(TDateTime Inicio, TDateTime Termino,
                                                      std::vector<TPeriodoLocacao> Periodos) {
  std::vector<TPeriodoLocacao> Faltantes;
  Inicio = Dia(Inicio);
  Termino = Dia(Termino);
  if (Inicio == 0 || Termino == 0) return Faltantes;
  std::sort(Periodos.begin(), Periodos.end(),
            [](const TPeriodoLocacao& A, const TPeriodoLocacao& B) { return A.Inicial < B.Inicial; });
  TDateTime Esperado = Inicio;
  for (const TPeriodoLocacao& P : Periodos) {
    if (Dia(P.Inicial) > Esperado) Faltantes.push_back({Esperado, Dia(P.Inicial) - 1});
    // The maximum stops a period nested in an earlier one from moving the expected day back and
    // reporting a false gap.
    Esperado = std::max(Esperado, Dia(P.Final) + 1);
  }
  if (Esperado <= Termino) Faltantes.push_back({Esperado, Termino});
  return Faltantes;
}
