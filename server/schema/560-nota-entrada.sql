/* The incoming invoice: keys for the rows the invoice form inserts without
   one (items, purchase order deliveries, returned items, order links) and
   the purchase orders' situations after an invoice received them. */

create sequence G_ENTREGAPEDCOMPRAREALIZADO;
create sequence G_ITENSDEVOLVIDOSNFENTRADA;
create sequence G_NOTASPEDIDOCOMPRA;

set term ^ ;

/* Each generator starts past the keys its table already holds (the item's,
   older, only when behind them). */
execute block
as
declare variable TABELA varchar(31);
declare variable MAIOR bigint;
declare variable ATUAL bigint;
begin
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_ITENSNOTAENTRADA', 'G_ENTREGAPEDCOMPRAREALIZADO', 'G_ITENSDEVOLVIDOSNFENTRADA',
                                   'G_NOTASPEDIDOCOMPRA')
      into :TABELA do
  begin
    execute statement 'select coalesce(max(PK), 0) from ' || TABELA into :MAIOR;
    execute statement 'select gen_id(G_' || TABELA || ', 0) from RDB$DATABASE' into :ATUAL;
    if (MAIOR > ATUAL) then
      execute statement 'alter sequence G_' || TABELA || ' restart with ' || MAIOR;
  end
end^

create trigger T_ITENSNOTAENTRADA for ITENSNOTAENTRADA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSNOTAENTRADA;
end^

create trigger T_ENTREGAPEDCOMPRAREALIZADO for ENTREGAPEDCOMPRAREALIZADO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTREGAPEDCOMPRAREALIZADO;
end^

create trigger T_ITENSDEVOLVIDOSNFENTRADA for ITENSDEVOLVIDOSNFENTRADA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSDEVOLVIDOSNFENTRADA;
end^

create trigger T_NOTASPEDIDOCOMPRA for NOTASPEDIDOCOMPRA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_NOTASPEDIDOCOMPRA;
end^

/* The situations of the purchase orders after an invoice received them (the
   keys each followed by ";"). Of an order not cancelled (3), each item is
   received by the absolute sum of its realised deliveries: every item fully
   received gives 5 "Faturado", some quantity received 6 "Faturado Parcial",
   nothing received turns the order back to 2 "A Expedir" when its company
   approves purchase orders (APROVACAOPEDIDOCOMPRA "S") and to 1 "Em Aberto"
   otherwise, unless it already is in 1 or 2. An order without items is
   never changed; 7 "Recebido" is not given. IRESULT: the orders changed. */
create or alter procedure PROC_MUDASTATUSPEDIDOSCOMPRA (
  CFK_PEDIDOS blob sub_type text)
returns (
  IRESULT integer)
as
declare variable PEDIDO integer;
declare variable SITUACAO integer;
declare variable NOVA integer;
declare variable EMPRESA integer;
declare variable ITENS integer;
declare variable COMPLETOS integer;
declare variable INICIADOS integer;
declare variable APROVACAO varchar(1);
begin
  IRESULT = 0;
  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:CFK_PEDIDOS) into :PEDIDO do
  begin
    SITUACAO = null;
    select FK_SITUACAOPEDIDO, FK_EMPRESAS from PEDIDOCOMPRA where PK = :PEDIDO into :SITUACAO, :EMPRESA;
    if (row_count > 0 and SITUACAO is distinct from 3) then
    begin
      select count(*), coalesce(sum(iif(RECEBIDO >= coalesce(QUANTIDADE, 0), 1, 0)), 0),
             coalesce(sum(iif(RECEBIDO > 0, 1, 0)), 0)
        from (select I.QUANTIDADE,
                     abs(coalesce((select sum(E.QUANTIDADEENTREGUE) from ENTREGAPEDCOMPRAREALIZADO E
                                   where E.FK_ITENSPEDIDOCOMPRA = I.PK), 0)) as RECEBIDO
              from ITENSPEDIDOCOMPRA I
              where I.FK_PEDIDOCOMPRA = :PEDIDO)
        into :ITENS, :COMPLETOS, :INICIADOS;
      NOVA = SITUACAO;
      if (ITENS > 0 and COMPLETOS = ITENS) then
        NOVA = 5;
      else if (INICIADOS > 0) then
        NOVA = 6;
      else if (ITENS > 0 and SITUACAO is distinct from 1 and SITUACAO is distinct from 2) then
      begin
        APROVACAO = 'N';
        select first 1 coalesce(APROVACAOPEDIDOCOMPRA, 'N') from CONFIGURACAOLOJA where FK_EMPRESAS = :EMPRESA
          into :APROVACAO;
        NOVA = iif(APROVACAO = 'S', 2, 1);
      end
      if (NOVA is distinct from SITUACAO) then
      begin
        update PEDIDOCOMPRA set FK_SITUACAOPEDIDO = :NOVA where PK = :PEDIDO;
        IRESULT = IRESULT + 1;
      end
    end
  end
  suspend;
end^

set term ; ^
