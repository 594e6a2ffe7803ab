/* The keys of the unit conversions and the rights row of the unit screen. */

create sequence G_CONVERSAOUNIDADEMEDIDA;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Unidade Física', 'CadUnidadeFisica' from FORMS;
