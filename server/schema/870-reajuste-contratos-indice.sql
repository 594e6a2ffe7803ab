/* P_REAJUSTACONTRATOS readjusts by its contract's index (FK_MOEDAREAJUSTE)
   each item of IFK_EMPRESAS with REAJUSTA 'S' whose periods have passed up
   to DLIMITEREAJUSTE, in the caller's one transaction:
   - each passed anniversary (the latest history date plus the contract's
     QTDEMESESREAJUSTE months) on or before the limit and the contract's end
     gets a history row of type 3 ("Reajuste") dated on it, the anniversary
     after it counting from that row;
   - the index at a date is its latest value (VALORESMOEDA) dated on or
     before it; new value = round(value x index at the anniversary / index
     at the latest history date) at 2 decimals, half away from zero, the
     ratio kept to 9 decimals; without both index values, or with a zero
     one, the item stops there;
   - an item cancelled (occurrence type 2) from an anniversary on or before
     it is not readjusted on it; a contract without index is left alone.
   A second run up to the same limit finds nothing due. */

set term ^ ;

create or alter procedure P_REAJUSTACONTRATOS (
  IFK_EMPRESAS integer,
  IFK_USUARIOS integer,
  DLIMITEREAJUSTE date)
as
declare variable ITEM integer;
declare variable INDICE integer;
declare variable MESES smallint;
declare variable TERMINO date;
declare variable VALOR numeric(18,2);
declare variable DATAULTIMO date;
declare variable PROXIMA date;
declare variable INDICEANTES numeric(16,6);
declare variable INDICEDEPOIS numeric(16,6);
declare variable RAZAO numeric(18,9);
begin
  for select I.PK, C.FK_MOEDAREAJUSTE, C.QTDEMESESREAJUSTE, C.DATATERMINO from CONTRATOS C
        join ITENSCONTRATO I on I.FK_CONTRATOS = C.PK
      where C.FK_EMPRESAS = :IFK_EMPRESAS and C.FK_MOEDAREAJUSTE is not null
        and C.DATAINICIO <= :DLIMITEREAJUSTE and C.QTDEMESESREAJUSTE >= 1 and I.REAJUSTA = 'S'
      order by I.PK
      into :ITEM, :INDICE, :MESES, :TERMINO do
  begin
    VALOR = null;
    DATAULTIMO = null;
    select first 1 H.VALOR, H.DATA from HISTORICOITEMCONTRATO H
      where H.FK_ITENSCONTRATO = :ITEM and H.DATA <= :DLIMITEREAJUSTE
      order by H.DATA desc, H.PK desc
      into :VALOR, :DATAULTIMO;
    PROXIMA = dateadd(MESES month to DATAULTIMO);
    while (VALOR is not null and PROXIMA <= DLIMITEREAJUSTE and (TERMINO is null or PROXIMA <= TERMINO)
           and not exists (select 1 from OCORRENCIASITEMCONTRATO O
                           where O.FK_ITENSCONTRATO = :ITEM and O.FK_TIPOOCOCRRENCIAITENSCONTRATO = 2
                             and O.DATAINICIO <= :PROXIMA)) do
    begin
      INDICEANTES = null;
      INDICEDEPOIS = null;
      select first 1 V.VALOR from VALORESMOEDA V where V.FK_MOEDAS = :INDICE and V.DATA <= :DATAULTIMO
        order by V.DATA desc, V.PK desc into :INDICEANTES;
      select first 1 V.VALOR from VALORESMOEDA V where V.FK_MOEDAS = :INDICE and V.DATA <= :PROXIMA
        order by V.DATA desc, V.PK desc into :INDICEDEPOIS;
      if (INDICEANTES is null or INDICEDEPOIS is null or INDICEANTES = 0 or INDICEDEPOIS = 0) then
        leave;
      RAZAO = cast(INDICEDEPOIS as numeric(18,6)) / INDICEANTES;
      VALOR = cast(VALOR * RAZAO as numeric(18,2));
      insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, FK_USUARIOS, DATA,
                                         DATAALTERACAO, HORAALTERACAO, OBSERVACAO, VALOR)
      values (:ITEM, 3, :IFK_USUARIOS, :PROXIMA, current_date, current_time, 'Reajuste pelo Índice', :VALOR);
      DATAULTIMO = PROXIMA;
      PROXIMA = dateadd(MESES month to DATAULTIMO);
    end
  end
end^

set term ; ^
