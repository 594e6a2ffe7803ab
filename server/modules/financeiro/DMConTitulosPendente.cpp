#include "server/modules/Modulos.h"
#include "server/modules/balcao/DireitoMovimentoCaixa.h"
#include "server/modules/financeiro/QueriesBaixa.h"

// A customer's pending receivable installments and the settlements of one
// installment, read in TrConTitulosPendentes; the settlement packet and the
// cash movement, which answer no row and are only inserted into, written in
// trBaixaTitulosReceber, so that the form applies both in one transaction.
namespace {

DefinicaoQuery DaBaixa(const char* Nome, const std::string& Sql, const char* Atualizacao, const char* Mestre,
                       const char* FieldLink) {
  return {.Nome = Nome,
          .Sql = Sql,
          .Transacao = "trBaixaTitulosReceber",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

}  // namespace

extern const DefinicaoModulo DMConTitulosPendente{
    .Classe = "TRDMConTitulosPendente",
    .Transacoes = {{"TrConTitulosPendentes"}, {"trBaixaTitulosReceber"}},
    .Atualizacoes = {{.Nome = "updBaixaTitulosReceber", .Tabela = "BAIXAPAGARRECEBER"},
                     {.Nome = "updParcelasPagas", .Tabela = "PARCELASPAGASBAIXA"},
                     {.Nome = "updControleCheques", .Tabela = "CONTROLECHEQUE"},
                     {.Nome = "updHistoricoCheque", .Tabela = "HISTORICOCHEQUE"},
                     {.Nome = "updControleCartao", .Tabela = "CONTROLECARTAO"},
                     {.Nome = "updParcelasControleCartao", .Tabela = "PARCELASCONTROLECARTAO"},
                     {.Nome = "updMovimentoCaixa", .Tabela = "MOVIMENTOCAIXA"}},
    .Queries =
        {{.Nome = "QConTitulosPendentes",
          .Sql = "select T.DataEmissao, T.Documento, P.Pk, P.DocumentoParcela, P.ValorTotal, P.ValorEmAbertoParcela,\n"
                 "  P.FK_TituloPagarReceber, TD.Codigo as CodigoTipoDocumento, S.FK_Status,\n"
                 "  (select cResult from P_PedidosNotaFiscal(T.FK_NotaFiscalSaida, 'S')) as PedidosNota\n"
                 "from TituloPagarReceber T\n"
                 "  join ParcPagarReceber P on P.FK_TituloPagarReceber = T.Pk\n"
                 "  join Proc_StatusAtualParcTitulo(P.Pk) S on 1 = 1\n"
                 "  left outer join TipoDocumento TD on TD.Pk = T.FK_TipoDocumento\n"
                 "where T.PagarReceber = 'R' and T.FK_Empresas = :FK_Empresas and T.FK_Entidades = :FK_Entidades\n"
                 "  and (S.FK_Status in (1, 10) or (S.FK_Status = 11 and :Liquidados = 'S'))\n"
                 "  and (cast(:sSomentePendentes as varchar(1)) = 'N' or P.FK_TipoPagamentoRecebimento = 7)\n"
                 "order by P.DataVencimento, P.Pk",
          .Transacao = "TrConTitulosPendentes"},
         {.Nome = "QConBaixaTitulosPendentes",
          .Sql = "select PB.Pk, PB.ValorBaixa, B.DataBaixa, B.Observacao\n"
                 "from ParcelasPagasBaixa PB\n"
                 "  join BaixaPagarReceber B on B.Pk = PB.FK_BaixaPagarReceber\n"
                 "where PB.FK_ParcelaPagarReceber = :FK_PARCELAPAGARRECEBER\n"
                 "order by B.DataBaixa, PB.Pk",
          .Transacao = "TrConTitulosPendentes"},
         QBaixaTitulos("trBaixaTitulosReceber"),
         QParcelasPagasBaixa("trBaixaTitulosReceber"),
         DaBaixa("QControleCheques",
                 "select C.PK, C.FK_ENTIDADES, C.FK_BAIXAPAGARRECEBER, C.FK_EMPRESAS, C.FK_BANCOS, C.LANCAMENTO,\n"
                 "  C.CONTA, C.AGENCIA, C.CHEQUE, C.DATAEMISSAO, C.DATAPARADEPOSITO, C.EMITENTE, C.VALOR,\n"
                 "  C.DESCRICAOHISTORICO\n"
                 "from CONTROLECHEQUE C\n"
                 "where C.FK_BAIXAPAGARRECEBER = :PK",
                 "updControleCheques", "QBaixaTitulosReceber", "FK_BAIXAPAGARRECEBER"),
         DaBaixa("QHistoricoCheque",
                 "select H.PK, H.FK_CONTROLECHEQUE, H.FK_STATUSCHEQUE, H.DATAOCORRENCIA, H.OBSERVACAO,\n"
                 "  H.FK_CONTACORRENTEDEPOSITO\n"
                 "from HISTORICOCHEQUE H\n"
                 "where H.FK_CONTROLECHEQUE = :PK",
                 "updHistoricoCheque", "QControleCheques", "FK_CONTROLECHEQUE"),
         DaBaixa("QControleCartao",
                 "select C.PK, C.FK_ADMCARTAOCREDITO, C.FK_BAIXAPAGARRECEBER, C.FK_EMPRESAS, C.APROVACAO, C.CODIGO,\n"
                 "  C.VALORVENDA, C.CARTAODEBITOCREDITO, C.TAXAADMINISTRATIVA, C.EMCAIXA, C.DATALANCAMENTO,\n"
                 "  C.NUMEROPARCELAS, C.PARCPELAADMINISTRADORA\n"
                 "from CONTROLECARTAO C\n"
                 "where C.FK_BAIXAPAGARRECEBER = :PK",
                 "updControleCartao", "QBaixaTitulosReceber", "FK_BAIXAPAGARRECEBER"),
         DaBaixa("QParcelasControleCartao",
                 "select P.PK, P.FK_CONTROLECARTAO, P.NUMEROPARCELA, P.DATAREPASSE, P.VALORPARCELA, P.VALORRECEBER,\n"
                 "  P.VALOREMABERTO\n"
                 "from PARCELASCONTROLECARTAO P\n"
                 "where P.FK_CONTROLECARTAO = :PK",
                 "updParcelasControleCartao", "QControleCartao", "FK_CONTROLECARTAO"),
         DaBaixa("QMovimentoCaixa",
                 "select M.PK, M.FK_BAIXAPAGARRECEBER, M.FK_TIPOPAGAMENTORECEBIMENTO, M.FK_TIPOMOVIMENTO,\n"
                 "  M.FK_LOTEMOVIMENTOCAIXA, M.VALOR, M.DATA, M.HORA, M.FK_USUARIOLIBERACAO, M.FK_MOVIMENTOCAIXA,\n"
                 "  M.DESCRICAOHISTORICO\n"
                 "from MOVIMENTOCAIXA M\n"
                 "where 1 = 0",
                 "updMovimentoCaixa", "", ""),
         QAutorizanteTipoMovimento()},
    .Provedores = {{.Nome = "dspConTitulosPendentes", .DataSet = "QConTitulosPendentes", .SomenteLeitura = true},
                   {.Nome = "dspConBaixaTitulosPendentes",
                    .DataSet = "QConBaixaTitulosPendentes",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_PARCELAPAGARRECEBER",
                                      "PARCPAGARRECEBER",
                                      {{"FK_TITULOPAGARRECEBER", "TITULOPAGARRECEBER"}}}}},
                   {.Nome = "dspCadBaixaTitulosReceber", .DataSet = "QBaixaTitulosReceber"},
                   // A movement's kind is the session's user's, or a consent verified in the session.
                   {.Nome = "dspMovimentoCaixa",
                    .DataSet = "QMovimentoCaixa",
                    .DireitoPorLinha = DireitoPorTipoMovimentoCaixa()},
                   ProvedorAutorizanteTipoMovimento()},
};
