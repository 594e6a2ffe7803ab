#pragma once
// Holidays and business days of a company or an entity. Every routine takes
// the weekend flags: "S" when Saturdays (Sundays) are worked, any other text
// makes that day a non-working day. The routines that ask the database for
// each date take a key and its kind (0 company, 1 entity); the "Local" ones
// look in the holiday table read once per run.
#include <string>

#include "platform/base/DataHora.h"

class TKvClientDataSet;

// The rows of Feriados, read on the environment's remote server on first
// use and reopened when closed; kept for the rest of the run.
TKvClientDataSet& TabelaFeriados();

bool EhFeriado(int Pk, int Tipo, TDateTime Data);
bool EhFeriadoLocal(TDateTime Data, const std::string& Sabado, const std::string& Domingo, int PkEstado,
                    int CodigoMunicipio);
bool EhDiaUtilLocal(TDateTime Data, const std::string& Sabado, const std::string& Domingo, int PkEstado,
                    int CodigoMunicipio);

// A working day does not move.
void ProximoDiaUtil(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int Pk, int Tipo);
void DiaUtilAnterior(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int Pk, int Tipo);
void ProximoDiaUtilLocal(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int PkEstado,
                         int CodigoMunicipio);
void DiaUtilAnteriorLocal(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int PkEstado,
                          int CodigoMunicipio);

// A date that is not a business day is shown to the user, who postpones it
// to the next business day, keeps it, or brings it forward to the previous one.
void VerificaDiaUtil(TDateTime& Data, const std::string& Sabado, const std::string& Domingo, int Pk, int Tipo);

// The business days d with Inicio <= d < Fim where the current company is.
int ContaDiasUteis(const std::string& Sabado, const std::string& Domingo, TDateTime Inicio, TDateTime Fim);

// The state key and municipality code of the company, from Empresas.
void LocalEmpresa(int PkEmpresa, int& PkEstado, int& CodigoMunicipio);
