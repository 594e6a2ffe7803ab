/*
 * Defines the data module of the production order: SQL texts, the tables their changes go to, and
 * the providers that clients call. QOrdemProducao is the root of the nest, and every level below
 * it names its master query and link column, down to stoppages under a posting and measures under
 * a quality record. Around the nest stand read-only lookups, a separate provider for a posting's
 * batches, and three generators that call stored procedures. Queries that write share
 * TrOrdemProducao; the lookups name no transaction. In the delivery lookup, a null or 0 customer
 * and a null or 1899-12-30 date mean no filter.
 */
#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/producao/SqlProducao.h"

// The production order as one nest (origins; phases with their schedules,
// postings with stoppages, scrap, employees and residues, and other costs;
// components; tools; quality records with their measures) and what its forms
// read around it: the product's composition, tools and phases, the order's
// origins, the sales order deliveries still to plan and a posting's batches;
// and the generation of orders from a sales order item, an incoming invoice
// and another order's component.
//
// Keys: an order, a phase, a schedule row, a posting and a quality record
// come from the client; the other rows reach the database without one and
// read it as an expression, which the insert leaves to the table's trigger.
// Deleting an order takes its nested rows in the same transaction (the
// order's delete trigger and the foreign keys' cascades).
namespace {

// Builds one level of the order's nest. Mestre is the Nome of the query above, not a table, and
// FieldLink is the column of this level's table that holds the master row's key. The level texts
// written in this file take that key as :Pk, so the same parameter name means the order in one
// text and the phase in another, depending on Mestre. A new level needs its entry in Atualizacoes
// too, because Atualizacao refers to it by name.
DefinicaoQuery NivelOrdemProducao(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                                  const char* FieldLink) {
  // Every level gets the transaction of the root query QOrdemProducao, so an order and its phases,
  // postings and components are saved or undone as a whole. The initializers have to stay in the
  // order in which DefinicaoQuery declares its fields, or the code does not compile. Sql is taken
  // by value and moved, so a caller can pass either a shared constant, which is copied, or a text
  // built for the call.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrOrdemProducao",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// What the phase's and the component's consumed inputs of one direction
// ('S' exits, 'E' returns) of the component's variant add up to: those of
// the component's own phase or, for a component without one, those of the
// order's phase 1.
std::string ConsumoDoComponente(const char* Direcao) {
  // Returns a piece of SQL, not a number: it works only inside a query where C is the component
  // row. Direcao is pasted into the text, so it has to be a fixed letter from the code, as both
  // callers pass. The coalesce turns no lines into 0, without which the caller's subtraction would
  // give null. The abs is applied to the sum, not to each line, so exits stored as -12 and -3 give
  // 15, as 12 and 3 would. Lines match by variant and phase, adjustments included, so two
  // components with the same variant and phase read the same total.
  return std::string("abs(coalesce((select sum(IC.Quantidade) from InsumosConsumidos IC\n"
                     "    join FasesOrdemProducao F on F.Pk = IC.FK_FasesOrdemProducao\n"
                     "    where F.FK_OrdemProducao = C.FK_OrdemProducao and IC.FK_GradeProduto = C.FK_GradeProduto\n"
                     "      and IC.EntradaSaida = '") +
         Direcao +
         "'\n"
         "      and ((C.FK_FasesOrdemProducao is not null and F.Pk = C.FK_FasesOrdemProducao)\n"
         "        or (C.FK_FasesOrdemProducao is null and F.Codigo = 1))), 0))";
}

// The last two joins climb from an order to the one it was made for: FK_ComposicaoOrdemProducao
// leads to a component, and that component to its order. If order 57 was made for a component of
// order 50, CodigoOPOrgem is 50 on the row of 57; an order that serves no component has null
// there. The joins are outer so that such orders still appear. DescricaoProduto comes from the
// order itself, while CodigoProduto and the stock unit are read from the product as it is now. The
// company condition stands beside the key condition, so asking for all keys still stays within one
// company.
const std::string SqlOrdemProducao =
    "select OP.Pk, OP.FK_ComposicaoOrdemProducao, OP.FK_Empresas, OP.FK_EntidadesTercerizada, OP.FK_GradeProduto,\n"
    "  OP.FK_StatusOrdemProducao, OP.Codigo, OP.DataEmissao, OP.DataInicio, OP.DataLimiteProducao, OP.DataTermino,\n"
    "  OP.DescricaoProduto, OP.MateriaPrimaCliente, OP.Observacao, OP.ProducaoInterna, OP.Quantidade,\n"
    "  G.FK_Produtos, G.CodigoProduto, U.CodigoUnidade, S.Descricao as DescricaoStatusOrdemProducao,\n"
    "  cast(OA.Codigo as integer) as CodigoOPOrgem\n"
    "from OrdemProducao OP\n"
    "  left outer join GradeProduto G on G.Pk = OP.FK_GradeProduto\n"
    "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
    "  left outer join StatusOrdemProducao S on S.Pk = OP.FK_StatusOrdemProducao\n"
    "  left outer join ComposicaoOrdemProducao CA on CA.Pk = OP.FK_ComposicaoOrdemProducao\n"
    "  left outer join OrdemProducao OA on OA.Pk = CA.FK_OrdemProducao\n"
    "where OP.FK_Empresas = :FK_EMPRESAS and " + ChaveOuTodas("OP");

// Setup time, hourly production, conversion factor and procedure are read from the order's own
// phase row; the FasesProducao table gives only the description, so a new description there shows
// up in existing orders. Codigo is more than a label: the components without a phase, their
// consumed quantity and the check in QInsumosConsumidosFases all look for the phase with Codigo 1.
// Renumbering phases therefore moves those components to another phase. The text has no order by,
// so a reader that needs the phases in sequence has to sort them by Codigo.
const std::string SqlFasesOrdemProducao =
    "select F.Pk, F.FK_FasesProducao, F.FK_OrdemProducao, F.FK_StatusFaseProducao, F.Codigo, F.TempoSetup,\n"
    "  F.FaseExterna, F.Observacao, F.Procedimento, F.ProducaoHora, F.QuantidadeOperacoes, F.FatorConversao,\n"
    "  FP.Descricao, S.Descricao as DescricaoStatusFaseProducao\n"
    "from FasesOrdemProducao F\n"
    "  left outer join FasesProducao FP on FP.Pk = F.FK_FasesProducao\n"
    "  left outer join StatusFaseProducao S on S.Pk = F.FK_StatusFaseProducao\n"
    "where F.FK_ORDEMPRODUCAO = :Pk";

// Here :Pk is the key of a phase, since the level hangs from QFasesOrdemProducao. The row's own Pk
// is read as a bare column because the client supplies it; wrapped in a cast, as in the component
// and tool texts, it would become an expression, and the insert would leave the client's key out.
const std::string SqlProgramacaoProducao =
    "select P.Pk, P.FK_FasesOrdemProducao, P.Codigo, P.DataPrevista, P.FuncionariosDefinidos, P.InsumosDisponiveis,\n"
    "  P.MaquinasDefinidas, P.PrevisaoTermino, P.QuantidadePrevista\n"
    "from ProgramacaoProducao P\n"
    "where P.FK_FASESORDEMPRODUCAO = :Pk";

// The cast on Pk changes no value: it makes the key an expression, so that the insert leaves it to
// the trigger. CodigoSubOP is the code of an order made for this component, or null when there is
// none; first 1 is needed because a subselect used as a column fails when it returns several rows,
// and with several such orders no rule says which one is shown. QuantidadeConsumida is exits minus
// returns: 15 out and 2 back give 13, and it turns negative when more came back than went out. It
// is computed on each read, not stored in the component.
const std::string SqlComposicaoOrdemProducao =
    "select cast(C.Pk as integer) as Pk, C.FK_FasesOrdemProducao, C.FK_GradeProduto, C.FK_OrdemProducao,\n"
    "  C.FK_UnidadeMedida, C.CodigoItem, C.DescricaoProduto, C.Observacao, C.Quantidade, G.CodigoProduto,\n"
    "  U.CodigoUnidade,\n"
    "  (select first 1 S.Codigo from OrdemProducao S where S.FK_ComposicaoOrdemProducao = C.Pk) as CodigoSubOP,\n"
    "  cast(" + ConsumoDoComponente("S") + " - " + ConsumoDoComponente("E") + " as numeric(18,6)) as QuantidadeConsumida\n"
    "from ComposicaoOrdemProducao C\n"
    "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
    "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
    "where C.FK_ORDEMPRODUCAO = :Pk";

// As with the components, the cast on Pk leaves the key of a new row to the trigger. The filter is
// on the order alone, so a tool tied to a phase and one with a null FK_FasesOrdemProducao both
// come back, and the level hangs from QOrdemProducao rather than from the phases. The alias F
// stands for Ferramentas here, while in the other texts of this file it is a phase.
const std::string SqlFerramentasOrdemProducao =
    "select cast(T.Pk as integer) as Pk, T.FK_FasesOrdemProducao, T.FK_Ferramentas, T.FK_OrdemProducao, T.Observacao,\n"
    "  F.Codigo, F.Descricao, F.CodigoInterno\n"
    "from FerramentasOrdemProducao T\n"
    "  left outer join Ferramentas F on F.Pk = T.FK_Ferramentas\n"
    "where T.FK_ORDEMPRODUCAO = :Pk";

// The deliveries of the variant's sales order items still to plan, in the
// stock unit: the delivery's planned quantity is converted first, then what
// the origins of orders already hold of it (stored in the stock unit) is
// subtracted, nothing when none; a delivery is offered while above 0.
const std::string SqlEntregasProgramadas =
    "select D.Pk, D.DataPrevista, D.NumeroPedidoVenda, D.DataEmissao, D.NumeroPedidoCliente, D.FK_Entidades,\n"
    "  D.CodigoItem, D.Nome, D.CodigoProdutoCliente, D.Quantidade\n"
    "from (select cast(E.Pk as integer) as Pk, E.DataPrevista, PV.NumeroPedidoVenda, PV.DataEmissao,\n"
    "    PV.NumeroPedidoCliente, PV.FK_Entidades, I.CodigoItem, EN.Nome,\n"
    "    (select first 1 CP.CodigoProdutoCliente from ClienteProduto CP\n"
    "      where CP.FK_Entidades = PV.FK_Entidades and CP.FK_Produtos = G.FK_Produtos order by CP.Pk)\n"
    "      as CodigoProdutoCliente,\n"
    "    cast((select C.nQuantidadeConvertida\n"
    "        from P_ConverteUnidadeEstoque(I.FK_UnidadeMedida, I.FK_GradeProdutos, E.QuantidadePrevista, 0) C)\n"
    "      - abs(coalesce((select sum(R.Quantidade) from OrigemProducao R where R.FK_EntregaPedidoVenda = E.Pk), 0))\n"
    "      as numeric(18,6)) as Quantidade\n"
    "  from EntregaPedidoVenda E\n"
    "    join ItensPedidoVenda I on I.Pk = E.FK_ItensPedidoVenda\n"
    "    join PedidoVenda PV on PV.Pk = I.FK_PedidoVenda\n"
    "    join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "    left outer join Entidades EN on EN.Pk = PV.FK_Entidades\n"
    "  where I.FK_GradeProdutos = :iFK_GradeProdutos and PV.FK_Empresas = :iFK_Empresas\n"
    "    and PV.FK_SituacaoPedido in (1, 2, 4, 6, 7)\n"
    "    and (coalesce(cast(:iFK_Entidades as integer), 0) = 0 or PV.FK_Entidades = :iFK_Entidades)\n"
    "    and (coalesce(cast(:dEntregaInicial as date), date '1899-12-30') = date '1899-12-30'\n"
    "      or E.DataPrevista >= :dEntregaInicial)\n"
    "    and (coalesce(cast(:dEntregaFinal as date), date '1899-12-30') = date '1899-12-30'\n"
    "      or E.DataPrevista <= :dEntregaFinal)) D\n"
    "where D.Quantidade > 0\n"
    "order by D.DataPrevista, D.NumeroPedidoVenda, D.CodigoItem";

}  // namespace

// The definitions are tied together by name, so a renamed query, update or transaction has to be
// changed wherever it is quoted; dspGeraOPPelaNFEntrada, for one, reads QGeraOPPeloNFEntrada. Each
// nested query is listed after its master. A ChavesMestre entry names the table a key parameter
// belongs to, and Acima gives the steps from there up to the order or document: posting, phase,
// order for the batches. In the product's composition and tools, a null or 0 FK_FaseProducao
// returns the rows of all phases, while 3 returns those of phase 3 and leaves out rows without a
// phase.
extern const DefinicaoModulo DMCadOrdemProducao{
    .Classe = "TRDMCadOrdemProducao",
    .Transacoes = {{"TrOrdemProducao"}},
    .Atualizacoes = {{.Nome = "updOrdemProducao", .Tabela = "ORDEMPRODUCAO"},
                     {.Nome = "updOrigemProducao", .Tabela = "ORIGEMPRODUCAO"},
                     {.Nome = "updFasesOrdemProducao", .Tabela = "FASESORDEMPRODUCAO"},
                     {.Nome = "updProgramacaoProducao", .Tabela = "PROGRAMACAOPRODUCAO"},
                     {.Nome = "updApontamentoProducao", .Tabela = "APONTAMENTOPRODUCAO"},
                     {.Nome = "updParadaProducao", .Tabela = "PARADAPRODUCAO"},
                     {.Nome = "updRefugoProducao", .Tabela = "REFUGOPRODUCAO"},
                     {.Nome = "updFuncionariosApontamento", .Tabela = "FUNCIONARIOSAPONTAMENTO"},
                     {.Nome = "updResiduosProducao", .Tabela = "RESIDUOSPRODUCAO"},
                     {.Nome = "updOutrasDespesas", .Tabela = "OUTRASDESPESASPRODUCAO"},
                     {.Nome = "updComposicaoOrdemProducao", .Tabela = "COMPOSICAOORDEMPRODUCAO"},
                     {.Nome = "updFerramentasOrdemProducao", .Tabela = "FERRAMENTASORDEMPRODUCAO"},
                     {.Nome = "updControleQualidade", .Tabela = "CONTROLEQUALIDADE"},
                     {.Nome = "updMedidasQualidade", .Tabela = "MEDIDASCONTROLEQUALIDADE"},
                     {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"}},
    .Queries =
        {{.Nome = "QOrdemProducao",
          .Sql = SqlOrdemProducao,
          .Transacao = "TrOrdemProducao",
          .Atualizacao = "updOrdemProducao"},
         NivelOrdemProducao("QOrigemProducao", "updOrigemProducao", SqlOrigemProducao, "QOrdemProducao",
                            "FK_ORDEMPRODUCAO"),
         NivelOrdemProducao("QFasesOrdemProducao", "updFasesOrdemProducao", SqlFasesOrdemProducao, "QOrdemProducao",
                            "FK_ORDEMPRODUCAO"),
         NivelOrdemProducao("QProgramacaoProducao", "updProgramacaoProducao", SqlProgramacaoProducao,
                            "QFasesOrdemProducao", "FK_FASESORDEMPRODUCAO"),
         NivelOrdemProducao("QApontamentoProducao", "updApontamentoProducao", SqlApontamentosDaFase("Pk"),
                            "QFasesOrdemProducao", "FK_FASESORDEMPRODUCAO"),
         NivelOrdemProducao("QParadaProducao", "updParadaProducao", SqlParadaProducao, "QApontamentoProducao",
                            "FK_APONTAMENTOPRODUCAO"),
         NivelOrdemProducao("QRefugoProducao", "updRefugoProducao", SqlRefugoProducao, "QApontamentoProducao",
                            "FK_APONTAMENTOPRODUCAO"),
         NivelOrdemProducao("QFuncionariosApontamento", "updFuncionariosApontamento", SqlFuncionariosApontamento,
                            "QApontamentoProducao", "FK_APONTAMENTOPRODUCAO"),
         NivelOrdemProducao("QResiduosProducao", "updResiduosProducao", SqlResiduosProducao, "QApontamentoProducao",
                            "FK_APONTAMENTOPRODUCAO"),
         NivelOrdemProducao("QOutrasDespesas", "updOutrasDespesas", SqlOutrasDespesas, "QFasesOrdemProducao",
                            "FK_FASESORDEMPRODUCAO"),
         NivelOrdemProducao("QComposicaoOrdemProducao", "updComposicaoOrdemProducao", SqlComposicaoOrdemProducao,
                            "QOrdemProducao", "FK_ORDEMPRODUCAO"),
         NivelOrdemProducao("QFerramentasOrdemProducao", "updFerramentasOrdemProducao", SqlFerramentasOrdemProducao,
                            "QOrdemProducao", "FK_ORDEMPRODUCAO"),
         NivelOrdemProducao("QControleQualidade", "updControleQualidade", SqlControleQualidade, "QOrdemProducao",
                            "FK_ORDEMPRODUCAO"),
         NivelOrdemProducao("QMedidasQualidade", "updMedidasQualidade", SqlMedidasQualidade, "QControleQualidade",
                            "FK_CONTROLEQUALIDADE"),
         {.Nome = "QComposicaoProduto",
          .Sql = "select C.FK_GradeProduto, C.Quantidade, C.FK_FasesProducaoProduto, C.FK_UnidadeMedida, C.Observacao,\n"
                 "  G.CodigoProduto, G.Descricao, U.CodigoUnidade\n"
                 "from ComposicaoProduto C\n"
                 "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
                 "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
                 "where C.FK_Produtos = :FK_Produtos\n"
                 "  and (coalesce(cast(:FK_FaseProducao as integer), 0) = 0 or C.FK_FasesProducaoProduto = :FK_FaseProducao)\n"
                 "order by C.Pk"},
         {.Nome = "QFerramentasProduto",
          .Sql = "select T.Pk, T.FK_FasesProducaoProduto, T.FK_Ferramentas, T.FK_Produtos, T.Observacao, F.Codigo,\n"
                 "  F.Descricao, F.CodigoInterno\n"
                 "from FerramentasProduto T\n"
                 "  left outer join Ferramentas F on F.Pk = T.FK_Ferramentas\n"
                 "where T.FK_Produtos = :FK_Produtos\n"
                 "  and (coalesce(cast(:FK_FaseProducao as integer), 0) = 0 or T.FK_FasesProducaoProduto = :FK_FaseProducao)\n"
                 "order by T.Pk"},
         {.Nome = "QFasesProduto",
          .Sql = "select F.Pk, F.Codigo, F.FK_FasesProducao, F.FK_Produtos, F.TempoSetup, F.Observacao, F.ProducaoHora,\n"
                 "  F.Procedimento, F.FaseExterna, F.CustoHora, F.FatorConversao, FP.Descricao as DescricaoFase\n"
                 "from FasesProducaoProduto F\n"
                 "  join FasesProducao FP on FP.Pk = F.FK_FasesProducao\n"
                 "where F.FK_Produtos = :FK_Produtos\n"
                 "order by F.Codigo"},
         {.Nome = "QProcOrigemProducao",
          .Sql = "select iPkOrigemProducao, iFK_OrdemProducao, iFK_Entidades, iFK_EntregaPedidoVenda,\n"
                 "  iFK_ItensNotaEntrada, nQuantidade, dPrevista, iCodigoItemDocOrigem, iPkDocOrigem, iNumeroDocOrigem,\n"
                 "  dEmissaoDocOrigem, sNumeroPedidoCliente, iCodigoCliente, sNomeCliente, sCodigoProdutoCliente,\n"
                 "  sObservacaoProdutoCliente, sHierarquiaOP\n"
                 "from P_OrigemProducao(:IPkOrdemProducao)"},
         {.Nome = "QEntregasProgramadas", .Sql = SqlEntregasProgramadas},
         {.Nome = "QMovtoLoteProduto",
          .Sql = SqlMovtoLoteDoDocumento("FK_ApontamentoProducao", " and M.OrdemLancamento = 1"),
          .Transacao = "TrOrdemProducao",
          .Atualizacao = "updMovtoLoteProduto"},
         // Whether the order's phase and its phase 1 have consumed inputs, the
         // check of a phase put in production: the keys bound, the phase
         // only of that order.
         {.Nome = "QInsumosConsumidosFases",
          .Sql = "select iif(exists(select 1 from InsumosConsumidos I\n"
                 "    join FasesOrdemProducao F on F.Pk = I.FK_FasesOrdemProducao\n"
                 "    where F.Pk = :iPkFase and F.FK_OrdemProducao = :iPkOrdemProducao), 'S', 'N') as InsumosDaFase,\n"
                 "  iif(exists(select 1 from InsumosConsumidos I\n"
                 "    join FasesOrdemProducao F on F.Pk = I.FK_FasesOrdemProducao\n"
                 "    where F.FK_OrdemProducao = :iPkOrdemProducao and F.Codigo = 1), 'S', 'N') as InsumosDaFase1\n"
                 "from RDB$DATABASE"},
         {.Nome = "QGeraOPPeloPedidoVenda",
          .Sql = "select iResult from P_GeraOrdemProducaoPeloPedido(:iPkItem)",
          .Transacao = "TrOrdemProducao"},
         {.Nome = "QGeraOPPorComposicaoOutraOP",
          .Sql = "select iResult from P_GeraOPPorComposicaoOutraOP(:iPkComposicao)",
          .Transacao = "TrOrdemProducao"},
         {.Nome = "QGeraOPPeloNFEntrada",
          .Sql = "select iResult from P_GeraOrdemProducaoNFEntrada(:iPkNF, :iPkItem)",
          .Transacao = "TrOrdemProducao"}},
    .Provedores =
        {{.Nome = "dspOrdemProducao", .DataSet = "QOrdemProducao"},
         {.Nome = "dspComposicaoProduto",
          .DataSet = "QComposicaoProduto",
          .SomenteLeitura = true,
          .ChavesMestre = {{"FK_Produtos", "PRODUTOS"}}},
         {.Nome = "dspFerramentasProduto",
          .DataSet = "QFerramentasProduto",
          .SomenteLeitura = true,
          .ChavesMestre = {{"FK_Produtos", "PRODUTOS"}}},
         {.Nome = "dspFasesProduto",
          .DataSet = "QFasesProduto",
          .SomenteLeitura = true,
          .ChavesMestre = {{"FK_Produtos", "PRODUTOS"}}},
         {.Nome = "dspOrigemProducao",
          .DataSet = "QProcOrigemProducao",
          .SomenteLeitura = true,
          .ChavesMestre = {{"IPkOrdemProducao", "ORDEMPRODUCAO"}}},
         {.Nome = "dspEntregasProgramadas", .DataSet = "QEntregasProgramadas", .SomenteLeitura = true},
         {.Nome = "dspMovtoLoteProduto",
          .DataSet = "QMovtoLoteProduto",
          .ChavesMestre = {{.Param = "Pk",
                            .Tabela = "APONTAMENTOPRODUCAO",
                            .Acima = {{"FK_FASESORDEMPRODUCAO", "FASESORDEMPRODUCAO"},
                                      {"FK_ORDEMPRODUCAO", "ORDEMPRODUCAO"}}}}},
         {.Nome = "dspInsumosConsumidosFases",
          .DataSet = "QInsumosConsumidosFases",
          .SomenteLeitura = true,
          .ChavesMestre = {{"iPkOrdemProducao", "ORDEMPRODUCAO"}}},
         // The generators write orders: the order form's insert right.
         {.Nome = "dspGeraOPPeloPedidoVenda",
          .DataSet = "QGeraOPPeloPedidoVenda",
          .ChavesMestre = {{.Param = "iPkItem",
                            .Tabela = "ITENSPEDIDOVENDA",
                            .Acima = {{"FK_PEDIDOVENDA", "PEDIDOVENDA"}}}},
          .Operacao = TipoDireito::Inclui},
         {.Nome = "dspGeraOPPorComposicaoOutraOP",
          .DataSet = "QGeraOPPorComposicaoOutraOP",
          .ChavesMestre = {{.Param = "iPkComposicao",
                            .Tabela = "COMPOSICAOORDEMPRODUCAO",
                            .Acima = {{"FK_ORDEMPRODUCAO", "ORDEMPRODUCAO"}}}},
          .Operacao = TipoDireito::Inclui},
         {.Nome = "dspGeraOPPelaNFEntrada",
          .DataSet = "QGeraOPPeloNFEntrada",
          .ChavesMestre = {{"iPkNF", "NOTAFISCALENTRADA"}},
          .Operacao = TipoDireito::Inclui}},
};
