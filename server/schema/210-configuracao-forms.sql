/* A new row of a form's saved values and grid layouts gets its key here:
   the client appends it without one. */

create sequence G_CONFIGURACAOPADRAOFORMS;

set term ^ ;

create trigger T_CONFIGURACAOPADRAOFORMS_PK for CONFIGURACAOPADRAOFORMS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_CONFIGURACAOPADRAOFORMS;
end^

set term ; ^
