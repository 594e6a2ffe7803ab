#pragma once
// Document kinds and their codes in the layouts' records, and the tables
// that several layouts give alike.
#include <initializer_list>
#include <span>
#include <string_view>

struct TEspecieCnab {
  const char *Especie, *Codigo;
};
using TTabelaEspecies = std::span<const TEspecieCnab>;

// The code of the kind in the first table that lists it, the kind compared
// whole; none when no table does.
inline const char* CodigoDaEspecie(std::initializer_list<TTabelaEspecies> Tabelas, std::string_view Especie) {
  for (const TTabelaEspecies Tabela : Tabelas)
    for (const TEspecieCnab& E : Tabela)
      if (Especie == E.Especie) return E.Codigo;
  return nullptr;
}

// The CNAB 400 kinds of Bic, Nordeste, Bradesco through SICOOB and
// Rendimento, the last two with EspecieOutrasOU besides.
inline constexpr TEspecieCnab EspeciesEstiloBradesco400[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"},
};
inline constexpr TEspecieCnab EspecieOutrasOU[] = {{"OU", "99"}};

// Santander's CNAB 400 kinds, which Sofisa through Santander writes too.
inline constexpr TEspecieCnab EspeciesSantander400[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "06"}, {"LC", "07"}, {"BDP", "08"}, {"BCC", "19"},
};

// Santander's CNAB 240 kinds, which Safra's CNAB 240 writes too.
inline constexpr TEspecieCnab EspeciesSantander240[] = {
    {"DM", "02"}, {"DS", "04"}, {"NP", "12"}, {"NR", "13"}, {"RC", "17"}, {"AP", "20"}, {"CH", "97"}, {"ND", "98"},
};

// Safra's CNAB 400 kinds, also through Bradesco.
inline constexpr TEspecieCnab EspeciesSafra400[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "09"},
};
