/* A maintenance order's status row takes the database's time when written,
   whatever time its writer sent, so that the current status (the latest row
   by date, then time) is always the one written last on its date. */

set term ^ ;

create or alter trigger T_HISTORICOPEDIDOMANUTENCAO for HISTORICOPEDIDOMANUTENCAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_HISTORICOPEDIDOMANUTENCAO;
  new.HORA = current_time;
end^

set term ; ^
