/* The rights row of the customer search by telephone. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Pesquisa Cliente Por Telefone', 'PesquisaClientePorTelefone' from FORMS;
