/*
 * Supplies the field counts against which the tests measure written lines; a count includes the
 * register name, so C010 with its CNPJ and indicator has 3. A row may depend on the version: 0110
 * has 5 fields from version 3 on and 4 before.
 */
#include "tests/fiscal/sped/contribuicoes/LeiauteContribuicoes.h"

namespace {

// Versao is the number of COD_VER: 1 for "001".
const TLeiauteRegistro Leiaute[] = {
    {"0000", 14}, {"0001", 2},
    {"0100", 14}, {"0110", 5, [](const TContextoSPED& C) { return C.Versao >= 3; }},
    {"0110", 4},  {"0111", 6},
    {"0140", 9},  {"0145", 6},
    {"0150", 13}, {"0190", 3},
    {"0200", 12}, {"0206", 2},
    {"0208", 4},  {"0990", 2},

    {"C001", 2},  {"C010", 3},
    {"C180", 8},  {"C181", 11},
    {"C185", 11}, {"C190", 8},
    {"C191", 12}, {"C195", 12},
    {"C199", 6},  {"C490", 4},
    {"C491", 11}, {"C495", 11},
    {"C990", 2},

    {"D001", 2},  {"D990", 2},

    {"F001", 2},  {"F010", 2},
    {"F990", 2},

    {"I001", 2},  {"I990", 2},

    {"M001", 2},  {"M200", 13},
    {"M350", 6},  {"M600", 13},
    {"M990", 2},

    {"P001", 2},  {"P990", 2},
};

}  // namespace

// The span owns nothing. It stays valid because Leiaute lives as long as the program.
std::span<const TLeiauteRegistro> LeiauteContribuicoes() { return Leiaute; }
