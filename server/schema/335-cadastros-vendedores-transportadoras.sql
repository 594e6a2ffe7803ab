/* Keys for the seller's detail rows that the seller registration sends
   without one. */

create sequence G_VENDEDORINTERNET;
create sequence G_COTAVENDA;

set term ^ ;

create trigger T_VENDEDORINTERNET_PK for VENDEDORINTERNET active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_VENDEDORINTERNET;
end^

create trigger T_COTAVENDA_PK for COTAVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_COTAVENDA;
end^

set term ; ^
