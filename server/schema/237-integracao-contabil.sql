/* The key of the accounting integration's row and the rights row of its
   screen. */

create sequence G_CONTASINTEGRACAOCONTABIL;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Configuração de Integrações', 'CadConfigContasIntegracaoContabil'
  from FORMS;
