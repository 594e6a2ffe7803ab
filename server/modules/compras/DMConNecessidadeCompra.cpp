/*
 * Publishes ten read-only lists: the needs calculated by a procedure, and nine that explain the
 * balances of one variant. The first takes the screen's filters and returns PkGrade, and the
 * others take such a key as :iPkGrade. They are all built by ConsultaNecessidade and
 * ListaNecessidade, so they share one transaction and none names an update definition. AteOLimite
 * supplies the same date condition to the lists of documents; the stock balance goes without it,
 * as it is asked for the current date.
 */
#include <string>

#include "server/modules/Modulos.h"

// The purchase needs of the filters' products (PROC_NECESSIDADECOMPRA) and,
// for one variant, the documents behind each balance: the stock places'
// balances, the pending purchase requisitions, the approved and open
// quotations, the purchase and sales orders still to deliver, the
// production orders and the material requisitions and production reserves
// that consume it. Every list is of the company iFK_Empresas (the stock
// places of its group too) and, where a document has a date, issued on or
// before dLimite (the empty date: no limit), as the procedure counts them.
namespace {

// The limit as it is written into the SQL. The cast gives the parameter the type date in both
// places where AteOLimite uses it. The name must remain dLimite, the one QNecessidadeCompra hands
// to the procedure, so that a single value governs the needs and the documents behind them.
const char* const LimiteNecessidade = "cast(:dLimite as date)";

// Returns the SQL condition that keeps documents up to the limit, that day included. With a limit
// on the 10th, a document of the 10th stays and one of the 11th goes. A null limit and the empty
// date both let everything through, even a document without a date, which drops out once a real
// limit is given. Coluna becomes part of the SQL text itself, so pass a fixed column name with its
// alias, as the callers here do, and not a value.
std::string AteOLimite(const std::string& Coluna) {
  // The outer parentheses are needed because callers put this after an "and". Since "and" binds
  // tighter than "or", without them a document dated within the limit would be listed whatever its
  // company or variant. LimiteNecessidade is wrapped in std::string because two char pointers
  // cannot be joined with a plus.
  return "(coalesce(" + std::string(LimiteNecessidade) + ", date '1899-12-30') = date '1899-12-30' or " + Coluna +
         " <= " + LimiteNecessidade + ")";
}

// Defines one query of this module from its name and text. Sql is a std::string by value because
// some callers pass a plain literal and others a text joined with AteOLimite; either way it is
// moved into the definition.
DefinicaoQuery ConsultaNecessidade(const char* Nome, std::string Sql) {
  // No update definition and no master are given. The lists are thus independent of each other,
  // and each gets the company and the variant through its own parameters.
  return {.Nome = Nome, .Sql = std::move(Sql), .Transacao = "TrNecessidadeCompra"};
}

// Defines a provider that only reads. Nome is the name published and Query the name of a query
// above; both are plain text, so swapping them compiles. The two don't always match:
// dspSelNecessidadeCompra serves QNecessidadeCompra.
DefinicaoProvedor ListaNecessidade(const char* Nome, const char* Query) {
  return {.Nome = Nome, .DataSet = Query, .SomenteLeitura = true};
}

}  // namespace

// The conditions below decide when a document still counts. An approved quotation leaves its list
// once an order item points to it, unless that order is in situation 3; "is distinct from" makes
// an order without a situation count as a different one. Orders appear while the sum of their
// deliveries' balances is not zero, shown without its sign, so -5 reads 5, and an item without
// deliveries counts as zero and is left out. In QReservaOP a component quantity of 2 with 50
// planned gives 100, with one row for each production schedule of the phase.
extern const DefinicaoModulo DMConNecessidadeCompra{
    .Classe = "TRDMConNecessidadeCompra",
    .Transacoes = {{"TrNecessidadeCompra"}},
    .Queries =
        {ConsultaNecessidade(
             "QNecessidadeCompra",
             "select N.PkGrade, N.CodigoProduto, N.Descricao, N.CodigoUnidadeMedida, N.FK_UnidadeMedida,\n"
             "  N.MinimoEstoque, N.MaximoEstoque, N.SaldoFisico, N.SaldoPedidoVenda, N.SaldoPedidoCompra,\n"
             "  N.SaldoRequisicao, N.SaldoReservaOP, N.SaldoCotacaoAprovada, N.SaldoCotacaoAberto,\n"
             "  N.SaldoRequisicaoCompra, N.SaldoOrdemProducao, G.FK_Produtos\n"
             "from Proc_NecessidadeCompra(:iFK_Empresas, :iFK_GrupoEmpresas, :iFK_Estoque, :iFK_Marca, :iFK_Grupo,\n"
             "  :iFK_Fornecedor, :iFk_AtributoGrade, :iFK_TipoProduto, :iFK_GradeProduto, :sSoAbaixoEstoqueMinimo,\n"
             "  :nPercentualEstoqueMinimo, :sConsideraPedidoCompra, :sConsideraPedidoVenda, :sConsideraRequisicao,\n"
             "  :sConsideraReservaOP, :sConsideraCotacao, :sConsideraOrdemProducao, :sFabricacaoPropria, :dLimite) N\n"
             "  left outer join GradeProduto G on G.Pk = N.PkGrade"),
         ConsultaNecessidade(
             "QSaldoEstoque",
             "select E.Pk, E.CodigoEstoque, E.Descricao,\n"
             "  (select S.nSaldoAtualFisico\n"
             "   from P_SaldoEstoqueProduto(E.Pk, :iFK_Empresas, :iPkGrade, current_date, 'N', 'N') S) as nSaldoAtualFisico\n"
             "from Estoque E\n"
             "where E.FK_Empresas = :iFK_Empresas or E.FK_GrupoEmpresas = :iFK_GrupoEmpresas\n"
             "order by E.CodigoEstoque"),
         ConsultaNecessidade("QRequisicaoCompra",
                             "select R.Pk, R.Codigo, R.Data, R.Quantidade, R.Observacao\n"
                             "from RequisicaoCompra R\n"
                             "where R.FK_Empresas = :iFK_Empresas and R.FK_GradeProduto = :iPkGrade\n"
                             "  and R.FK_ItensCotacao is null and R.FK_ItensPedidoCompra is null\n"
                             "  and " + AteOLimite("R.Data") + "\n"
                             "order by R.Codigo"),
         ConsultaNecessidade(
             "QCotacaoAprovada",
             "select C.Pk, C.Codigo, C.DataEmissao, I.DataAprovacao, F.QuantidadeAprovada, E.Nome\n"
             "from ItensFornecedorCotacao F\n"
             "  join ItensCotacao I on I.Pk = F.FK_ItensCotacao\n"
             "  join Cotacao C on C.Pk = I.FK_Cotacao\n"
             "  left outer join FornecedorCotacao FC on FC.Pk = F.FK_FornecedorCotacao\n"
             "  left outer join Entidades E on E.Pk = FC.FK_Entidades\n"
             "where C.FK_Empresas = :iFK_Empresas and I.FK_GradeProduto = :iPkGrade and F.FK_StatusCotacao = 5\n"
             "  and not exists(select 1 from ItensPedidoCompra IP join PedidoCompra PC on PC.Pk = IP.FK_PedidoCompra\n"
             "    where IP.FK_ItensFornecedorCotacao = F.Pk and PC.FK_SituacaoPedido is distinct from 3)\n"
             "  and " + AteOLimite("C.DataEmissao") + "\n"
             "order by C.Codigo, F.Pk"),
         ConsultaNecessidade("QCotacaoAberto",
                             "select C.Pk, C.Codigo, C.DataEmissao, I.Quantidade, I.Observacao\n"
                             "from ItensCotacao I\n"
                             "  join Cotacao C on C.Pk = I.FK_Cotacao\n"
                             "where C.FK_Empresas = :iFK_Empresas and I.FK_GradeProduto = :iPkGrade\n"
                             "  and I.FK_UsuarioAprovacao is null\n"
                             "  and " + AteOLimite("C.DataEmissao") + "\n"
                             "order by C.Codigo, I.Pk"),
         ConsultaNecessidade(
             "QPedidoCompra",
             "select P.Pk, P.CodigoPedido, P.DataEmissao, P.PedidoFornecedor, E.Nome, U.CodigoUnidade,\n"
             "  cast(abs((select sum(EP.SaldoAEntregar) from EntregaPedidoCompra EP\n"
             "    where EP.FK_ItensPedidoCompra = I.Pk)) as numeric(18,6)) as Quantidade\n"
             "from ItensPedidoCompra I\n"
             "  join PedidoCompra P on P.Pk = I.FK_PedidoCompra\n"
             "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
             "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
             "where P.FK_Empresas = :iFK_Empresas and I.FK_GradeProdutos = :iPkGrade\n"
             "  and P.FK_SituacaoPedido in (1, 2, 4, 6, 7)\n"
             "  and abs(coalesce((select sum(EP.SaldoAEntregar) from EntregaPedidoCompra EP\n"
             "    where EP.FK_ItensPedidoCompra = I.Pk), 0)) > 0\n"
             "  and " + AteOLimite("P.DataEmissao") + "\n"
             "order by P.CodigoPedido, I.Pk"),
         ConsultaNecessidade("QOrdemProducao",
                             "select O.Pk, O.Codigo, O.DataEmissao, O.Quantidade, O.DataLimiteProducao\n"
                             "from OrdemProducao O\n"
                             "where O.FK_Empresas = :iFK_Empresas and O.FK_GradeProduto = :iPkGrade\n"
                             "  and O.FK_StatusOrdemProducao = 1\n"
                             "  and " + AteOLimite("O.DataEmissao") + "\n"
                             "order by O.Codigo"),
         ConsultaNecessidade(
             "QPedidoVenda",
             "select P.Pk, P.NumeroPedidoVenda, P.NumeroPedidoCliente, P.DataEmissao, E.Nome, U.CodigoUnidade,\n"
             "  cast(abs((select sum(EV.SaldoAEntregar) from EntregaPedidoVenda EV\n"
             "    where EV.FK_ItensPedidoVenda = I.Pk)) as numeric(18,6)) as Quantidade\n"
             "from ItensPedidoVenda I\n"
             "  join PedidoVenda P on P.Pk = I.FK_PedidoVenda\n"
             "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
             "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
             "where P.FK_Empresas = :iFK_Empresas and I.FK_GradeProdutos = :iPkGrade\n"
             "  and P.FK_SituacaoPedido in (1, 2, 4, 6, 7)\n"
             "  and abs(coalesce((select sum(EV.SaldoAEntregar) from EntregaPedidoVenda EV\n"
             "    where EV.FK_ItensPedidoVenda = I.Pk), 0)) > 0\n"
             "  and " + AteOLimite("P.DataEmissao") + "\n"
             "order by P.NumeroPedidoVenda, I.Pk"),
         ConsultaNecessidade("QRequisicoes",
                             "select R.Pk, R.Codigo, R.DataEmissao, I.QuantidadeAEntregar,\n"
                             "  PR.Descricao as DescricaoPrioridade\n"
                             "from ItensRequisicao I\n"
                             "  join Requisicao R on R.Pk = I.FK_Requisicao\n"
                             "  left outer join PrioridadeRequisicao PR on PR.Pk = I.FK_PrioridadeRequisicao\n"
                             "where R.FK_Empresas = :iFK_Empresas and I.FK_GradeProduto = :iPkGrade\n"
                             "  and " + AteOLimite("R.DataEmissao") + "\n"
                             "order by R.Codigo, I.Pk"),
         ConsultaNecessidade(
             "QReservaOP",
             "select O.Pk, O.Codigo, O.DataEmissao, O.DataLimiteProducao, O.DescricaoProduto, G.CodigoProduto,\n"
             "  cast(C.Quantidade * PP.QuantidadePrevista as numeric(18,6)) as Quantidade\n"
             "from ComposicaoOrdemProducao C\n"
             "  join FasesOrdemProducao F on F.Pk = C.FK_FasesOrdemProducao\n"
             "  join OrdemProducao O on O.Pk = F.FK_OrdemProducao\n"
             "  join ProgramacaoProducao PP on PP.FK_FasesOrdemProducao = F.Pk\n"
             "  left outer join GradeProduto G on G.Pk = O.FK_GradeProduto\n"
             "where O.FK_Empresas = :iFK_Empresas and C.FK_GradeProduto = :iPkGrade and O.FK_StatusOrdemProducao = 1\n"
             "  and F.FK_StatusFaseProducao in (1, 2)\n"
             "  and " + AteOLimite("O.DataEmissao") + "\n"
             "order by O.Codigo, PP.Pk")},
    .Provedores = {ListaNecessidade("dspSelNecessidadeCompra", "QNecessidadeCompra"),
                   ListaNecessidade("dspSaldoEstoque", "QSaldoEstoque"),
                   ListaNecessidade("dspRequisicaoCompra", "QRequisicaoCompra"),
                   ListaNecessidade("dspCotacaoAprovada", "QCotacaoAprovada"),
                   ListaNecessidade("dspCotacaoAberto", "QCotacaoAberto"),
                   ListaNecessidade("dspPedidoCompra", "QPedidoCompra"),
                   ListaNecessidade("dspOrdemProducao", "QOrdemProducao"),
                   ListaNecessidade("dspPedidoVenda", "QPedidoVenda"),
                   ListaNecessidade("dspRequisicoes", "QRequisicoes"),
                   ListaNecessidade("dspReservaOP", "QReservaOP")},
};
