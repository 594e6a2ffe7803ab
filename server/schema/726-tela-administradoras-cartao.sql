/* The card administrators' registration: the key of a new administrator
   and the rights row of its screen, whose right opens its module. */
create sequence G_ADMCARTAOCREDITO;

set term ^ ;

/* The rows already there keep their keys: the sequence starts past them. */
execute block as
  declare variable ULTIMO bigint;
begin
  select coalesce(max(PK), 0) from ADMCARTAOCREDITO into :ULTIMO;
  ULTIMO = gen_id(G_ADMCARTAOCREDITO, :ULTIMO);
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Administradora Cartões', 'CadAdmCartaoCredito' from FORMS;
