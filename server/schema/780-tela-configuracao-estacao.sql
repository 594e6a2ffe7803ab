/* The rights row of the station's settings dialog. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Configurações da Estação', 'ConfigEstacao' from FORMS;
