/* The rights row of the register of cash movement kinds per user, whose
   right opens its modules and whose insert, change and delete rights
   accept their writes. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Definição de Movimento de Caixa por Usuários', 'CadTipoMovtoCaixaUsusario' from FORMS;
