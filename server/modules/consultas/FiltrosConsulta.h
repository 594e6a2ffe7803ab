#pragma once
// The filters the sales, cash and stock queries share, as SQL conditions
// over bound parameters.
#include <string>
#include <vector>

#include "server/core/DefinicaoModulo.h"

// The empty date (30/12/1899) or a null in :Inicio or :Fim leaves that side
// of the period on the column open.
inline std::string Periodo(const std::string& Coluna, const std::string& Inicio, const std::string& Fim) {
  auto Lado = [&](const std::string& P, const char* Operador) {
    return "(coalesce(cast(:" + P + " as date), date '1899-12-30') = date '1899-12-30' or " + Coluna + " " +
           Operador + " :" + P + ")";
  };
  return Lado(Inicio, ">=") + "\n  and " + Lado(Fim, "<=");
}

// The column within :Inicio and :Fim as a range an index reads: the empty
// date (30/12/1899) or a null leaves that side open; a row without a date
// is never within.
inline std::string PeriodoPeloIndice(const std::string& Coluna, const std::string& Inicio, const std::string& Fim) {
  auto Lado = [](const std::string& P, const char* Aberto) {
    return "coalesce(nullif(cast(:" + P + " as date), date '1899-12-30'), date '" + Aberto + "')";
  };
  return Coluna + " between " + Lado(Inicio, "0001-01-01") + " and " + Lado(Fim, "9999-12-31");
}

// The condition, unless the key :Parametro is 0.
inline std::string SenaoZero(const std::string& Parametro, const std::string& Condicao) {
  return "(cast(:" + Parametro + " as integer) = 0 or " + Condicao + ")";
}

// The row's company :iFK_Empresas, or any company of the group
// :iFK_GrupoEmpresas when :sConsolidado is "S", over the company alias EM.
inline std::string EmpresaOuGrupo(const std::string& EM) {
  return "(" + EM + ".Pk = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = 'S' and " + EM +
         ".FK_GrupoEmpresas = :iFK_GrupoEmpresas))";
}

// The grid item :iFK_GradeProduto (unless 0) and the text :sDescricaoProduto
// in the description, ignoring case; an item without description fails even
// an empty text.
inline std::string ItemDoProduto(const std::string& Grade, const std::string& Descricao) {
  return SenaoZero("iFK_GradeProduto", Grade + " = :iFK_GradeProduto") + "\n  and " + Descricao +
         " containing coalesce(cast(:sDescricaoProduto as varchar(2048)), '')";
}

// The item filter of the purchase queries over an item's description and
// key columns: the text :sDescricaoProduto in the description ignoring case
// (an item without description fails even an empty text), and each column
// (or scalar expression) equal to its parameter unless that is 0.
inline std::string ItemDescritoComChaves(const std::string& Descricao,
                                         const std::vector<std::pair<std::string, std::string>>& Chaves) {
  std::string Sql = "upper(" + Descricao + ") containing upper(coalesce(cast(:sDescricaoProduto as varchar(2048)), ''))";
  for (const auto& [Parametro, Coluna] : Chaves) Sql += "\n  and " + SenaoZero(Parametro, Coluna + " = :" + Parametro);
  return Sql;
}

// The supplier's order number :sPedidoFornecedor over the column, unless it
// is a single blank; empty, it asks for the rows without one.
inline std::string PedidoDoFornecedor(const std::string& Coluna) {
  return "((char_length(cast(:sPedidoFornecedor as varchar(20))) = 1\n"
         "      and cast(:sPedidoFornecedor as varchar(20)) = ' ')\n"
         "    or coalesce(" + Coluna + ", '') = coalesce(cast(:sPedidoFornecedor as varchar(20)), ''))";
}

// The customer, its group and its concept over the customer alias E.
inline std::string FiltrosCliente(const std::string& E) {
  return SenaoZero("iFK_Entidades", E + ".Pk = :iFK_Entidades") + "\n  and " +
         SenaoZero("iFK_GrupoClientes", E + ".FK_GrupoEntidadesCliente = :iFK_GrupoClientes") + "\n  and " +
         SenaoZero("iFK_TipoConceito", E + ".FK_TipoConceito = :iFK_TipoConceito");
}

// The product group :Parametro over the product key column. The group's and
// the supplier's conditions are written "+ 0": each product's lookup then
// goes by its own key only, not also through every row of the group's (the
// supplier's) index, which made a large group's read grow with its square.
// With NuloComoZero a null :Parametro, as 0, asks for any group.
inline std::string FiltroGrupoProduto(const std::string& Parametro, const std::string& Produto,
                                      bool NuloComoZero = false) {
  const std::string NoGrupo = "exists(select 1 from GrupoPorProduto GP where GP.FK_Produtos = " + Produto +
                              " and GP.FK_GrupoProdutos + 0 = :" + Parametro + ")";
  if (!NuloComoZero) return SenaoZero(Parametro, NoGrupo);
  return "(coalesce(cast(:" + Parametro + " as integer), 0) = 0 or " + NoGrupo + ")";
}

// The supplier :Parametro over the product key column.
inline std::string FiltroFornecedor(const std::string& Produto, const std::string& Parametro = "iFK_Fornecedor") {
  return SenaoZero(Parametro, "exists(select 1 from FornecedorProduto FP where FP.FK_Produtos = " + Produto +
                                  " and FP.FK_Entidades + 0 = :" + Parametro + ")");
}

// Every product filter over the invoice item I and its product P: grid
// item, brand, product type, product group and supplier.
inline std::string FiltrosProduto(const std::string& I, const std::string& P) {
  return SenaoZero("iFK_GradeProdutos", I + ".FK_GradeProdutos = :iFK_GradeProdutos") + "\n  and " +
         SenaoZero("iFK_Marcas", P + ".FK_Marcas = :iFK_Marcas") + "\n  and " +
         SenaoZero("iFK_TipoProduto", P + ".FK_TipoProduto = :iFK_TipoProduto") + "\n  and " +
         FiltroGrupoProduto("iFK_Grupo", P + ".Pk") + "\n  and " + FiltroFornecedor(P + ".Pk");
}

// Statuses of outgoing invoices: cancelled and denied ones count for no sale.
inline constexpr const char* NotaValida = "coalesce(N.StatusNota, '') not in ('C', 'D')";

// The "starts with" of the typed text :Parametro over the column: the text is
// bound as it was typed, so a "%" or "_" in it matches itself; empty matches all.
inline std::string ComecaCom(const std::string& Coluna, const std::string& Parametro) {
  return Coluna + " starting with coalesce(cast(:" + Parametro + " as varchar(60)), '')";
}

// The names of the stock queries' product filter parameters; an empty name
// leaves its condition out.
struct TParametrosProdutoEstoque {
  std::string Empresa = "iFk_Empresas", GrupoEmpresas = "iFk_GrupoEmpresas", Familia = "sCodigoFamilia",
              Tipo = "iFK_TipoProduto", Marca = "iFK_Marcas", Fornecedor = "iFk_Fornecedor",
              Grupo = "iFk_GrupoProduto";
};

// The product P of the company or of its group, its code starting with the
// family text, of the type and brand, supplied by the supplier and in the
// product group, each unless 0.
inline std::string FiltroProdutoEstoque(const std::string& P, const TParametrosProdutoEstoque& N = {}) {
  std::string Sql = "(" + P + ".FK_Empresas = :" + N.Empresa + " or " + P + ".FK_GrupoEmpresas = :" +
                    N.GrupoEmpresas + ")";
  if (!N.Familia.empty()) Sql += "\n  and " + ComecaCom(P + ".CodigoProduto", N.Familia);
  Sql += "\n  and " + SenaoZero(N.Tipo, P + ".FK_TipoProduto = :" + N.Tipo);
  Sql += "\n  and " + SenaoZero(N.Marca, P + ".FK_Marcas = :" + N.Marca);
  if (!N.Fornecedor.empty()) Sql += "\n  and " + FiltroFornecedor(P + ".Pk", N.Fornecedor);
  if (!N.Grupo.empty()) Sql += "\n  and " + FiltroGrupoProduto(N.Grupo, P + ".Pk");
  return Sql;
}

// The balances per company and stock of one grid item (PROC_SALDOSESTOQUES);
// the empty date reads every posting.
inline const std::string SqlSaldosEstoques =
    "select IFK_EMPRESA, CNOMEEMPRESA, IFK_ESTOQUE, DESCRICAOESTOQUE, NSALDOATUALFISICO, NSALDOCOMEMPENHO,\n"
    "  NPRECOMEDIO, CUNIDADE\n"
    "from PROC_SALDOSESTOQUES(:iPkEmpresas, :iPkGrupoEmpresas, :iPkEstoque, :iPkGradeProduto,\n"
    "  nullif(cast(:dLancamento as date), date '1899-12-30'), :sDisponivelVendas, :sConsolidado)\n"
    "order by DESCRICAOESTOQUE, IFK_EMPRESA";

// The keys the balances read names, checked against the session's companies.
inline std::vector<DefinicaoChaveMestre> ChavesSaldosEstoques() {
  return {{"iPkGradeProduto", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}, {"iPkEstoque", "ESTOQUE"}};
}

// The postings' columns of the stock movement queries over the movement M
// and its stock movement L.
inline const std::string ColunasPostagens =
    "M.DataLancamento, M.Quantidade, M.ValorUnitario, M.PrecoMedio, M.SaldoAtual, M.TipoEntradaSaida,\n"
    "  M.ValorTotalEstoque, M.OrdemParaSaldo, L.Documento, L.Lancamento, L.Pk, L.Observacao";
