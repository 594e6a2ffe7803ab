/* Confirmed deliveries of sales orders.
   - A delivery row written without ENTREGACONFIRMADA is a pending one: "N"
     and no confirmation date.
   - Deleting a seller record of an order (the cancellation of a confirmed
     delivery) returns the deliveries it confirmed to pending ("N", no
     confirmation date, no seller record), in the deleting transaction; its
     ITENSVENDEDORPEDIDO rows go with it (their reference cascades). */
set term ^ ;

create trigger T_ENTREGAPEDIDOVENDA_PENDENTE for ENTREGAPEDIDOVENDA active before insert position 1
as
begin
  if (new.ENTREGACONFIRMADA is null) then
  begin
    new.ENTREGACONFIRMADA = 'N';
    new.DATACONFIRMACAO = null;
  end
end^

create trigger T_VENDEDORPEDIDOVENDA_CANCELA for VENDEDORPEDIDOVENDA active before delete position 0
as
begin
  update ENTREGAPEDIDOVENDA set ENTREGACONFIRMADA = 'N', DATACONFIRMACAO = null, FK_VENDEDORPEDIDOVENDA = null
    where FK_VENDEDORPEDIDOVENDA = old.PK;
end^

set term ; ^
