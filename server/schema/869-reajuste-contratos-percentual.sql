/* Keys of a contract item's history, occurrence and rental-object rows come
   from their before-insert triggers when the row brings none. The two
   occurrence types the runs read are seeded: 2 cancels the item from its
   start on, 3 is a discount.

   P_REAJUSTACONTRATOSPERCFIXO moves by NPERCREAJUSTE % (negative: a
   reduction) the current value of each item due on DREAJUSTE and writes it
   as a history row of type 3 ("Reajuste") dated DREAJUSTE, all in the
   caller's one transaction:
   - contracts of IFK_EMPRESAS with the index IFK_MOEDAREAJUSTE (0: any),
     started on or before DREAJUSTE, not ended before it, with a
     readjustment period (QTDEMESESREAJUSTE) of at least one month;
   - items with REAJUSTA 'S', without a cancellation (occurrence type 2)
     starting on or before DREAJUSTE, whose latest history row dated on or
     before DREAJUSTE is at least one period old (an item without history
     has no value to move);
   - new value = round(value + value x NPERCREAJUSTE / 100) at the column's
     2 decimals, half away from zero.
   A second run for the same date finds the rows it wrote one period short
   and writes nothing. The percentage is widened to the six decimals the
   form types. */

update or insert into TIPOOCORRENCIAITENSCONTRATO (PK, DESCRICAO) values (2, 'Cancelamento');
update or insert into TIPOOCORRENCIAITENSCONTRATO (PK, DESCRICAO) values (3, 'Desconto');

create sequence G_HISTORICOITEMCONTRATO;
create sequence G_OCORRENCIASITEMCONTRATO;
create sequence G_OBJETOSCONTRATO;

set term ^ ;

create trigger T_HISTORICOITEMCONTRATO_PK for HISTORICOITEMCONTRATO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_HISTORICOITEMCONTRATO;
end^

create trigger T_OCORRENCIASITEMCONTRATO_PK for OCORRENCIASITEMCONTRATO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_OCORRENCIASITEMCONTRATO;
end^

create trigger T_OBJETOSCONTRATO_PK for OBJETOSCONTRATO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_OBJETOSCONTRATO;
end^

create or alter procedure P_REAJUSTACONTRATOSPERCFIXO (
  IFK_EMPRESAS integer,
  IFK_USUARIOS integer,
  IFK_MOEDAREAJUSTE integer,
  DREAJUSTE date,
  NPERCREAJUSTE numeric(15,6))
as
declare variable ITEM integer;
declare variable MESES smallint;
declare variable VALOR numeric(18,2);
declare variable DATAULTIMO date;
begin
  for select I.PK, C.QTDEMESESREAJUSTE from CONTRATOS C
        join ITENSCONTRATO I on I.FK_CONTRATOS = C.PK
      where C.FK_EMPRESAS = :IFK_EMPRESAS
        and (coalesce(:IFK_MOEDAREAJUSTE, 0) = 0 or C.FK_MOEDAREAJUSTE = :IFK_MOEDAREAJUSTE)
        and C.DATAINICIO <= :DREAJUSTE
        and (C.DATATERMINO is null or C.DATATERMINO >= :DREAJUSTE)
        and C.QTDEMESESREAJUSTE >= 1
        and I.REAJUSTA = 'S'
        and not exists (select 1 from OCORRENCIASITEMCONTRATO O
                        where O.FK_ITENSCONTRATO = I.PK and O.FK_TIPOOCOCRRENCIAITENSCONTRATO = 2
                          and O.DATAINICIO <= :DREAJUSTE)
      order by I.PK
      into :ITEM, :MESES do
  begin
    VALOR = null;
    DATAULTIMO = null;
    select first 1 H.VALOR, H.DATA from HISTORICOITEMCONTRATO H
      where H.FK_ITENSCONTRATO = :ITEM and H.DATA <= :DREAJUSTE
      order by H.DATA desc, H.PK desc
      into :VALOR, :DATAULTIMO;
    if (VALOR is not null and dateadd(MESES month to DATAULTIMO) <= DREAJUSTE) then
      insert into HISTORICOITEMCONTRATO (FK_ITENSCONTRATO, FK_TIPOHISTITEMCONTRATO, FK_USUARIOS, DATA,
                                         DATAALTERACAO, HORAALTERACAO, OBSERVACAO, VALOR)
      values (:ITEM, 3, :IFK_USUARIOS, :DREAJUSTE, current_date, current_time, 'Reajuste Percentual Fixo',
              cast(:VALOR + :VALOR * :NPERCREAJUSTE / 100 as numeric(18,2)));
  end
end^

set term ; ^
