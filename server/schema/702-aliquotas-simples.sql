/* The Simples rates' registration: its keys' generator, started above the
   rows already stored, and its rights row. */

create sequence G_ALIQUOTASSIMPLES;

set term ^ ;

execute block as
declare variable ULTIMA integer;
begin
  select coalesce(max(PK), 0) from ALIQUOTASSIMPLES into :ULTIMA;
  execute statement 'alter sequence G_ALIQUOTASSIMPLES restart with ' || ULTIMA;
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Alíquotas de empresa enquadrada no SIMPLES', 'CadAliquotasSIMPLES' from FORMS;
