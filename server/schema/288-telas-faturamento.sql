/* The invoicing screens that check the user's rights when they open. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Cupons Fiscais', 'ConCupomFiscal' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta da Situação de Momento dos Caixas', 'ConsultaSituacaoCaixa'
  from FORMS;
