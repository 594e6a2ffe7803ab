#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/balcao/ConsultasCaixa.h"

// The cash register's receipt of sales orders: in its one transaction the
// receivable titles of the orders, the settlement with its cheque and card
// controls, the cash movements with the orders each received, the orders'
// totals and items, their invoices by the database, their forced situation
// and commissions, the invoices' messages and authentication; beside it the
// desk's queries shared with the counter sale (ConsultasCaixa.h), the
// orders to receive and a customer's credit. The packets the form only
// inserts into read no row.
namespace {

constexpr const char* TrLancamento = "TrDMLancamentoCaixa";

DefinicaoQuery NivelLancamento(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre = "",
                               const char* FieldLink = "") {
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = TrLancamento,
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The orders a cashier may receive: a net total, the company's or of its
// group, approved (situation 2) or new (1) where the store approves none.
constexpr const char* SqlSelecaoPedidosCaixa =
    "select P.PK, P.NUMEROPEDIDOVENDA, P.DATAEMISSAO, P.TOTALLIQUIDO, P.TOTALBRUTO, P.TOTALIPI, P.TOTALICMS,\n"
    "  P.BASEIPI, P.BASEICMS, P.DESCONTOVALOR, P.FK_EMPRESAS, P.FK_ENTIDADES, P.FK_TIPOCALCULOICMS,\n"
    "  E.CODIGO, E.NOME, S.DESCRICAO\n"
    "from PedidoVenda P\n"
    "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
    "  left outer join SituacaoPedido S on S.Pk = P.FK_SituacaoPedido\n"
    "where coalesce(P.TOTALLIQUIDO, 0) <> 0\n"
    "  and (select G.CRESULT from PROC_EMPRESASDOMESMOGRUPO(:FK_EMPRESAS, P.FK_EMPRESAS) G) = 'S'\n"
    "  and (P.FK_SITUACAOPEDIDO = 2\n"
    "       or (P.FK_SITUACAOPEDIDO = 1 and exists(select 1 from ConfiguracaoLoja L\n"
    "             where L.FK_EMPRESAS = :FK_EMPRESAS and L.APROVACAOPEDIDOVENDA = 'N')))\n"
    "order by P.NUMEROPEDIDOVENDA";

}  // namespace

extern const DefinicaoModulo DMLancamentoCaixa{
    .Classe = "TRDMLancamentoCaixa",
    .Transacoes = {{TrLancamento}},
    .Atualizacoes = ConsultasCaixa::Junta(
        {{.Nome = "updTitulosPagarReceber", .Tabela = "TITULOPAGARRECEBER"},
         {.Nome = "updParcPagarReceber", .Tabela = "PARCPAGARRECEBER"},
         {.Nome = "updPedidosPorMovimento", .Tabela = "PEDIDOSPORMOVTOCAIXA"},
         {.Nome = "updAtualizaPedidos", .Tabela = "PEDIDOVENDA"},
         {.Nome = "updAtualizaItensPedidos", .Tabela = "ITENSPEDIDOVENDA"},
         // Inserted or changed, the row sets its order's situation only.
         {.Nome = "updForcaFaturado",
          .Tabela = "PEDIDOVENDA",
          .Insere = "update PEDIDOVENDA set FK_SITUACAOPEDIDO = :FK_SITUACAOPEDIDO where PK = :PK",
          .Altera = "update PEDIDOVENDA set FK_SITUACAOPEDIDO = :FK_SITUACAOPEDIDO where PK = :OLD_PK",
          .Apaga = "update PEDIDOVENDA set FK_SITUACAOPEDIDO = FK_SITUACAOPEDIDO where PK = :OLD_PK"},
         ConsultasCaixa::AtualizacaoCalculaMensagens()},
        ConsultasCaixa::Atualizacoes()),
    // The shared queries first: the movements' orders nest under their movement.
    .Queries = ConsultasCaixa::Junta(
        ConsultasCaixa::Queries(TrLancamento, true),
        {NivelLancamento("QTitulosPagarReceber", "updTitulosPagarReceber",
                         "select T.PK, T.FK_CONTACORRENTE, T.FK_TIPOPAGAMENTORECEBIMENTO, T.FK_RATEIOAREASEMPRESA,\n"
                         "  T.FK_CONDICAOPAGAMENTO, T.FK_HISTORICOS, T.FK_EMPRESAS, T.DESCRICAOHISTORICO,\n"
                         "  T.DOCUMENTO, T.DATAEMISSAO, T.DATALANCAMENTO, T.VALORORIGINAL, T.VALORDESCONTO,\n"
                         "  T.ValorCredito, T.VALORTOTAL, T.QUANTIDADEPARCELAS, T.PAGARRECEBER, T.FK_ENTIDADES,\n"
                         "  T.FK_NOTAFISCALSAIDA, T.FK_PEDIDOVENDA, T.FK_TipoDocumento\n"
                         "from TituloPagarReceber T\nwhere 1 = 0"),
         NivelLancamento("QParcPagarReceber", "updParcPagarReceber",
                         "select P.PK, P.FK_TIPOPAGAMENTORECEBIMENTO, P.FK_TITULOPAGARRECEBER, P.FK_CONTACORRENTE,\n"
                         "  P.DOCUMENTOPARCELA, P.NUMERODAPARCELA, P.DATAVENCIMENTO, P.DATAPREVISAO,\n"
                         "  P.VALORPARCELA, P.VALORTOTAL, P.PERCENTUALMULTA, P.PERCENTUALJUROS, P.DATAPRAZOMULTA,\n"
                         "  P.PERCENTUALDESCONTO, P.DATAPRAZODESCONTO, P.VALOREMABERTOPARCELA\n"
                         "from ParcPagarReceber P\n"
                         "where P.FK_TITULOPAGARRECEBER = :PK",
                         "QTitulosPagarReceber", "FK_TITULOPAGARRECEBER"),
         // Which orders a movement received.
         NivelLancamento("QPedidosPorMovimento", "updPedidosPorMovimento",
                         "select PM.PK, PM.FK_MOVIMENTOCAIXA, PM.FK_PEDIDOVENDA, PM.NUMERORECEBIMENTO\n"
                         "from PedidosPorMovtoCaixa PM\n"
                         "where PM.FK_MOVIMENTOCAIXA = :PK",
                         "QMovimentoCaixa", "FK_MOVIMENTOCAIXA"),
         // The listed orders still to receive (approved, or new where their
         // store approves none), the list read as integers only.
         NivelLancamento("QAtualizaPedidos", "updAtualizaPedidos",
                         "select P.Pk, P.DescontoValor, P.DescontoPercentual, P.TotalLiquido, P.BaseIcms, P.BaseIpi,\n"
                         "  P.TotalBruto, P.TotalIcms, P.TotalIpi, P.ValorFrete, P.ValorSeguro, P.ValorDespAcessoria,\n"
                         "  P.ValorIr, P.ValorOutrosImpServ, P.FK_SITUACAOPEDIDO, P.FK_TipoCalculoIcms, P.PesoBruto,\n"
                         "  P.FreteSeguroDespAcessBaseIpi\n"
                         "from PedidoVenda P\n"
                         "where P.Pk in (select L.IItem from PROC_KV_STRINGTOARRAYINTEGER(:sListaPks) L)\n"
                         "  and (P.FK_SITUACAOPEDIDO = 2\n"
                         "       or (P.FK_SITUACAOPEDIDO = 1 and exists(select 1 from ConfiguracaoLoja L\n"
                         "             where L.FK_EMPRESAS = P.FK_EMPRESAS and L.APROVACAOPEDIDOVENDA = 'N')))"),
         NivelLancamento("QAtualizaItensPedidos", "updAtualizaItensPedidos",
                         "select I.CodigoItem, I.VALORIPI, I.VALORICMS, I.VALORTOTAL, I.DESCONTOPROPORCIONAL,\n"
                         "  I.FRETEPROPORCIONAL, I.SEGUROPROPORCIONAL, I.DESPACESSORIAPROPORCIONAL, I.ALIQUOTAICMS,\n"
                         "  I.ALIQUOTAIPI, I.VALORUNITARIO, I.VALORUNITARIOBRUTO, I.FK_PEDIDOVENDA, I.QUANTIDADE, I.PK,\n"
                         "  I.FK_SituacaoTributariaIcms, I.FK_SituacaoTributariaIpi, I.REDUCAOICMS, I.BASEICMS,\n"
                         "  I.BASEIPI, I.PESOBRUTO, I.PESOLIQUIDO, G.CODIGOPRODUTO, PR.FK_TipoProduto\n"
                         "from ItensPedidoVenda I\n"
                         "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                         "  left outer join Produtos PR on PR.Pk = G.FK_Produtos\n"
                         "where I.FK_PEDIDOVENDA = :Pk",
                         "QAtualizaPedidos", "FK_PEDIDOVENDA"),
         {.Nome = "QSelecaoPedidos", .Sql = SqlSelecaoPedidosCaixa},
         NivelLancamento("QForcaFaturado", "updForcaFaturado",
                         "select P.PK, P.FK_SITUACAOPEDIDO\nfrom PedidoVenda P\nwhere P.PK = :PK"),
         {.Nome = "QProcGeraNotasSaidaPedido",
          .Sql = "select N.SFK_NOTAS as sFK_Notas, N.SNUMERONOTAS as sNumeroNotas\n"
                 "from P_GERANOTASSAIDAPELOSPEDIDOS(:sFK_Pedidos, 'N', :iFK_SerieNota, :dEmissao) N",
          .Transacao = TrLancamento},
         {.Nome = "QProcRecalculaComissoes",
          .Sql = "select C.CRESULT\nfrom PROC_RECALCULACOMISSOESPEDIDO(:iFK_Pedido) C",
          .Transacao = TrLancamento},
         {.Nome = "QConsultaCreditos",
          .Sql = "select C.NSALDO as Saldo\n"
                 "from P_SALDOCREDITOSENTIDADES(current_date, 0, :iFK_Entidades, :iFK_Empresas, 'C') C"},
         ConsultasCaixa::QCalculaMensagens(TrLancamento)}),
    .Provedores = ConsultasCaixa::Junta(
        {{.Nome = "dspTitulosPagarReceber", .DataSet = "QTitulosPagarReceber"},
         // Invoices only orders of the session's companies, with the insert right.
         {.Nome = "dspProcGeraNotasSaidaPedido",
          .DataSet = "QProcGeraNotasSaidaPedido",
          .ChavesMestre = {{.Param = "sFK_Pedidos", .Tabela = "PEDIDOVENDA", .Lista = true}},
          .Operacao = TipoDireito::Inclui},
         // The listed orders only of the session's companies.
         {.Nome = "dspAtualizaPedidosCaixa",
          .DataSet = "QAtualizaPedidos",
          .ChavesMestre = {{.Param = "sListaPks", .Tabela = "PEDIDOVENDA", .Lista = true}}},
         {.Nome = "dspSelecaoPedidosCaixa", .DataSet = "QSelecaoPedidos", .SomenteLeitura = true},
         {.Nome = "dspForcaFaturadoCaixa", .DataSet = "QForcaFaturado"},
         // Rewrites the commission rows of an order of the session's companies.
         {.Nome = "dspProcRecalculaComissoes",
          .DataSet = "QProcRecalculaComissoes",
          .ChavesMestre = {{"iFK_Pedido", "PEDIDOVENDA"}},
          .Operacao = TipoDireito::Altera},
         {.Nome = "DspConsultaCreditos", .DataSet = "QConsultaCreditos", .SomenteLeitura = true},
         {.Nome = "dspCalculaMensagens",
          .DataSet = "QCalculaMensagens",
          .ConfereDelta = ConsultasCaixa::ConfereSoMensagens,
          .ChavesMestre = {{.Param = "sPksNota", .Tabela = "NOTAFISCALSAIDA", .Lista = true}}}},
        ConsultasCaixa::Provedores()),
};
