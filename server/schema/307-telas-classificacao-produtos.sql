/* The rights rows of the screens that classify products. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Marcas', 'CadMarcas' from FORMS;
