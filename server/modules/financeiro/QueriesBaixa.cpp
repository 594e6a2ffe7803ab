#include "server/modules/financeiro/QueriesBaixa.h"

DefinicaoQuery QBaixaTitulos(const char* Transacao) {
  return {.Nome = "QBaixaTitulosReceber",
          .Sql =
              "select B.Pk, B.FK_Empresas, B.FK_ContaCorrente, B.FK_Usuario, B.FK_TipoPagamentoRecebimento,\n"
              "  B.DataBaixa, B.Observacao, B.DescricaoHistorico, B.PagarReceber, B.ValorPagoBaixa,\n"
              "  B.SuprimeInsertMvtoBanco, B.FK_Historicos\n"
              "from BaixaPagarReceber B\n"
              "where 1 = 0",
          .Transacao = Transacao,
          .Atualizacao = "updBaixaTitulosReceber"};
}

DefinicaoQuery QParcelasPagasBaixa(const char* Transacao) {
  return {.Nome = "QParcelasPagas",
          .Sql =
              "select PB.PK, PB.FK_PARCELAPAGARRECEBER, PB.FK_BAIXAPAGARRECEBER, PB.FK_ENTIDADES,\n"
              "  PB.PERCENTUALJUROS, PB.VALORJUROS, PB.PERCENTUALDESCONTO, PB.VALORDESCONTO, PB.VALORABATIMENTOS,\n"
              "  PB.PERCENTUALMORA, PB.VALORMORA, PB.VALORBAIXA, PB.BAIXATOTAL, PB.VALORPARCELA,\n"
              "  PB.VALORPARCELAPAGO, PB.FK_DEVOLUCAOVENDA,\n"
              "  P.DOCUMENTOPARCELA, P.DATAVENCIMENTO, P.DATAPRAZOMULTA, P.DATAPRAZODESCONTO,\n"
              "  E.NOME as NOMEENTIDADE,\n"
              "  (select min(B.DATABAIXA) from PARCELASPAGASBAIXA A join BAIXAPAGARRECEBER B\n"
              "     on B.PK = A.FK_BAIXAPAGARRECEBER\n"
              "   where A.FK_PARCELAPAGARRECEBER = PB.FK_PARCELAPAGARRECEBER and A.PK < PB.PK) as ULTIMOPAGAMENTO,\n"
              "  (select count(*) from PARCELASPAGASBAIXA A\n"
              "   where A.FK_PARCELAPAGARRECEBER = PB.FK_PARCELAPAGARRECEBER and A.PK > PB.PK)\n"
              "    as QTDEPARCPOSTERIORES\n"
              "from PARCELASPAGASBAIXA PB\n"
              "  join PARCPAGARRECEBER P on P.PK = PB.FK_PARCELAPAGARRECEBER\n"
              "  join ENTIDADES E on E.PK = PB.FK_ENTIDADES\n"
              "where PB.FK_BAIXAPAGARRECEBER = :PK",
          .Transacao = Transacao,
          .Atualizacao = "updParcelasPagas",
          .Mestre = "QBaixaTitulosReceber",
          .FieldLink = "FK_BAIXAPAGARRECEBER"};
}
