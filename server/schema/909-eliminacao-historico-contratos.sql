/* The rights row of the batch removal of contract items' last value
   change, whose right opens the contracts' module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Eliminação da Última Alteração de Valor do Item de Contrato',
    'SelEliminaHistItensContratoLote' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelEliminaHistItensContratoLote');
