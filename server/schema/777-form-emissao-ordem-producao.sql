/* The rights row of the production order print dialog, whose right opens
   the lookups of its orders and print forms. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Emissão de Ordem de Produção', 'SelEmissaoOrdemProducao' from FORMS;
