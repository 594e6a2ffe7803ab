#pragma once
// The select kinds and code checks of the registration providers, shared by
// the modules.
#include <functional>
#include <string>

// A bound on the key of alias A that the primary key's index serves: the
// row of Pk when the select kind Tipo is 3, every key for the other kinds.
// The kinds' OR alone makes the database scan the whole table to read one
// record by its key.
inline constexpr const char* MenorChave = "-9223372036854775807";
inline constexpr const char* MaiorChave = "9223372036854775807";

inline std::string FaixaDaChave(const std::string& A, const std::string& Tipo, const std::string& Pk) {
  const std::string Limite = "(case when " + Tipo + " = 3 then " + Pk + " else ";
  return A + ".Pk between " + Limite + MenorChave + " end) and " + Limite + MaiorChave + " end)";
}

// The row of :Pk, or every row when :Pk is 0 or null, as a bound on the key
// of alias A that the primary key's index serves; an OR of the two, beside
// the company scope or a join, makes the database read the table otherwise.
inline std::string ChaveOuTodas(const std::string& A) {
  const std::string Chave = "coalesce(nullif(cast(:Pk as integer), 0), ";
  return A + ".Pk between " + Chave + MenorChave + ") and " + Chave + MaiorChave + ")";
}

// The company scope over a row of alias A: the company's own rows and those
// its group shares.
inline std::string EscopoEmpresa(const std::string& A) {
  return "(" + A + ".FK_Empresas = :FK_Empresas or " + A + ".FK_GrupoEmpresas = :FK_GrupoEmpresas)";
}

namespace TipoSelectDetalhe {

// The select kind's WHERE with Escopo (an alias's condition, empty: none)
// limiting the rows and the smallest and largest codes.
inline std::string Condicao(const std::string& Tabela, const std::string& A, const std::string& Codigo,
                            const std::function<std::string(const std::string&)>& Escopo) {
  const std::string Filtro = Escopo ? " where " + Escopo("M") : "";
  auto Extremo = [&](const char* Funcao) {
    return "(select " + std::string(Funcao) + "(M." + Codigo + ") from " + Tabela + " M" + Filtro + ")";
  };
  return std::string("where ") + (Escopo ? Escopo(A) + "\n  and " : "") +
         FaixaDaChave(A, ":TipoSelect", ":Pk") + "\n  and ((:TipoSelect = 1 and " + A + "." + Codigo + " = " + Extremo("min") + ")\n"
         "    or (:TipoSelect = 2 and " + A + "." + Codigo + " = " + Extremo("max") + ")\n"
         "    or (:TipoSelect = 3 and " + A + ".Pk = :Pk) or :TipoSelect = 4)";
}

}  // namespace TipoSelectDetalhe

// Select kind as a WHERE over alias A of the table, for the providers whose
// SQL the client narrows to its key list and reads a record at a time from:
// no common table expression, only left outer joins, a WHERE. Codigo is the
// code column; with ComEscopo the company scope limits the rows and the
// smallest and largest codes.
inline std::string CondicaoTipoSelect(const std::string& Tabela, const std::string& A, const std::string& Codigo,
                                      bool ComEscopo) {
  return TipoSelectDetalhe::Condicao(Tabela, A, Codigo,
                                     ComEscopo ? std::function<std::string(const std::string&)>(EscopoEmpresa)
                                               : nullptr);
}

// The same over the rows of the company :FK_Empresas alone (a table without
// a company group).
inline std::string CondicaoTipoSelectEmpresa(const std::string& Tabela, const std::string& A,
                                             const std::string& Codigo) {
  return TipoSelectDetalhe::Condicao(Tabela, A, Codigo,
                                     [](const std::string& X) { return X + ".FK_Empresas = :FK_Empresas"; });
}

// The other rows (than :Pk) whose code is the text :Codigo without its
// surrounding blanks; with ComEscopo only those of the company scope.
inline std::string SqlExisteCodigo(const std::string& Tabela, const std::string& Codigo, bool ComEscopo) {
  return "select X.Pk from " + Tabela + " X\n"
         "where X." + Codigo + " = cast(trim(cast(:Codigo as varchar(20))) as integer)\n"
         "  and X.Pk is distinct from :Pk" + (ComEscopo ? "\n  and " + EscopoEmpresa("X") : std::string());
}
