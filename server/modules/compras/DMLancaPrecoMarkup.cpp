#include <stdexcept>
#include <vector>

#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"

// The products of a purchase order with the order item's unit values, and
// their sale prices, for setting the cost and the prices by markup; and the
// price tables of the company or its group.
namespace {

// Per unit of the item: its shares and taxes over its quantity.
const char* const SqlProdutosPedidoCompra =
    "select distinct P.Pk, P.CodigoProduto, P.Descricao, P.PrecoCusto, I.ValorUnitario,\n"
    "  cast(I.DescontoProporcional / nullif(I.Quantidade, 0) as numeric(18,6)) as DescontoProporcional,\n"
    "  cast(I.DespAcessoriaProporcional / nullif(I.Quantidade, 0) as numeric(18,6)) as DespAcessoriaProporcional,\n"
    "  cast(I.FreteProporcional / nullif(I.Quantidade, 0) as numeric(18,6)) as FreteProporcional,\n"
    "  cast(I.SeguroProporcional / nullif(I.Quantidade, 0) as numeric(18,6)) as SeguroProporcional,\n"
    "  cast(I.ValorIcmsSubstTrib / nullif(I.Quantidade, 0) as numeric(18,6)) as ValorIcmsSubstTrib,\n"
    "  cast(I.ValorIpi / nullif(I.Quantidade, 0) as numeric(18,6)) as ValorIpi\n"
    "from ItensPedidoCompra I\n"
    "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "  join Produtos P on P.Pk = G.FK_Produtos\n"
    "where I.FK_PedidoCompra = :Fk_PedidoCompra";

const char* const SqlPrecosProduto =
    "select PV.Pk, PV.FK_Produtos, PV.FK_TabelaPrecoVenda, PV.Valor, PV.MargemLucro,\n"
    "  T.CodigoTabelaPreco, T.Descricao as DescricaoTabelaPreco\n"
    "from PrecoVenda PV\n"
    "  left outer join TabelaPrecoVenda T on T.Pk = PV.FK_TabelaPrecoVenda\n"
    "where PV.FK_PRODUTOS = :Pk\n"
    "order by T.CodigoTabelaPreco";

// The markup changes costs and prices and never creates or removes a
// product or a price.
void SoAlteraLinhas(const std::vector<TLinhaDelta>& Linhas) {
  for (const TLinhaDelta& L : Linhas) {
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error("O preço por markup somente altera custos e preços existentes.");
    for (const std::vector<TLinhaDelta>& Filhas : L.Aninhados) SoAlteraLinhas(Filhas);
  }
}
void SoAlteraCustosEPrecos(const TDelta& Delta, TKvDataBase&) { SoAlteraLinhas(Delta.Linhas); }

}  // namespace

extern const DefinicaoModulo DMLancaPrecoMarkup{
    .Classe = "TRDMLancaPrecoMarkup",
    .Transacoes = {{"TrPrecoMarkup"}},
    // By key alone: a product bought at two prices comes in two rows, each
    // with the same price rows, and the later row's values are the ones kept.
    .Atualizacoes = {{.Nome = "updProdutos",
                      .Tabela = "PRODUTOS",
                      .Altera = "update PRODUTOS set PRECOCUSTO = :PRECOCUSTO where PK = :OLD_PK"},
                     {.Nome = "updPrecosProduto",
                      .Tabela = "PRECOVENDA",
                      .Altera = "update PRECOVENDA set VALOR = :VALOR, MARGEMLUCRO = :MARGEMLUCRO where PK = :OLD_PK"}},
    .Queries = {{.Nome = "qProdutosPedidoCompra",
                 .Sql = SqlProdutosPedidoCompra,
                 .Transacao = "TrPrecoMarkup",
                 .Atualizacao = "updProdutos"},
                {.Nome = "QPrecosProduto",
                 .Sql = SqlPrecosProduto,
                 .Transacao = "TrPrecoMarkup",
                 .Atualizacao = "updPrecosProduto",
                 .Mestre = "qProdutosPedidoCompra",
                 .FieldLink = "FK_PRODUTOS"},
                {.Nome = "QTabelasPreco",
                 .Sql = "select T.Pk, T.CodigoTabelaPreco, T.Descricao, T.FK_TabelaPrecoPrincipal, T.PercDifTabPrincipal\n"
                        "from TabelaPrecoVenda T\n"
                        "where T.FK_Empresas = :FK_EMPRESAS or T.FK_GrupoEmpresas = :FK_GRUPOEMPRESAS\n"
                        "order by T.CodigoTabelaPreco"}},
    .Provedores = {{.Nome = "dspProdutosPedidoCompra",
                    .DataSet = "qProdutosPedidoCompra",
                    .ConfereDelta = SoAlteraCustosEPrecos,
                    .ChavesMestre = {{"Fk_PedidoCompra", "PEDIDOCOMPRA"}}},
                   {.Nome = "dspTabelasPreco", .DataSet = "QTabelasPreco", .SomenteLeitura = true}},
};
