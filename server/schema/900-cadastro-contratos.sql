/* The contract register and an item's value history: their rights open
   the contracts' module. The occurrence types are chosen by a code equal
   to their key, which the runs read. */

alter table TIPOOCORRENCIAITENSCONTRATO add CODIGO integer;

update TIPOOCORRENCIAITENSCONTRATO set CODIGO = PK where CODIGO is null;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Contratos', 'CadContratos'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'CadContratos');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Histórico do Ítem do Contrato', 'ManHistoricoItemContrato'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'ManHistoricoItemContrato');
