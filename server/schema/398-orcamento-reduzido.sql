/* The reduced quotation form's rights. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Orçamento Reduzido', 'CadOrcamentoReduzido' from FORMS;
