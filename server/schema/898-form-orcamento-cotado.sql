/* The rights row of the supplier's offer entry for a purchase quotation,
   whose access right opens its module and whose change right accepts the
   answers it saves. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Lança Valores de Orçamento Cotado', 'OrcamentoCotado' from FORMS;
