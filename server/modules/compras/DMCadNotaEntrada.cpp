/*
 * Composes the invoice's SQL from shared column lists and declares the queries, updates and
 * providers that use it. The nest starts at QNotaEntrada; items, titles and order credits hang
 * from it, and further levels hang from the items and the titles, each through the foreign key
 * named in FieldLink. The nest shares trNotaEntrada with the two procedure calls, while the
 * lookups of returned outgoing invoices run in TrNotasSaidaDevolvidas. The statement strings are
 * initialised in order of definition, so those the module uses must stay above it.
 */
#include <string>
#include <vector>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "server/modules/compras/ColunasNotaEntrada.h"
#include "server/modules/faturamento/ColunasNotaSaida.h"
#include "server/modules/financeiro/DetalhesTitulo.h"

// The incoming invoice as one nest (header; items with their order
// deliveries, returned items, batches and serial numbers; the payable title
// with its installments and apportionments; the orders whose credit it
// uses) and the services its forms call around it.
namespace {

// A nested level of the invoice in its transaction. The rows the client
// inserts without a key read it as an expression: the insert leaves it to
// the table's trigger.
DefinicaoQuery DetalheNotaEntrada(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                                  const char* FieldLink) {
  // The transaction is fixed here so that every level built this way works in the same one as the
  // header, and a save cannot leave the invoice in one transaction and its details in another.
  // FieldLink is the child's column that holds the master's key: installments use
  // FK_TITULOPAGARRECEBER under QTitulosPagar, not the invoice's key. Sql is taken by value, so
  // literals and composed strings both fit, and is then moved into the definition.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "trNotaEntrada",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The invoices of the company by select kind: the lowest or highest number
// (every invoice that shares it), one key, or all.
const std::string SqlNotaEntrada =
    "select " + ColunasNotaSaida::Lista(ColunasNotaEntrada::Cabecalho(), ", ", "N.@") + ",\n"
    "  E.Nome, cast((select cResult from P_PedidosNotaFiscal(N.Pk, 'E')) as varchar(1000)) as PedidosCompra\n"
    "from NotaFiscalEntrada N\n"
    "  left outer join Entidades E on E.Pk = N.FK_Entidades\n" +
    CondicaoTipoSelectEmpresa("NotaFiscalEntrada", "N", "CodigoNota");

// The columns from the shared list are also written by updItensNota; those added after it come
// from other tables and, except for CodigoProduto, are for reading only. The outer joins keep an
// item with no product variant or fiscal nature, whose joined columns are then null; an inner join
// would hide that item from the invoice. QtdePedido comes from a procedure called for each item,
// with 'E' as its second argument.
const std::string SqlItensNotaEntrada =
    "select " + ColunasNotaSaida::Lista(ColunasNotaEntrada::Itens(), ", ", "I.@") + ",\n"
    "  PR.FK_TipoProduto, PR.ControlaLoteProduto, PR.ControlaNumeroSerie, G.CodigoProduto, NF.IncorporaNoTotal,\n"
    "  NF.GeraFinanceiro, (select nResult from Proc_QtdeFaturadaPedido(I.Pk, 'E')) as QtdePedido\n"
    "from ItensNotaEntrada I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
    "  left outer join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
    "where I.FK_NOTAFISCALENTRADA = :Pk";

// The outgoing invoice items still to be returned, with what every incoming
// invoice has returned of them subtracted (nothing returned: the whole
// quantity); Extra adds columns, Onde selects the invoices.
std::string SqlItensSaidaADevolver(const std::string& Extra, const std::string& Onde) {
  // A quantity of 10 with returns of 3 and 2 leaves 5. Without returns the sum is null, and
  // coalesce turns it into 0 so that 10 remains; otherwise the difference would be null and the
  // filter on it would drop the item. The abs makes the returned total count as a reduction
  // whether it is stored positive or negative: a sum of -5 also leaves 5. The subquery does not
  // filter by incoming invoice, so returns on the one being edited are subtracted too.
  const std::string Restante =
      "(I.QuantidadeItem - abs(coalesce((select sum(D.Quantidade) from ItensDevolvidosNFEntrada D\n"
      "    where D.FK_ItensNotaSaida = I.Pk), 0)))";
  // The remainder is written out twice because a where clause cannot use the select's alias;
  // building it once keeps the value shown and the filter equal. It is returned under the name
  // QuantidadeItem, so the reader gets what is left to return, not the quantity sold. Extra sits
  // between two columns and must end with a comma, as " I.FK_EnquadramentoIpi," does, or be empty.
  // Onde is joined to the filter with "and", without parentheses of its own, so a condition
  // containing "or" must bring them.
  return "select I.Pk, I.FK_NotaFiscalSaida, I.FK_GradeProdutos, I.CodigoProduto, I.DescricaoProduto,\n"
         "  I.ValorUnitario, I.FK_UnidadeMedida, I.FK_OrigemMercadoria, I.FK_SituacaoTributariaIcms, I.AliquotaIcms,\n"
         "  I.ReducaoIcms, I.IvaSubstTrib, I.ReducaoIcmsSubstTrib, I.AliquotaIcmsSubstTrib, I.FK_SituacaoTributariaIpi,\n"
         "  I.AliquotaIpi," + Extra + " U.CodigoUnidade, cast(" + Restante + " as numeric(18,6)) as QuantidadeItem\n"
         "from ItensNotaFiscalSaida I\n"
         "  join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
         "where " + Onde + " and " + Restante + " <> 0";
}

}  // namespace

// In the item insert, columns and values come from the same list in the same order, which keeps
// each value paired with its column; CodigoProduto is added last to both. The update also sets Pk
// from that list, so it looks the row up by :OLD_PK. In QNotasSaidaDevolvidas, distinct matters
// because the joins give a row per returned item: three items returned from one outgoing invoice
// still list it once. QItensNotaSaida takes :Pk from that list as its detail, while
// QLeItensNotaSaida reads one outgoing invoice chosen by parameter, with the IPI classification
// key added.
extern const DefinicaoModulo DMCadNotaEntrada{
    .Classe = "TRDMCadNotaEntrada",
    .Transacoes = {{"trNotaEntrada"}, {"TrNotasSaidaDevolvidas"}},
    .Atualizacoes =
        {{.Nome = "updNotaEntrada", .Tabela = "NOTAFISCALENTRADA"},
         // The item's product code is written from the grid product's, as
         // the item reads it.
         {.Nome = "updItensNota",
          .Tabela = "ITENSNOTAENTRADA",
          .Insere = "insert into ITENSNOTAENTRADA (" + ColunasNotaSaida::Lista(ColunasNotaEntrada::Itens(), ", ", "@") +
                    ", CodigoProduto)\nvalues (" + ColunasNotaSaida::Lista(ColunasNotaEntrada::Itens(), ", ", ":@") +
                    ", :CodigoProduto)",
          .Altera = "update ITENSNOTAENTRADA set " + ColunasNotaSaida::Lista(ColunasNotaEntrada::Itens(), ", ", "@ = :@") +
                    ", CodigoProduto = :CodigoProduto\nwhere PK = :OLD_PK"},
         {.Nome = "updEntregaPedido", .Tabela = "ENTREGAPEDCOMPRAREALIZADO"},
         {.Nome = "updItensDevolvidos", .Tabela = "ITENSDEVOLVIDOSNFENTRADA"},
         {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"},
         {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
         {.Nome = "updTitulosPagar", .Tabela = "TITULOPAGARRECEBER"},
         {.Nome = "updParcelasPagar", .Tabela = "PARCPAGARRECEBER"},
         {.Nome = "updApropriacaoClassFinanceira", .Tabela = "APROPRIACAOCLASSFINANCEIRA"},
         {.Nome = "updApropriacaoCentroCustos", .Tabela = "APROPRIACAOCENTROCUSTO"},
         {.Nome = "updApropriacaoAreas", .Tabela = "APROPRIACAOAREAS"},
         {.Nome = "updNotasPedidoCompra", .Tabela = "NOTASPEDIDOCOMPRA"}},
    .Queries =
        {{.Nome = "QNotaEntrada", .Sql = SqlNotaEntrada, .Transacao = "trNotaEntrada", .Atualizacao = "updNotaEntrada"},
         DetalheNotaEntrada("QItensNota", "updItensNota", SqlItensNotaEntrada, "QNotaEntrada", "FK_NOTAFISCALENTRADA"),
         DetalheNotaEntrada("QEntregaPedido", "updEntregaPedido",
                            ColunasNotaEntrada::SqlEntregaPedido(),
                            "QItensNota", "FK_ITENSNOTAENTRADA"),
         DetalheNotaEntrada("QItensDevolvidos", "updItensDevolvidos",
                            "select cast(D.Pk as integer) as Pk, D.FK_ItensNotaEntrada, D.FK_ItensNotaSaida, D.Quantidade\n"
                            "from ItensDevolvidosNFEntrada D\n"
                            "where D.FK_ITENSNOTAENTRADA = :Pk",
                            "QItensNota", "FK_ITENSNOTAENTRADA"),
         DetalheNotaEntrada("QMovtoLoteProduto", "updMovtoLoteProduto",
                            ColunasNotaEntrada::SqlMovtoLoteProduto(),
                            "QItensNota", "FK_ITENSNOTAENTRADA"),
         DetalheNotaEntrada("QMovtoNumeroSerie", "updMovtoNumeroSerie",
                            ColunasNotaEntrada::SqlMovtoNumeroSerie(),
                            "QItensNota", "FK_ITENSNOTAENTRADA"),
         DetalheNotaEntrada("QTitulosPagar", "updTitulosPagar",
                            ColunasNotaEntrada::SqlTitulosPagar(true),
                            "QNotaEntrada", "FK_NOTAFISCALENTRADA"),
         DetalheNotaEntrada("QParcelasPagar", "updParcelasPagar", SqlParcelasTitulo(), "QTitulosPagar",
                            "FK_TITULOPAGARRECEBER"),
         DetalheNotaEntrada("QApropriacaoClassFinanceira", "updApropriacaoClassFinanceira",
                            SqlApropriacaoTitulo("ApropriacaoClassFinanceira", "FK_ClassFinanceira",
                                                 "C.CodigoClassificacao, C.Descricao as DescricaoClassificacao",
                                                 "ClassFinanceira C on C.Pk = A.FK_ClassFinanceira"),
                            "QTitulosPagar", "FK_TITULOPAGARRECEBER"),
         DetalheNotaEntrada("QApropriacaoCentroCustos", "updApropriacaoCentroCustos",
                            SqlApropriacaoTitulo("ApropriacaoCentroCusto", "FK_CentroCusto",
                                                 "CC.CodigoCentroCusto, CC.Descricao as DescricaoCentroCusto",
                                                 "CentroCusto CC on CC.Pk = A.FK_CentroCusto"),
                            "QTitulosPagar", "FK_TITULOPAGARRECEBER"),
         DetalheNotaEntrada("QApropriacaoAreas", "updApropriacaoAreas",
                            SqlApropriacaoTitulo("ApropriacaoAreas", "FK_Areas",
                                                 "AR.Codigo as CodigoAreas, AR.Descricao as DescricaoAreas",
                                                 "Areas AR on AR.Pk = A.FK_Areas"),
                            "QTitulosPagar", "FK_TITULOPAGARRECEBER"),
         DetalheNotaEntrada("QNotasPedidoCompra", "updNotasPedidoCompra",
                            "select cast(L.Pk as integer) as Pk, L.FK_PedidoCompra, L.FK_NotaFiscalEntrada,\n"
                            "  L.CreditoUtilizado\n"
                            "from NotasPedidoCompra L\n"
                            "where L.FK_NOTAFISCALENTRADA = :Pk",
                            "QNotaEntrada", "FK_NOTAFISCALENTRADA"),
         {.Nome = "QMudaStatusPedidos",
          .Sql = "select IRESULT from PROC_MUDASTATUSPEDIDOSCOMPRA(:CFK_PEDIDOS)",
          .Transacao = "trNotaEntrada"},
         {.Nome = "QNotasSaidaDevolvidas",
          .Sql = "select distinct N.Pk, N.CodigoNota, N.DataEmissao, N.FK_SerieNota, S.Descricao\n"
                 "from ItensNotaEntrada IE\n"
                 "  join ItensDevolvidosNFEntrada D on D.FK_ItensNotaEntrada = IE.Pk\n"
                 "  join ItensNotaFiscalSaida INS on INS.Pk = D.FK_ItensNotaSaida\n"
                 "  join NotaFiscalSaida N on N.Pk = INS.FK_NotaFiscalSaida\n"
                 "  join SerieNota S on S.Pk = N.FK_SerieNota\n"
                 "where IE.FK_NotaFiscalEntrada = :FK_NotaEntrada",
          .Transacao = "TrNotasSaidaDevolvidas"},
         {.Nome = "QItensNotaSaida",
          .Sql = SqlItensSaidaADevolver("", "I.FK_NotaFiscalSaida = :Pk"),
          .Transacao = "TrNotasSaidaDevolvidas",
          .Mestre = "QNotasSaidaDevolvidas",
          .FieldLink = "FK_NOTAFISCALSAIDA"},
         {.Nome = "QLeItensNotaSaida",
          .Sql = SqlItensSaidaADevolver(" I.FK_EnquadramentoIpi,", "I.FK_NotaFiscalSaida = :FK_NotaFiscalSaida"),
          .Transacao = "TrNotasSaidaDevolvidas"},
         {.Nome = "QNFEntradaPelaNFSaida",
          .Sql = "select IPKNFENTRADA from P_GERANFENTRADAPELANFSAIDA(:iPkNFSaida, :IFk_OpNotaFiscal, :IFk_Empresas,\n"
                 "  :IFk_Entidades)",
          .Transacao = "trNotaEntrada"}},
    .Provedores = {{.Nome = "dspCadNotaEntrada", .DataSet = "QNotaEntrada"},
                   {.Nome = "dspStatusPedidoNotaEntrada",
                    .DataSet = "QMudaStatusPedidos",
                    .ChavesMestre = {{.Param = "CFK_PEDIDOS", .Tabela = "PEDIDOCOMPRA", .Lista = true}}},
                   {.Nome = "dspNotasSaidaDevolvidas", .DataSet = "QNotasSaidaDevolvidas", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_NotaEntrada", "NOTAFISCALENTRADA"}}},
                   {.Nome = "dspLeItensNotaSaida", .DataSet = "QLeItensNotaSaida", .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_NotaFiscalSaida", "NOTAFISCALSAIDA"}}},
                   // Writes an incoming invoice of the session's company from an outgoing
                   // invoice of a company the user may open: the invoice's insert right.
                   {.Nome = "dspNFEntradaPelaNFSaida",
                    .DataSet = "QNFEntradaPelaNFSaida",
                    .ChavesMestre = {{"iPkNFSaida", "NOTAFISCALSAIDA"}},
                    .Operacao = TipoDireito::Inclui,
                    .FormsDaOperacao = {"CadNotaFiscalEntrada"}}},
};
