/* The rights rows of the screens that classify products, and the keys of
   the measures their screen inserts. */

create sequence G_MEDIDAS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Marcas', 'CadMarcas' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Medidas', 'CadMedidas' from FORMS;
