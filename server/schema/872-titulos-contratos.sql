/* Contract billing by receivable titles: P_GERATITULOSRECEBERCONTRATOS
   bills the same due billings, with the same item values, as the
   pre-invoice run (P_COBRANCASDEVIDASCONTRATOS, P_ITENSCOBRANCACONTRATO).
   Each billing that has items gets one receivable title of the contract
   (FK_CONTRATOS) for its customer, emitted on DEMISSAO, in the contract's
   billing currency and payment type, document "CT" and the contract code,
   with one installment due on the billing's due date for the whole value;
   the contract's DATAULTIMACOBRANCA moves to that due date, which every
   billing run shares, so a period is billed once. One transaction, the
   caller's. */

set term ^ ;

create or alter procedure P_GERATITULOSRECEBERCONTRATOS (
  IFK_EMPRESAS integer,
  IFK_ENTIDADEGERAR integer,
  IFK_CONTRATOGERAR integer,
  DEMISSAO date,
  DLIMITEVCTO date)
as
declare variable CONTRATO integer;
declare variable ENTIDADE integer;
declare variable VENCIMENTO date;
declare variable INICIOREF date;
declare variable FIMREF date;
declare variable TOTAL numeric(18,2);
declare variable TITULO integer;
declare variable DOCUMENTO varchar(15);
begin
  for select IPKCONTRATO, IFK_ENTIDADES, DVENCIMENTO, DINICIOREFERENCIA, DFIMREFERENCIA
        from P_COBRANCASDEVIDASCONTRATOS(:IFK_EMPRESAS, :IFK_ENTIDADEGERAR, :IFK_CONTRATOGERAR, :DLIMITEVCTO)
      into :CONTRATO, :ENTIDADE, :VENCIMENTO, :INICIOREF, :FIMREF do
  begin
    select count(*), coalesce(sum(NVALORTOTAL), 0)
      from P_ITENSCOBRANCACONTRATO(:CONTRATO, :DEMISSAO, :INICIOREF, :FIMREF)
      into :TITULO, :TOTAL;
    if (TITULO > 0) then
    begin
      TITULO = next value for G_TITULOPAGARRECEBER;
      select 'CT' || coalesce(CODIGO, PK) from CONTRATOS where PK = :CONTRATO into :DOCUMENTO;
      insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, FK_CONTRATOS, FK_MOEDAS,
          FK_TIPOPAGAMENTORECEBIMENTO, DATAEMISSAO, DATALANCAMENTO, DOCUMENTO, QUANTIDADEPARCELAS, VALORORIGINAL,
          VALORTOTAL)
        select :TITULO, 'R', :IFK_EMPRESAS, :ENTIDADE, PK, FK_MOEDACOBRANCA, FK_TIPOPAGAMENTORECEBIMENTO, :DEMISSAO,
            current_date, :DOCUMENTO, 1, :TOTAL, :TOTAL
          from CONTRATOS where PK = :CONTRATO;
      insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, FK_TIPOPAGAMENTORECEBIMENTO, NUMERODAPARCELA,
          DOCUMENTOPARCELA, DATAVENCIMENTO, DATAPREVISAO, VALORPARCELA, VALORTOTAL, VALOREMABERTOPARCELA)
        select next value for G_PARCPAGARRECEBER, :TITULO, FK_TIPOPAGAMENTORECEBIMENTO, 1, :DOCUMENTO || '-1/1',
            :VENCIMENTO, :VENCIMENTO, :TOTAL, :TOTAL, :TOTAL
          from CONTRATOS where PK = :CONTRATO;
    end
    update CONTRATOS set DATAULTIMACOBRANCA = :VENCIMENTO where PK = :CONTRATO;
  end
end^

set term ; ^
