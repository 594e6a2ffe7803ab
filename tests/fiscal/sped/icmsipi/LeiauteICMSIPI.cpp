/*
 * Supplies the number of fields of each register, chosen by layout version, period and profile.
 * LeiauteICMSIPI returns a view of one constant table, where a row may carry a condition on the
 * TContextoSPED. The counts include the register code itself, so |0001|1| has 2 fields.
 */
#include "tests/fiscal/sped/icmsipi/LeiauteICMSIPI.h"

namespace {

// Inclusive: a period that starts on the given day already counts. Rows that depend on the end of
// the period compare DtFin themselves.
bool IniciaDesde(const TContextoSPED& C, int Ano, int Mes, int Dia) {
  return C.DtIni >= EncodeDate(Ano, Mes, Dia);
}

// Rows of one register go from the narrowest condition to the widest, so keep their order. E310
// from version 10 on has 22 fields when the period ends after 31/12/2016 and 14 otherwise; below
// version 10 no row applies.
const TLeiauteRegistro Leiaute[] = {
    {"0000", 15},
    {"0001", 2},
    {"0002", 2},
    {"0005", 10},
    {"0100", 14},
    {"0150", 13},
    {"0190", 3},
    {"0200", 13, [](const TContextoSPED& C) { return IniciaDesde(C, 2017, 1, 1); }},
    {"0200", 12},
    {"0220", 4, [](const TContextoSPED& C) { return C.Versao >= 16; }},
    {"0220", 3},
    {"0400", 3},
    {"0990", 2},

    {"B001", 2},
    {"B990", 2},

    {"C001", 2},
    {"C100", 29},
    {"C101", 4},
    {"C120", 6},
    {"C140", 7},
    {"C141", 4},
    {"C160", 7},
    {"C170", 38, [](const TContextoSPED& C) { return C.Versao >= 13; }},
    {"C170", 37},
    {"C190", 12},
    {"C400", 5},
    {"C405", 7},
    {"C420", 5},
    {"C425", 7},
    {"C460", 10},
    {"C470", 11},
    {"C490", 8},
    {"C990", 2},

    {"D001", 2},
    {"D990", 2},

    {"E001", 2},
    {"E100", 3},
    {"E110", 15},
    {"E116", 10, [](const TContextoSPED& C) { return C.Versao >= 4; }},
    {"E116", 9, [](const TContextoSPED& C) { return C.Versao == 3; }},
    {"E200", 4},
    {"E210", 15},
    {"E250", 10, [](const TContextoSPED& C) { return C.Versao >= 4; }},
    {"E250", 9, [](const TContextoSPED& C) { return C.Versao == 3; }},
    {"E300", 4, [](const TContextoSPED& C) { return C.Versao >= 10; }},
    {"E310", 22,
     [](const TContextoSPED& C) { return C.Versao >= 10 && C.DtFin > EncodeDate(2016, 12, 31); }},
    {"E310", 14, [](const TContextoSPED& C) { return C.Versao >= 10; }},
    {"E500", 4},
    {"E510", 6},
    {"E520", 8},
    {"E990", 2},

    {"G001", 2},
    {"G990", 2},

    {"H001", 2},
    {"H005", 4,
     [](const TContextoSPED& C) {
       // Below version 5 the profile decides, and the dates are ignored. From version 5 on, a
       // period ending on 31/07/2012 gives 4 fields and one ending on 30/06/2012 falls to the next
       // row, with 3.
       return C.Versao < 5 ? C.IndPerfil == "D" : C.DtFin >= EncodeDate(2012, 7, 1);
     }},
    {"H005", 3},
    {"H010", 11, [](const TContextoSPED& C) { return IniciaDesde(C, 2015, 1, 1); }},
    {"H010", 10},
    {"H990", 2},

    {"K001", 2},
    {"K010", 2, [](const TContextoSPED& C) { return C.Versao >= 17; }},
    {"K100", 3},
    {"K200", 6},
    {"K230", 6},
    {"K235", 5},
    {"K250", 4},
    {"K255", 5},
    {"K990", 2},

    {"1001", 2},
    {"1010", 14, [](const TContextoSPED& C) { return C.Versao >= 14; }},
    {"1010", 13, [](const TContextoSPED& C) { return C.Versao == 13; }},
    {"1010", 10},
    {"1990", 2},

    {"9001", 2},
    {"9900", 3},
    {"9990", 2},
    {"9999", 2},
};

}  // namespace

std::span<const TLeiauteRegistro> LeiauteICMSIPI() { return Leiaute; }
