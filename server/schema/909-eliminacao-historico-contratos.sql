/* The rights rows of the batch removal of contract items' last value
   change, of the batch insertion of new values and of its value dialog,
   whose rights open the contracts' module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Eliminação da Última Alteração de Valor do Item de Contrato',
    'SelEliminaHistItensContratoLote' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelEliminaHistItensContratoLote');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Inserção de Novo Valor do Item de Contratos',
    'SelInsereHistItensContratoLote' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelInsereHistItensContratoLote');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Novo Valor Item Contrato', 'LancaHistoricoItemContrato' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'LancaHistoricoItemContrato');
