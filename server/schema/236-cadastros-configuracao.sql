/* The keys of new holidays, and the rights rows of the configuration
   registrations' screens, after the highest key in use. */

create sequence G_FERIADOS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Parametrização de Códigos dos Cadastros', 'CadParametrosCodigosCadastros'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Feriados', 'CadFeriados' from FORMS;
