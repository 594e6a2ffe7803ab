/* The group of a report type: the report selections list the layouts of the
   types of their group. */
alter table SELECTSRELATORIOS add FK_GRUPOSRELATORIOS integer;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para relatório de Notas de Saída', 'SelRelatorioCuponsFiscais'
  from FORMS;
