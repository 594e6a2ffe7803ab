/* The return invoice of a cancelled maintenance quotation's product, so that a right can reach its form, and the
   returned product's serial number written on its invoice item: P_NUMEROSERIEITEMMANUT finds the number among the
   company's serial numbers of the item's variant, or records it, and writes the item's outgoing serial movement.
   One transaction, the caller's. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Fatura Orçamentos Cancelados', 'FaturaOrcManutCancelados' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'FaturaOrcManutCancelados');

create exception E_NUMEROSERIEMANUT 'Número de série não definido para o item.';

set term ^ ;

create or alter procedure P_NUMEROSERIEITEMMANUT (
  IFK_ITENSNOTAFISCALSAIDA integer,
  SNUMEROSERIE varchar(50))
returns (
  IFK_NUMEROSERIEPRODUTO integer)
as
declare variable EMPRESA integer;
declare variable GRADE integer;
begin
  select N.FK_EMPRESAS, I.FK_GRADEPRODUTOS from ITENSNOTAFISCALSAIDA I
    join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA
    where I.PK = :IFK_ITENSNOTAFISCALSAIDA
    into :EMPRESA, :GRADE;
  if (GRADE is null or trim(coalesce(SNUMEROSERIE, '')) = '') then
    exception E_NUMEROSERIEMANUT;
  select first 1 S.PK from NUMEROSERIEPRODUTO S
    where S.FK_EMPRESAS = :EMPRESA and S.FK_GRADEPRODUTO = :GRADE and S.NUMEROSERIE = :SNUMEROSERIE
    order by S.PK
    into :IFK_NUMEROSERIEPRODUTO;
  if (IFK_NUMEROSERIEPRODUTO is null) then
  begin
    IFK_NUMEROSERIEPRODUTO = next value for G_NUMEROSERIEPRODUTO;
    insert into NUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, ATIVO, NUMEROSERIE)
      values (:IFK_NUMEROSERIEPRODUTO, :EMPRESA, :GRADE, 'S', :SNUMEROSERIE);
  end
  insert into MOVTONUMEROSERIEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_ITENSNOTAFISCALSAIDA,
      FK_NUMEROSERIEPRODUTO, ENTRADASAIDA)
    values (next value for G_MOVTONUMEROSERIEPRODUTO, :EMPRESA, :GRADE, :IFK_ITENSNOTAFISCALSAIDA,
      :IFK_NUMEROSERIEPRODUTO, 'S');
  suspend;
end^

set term ; ^
