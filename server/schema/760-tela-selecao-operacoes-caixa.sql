/* The rights row of the selection of a user's cash movement kinds, whose
   right opens its module. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de Operações de Caixa', 'SelecaoOperacaoOperacoesCaixa' from FORMS;
