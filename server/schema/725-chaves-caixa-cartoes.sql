/* A cash movement kind given to a user and a card administrator's credit
   fee row come without a key: each takes the next of its table. */
create sequence G_PARCELASADMCARTAOCREDITO;

set term ^ ;

/* The rows already there keep their keys: each sequence starts past them. */
execute block as
  declare variable ULTIMO bigint;
begin
  select coalesce(max(PK), 0) - gen_id(G_OPERADORPORTIPOMOVIMENTO, 0) from OPERADORPORTIPOMOVIMENTO into :ULTIMO;
  if (ULTIMO > 0) then
    ULTIMO = gen_id(G_OPERADORPORTIPOMOVIMENTO, :ULTIMO);
  select coalesce(max(PK), 0) from PARCELASADMCARTAOCREDITO into :ULTIMO;
  ULTIMO = gen_id(G_PARCELASADMCARTAOCREDITO, :ULTIMO);
end^

create trigger TBI_OPERADORPORTIPOMOVIMENTO for OPERADORPORTIPOMOVIMENTO
active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = gen_id(G_OPERADORPORTIPOMOVIMENTO, 1);
end^

create trigger TBI_PARCELASADMCARTAOCREDITO for PARCELASADMCARTAOCREDITO
active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = gen_id(G_PARCELASADMCARTAOCREDITO, 1);
end^

set term ; ^
