/* The keys of new holidays and customer rows, and the rights rows of the
   configuration registrations' screens, after the highest key in use. */

create sequence G_FERIADOS;
create sequence G_CLIENTES;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Parametrização de Códigos dos Cadastros', 'CadParametrosCodigosCadastros'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Feriados', 'CadFeriados' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Atribitos Entidades', 'AtributosEntidades' from FORMS;
