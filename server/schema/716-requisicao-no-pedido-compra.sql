/* A requisition is linked only to an item of a purchase order of its own
   company, checked in the transaction that writes the link, where the
   order saved with it is seen. */

create exception E_REQUISICAOOUTRAEMPRESA
  'A requisição somente é ligada a um item de pedido de compra da sua empresa.';

set term ^ ;

create trigger TBU_REQUISICAOCOMPRA_ITEMPEDIDO for REQUISICAOCOMPRA active before update position 10
as
begin
  if (new.FK_ITENSPEDIDOCOMPRA is null or new.FK_ITENSPEDIDOCOMPRA is not distinct from old.FK_ITENSPEDIDOCOMPRA) then
    exit;
  if (not exists(select 1 from ITENSPEDIDOCOMPRA I join PEDIDOCOMPRA P on P.PK = I.FK_PEDIDOCOMPRA
                   where I.PK = new.FK_ITENSPEDIDOCOMPRA and P.FK_EMPRESAS = new.FK_EMPRESAS)) then
    exception E_REQUISICAOOUTRAEMPRESA;
end^

set term ; ^
