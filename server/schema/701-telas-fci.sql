/* The rights rows of the import content sheet's screens: its calculation,
   its file and the reading of the authority's answer. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Calcula Valores FCI', 'CalculaValoresFCI' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Exporta Ficha de Conteúdo de Importação (FCI)', 'ExportaFCI' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Retorno Ficha de Conteúdo de Importação (FCI)', 'ImportaFCI' from FORMS;
