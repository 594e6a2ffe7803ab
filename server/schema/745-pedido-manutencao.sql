/* The maintenance order: keys for the product row and the status rows the
   order form appends without one, the order's current status and the form
   whose right opens the order module. */

create sequence G_PRODUTOSEMMANUTENCAO;
create sequence G_HISTORICOPEDIDOMANUTENCAO;

set term ^ ;

/* Each new generator starts past the keys its table already holds. */
execute block
as
declare variable TABELA varchar(31);
declare variable MAIOR integer;
begin
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_PRODUTOSEMMANUTENCAO', 'G_HISTORICOPEDIDOMANUTENCAO')
      into :TABELA do
  begin
    execute statement 'select coalesce(max(PK), 0) from ' || TABELA into :MAIOR;
    execute statement 'alter sequence G_' || TABELA || ' restart with ' || MAIOR;
  end
end^

create trigger T_PRODUTOSEMMANUTENCAO for PRODUTOSEMMANUTENCAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_PRODUTOSEMMANUTENCAO;
end^

create trigger T_HISTORICOPEDIDOMANUTENCAO for HISTORICOPEDIDOMANUTENCAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_HISTORICOPEDIDOMANUTENCAO;
end^

/* The order's current status: the status and user of its latest history
   row, by date, then time (a row without one before those with one), then
   the last recorded. No row: nothing is answered. */
create or alter procedure P_STATUSATUALPEDIDOMANUT (
  IPKPEDIDO integer)
returns (
  FK_STATUS integer,
  FK_USUARIOS integer)
as
begin
  select first 1 H.FK_SITUACAOPEDIDOMANUTENCAO, H.FK_USUARIOS from HISTORICOPEDIDOMANUTENCAO H
    where H.FK_PEDIDOMANUTENCAO = :IPKPEDIDO
    order by H.DATA desc nulls last, H.HORA desc nulls last, H.PK desc
    into :FK_STATUS, :FK_USUARIOS;
  if (row_count > 0) then
    suspend;
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Pedido de Manutenção', 'CadPedidoManutencao' from FORMS;
