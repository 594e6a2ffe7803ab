#pragma once
// The behaviour of TCadFeriados (CadFeriados.cpp).
class TTelaGenerica;

namespace RegrasFeriados {
// The list in calendar order, unless the user chose another (a column's title).
void Ordena(TTelaGenerica& Tela);
// A fixed holiday has no year; one that is not fixed takes the current year.
void AplicaFixo(TTelaGenerica& Tela);
// The municipality only for municipal holidays, the state only for state
// ones; the one that gets disabled is cleared.
void AplicaTipo(TTelaGenerica& Tela);
// "Feriado já cadastrado." for another holiday of the same day that the
// year, the state and the municipality do not tell apart.
void ConfereRepetido(TTelaGenerica& Tela);
// On "Grava": the rules above, and the calendar key.
void AntesDeGravar(TTelaGenerica& Tela);
}  // namespace RegrasFeriados
