#include "server/modules/Modulos.h"
#include "server/modules/consultas/ProdutosPorNota.h"

namespace {

// The invoices of the company in the period with their customer, items,
// grid items and products; every status counts.
std::string NotasDoPeriodo() {
  return "from NotaFiscalSaida N\n"
         "  join Entidades E on E.Pk = N.FK_Entidades\n"
         "  join ItensNotaFiscalSaida I on I.FK_NotaFiscalSaida = N.Pk\n"
         "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
         "  join Produtos P on P.Pk = G.FK_Produtos\n"
         "where N.FK_Empresas = :iFK_Empresas\n"
         "  and " + Periodo("N.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
         "  and " + FiltrosCliente("E") + "\n";
}

}  // namespace

// Customers by product: the grid items sold, the customers of one of them,
// and that item's invoices of one customer.
extern const DefinicaoModulo DMConClientesPorProduto{
    .Classe = "TRDMConClientesPorProduto",
    .Transacoes = {{"TrConsulta"}},
    .Queries = {{.Nome = "QProdutos",
                 .Sql = "select distinct P.Pk as PkProduto, G.Pk as PkGrade, P.PrecoCusto, G.CodigoProduto, G.Descricao\n" +
                        NotasDoPeriodo() + "  and " + FiltrosProduto("I", "P") + "\norder by 4, 2",
                 .Transacao = "TrConsulta"},
                {.Nome = "QClientes",
                 .Sql = "select E.Pk, E.Nome, sum(I.QuantidadeItem) as QuantidadeItem, sum(I.ValorTotal) as ValorTotal\n" +
                        NotasDoPeriodo() + "  and I.FK_GradeProdutos = :iFK_GradeProdutos\n"
                        "group by E.Pk, E.Nome\norder by E.Nome, E.Pk",
                 .Transacao = "TrConsulta"},
                {.Nome = "QProdutosPorNota", .Sql = SqlProdutosPorNota(), .Transacao = "TrConsulta"}},
    .Provedores = {{.Nome = "dspProdutos", .DataSet = "QProdutos", .SomenteLeitura = true},
                   {.Nome = "dspClientes", .DataSet = "QClientes", .SomenteLeitura = true},
                   {.Nome = "dspProdutosPorNota", .DataSet = "QProdutosPorNota", .SomenteLeitura = true}},
};
