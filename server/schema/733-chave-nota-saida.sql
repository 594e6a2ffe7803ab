/* An outgoing invoice inserted without a key takes the next one of its
   generator, as the RPS return import inserts the cancelled NFS-e rows. */

set term ^ ;

create trigger T_NOTAFISCALSAIDA_PK for NOTAFISCALSAIDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_NOTAFISCALSAIDA;
end^

set term ; ^
