#pragma once
// A human-resources table read one key or all and written with the
// standard statements over the columns listed.
#include <string>

#include "server/core/DefinicaoModulo.h"
#include "server/modules/TipoSelect.h"

struct TabelaRH {
  std::string Classe, Transacao, Provedor, Query, Atualizacao, Tabela, Colunas;
};

inline DefinicaoModulo ModuloTabelaRH(const TabelaRH& T) {
  return {.Classe = T.Classe,
          .Transacoes = {{T.Transacao}},
          .Atualizacoes = {{.Nome = T.Atualizacao, .Tabela = T.Tabela}},
          .Queries = {{.Nome = T.Query,
                       .Sql = "select " + T.Colunas + " from " + T.Tabela +
                              " T\nwhere " + ChaveOuTodas("T"),
                       .Transacao = T.Transacao,
                       .Atualizacao = T.Atualizacao}},
          .Provedores = {{.Nome = T.Provedor, .DataSet = T.Query}}};
}
