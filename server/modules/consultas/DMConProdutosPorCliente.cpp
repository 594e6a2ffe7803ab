#include "server/modules/Modulos.h"
#include "server/modules/consultas/ProdutosPorNota.h"

namespace {

// An item of the invoice N that is of the grid item (unless 0) and meets
// the condition over the item I2 and its product P2. Each condition has an
// item of its own: the group's item need not be the supplier's.
std::string ItemDaNota(const std::string& Condicao) {
  return "exists(select 1 from ItensNotaFiscalSaida I2\n"
         "    join GradeProduto G2 on G2.Pk = I2.FK_GradeProdutos\n"
         "    join Produtos P2 on P2.Pk = G2.FK_Produtos\n"
         "    where I2.FK_NotaFiscalSaida = N.Pk\n"
         "      and " + SenaoZero("iFK_GradeProdutos", "I2.FK_GradeProdutos = :iFK_GradeProdutos") + "\n"
         "      and " + Condicao + ")";
}

}  // namespace

// Products by customer: the customers with invoices, the grid items of one
// of them, and one item's invoices of that customer. The customers and
// products count invoices of every status.
extern const DefinicaoModulo DMConProdutosPorCliente{
    .Classe = "TRDMConProdutosPorCliente",
    .Transacoes = {{"TrConsulta"}},
    .Queries = {{.Nome = "QClientes",
                 .Sql = "select distinct E.Pk, E.Codigo, E.Nome\n"
                        "from NotaFiscalSaida N\n"
                        "  join Entidades E on E.Pk = N.FK_Entidades\n"
                        "where N.FK_Empresas = :iFK_Empresas\n"
                        "  and " + Periodo("N.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
                        "  and " + FiltrosCliente("E") + "\n"
                        "  and " + ItemDaNota(SenaoZero("iFK_Marcas", "P2.FK_Marcas = :iFK_Marcas") + " and " +
                                              SenaoZero("iFK_TipoProduto", "P2.FK_TipoProduto = :iFK_TipoProduto")) + "\n"
                        "  and " + ItemDaNota(FiltroGrupoProduto("iFK_Grupo", "P2.Pk")) + "\n"
                        "  and " + ItemDaNota(FiltroFornecedor("P2.Pk")) + "\n"
                        "order by 3, 1",
                 .Transacao = "TrConsulta"},
                {.Nome = "QProdutos",
                 .Sql = "select P.Pk as PkProduto, G.Pk as PkGrade, P.PrecoCusto, G.CodigoProduto, G.Descricao,\n"
                        "  sum(I.QuantidadeItem) as QuantidadeItem, sum(I.ValorTotal) as ValorTotal\n"
                        "from NotaFiscalSaida N\n"
                        "  join ItensNotaFiscalSaida I on I.FK_NotaFiscalSaida = N.Pk\n"
                        "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                        "  join Produtos P on P.Pk = G.FK_Produtos\n"
                        "where N.FK_Empresas = :iFK_Empresas\n"
                        "  and " + Periodo("N.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
                        "  and N.FK_Entidades = :iFK_Entidades\n"
                        "  and " + FiltrosProduto("I", "P") + "\n"
                        "group by P.Pk, G.Pk, P.PrecoCusto, G.CodigoProduto, G.Descricao\n"
                        "order by G.CodigoProduto, G.Pk",
                 .Transacao = "TrConsulta"},
                {.Nome = "QProdutosPorNota", .Sql = SqlProdutosPorNota(), .Transacao = "TrConsulta"}},
    .Provedores = {{.Nome = "dspClientes", .DataSet = "QClientes", .SomenteLeitura = true},
                   {.Nome = "dspProdutos", .DataSet = "QProdutos", .SomenteLeitura = true},
                   {.Nome = "dspProdutosPorNota", .DataSet = "QProdutosPorNota", .SomenteLeitura = true}},
};
