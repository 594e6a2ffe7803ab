/* The configuration form: its rights row, and the keys of the per-company
   configuration rows it creates. */
create sequence G_CONFIGURACAOEMPRESA;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Configuração do Sistema', 'CadConfigKovraLoja' from FORMS;
