/*
 * Compares holidays by the text of their day and builds the key that sorts them by month first.
 */
#include "regras/cadastros/Feriados.h"

std::string MesDiaFeriado(const std::string& DiaMes) {
  if (DiaMes.size() < 5) return DiaMes;
  // "25/12" gives "12" + "25" = "1225", which sorts after "0101".
  return DiaMes.substr(3, 2) + DiaMes.substr(0, 2);
}

bool FeriadoRepetido(const TFeriado& Feriado, const std::vector<TFeriado>& Outros) {
  // Zero matches anything: 0 and 2024 collide, 2023 and 2024 do not.
  const auto Compativel = [](int A, int B) { return A == 0 || B == 0 || A == B; };
  for (const TFeriado& O : Outros)
    if (O.Pk != Feriado.Pk && O.DiaMes == Feriado.DiaMes && Compativel(O.Ano, Feriado.Ano) &&
        Compativel(O.Estado, Feriado.Estado) && Compativel(O.Municipio, Feriado.Municipio))
      return true;
  return false;
}
