/* The keys of the cash desks and of the movement kinds per user, and the
   rights rows of the cash desk forms: the desk register, the choice of
   the station's desk, the open cash view, the counter sale and the undoing
   of a sale by its order or by its invoice. */

create sequence G_CAIXA;
create sequence G_OPERADORPORTIPOMOVIMENTO;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Caixa', 'CadCaixa' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Selação de Caixa', 'SelecaoCaixaEmUso' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Movimento do Caixa', 'ConCaixaAberto' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Caixa Expresso', 'CaixaExpresso' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Desfaz Venda Caixa', 'DesfazVendaCaixa' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Desfaz Venda Caixa por Nota Fiscal', 'DesfazVendaCaixaPorNF' from FORMS;
