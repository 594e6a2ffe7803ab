/*
 * Composes the SQL text of six queries and publishes each through a read-only provider of one
 * module definition. Fixed table aliases tie the pieces together: the shared join introduces I, G,
 * P and E over an order PV, and the shared filter and the select lists then use them. The keys
 * chain from one result to the next: an order's Pk selects its items, PkEntregaPedidoVenda selects
 * the production orders, their Pk selects phases and the tree, and PkFasesOrdemProducao selects
 * the components.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"
#include "server/modules/producao/SqlProducao.h"

// The production of sales orders: the company's orders with an item made in
// house by their filters, an order's items per scheduled delivery, the
// production orders of a delivery, an order's phases and schedules with
// what was produced, a phase's components with what was consumed, and an
// order's composition tree through its sub-orders.
namespace {

// The item I of a product made in house, its delivery E within the
// delivery dates, of the variant and the product group (each unless 0 or
// the empty date).
std::string ItemProduzidoDoPedido() {
  return "P.FabricacaoPropria = 'S'\n"
         "  and " + Periodo("E.DataPrevista", "DataInicialEntrega", "DataFinalEntrega") + "\n"
         "  and " + SenaoZero("iPkGradeProduto", "I.FK_GradeProdutos = :iPkGradeProduto") + "\n"
         "  and " + FiltroGrupoProduto("iPkGrupoProduto", "P.Pk");
}

// These are inner joins, so an order without items, or an item without a delivery, disappears. The
// result has one row per delivery: an item of 100 delivered as 60 and 40 gives two rows that both
// carry I.Quantidade 100, with 60 and 40 in QuantidadePrevista, so the item quantity must not be
// summed over rows. QPedidos removes the repetition with distinct. The text must follow a "from"
// that defines PV, and ends in a line break so more joins can follow.
const std::string JuncaoItemProduzido =
    "  join ItensPedidoVenda I on I.FK_PedidoVenda = PV.Pk\n"
    "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "  join Produtos P on P.Pk = G.FK_Produtos\n"
    "  join EntregaPedidoVenda E on E.FK_ItensPedidoVenda = I.Pk\n";

// Consumed of the component C's variant in the inputs tied to schedules of
// its phase, of one direction, absolute.
std::string ConsumoDaFase(const char* Direcao) {
  // The direction goes into the SQL as a literal, so pass only fixed text such as "S" or "E". The
  // absolute value is taken of the sum, not of each row: -5 and -3 give 8, but 5 and -3 give 2.
  // The coalesce turns "no inputs" into 0, without which the subtraction in QComposicaoFase would
  // be null. There, 10 out and 2 back in show as 8 consumed. Inputs without a schedule are not
  // counted.
  return std::string("abs(coalesce((select sum(IC.Quantidade) from InsumosConsumidos IC\n"
                     "    join ProgramacaoProducao PP on PP.Pk = IC.FK_ProgramacaoProducao\n"
                     "    where PP.FK_FasesOrdemProducao = :iFK_FasesOrdemProducao\n"
                     "      and IC.FK_GradeProduto = C.FK_GradeProduto and IC.EntradaSaida = '") +
         Direcao + "'), 0))";
}

}  // namespace

// The fragments above must stay above this object, because constants in one file are initialised
// in order and their text is copied in here. In qDadosProducao the produced quantity is a
// subselect, not a join: postings of 10 and 5 on a phase with three schedules show 15 on each row,
// where a joined sum would give 45. A phase without a schedule still has one row, with null
// schedule columns.
extern const DefinicaoModulo DmConProducaoDosPedidos{
    .Classe = "TRDmConProducaoDosPedidos",
    .Transacoes = {{"TrConProducaoDosPedidos"}},
    .Queries =
        {{.Nome = "QPedidos",
          .Sql = "select distinct cast(PV.Pk as integer) as Pk, PV.NumeroPedidoVenda, PV.NumeroPedidoCliente,\n"
                 "  PV.DataEmissao, EN.Codigo as CodigoEntidade, EN.Nome as NomeEntidade,\n"
                 "  S.Descricao as DescricaoSituacaoPedido\n"
                 "from PedidoVenda PV\n" +
                 JuncaoItemProduzido +
                 "  left outer join Entidades EN on EN.Pk = PV.FK_Entidades\n"
                 "  left outer join SituacaoPedido S on S.Pk = PV.FK_SituacaoPedido\n"
                 "where PV.FK_Empresas = :iPkEmpresas\n"
                 "  and " + SenaoZero("iPkPedidoVenda", "PV.Pk = :iPkPedidoVenda") + "\n"
                 "  and " + SenaoZero("iPkEntidades", "PV.FK_Entidades = :iPkEntidades") + "\n"
                 "  and " + Periodo("PV.DataEmissao", "DataInicialPedido", "DataFinalPedido") + "\n"
                 "  and " + ItemProduzidoDoPedido() + "\n"
                 "order by PV.NumeroPedidoVenda",
          .Transacao = "TrConProducaoDosPedidos"},
         {.Nome = "qItensPedidos",
          .Sql = "select I.CodigoItem, I.DescricaoProduto, I.Quantidade, G.CodigoProduto, U.CodigoUnidade,\n"
                 "  E.QuantidadePrevista, cast(E.Pk as integer) as PkEntregaPedidoVenda, E.DataPrevista as"
                 " DataPrevistaEntrega\n"
                 "from PedidoVenda PV\n" +
                 JuncaoItemProduzido +
                 "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "where PV.Pk = :iPkPedidoVenda\n"
                 "  and " + ItemProduzidoDoPedido() + "\n"
                 "order by I.CodigoItem, E.DataPrevista, E.Pk",
          .Transacao = "TrConProducaoDosPedidos"},
         // One row per phase and schedule row; the phase's produced quantity
         // summed per posting, whatever the schedule rows.
         {.Nome = "qDadosProducao",
          .Sql = "select cast(O.Pk as integer) as Pk, O.DataEmissao, O.DataLimiteProducao, O.Codigo as CodOrdemProducao,\n"
                 "  F.Codigo as CodFaseProducao, FP.Descricao as DescricaoFase,\n"
                 "  cast(F.Pk as integer) as PkFasesOrdemProducao, S.Descricao as DescricaoStatusProducao,\n"
                 "  PP.Codigo as CodProgramacao, PP.QuantidadePrevista, PP.DataPrevista as DataPrevistaInicio,\n"
                 "  coalesce((select sum(abs(A.QuantidadeProduzida)) from ApontamentoProducao A\n"
                 "    where A.FK_FasesOrdemProducao = F.Pk), 0) as QuantidadeProduzida\n"
                 "from OrdemProducao O\n"
                 "  join FasesOrdemProducao F on F.FK_OrdemProducao = O.Pk\n"
                 "  left outer join FasesProducao FP on FP.Pk = F.FK_FasesProducao\n"
                 "  left outer join StatusFaseProducao S on S.Pk = F.FK_StatusFaseProducao\n"
                 "  left outer join ProgramacaoProducao PP on PP.FK_FasesOrdemProducao = F.Pk\n"
                 "where O.Pk = :iPkOP\n"
                 "order by F.Codigo, F.Pk, PP.Codigo, PP.Pk",
          .Transacao = "TrConProducaoDosPedidos"},
         {.Nome = "QComposicaoFase",
          .Sql = "select cast(C.Pk as integer) as Pk, C.CodigoItem, C.Quantidade, C.DescricaoProduto, C.Observacao,\n"
                 "  G.CodigoProduto, U.CodigoUnidade, S.Codigo as CodigoSubOP, S.DataEmissao,\n"
                 "  S.DescricaoProduto as DescricaoOrdemProducao, T.Descricao as DescricaoStatusOrdemProducao,\n"
                 "  cast(" + ConsumoDaFase("S") + " - " + ConsumoDaFase("E") + " as numeric(18,6)) as QuantidadeConsumida\n"
                 "from ComposicaoOrdemProducao C\n"
                 "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
                 "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
                 "  left outer join OrdemProducao S on S.Pk = (select min(X.Pk) from OrdemProducao X\n"
                 "    where X.FK_ComposicaoOrdemProducao = C.Pk)\n"
                 "  left outer join StatusOrdemProducao T on T.Pk = S.FK_StatusOrdemProducao\n"
                 "where C.FK_FasesOrdemProducao = :iFK_FasesOrdemProducao\n"
                 "   or (cast(:iCodigoFase as integer) = 1 and C.FK_FasesOrdemProducao is null\n"
                 "     and C.FK_OrdemProducao = :iFK_OrdemProducao)\n"
                 "order by C.CodigoItem, C.Pk",
          .Transacao = "TrConProducaoDosPedidos"},
         {.Nome = "QArvoreComposicaoOP",
          .Sql = "select iPkOP, nQuantidade, sDescricaoProduto, sCodigoProduto, iPkSubOP, iCodigoSubOP, sStatusOP\n"
                 "from P_ArvoreComposicaoOP(:iPkOP)",
          .Transacao = "TrConProducaoDosPedidos"},
         {.Nome = "QOrdensProducaoPedido",
          .Sql = "select distinct cast(O.Pk as integer) as Pk, O.Codigo as CodOrdemProducao, O.DataEmissao,\n"
                 "  O.DataLimiteProducao, S.Descricao as DescricaoStatusOrdemProducao\n"
                 "from OrdemProducao O\n"
                 "  join OrigemProducao R on R.FK_OrdemProducao = O.Pk\n"
                 "  left outer join StatusOrdemProducao S on S.Pk = O.FK_StatusOrdemProducao\n"
                 "where R.FK_EntregaPedidoVenda = :iPkEntregaPedidoVenda\n"
                 "order by O.Codigo",
          .Transacao = "TrConProducaoDosPedidos"}},
    .Provedores = {{.Nome = "dspPedidos", .DataSet = "QPedidos", .SomenteLeitura = true},
                   {.Nome = "dsItensPedidos",
                    .DataSet = "qItensPedidos",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkPedidoVenda", "PEDIDOVENDA"}}},
                   {.Nome = "dsDadosProducao",
                    .DataSet = "qDadosProducao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkOP", "ORDEMPRODUCAO"}}},
                   {.Nome = "dspComposicaoFase",
                    .DataSet = "QComposicaoFase",
                    .SomenteLeitura = true,
                    .ChavesMestre = {ChaveDaFase("iFK_FasesOrdemProducao"), {"iFK_OrdemProducao", "ORDEMPRODUCAO"}}},
                   {.Nome = "dspArvoreComposicaoOP",
                    .DataSet = "QArvoreComposicaoOP",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkOP", "ORDEMPRODUCAO"}}},
                   {.Nome = "dspOrdensProducaoPedido",
                    .DataSet = "QOrdensProducaoPedido",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{.Param = "iPkEntregaPedidoVenda",
                                      .Tabela = "ENTREGAPEDIDOVENDA",
                                      .Acima = {{"FK_ITENSPEDIDOVENDA", "ITENSPEDIDOVENDA"},
                                                {"FK_PEDIDOVENDA", "PEDIDOVENDA"}}}}}},
};
