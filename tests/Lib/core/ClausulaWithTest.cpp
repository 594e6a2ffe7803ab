// The "with" clause ahead of a provider's select: found up to the main
// select, and kept ahead of the first-row select built from it.
#include <gtest/gtest.h>

#include "Lib/core/KvClientDataSet.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "platform/funcoes/PesquisaSql.h"

namespace {

// Each subquery has a select of its own in parentheses, so the first select in the text is not the
// main one.
const char* const ComWith =
    "with P as (select cast(:TipoSelect as integer) as TipoSelect from rdb$database),\n"
    "  Q as (select 1 as Um from rdb$database)\n"
    "select M.Pk, M.Codigo, G.Descricao as NomeGrupo\n"
    "from P\n"
    "  join Marcas M on M.Pk > 0\n"
    "  left outer join Grupos G on G.Pk = M.FK_Grupos\n"
    "where P.TipoSelect = 4";

// The clause comes back exactly as written, including leading blanks, comments and the space
// before the main select. Without a clause the result is empty: Withdraw and a with inside a
// comment must not be taken for the keyword.
TEST(ClausulaWith, AteOSelectPrincipal) {
  const struct {
    const char* Sql;
    const char* Esperado;
  } Casos[] = {
      {ComWith,
       "with P as (select cast(:TipoSelect as integer) as TipoSelect from rdb$database),\n"
       "  Q as (select 1 as Um from rdb$database)\n"},
      {"  /* lista */ WITH recursive N as (select 1 as I from rdb$database union all select I + 1 from N where I < 3)"
       " Select I from N where I > 0",
       "  /* lista */ WITH recursive N as (select 1 as I from rdb$database union all select I + 1 from N where I < 3)"
       " "},
      {"select M.Pk from Marcas M where M.Pk = :Pk", ""},
      {"select Withdraw from Saques where 1 = 1", ""},
      {"/* with */ select Pk from Marcas where 1 = 1", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Sql);
    EXPECT_EQ(ClausulaWith(C.Sql), C.Esperado);
  }
  // A clause with no main select after it is an error, not an empty result.
  EXPECT_THROW(ClausulaWith("with P as (select 1 from rdb$database)"), EComandoSql);
}

TEST(ClausulaWith, MantidaAntesDoSelectPrimeiro) {
  // The clause keeps its letter case while the names after it become upper case. The left join to
  // Grupos is gone, since neither the filter nor the order uses it.
  EXPECT_EQ(MontaSelectPrimeiro(ComWith, false, "Codigo"),
            "with P as (select cast(:TipoSelect as integer) as TipoSelect from rdb$database),\n"
            "  Q as (select 1 as Um from rdb$database)\n"
            "SELECT FIRST 1 M.PK \r\nFrom \r\nP JOIN MARCAS M ON M.PK > 0 \r\n Where \r\nP.TIPOSELECT = 4 "
            "ORDER BY M.CODIGO DESC");
}

}  // namespace
