/* A contract item's value is its dated history: the current one is the
   latest row dated on or before today, the later date first and, on one
   date, the greater key. Rows dated after today are values still to come.
   An item without such a row answers one row of nulls.
   A contract's rental objects are listed by their codes in code order,
   joined with ", "; the codes that would pass the answer's 1000 characters
   are left out, and a contract without objects answers ''.
   The four history types have fixed meanings and are seeded here. */

update or insert into TIPOHISTITEMCONTRATO (PK, DESCRICAO) values (1, 'Valor Original');
update or insert into TIPOHISTITEMCONTRATO (PK, DESCRICAO) values (2, 'Manual');
update or insert into TIPOHISTITEMCONTRATO (PK, DESCRICAO) values (3, 'Reajuste');
update or insert into TIPOHISTITEMCONTRATO (PK, DESCRICAO) values (4, 'Reajuste-Implantação');

set term ^ ;

create or alter procedure P_ULTIMOHISTITEMCONTRATO (
  IPKITEMCONTRATO integer)
returns (
  NVALOR numeric(18,6),
  DDATA date,
  IPKTIPOHISTITEMCONTRATO integer)
as
begin
  NVALOR = null;
  DDATA = null;
  IPKTIPOHISTITEMCONTRATO = null;
  select first 1 H.VALOR, H.DATA, H.FK_TIPOHISTITEMCONTRATO
    from HISTORICOITEMCONTRATO H
    where H.FK_ITENSCONTRATO = :IPKITEMCONTRATO and H.DATA <= current_date
    order by H.DATA desc, H.PK desc
    into :NVALOR, :DDATA, :IPKTIPOHISTITEMCONTRATO;
  suspend;
end^

create or alter procedure P_VALORATUALITEMCONTRATO (
  IPKITEMCONTRATO integer)
returns (
  NVALOR numeric(18,6))
as
begin
  select U.NVALOR from P_ULTIMOHISTITEMCONTRATO(:IPKITEMCONTRATO) U into :NVALOR;
  suspend;
end^

create or alter procedure P_OBJETOSLOCACAOCONTRATO (
  IPKCONTRATO integer)
returns (
  CCODIGOOBJETO varchar(1000))
as
declare variable CODIGO varchar(20);
begin
  CCODIGOOBJETO = '';
  for select O.CODIGO from OBJETOSCONTRATO C
        join OBJETOSLOCACAO O on O.PK = C.FK_OBJETOSLOCACAO
      where C.FK_CONTRATOS = :IPKCONTRATO and O.CODIGO is not null
      order by O.CODIGO, O.PK
      into :CODIGO do
  begin
    if (CCODIGOOBJETO = '') then
      CCODIGOOBJETO = CODIGO;
    else if (char_length(CCODIGOOBJETO) + 2 + char_length(CODIGO) <= 1000) then
      CCODIGOOBJETO = CCODIGOOBJETO || ', ' || CODIGO;
    else
      leave;
  end
  suspend;
end^

set term ; ^
