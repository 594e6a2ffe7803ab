/* The sales order an outgoing invoice item delivers, for the RPS
   description: through the item's first delivery row, the order's number
   and its customer's order number and the order item's code; no row when
   the item delivers no order item. */

set term ^ ;

create or alter procedure P_DADOSPEDIDOCLIENTENFE (
  IPKITEMNOTA integer)
returns (
  INUMEROPEDIDOVENDA integer,
  SNUMEROPEDIDOCLIENTE varchar(60),
  IITEMPEDIDOCLIENTE integer)
as
begin
  for select first 1 P.NUMEROPEDIDOVENDA, P.NUMEROPEDIDOCLIENTE, I.CODIGOITEM
      from ENTREGAPEDVENDAREALIZADO E
        join ITENSPEDIDOVENDA I on I.PK = E.FK_ITENSPEDIDOVENDA
        join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA
      where E.FK_ITENSNOTAFISCALSAIDA = :IPKITEMNOTA
      order by E.PK
      into :INUMEROPEDIDOVENDA, :SNUMEROPEDIDOCLIENTE, :IITEMPEDIDOCLIENTE do
    suspend;
end^

set term ; ^
