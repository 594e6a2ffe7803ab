/* The rights row of the correction letter registration. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Carta de Correção', 'CadCartaCorrecao' from FORMS;
