#pragma once
// The sale price rows the price entry and readjustment modules read: the
// rows of one table whose product passes the code family, brand, supplier
// and product group filters, per product or per grid item.
#include <string>

#include "server/modules/consultas/FiltrosConsulta.h"

// The names of a provider's parameters, as its screen sends them.
struct TParametrosPrecoVenda {
  std::string Tabela, Marca, Fornecedor;
};

// The product's prices (PrecoVenda V, product P) or, PorGrade, the grid
// item's (PrecoVendaGrade V, grid item G of product P), with the columns
// Colunas of V; the code family over the product's or the grid item's code;
// with Inativos, the product (the grid item) active unless
// :sIncluiInativos is "S".
inline std::string SqlPrecosVenda(bool PorGrade, const std::string& Colunas, const TParametrosPrecoVenda& N,
                                  bool Inativos) {
  const std::string Item = PorGrade ? "G" : "P";
  std::string Sql = "select " + Colunas + ",\n  " + Item + ".CodigoProduto, " + Item + ".CodigoBarra, " + Item +
                    ".Descricao\n";
  Sql += PorGrade ? "from PrecoVendaGrade V\n"
                    "  join GradeProduto G on G.Pk = V.FK_GradeProduto\n"
                    "  join Produtos P on P.Pk = G.FK_Produtos\n"
                  : "from PrecoVenda V\n"
                    "  join Produtos P on P.Pk = V.FK_Produtos\n";
  // "+ 0" keeps the table's index, which holds every row of the table, out
  // of each product's lookup: with it the read grows with the square of the rows.
  Sql += "where V.FK_TabelaPrecoVenda + 0 = :" + N.Tabela + "\n  and " + ComecaCom(Item + ".CodigoProduto", "sCodigoFamilia") +
         "\n  and " + SenaoZero(N.Marca, "P.FK_Marcas = :" + N.Marca) + "\n  and " + FiltroFornecedor("P.Pk", N.Fornecedor) +
         "\n  and " + FiltroGrupoProduto("iFK_GrupoProdutos", "P.Pk");
  if (Inativos)
    Sql += "\n  and (cast(:sIncluiInativos as varchar(1)) = 'S' or " + Item + ".Ativo = 'S')";
  return Sql;
}

