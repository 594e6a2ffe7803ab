/*
 * Describes the maintenance order to the server as constant data: SQL texts, the tables they write
 * to and the providers that expose them. A read starts at the order and goes down by key, from
 * order to items and from item to its lot and serial rows, each level receiving its parent's Pk as
 * :Pk. The status history stands outside that nest with a parameter of its own, but shares the
 * order's transaction. The SQL texts must stay above the module definition, because objects in one
 * source file are initialised from top to bottom and the module reads them while it is being
 * built.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The maintenance order as one nest: the order by select kind within the
// company with its current status (P_STATUSATUALPEDIDOMANUT), the product
// under maintenance with the invoices of its cycle, the items with their lot
// rows of the first posting and their serial rows; and the order's status
// history, saved in the same transaction.
namespace {

// Builds one nested level of the order. Mestre names the query the level hangs on, and FieldLink
// the column that points back to that query's row. The SQL passed in has to filter the same column
// by :Pk: the items, for instance, link by FK_PEDIDOMANUTENCAO and their text ends in "where
// I.FK_PEDIDOMANUTENCAO = :Pk". Changing one without the other would break the link between the
// levels.
DefinicaoQuery DetalhePedidoManutencao(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                                       const char* FieldLink) {
  // The transaction is fixed here rather than passed in, so no nested level can be declared
  // outside the order's TrPedido. Sql is the function's own copy and can be moved into the result.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrPedido",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// Seller and customer come through the product under maintenance, not from the order, so an order
// without a product row is still listed but with those names null. The join also means an order
// would repeat for each product row pointing at it; the heading relies on there being one at most.
// The status procedure is called once for the key and again for the description. The text stops
// after the last join, so the appended condition has to carry on from there.
const std::string SqlPedidoManutencao =
    "select P.Pk, P.FK_Empresas, P.Codigo, P.Data, P.PrevisaoEntrega, P.ValorTotal, P.PercentualDesconto,\n"
    "  P.ValorDesconto, P.ValorLiquido,\n"
    "  PM.DescricaoProduto, PM.NumeroDeSerie, V.Nome as NomeVendedor, E.Nome as NomeCliente,\n"
    "  (select S.FK_Status from P_StatusAtualPedidoManut(P.Pk) S) as FK_Status,\n"
    "  (select SP.Descricao from SituacaoPedidoManutencao SP\n"
    "    where SP.Pk = (select S.FK_Status from P_StatusAtualPedidoManut(P.Pk) S)) as DescricaoSituacao\n"
    "from PedidoManutencao P\n"
    "  left outer join ProdutosEmManutencao PM on PM.FK_PedidoManutencao = P.Pk\n"
    "  left outer join Vendedor V on V.Pk = PM.FK_Vendedor\n"
    "  left outer join Entidades E on E.Pk = PM.FK_Entidades\n" +
    CondicaoTipoSelectEmpresa("PedidoManutencao", "P", "Codigo");

// The row's key is read as an expression: the row the form appends without
// one is keyed by the table's trigger.
const char* const SqlProdutoEmManutencao =
    "select cast(PM.Pk as integer) as Pk, PM.FK_Vendedor, PM.FK_CondicaoPagamento, PM.FK_GradeProduto,\n"
    "  PM.FK_Entidades, PM.FK_OrcamentoManutencao, PM.FK_PedidoManutencao, PM.DescricaoProduto, PM.NumeroDeSerie,\n"
    "  PM.FK_EntidadesContato, PM.Contato, PM.LocalFisico, PM.Observacao, PM.ProblemaAlegado, PM.LaudoTecnico,\n"
    "  PM.Garantia, PM.PrazoGarantia, PM.FK_NFSVenda, PM.FK_NFSServico, PM.FK_NFSRemessa, PM.ControlePatrimonial,\n"
    "  O.Codigo as CodigoOrcamento, NFSVenda.CodigoNota as CodigoNFSVenda,\n"
    "  NFSServico.CodigoNota as CodigoNFSServico, NFSRemessa.CodigoNota as CodigoNFSRemessa,\n"
    "  NFSEntrada.Pk as FK_NFSEntrada, NFSEntrada.CodigoNota as CodigoNFSEntrada,\n"
    "  NFEEntrada.Pk as FK_NFEEntrada, NFEEntrada.CodigoNota as CodigoNFEEntrada\n"
    "from ProdutosEmManutencao PM\n"
    "  left outer join OrcamentoManutencao O on O.Pk = PM.FK_OrcamentoManutencao\n"
    "  left outer join NotaFiscalSaida NFSVenda on NFSVenda.Pk = PM.FK_NFSVenda\n"
    "  left outer join NotaFiscalSaida NFSServico on NFSServico.Pk = PM.FK_NFSServico\n"
    "  left outer join NotaFiscalSaida NFSRemessa on NFSRemessa.Pk = PM.FK_NFSRemessa\n"
    "  left outer join ItensNotaFiscalSaida INS on INS.Pk = PM.FK_ItensNotaFiscalSaida\n"
    "  left outer join NotaFiscalSaida NFSEntrada on NFSEntrada.Pk = INS.FK_NotaFiscalSaida\n"
    "  left outer join ItensNotaEntrada INE on INE.Pk = PM.FK_ItensNotaEntrada\n"
    "  left outer join NotaFiscalEntrada NFEEntrada on NFEEntrada.Pk = INE.FK_NotaFiscalEntrada\n"
    "where PM.FK_PEDIDOMANUTENCAO = :Pk";

// I.Pk is the value the lot and serial queries below receive as :Pk. The product type and the lot,
// serial and stock control flags are reached through the variant, GradeProduto and then Produtos,
// so an item without a variant keeps its row and reads them as null.
const char* const SqlItensPedidoManutencao =
    "select I.Pk, I.FK_PedidoManutencao, I.CodigoItem, I.FK_GradeProduto, I.Quantidade, I.FK_UnidadeMedida,\n"
    "  I.ValorUnitario, I.ValorTotal,\n"
    "  G.CodigoProduto, G.Descricao, U.CodigoUnidade, PR.FK_TipoProduto, PR.ControlaLoteProduto,\n"
    "  PR.ControlaNumeroSerie, PR.ControlaEstoque\n"
    "from ItensPedidoManutencao I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
    "where I.FK_PEDIDOMANUTENCAO = :Pk\n"
    "order by I.CodigoItem";

// Only movements with OrdemLancamento 1 are shown: if an item has rows numbered 1 and 2 for the
// same lot, the form sees the first and the second stays in the table unseen. A null there is left
// out as well. The lot's number, expiry and note come from LoteProduto by an outer join, so a
// movement without a lot still appears.
const char* const SqlMovtoLoteManutencao =
    "select M.Pk, M.FK_LoteProduto, M.FK_ItensPedidoManutencao, M.FK_Estoque, M.Quantidade, M.EntradaSaida,\n"
    "  M.OrdemLancamento, L.Numero, L.Validade, L.Observacao\n"
    "from MovtoLoteProduto M\n"
    "  left outer join LoteProduto L on L.Pk = M.FK_LoteProduto\n"
    "where M.FK_ITENSPEDIDOMANUTENCAO = :Pk and M.OrdemLancamento = 1";

// Unlike the lot rows, these are not narrowed by posting order: each serial movement of the item
// is returned. The row also carries keys to invoice items, stock entries and consumed supplies,
// but the link to the order item alone decides what is read.
const char* const SqlMovtoNumeroSerieManutencao =
    "select M.Pk, M.FK_Empresas, M.FK_GradeProduto, M.FK_ItensNotaFiscalSaida, M.FK_ItensNotaEntrada,\n"
    "  M.FK_LancamentoEstoque, M.FK_InsumosConsumidos, M.FK_ItensPedidoManutencao, M.FK_NumeroSerieProduto,\n"
    "  N.NumeroSerie, N.Identificador\n"
    "from MovtoNumeroSerieProduto M\n"
    "  left outer join NumeroSerieProduto N on N.Pk = M.FK_NumeroSerieProduto\n"
    "where M.FK_ITENSPEDIDOMANUTENCAO = :Pk";

// The key is read as an expression: the first row the form appends is
// keyed by the table's trigger.
const char* const SqlHistoricoPedido =
    "select cast(H.Pk as integer) as Pk, H.FK_PedidoManutencao, H.FK_Usuarios, H.FK_SituacaoPedidoManutencao,\n"
    "  H.Data, H.Hora, PM.FK_NFSVenda, PM.FK_NFSRemessa, PM.FK_NFSServico\n"
    "from HistoricoPedidoManutencao H\n"
    "  left outer join ProdutosEmManutencao PM on PM.FK_PedidoManutencao = H.FK_PedidoManutencao\n"
    "where H.FK_PedidoManutencao = :iFK_PedidoManutencao\n"
    "order by H.Pk";

}  // namespace

// The parts are tied together by name: Atualizacao must match an entry of Atualizacoes, Mestre and
// DataSet an entry of Queries, and the compiler checks none of these strings. The nested queries
// need no provider entry, since they belong to QPedido through Mestre, directly or by way of
// QItensPedido. The history has no Mestre, so its tie to the order is declared twice: on the
// column it writes and on the parameter it reads by, both naming PEDIDOMANUTENCAO.
extern const DefinicaoModulo DMCadPedidoManutencao{
    .Classe = "TRDMCadPedidoManutencao",
    .Transacoes = {{"TrPedido"}},
    .Atualizacoes = {{.Nome = "updPedido", .Tabela = "PEDIDOMANUTENCAO"},
                     {.Nome = "updProdutoEmManutencao", .Tabela = "PRODUTOSEMMANUTENCAO"},
                     {.Nome = "updItensPedido", .Tabela = "ITENSPEDIDOMANUTENCAO"},
                     {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"},
                     {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
                     {.Nome = "updHistoricoPedido",
                      .Tabela = "HISTORICOPEDIDOMANUTENCAO",
                      .Mestres = {{"FK_PEDIDOMANUTENCAO", "PEDIDOMANUTENCAO"}}}},
    .Queries = {{.Nome = "QPedido", .Sql = SqlPedidoManutencao, .Transacao = "TrPedido", .Atualizacao = "updPedido"},
                DetalhePedidoManutencao("QProdutoEmManutencao", "updProdutoEmManutencao", SqlProdutoEmManutencao,
                                        "QPedido", "FK_PEDIDOMANUTENCAO"),
                DetalhePedidoManutencao("QItensPedido", "updItensPedido", SqlItensPedidoManutencao, "QPedido",
                                        "FK_PEDIDOMANUTENCAO"),
                DetalhePedidoManutencao("QMovtoLoteProduto", "updMovtoLoteProduto", SqlMovtoLoteManutencao,
                                        "QItensPedido", "FK_ITENSPEDIDOMANUTENCAO"),
                DetalhePedidoManutencao("QMovtoNumeroSerie", "updMovtoNumeroSerie", SqlMovtoNumeroSerieManutencao,
                                        "QItensPedido", "FK_ITENSPEDIDOMANUTENCAO"),
                {.Nome = "QHistoricoPedido",
                 .Sql = SqlHistoricoPedido,
                 .Transacao = "TrPedido",
                 .Atualizacao = "updHistoricoPedido"}},
    .Provedores = {{.Nome = "dspPedido", .DataSet = "QPedido"},
                   {.Nome = "dspHistoricoPedido",
                    .DataSet = "QHistoricoPedido",
                    .ChavesMestre = {{"iFK_PedidoManutencao", "PEDIDOMANUTENCAO"}}}},
};
