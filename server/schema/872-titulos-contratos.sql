/* Contract billing by receivable titles: P_GERATITULOSRECEBERCONTRATOS
   bills the same due billings, with the same item values, as the
   pre-invoice run (P_COBRANCASDEVIDASCONTRATOS, P_ITENSCOBRANCACONTRATO).
   Each billing that has items gets one receivable title of the contract
   (FK_CONTRATOS) for its customer, emitted on DEMISSAO, in the contract's
   billing currency and payment type, document "CT" and the contract code,
   with one installment due on the billing's due date for the whole value;
   the contract's DATAULTIMACOBRANCA moves to that due date, which every
   billing run shares, so a period is billed once. One transaction, the
   caller's. P_TITULOCOBRANCACONTRATO writes one billing's title, linked to
   its pre-invoice when one is given. */

set term ^ ;

create or alter procedure P_TITULOCOBRANCACONTRATO (
  IFK_EMPRESAS integer,
  IPKCONTRATO integer,
  IFK_ENTIDADES integer,
  IFK_PRENOTA integer,
  DEMISSAO date,
  DVENCIMENTO date,
  NVALORTOTAL numeric(18,2))
as
declare variable TITULO integer;
declare variable DOCUMENTO varchar(15);
begin
  TITULO = next value for G_TITULOPAGARRECEBER;
  select 'CT' || coalesce(CODIGO, PK) from CONTRATOS where PK = :IPKCONTRATO into :DOCUMENTO;
  insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, FK_CONTRATOS, FK_PRENOTA, FK_MOEDAS,
      FK_TIPOPAGAMENTORECEBIMENTO, DATAEMISSAO, DATALANCAMENTO, DOCUMENTO, QUANTIDADEPARCELAS, VALORORIGINAL,
      VALORTOTAL)
    select :TITULO, 'R', :IFK_EMPRESAS, :IFK_ENTIDADES, PK, :IFK_PRENOTA, FK_MOEDACOBRANCA,
        FK_TIPOPAGAMENTORECEBIMENTO, :DEMISSAO, current_date, :DOCUMENTO, 1, :NVALORTOTAL, :NVALORTOTAL
      from CONTRATOS where PK = :IPKCONTRATO;
  insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, FK_TIPOPAGAMENTORECEBIMENTO, NUMERODAPARCELA,
      DOCUMENTOPARCELA, DATAVENCIMENTO, DATAPREVISAO, VALORPARCELA, VALORTOTAL, VALOREMABERTOPARCELA)
    select next value for G_PARCPAGARRECEBER, :TITULO, FK_TIPOPAGAMENTORECEBIMENTO, 1, :DOCUMENTO || '-1/1',
        :DVENCIMENTO, :DVENCIMENTO, :NVALORTOTAL, :NVALORTOTAL, :NVALORTOTAL
      from CONTRATOS where PK = :IPKCONTRATO;
end^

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
declare variable ITENS integer;
declare variable TOTAL numeric(18,2);
begin
  for select IPKCONTRATO, IFK_ENTIDADES, DVENCIMENTO, DINICIOREFERENCIA, DFIMREFERENCIA
        from P_COBRANCASDEVIDASCONTRATOS(:IFK_EMPRESAS, :IFK_ENTIDADEGERAR, :IFK_CONTRATOGERAR, :DLIMITEVCTO)
      into :CONTRATO, :ENTIDADE, :VENCIMENTO, :INICIOREF, :FIMREF do
  begin
    select count(*), coalesce(sum(NVALORTOTAL), 0)
      from P_ITENSCOBRANCACONTRATO(:CONTRATO, :DEMISSAO, :INICIOREF, :FIMREF)
      into :ITENS, :TOTAL;
    if (ITENS > 0) then
      execute procedure P_TITULOCOBRANCACONTRATO(:IFK_EMPRESAS, :CONTRATO, :ENTIDADE, null, :DEMISSAO, :VENCIMENTO,
                                                 :TOTAL);
    update CONTRATOS set DATAULTIMACOBRANCA = :VENCIMENTO where PK = :CONTRATO;
  end
end^

set term ; ^
