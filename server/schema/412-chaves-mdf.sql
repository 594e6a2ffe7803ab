/* The rows of a manifest's loading municipalities, route states, vehicles,
   drivers and cargo units get their key here: the client appends them
   without one. */

create sequence G_CARREGAMENTOMDF;
create sequence G_PERCURSOMDF;
create sequence G_VEICULOSMDF;
create sequence G_MOTORISTASMDF;
create sequence G_UNIDADECARGAMDF;

set term ^ ;

create trigger T_CARREGAMENTOMDF_PK for CARREGAMENTOMDF active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_CARREGAMENTOMDF;
end^

create trigger T_PERCURSOMDF_PK for PERCURSOMDF active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_PERCURSOMDF;
end^

create trigger T_VEICULOSMDF_PK for VEICULOSMDF active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_VEICULOSMDF;
end^

create trigger T_MOTORISTASMDF_PK for MOTORISTASMDF active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MOTORISTASMDF;
end^

create trigger T_UNIDADECARGAMDF_PK for UNIDADECARGAMDF active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_UNIDADECARGAMDF;
end^

set term ; ^
