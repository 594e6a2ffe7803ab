/* The rights rows of the price table and currency screens, and the keys of
   the price tables their screen inserts. */

create sequence G_TABELAPRECOVENDA;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Tabela de Preço de Venda', 'CadTabelaPrecoVenda' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Moedas', 'CadMoedas' from FORMS;
