/* Payment terms: the key of a new record and its screen's rights. */

create sequence G_CONDICAOPAGAMENTO;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Condições Pagamento', 'CadCondicaoPagamento' from FORMS;
