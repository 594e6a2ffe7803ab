/* The rights row of the quotation approval, whose access right opens its
   module and whose change right accepts the approvals it saves. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Aprovação da  Cotação', 'AprovacaoCotacao' from FORMS;
