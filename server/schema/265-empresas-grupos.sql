/* The companies and their groups: keys for the companies' internet
   addresses, and the two screens' rights rows. */
create sequence G_EMPRESAINTERNET;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Empresa', 'CadEmpresa' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Grupo de Empresas', 'CadGrupoEmpresas' from FORMS;
