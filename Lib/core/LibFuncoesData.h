#pragma once
// Date and time routines of LibFuncoes. Date texts are always "dd/mm/yy" or
// "dd/mm/yyyy" with "/" and times "hh:nn:ss" with ":", whatever the
// machine's locale. 30/12/1899 (0) is the empty date of every date field.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/DataDigitada.h"
#include "platform/base/DataHora.h"

TDateTime DataNula();
bool DataVazia(TDateTime Data);  // not after the empty date

int DiaDaData(TDateTime Data);
int MesDaData(TDateTime Data);
int AnoDaData(TDateTime Data);
int AnoDoisDigitos(TDateTime Data);

// Seven characters, blanks kept: "Domingo", "Terça  ", "Sábado ".
std::string DiaSemanaExtenso(TDateTime Data);
// Nine characters, blanks kept: "Janeiro  ", "Marco    "; empty outside 1 to 12.
std::string MesPorExtenso(int Mes);
// "05 de Marco de 2.024".
std::string DataPorExtenso(TDateTime Data);

TDateTime PrimeiroDiaMes(TDateTime Data);
TDateTime UltimoDiaMes(TDateTime Data);

// The empty date or an earlier one gives "  /  /  " (two more blanks with
// the four-digit year).
std::string DataParaTexto(bool AnoQuatroDigitos, TDateTime Data);
std::string FormataDataCampoCurto(std::string_view Texto);
std::string FormataDataCampoLongo(std::string_view Texto);
std::string DataAAAAMMDD(TDateTime Data);

bool HoraVazia(std::string_view Texto);  // nothing but ":" and blanks
bool EhHoraValida(std::string_view Texto, bool AteVinteETres);
TDateTime TextoParaHora(std::string_view Texto);  // 0 when blank or invalid
std::string HoraParaTexto(TDateTime Hora);
// Fixed positions: the seconds are the last two characters, the minutes the
// two before the last ":", the hours all before the ":" ahead of them.
int64_t HoraEmSegundos(std::string_view Texto);
double HoraEmHorasDecimais(std::string_view Texto);
// "hh:mm:ss" with 2, 3 or 4 digits of hours ("####" from 10,000 hours); 0
// gives "  :  :  "; a negative count is written with "-" in front.
std::string SecToHour(int64_t Segundos);
// Fim - Inicio; when the start is after the end the interval crosses midnight.
TDateTime DiferencaHoras(std::string_view Inicio, std::string_view Fim);
