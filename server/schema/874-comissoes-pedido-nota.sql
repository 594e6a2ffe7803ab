/* A commission item row written without a key (the commission forms save
   new item lines so) takes the next value of its table's generator. */
set term ^ ;

create trigger T_ITENSVENDEDORPEDIDO_PK for ITENSVENDEDORPEDIDO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSVENDEDORPEDIDO;
end^

create trigger T_ITENSVENDEDORNOTA_PK for ITENSVENDEDORNOTA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSVENDEDORNOTA;
end^

set term ; ^

/* The commission forms of an order and of an invoice, whose rights open
   their modules. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Manutenção da Comissão do Pedido', 'ManComissaoPedido' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Manutenção da Comissão da Nota', 'ManComissaoNota' from FORMS;
