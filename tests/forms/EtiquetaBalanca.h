#pragma once
// A scale label of 13 digits: the 12 given and the EAN check digit that
// python-stdnum computes (empty when it cannot be run).
#include <cstdio>
#include <string>

inline std::string EtiquetaBalancaEan(const std::string& Doze) {
  const std::string Comando = "/usr/bin/python3 -c 'from stdnum import ean; print(ean.calc_check_digit(\"" + Doze + "\"))'";
  FILE* Saida = popen(Comando.c_str(), "r");
  char Digito[8] = {};
  if (Saida) {
    if (!fgets(Digito, sizeof Digito, Saida)) Digito[0] = 0;
    pclose(Saida);
  }
  return Digito[0] ? Doze + std::string(1, Digito[0]) : std::string();
}
