/* The contract billing run, P_GERAFATURAMENTOCONTRATOS, bills the same due
   billings as the pre-invoice and titles runs, each by its contract's
   FORMACOBRANCA: "P" a pre-invoice, "B" a receivable title, "N" (also when
   empty) a pre-invoice, from which the invoice is issued with the taxes the
   invoice computes, and its receivable title linked to it (FK_PRENOTA).
   A billing without items only moves the contract's DATAULTIMACOBRANCA,
   which every billing run shares, so a period is billed once. One
   transaction, the caller's. */

set term ^ ;

create or alter procedure P_GERAFATURAMENTOCONTRATOS (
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
declare variable FORMA varchar(1);
declare variable PRENOTA integer;
declare variable ITENS integer;
declare variable TOTAL numeric(18,2);
begin
  for select B.IPKCONTRATO, B.IFK_ENTIDADES, B.DVENCIMENTO, B.DINICIOREFERENCIA, B.DFIMREFERENCIA,
             coalesce(nullif(upper(C.FORMACOBRANCA), ''), 'N')
        from P_COBRANCASDEVIDASCONTRATOS(:IFK_EMPRESAS, :IFK_ENTIDADEGERAR, :IFK_CONTRATOGERAR, :DLIMITEVCTO) B
        join CONTRATOS C on C.PK = B.IPKCONTRATO
      into :CONTRATO, :ENTIDADE, :VENCIMENTO, :INICIOREF, :FIMREF, :FORMA do
  begin
    PRENOTA = null;
    if (FORMA = 'B') then
    begin
      select count(*), coalesce(sum(NVALORTOTAL), 0)
        from P_ITENSCOBRANCACONTRATO(:CONTRATO, :DEMISSAO, :INICIOREF, :FIMREF)
        into :ITENS, :TOTAL;
      if (ITENS > 0) then
        execute procedure P_TITULOCOBRANCACONTRATO(:IFK_EMPRESAS, :CONTRATO, :ENTIDADE, null, :DEMISSAO,
                                                   :VENCIMENTO, :TOTAL);
    end
    else
    begin
      execute procedure P_PRENOTACOBRANCACONTRATO(:IFK_EMPRESAS, :CONTRATO, :ENTIDADE, :DEMISSAO, :INICIOREF,
                                                  :FIMREF)
        returning_values :PRENOTA, :TOTAL;
      if (FORMA <> 'P' and PRENOTA is not null) then
        execute procedure P_TITULOCOBRANCACONTRATO(:IFK_EMPRESAS, :CONTRATO, :ENTIDADE, :PRENOTA, :DEMISSAO,
                                                   :VENCIMENTO, :TOTAL);
    end
    update CONTRATOS set DATAULTIMACOBRANCA = :VENCIMENTO where PK = :CONTRATO;
  end
end^

set term ; ^
