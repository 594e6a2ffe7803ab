#pragma once
// The select kinds of the registration providers, shared by the modules.
#include <string>

// Select kind over a table with a code column: 1 the smallest code, 2 the
// largest, 3 the row of :Pk, 4 every row. The parameters are read once, in
// P, so that each travels once.
inline std::string TipoSelect(const std::string& Colunas, const std::string& Tabela, const std::string& Alias,
                              const std::string& Juncoes = {}) {
  return "with P as (select cast(:TipoSelect as integer) as TipoSelect, cast(:Pk as integer) as Pk from rdb$database)\n"
         "select " + Colunas + "\n"
         "from P\n"
         "  join " + Tabela + " " + Alias + " on (P.TipoSelect = 1 and " + Alias + ".Codigo = (select min(Codigo) from " + Tabela + "))\n"
         "    or (P.TipoSelect = 2 and " + Alias + ".Codigo = (select max(Codigo) from " + Tabela + "))\n"
         "    or (P.TipoSelect = 3 and " + Alias + ".Pk = P.Pk) or P.TipoSelect = 4\n" + Juncoes;
}
