/*
 * Declares a remote module that readjusts sale prices by two routes. The first reads a sale
 * table's product or grid item prices and updates existing rows through the statement built by
 * AlteraPreco, with SoPrecosExistentes set to refuse rows added or removed. The second lists one
 * customer's products, and its writing happens in the nested query that holds the price rows. The
 * reads and writes share one transaction, and the text constants must stay above the definition
 * that takes them, because objects in one source file are initialised from top to bottom.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"
#include "server/modules/vendas/PrecosVenda.h"

// The prices a readjustment changes: a sale table's product or grid item
// prices by the product filters (inactive ones on request), of which only
// the price, its date and its kind are written; and one customer's products
// of the company or its group with the customer's price in the company and,
// nested, its prices in every company.
namespace {

// These are parameter names, not values: both price queries are built with them, and the two price
// providers name iFK_TabelaPrecoVenda again in ChavesMestre, so the spelling must agree in both
// places.
const TParametrosPrecoVenda ParametrosReajuste{"iFK_TabelaPrecoVenda", "iFK_Marcas", "iFK_Entidades"};

// The readjustment changes existing prices only.
void SoPrecosExistentes(const TDelta& Delta, TKvDataBase&) {
  // The first inserted or deleted row throws, so one such row among fifty modified ones is enough
  // to refuse the delta. Modified and unmodified rows pass.
  for (const TLinhaDelta& L : Delta.Linhas)
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error("O reajuste somente altera preços existentes.");
}

// Only the price, its date and its kind, found by the key.
std::string AlteraPreco(const char* Tabela) {
  // The table name is joined into the text, as a statement parameter cannot stand for one; the
  // callers pass fixed names. The old price takes no part in finding the row.
  return std::string("update ") + Tabela +
         " set VALOR = :VALOR, DATAATUALIZACAO = :DATAATUALIZACAO, TIPOATUALIZACAO = :TIPOATUALIZACAO,\n"
         "  PK = :PK\nwhere PK = :OLD_PK";
}

// PrecoVenda comes from the price row with the lowest Pk for the company, and is null when the
// customer has none there. An unknown company gives no rows at all, because of the exists test. A
// brand of 0 means any brand, while 5 keeps only products whose FK_Marcas is 5. The casts give a
// type to parameters that are compared with plain constants.
const std::string SqlProdutosCliente =
    "select CP.Pk, CP.FK_Produtos, CP.FK_Entidades, CP.CodigoProdutoCliente,\n"
    "  (select first 1 V.PrecoVenda from PrecoVendaPorCliente V\n"
    "   where V.FK_ClienteProduto = CP.Pk and V.FK_Empresas = :FK_Empresas order by V.Pk) as PrecoVenda,\n"
    "  P.CodigoProduto, P.Descricao, P.Ativo\n"
    "from ClienteProduto CP\n"
    "  join Produtos P on P.Pk = CP.FK_Produtos\n"
    "where CP.FK_Entidades = :iFK_Entidades\n"
    "  and exists(select 1 from Empresas E where E.Pk = :FK_Empresas)\n"
    "  and (P.FK_Empresas = :FK_Empresas or P.FK_GrupoEmpresas = :FK_GrupoEmpresas)\n"
    "  and (cast(:sIncluiInativos as varchar(1)) = 'S' or P.Ativo = 'S')\n"
    "  and (cast(:iFK_Marcas as integer) = 0 or P.FK_Marcas = :iFK_Marcas)\n"
    "  and " + FiltroGrupoProduto("iFK_GrupoProdutos", "P.Pk");

// Nested under a customer product, whose key fills :Pk. There is no company filter, so a product
// priced in three companies brings three rows.
const char* const SqlPrecosCliente =
    "select V.Pk, V.FK_ClienteProduto, V.FK_Empresas, V.PrecoVenda\n"
    "from PrecoVendaPorCliente V\n"
    "where V.FK_ClienteProduto = :Pk";

}  // namespace

// The parts refer to each other by name in plain strings, so a misspelt query, update or
// transaction name still compiles. QReajusteProdutosCliente has no update of its own: its
// PrecoVenda is a subselect, and customer prices are written through updPrecoVendaPorCliente.
// SoPrecosExistentes is set only on the two sale table providers.
extern const DefinicaoModulo DMReajustePreco{
    .Classe = "TRDMReajustePreco",
    .Transacoes = {{"TrReajustePrecos"}},
    .Atualizacoes = {{.Nome = "updReajusteProduto",
                      .Tabela = "PRECOVENDA",
                      .Altera = AlteraPreco("PRECOVENDA"),
                      .Mestres = {{"FK_PRODUTOS", "PRODUTOS"}, {"FK_TABELAPRECOVENDA", "TABELAPRECOVENDA"}}},
                     {.Nome = "updReajusteGrade",
                      .Tabela = "PRECOVENDAGRADE",
                      .Altera = AlteraPreco("PRECOVENDAGRADE"),
                      .Mestres = {{"FK_GRADEPRODUTO", "GRADEPRODUTO"}, {"FK_TABELAPRECOVENDA", "TABELAPRECOVENDA"}}},
                     {.Nome = "updPrecoVendaPorCliente", .Tabela = "PRECOVENDAPORCLIENTE"}},
    .Queries = {{.Nome = "QReajusteProdutos",
                 .Sql = SqlPrecosVenda(false, "V.Pk, V.Valor, V.DataAtualizacao, V.TipoAtualizacao", ParametrosReajuste,
                                       true),
                 .Transacao = "TrReajustePrecos",
                 .Atualizacao = "updReajusteProduto"},
                {.Nome = "QReajusteGrade",
                 .Sql = SqlPrecosVenda(true, "V.Pk, V.Valor, V.DataAtualizacao, V.TipoAtualizacao", ParametrosReajuste,
                                       true),
                 .Transacao = "TrReajustePrecos",
                 .Atualizacao = "updReajusteGrade"},
                {.Nome = "QReajusteProdutosCliente", .Sql = SqlProdutosCliente, .Transacao = "TrReajustePrecos"},
                {.Nome = "QPrecoVendaPorCliente",
                 .Sql = SqlPrecosCliente,
                 .Transacao = "TrReajustePrecos",
                 .Atualizacao = "updPrecoVendaPorCliente",
                 .Mestre = "QReajusteProdutosCliente",
                 .FieldLink = "FK_CLIENTEPRODUTO"}},
    .Provedores = {{.Nome = "dspReajusteProdutos",
                    .DataSet = "QReajusteProdutos",
                    .ConfereDelta = SoPrecosExistentes,
                    .ChavesMestre = {{"iFK_TabelaPrecoVenda", "TABELAPRECOVENDA"}}},
                   {.Nome = "dspReajusteGrade",
                    .DataSet = "QReajusteGrade",
                    .ConfereDelta = SoPrecosExistentes,
                    .ChavesMestre = {{"iFK_TabelaPrecoVenda", "TABELAPRECOVENDA"}}},
                   {.Nome = "dspReajusteProdutosCliente",
                    .DataSet = "QReajusteProdutosCliente",
                    .ChavesMestre = {{"iFK_Entidades", "ENTIDADES"}}},
                   {.Nome = "dspPrecoVendaPorCliente",
                    .DataSet = "QPrecoVendaPorCliente",
                    .ChavesMestre = {{"PK", "CLIENTEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}}}},
};
