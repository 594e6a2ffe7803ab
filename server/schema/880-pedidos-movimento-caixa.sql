/* The orders a cash movement received: a row written without a key (the
   cash register's receipt saves them so) takes the next value of its
   generator. */
create sequence G_PEDIDOSPORMOVTOCAIXA;

set term ^ ;

create trigger T_PEDIDOSPORMOVTOCAIXA_PK for PEDIDOSPORMOVTOCAIXA active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_PEDIDOSPORMOVTOCAIXA;
end^

set term ; ^
