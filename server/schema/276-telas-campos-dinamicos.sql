/* The forms of the user-defined fields and of their types; keys for the
   values of a type inserted without one. */
create sequence G_VALORESTIPOCAMPODINAMICO;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Tipo de Campos Dinâmicos', 'CadTipoCamposDinamico' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Campos Modelagem Dinâmica', 'CadCampoMD' from FORMS;

set term ^ ;

create trigger T_VALORESTIPOCAMPODINAMICO_PK for VALORESTIPOCAMPODINAMICO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_VALORESTIPOCAMPODINAMICO;
end^

set term ; ^
