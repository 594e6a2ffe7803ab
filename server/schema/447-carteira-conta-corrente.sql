/* Accounts and portfolios that can be set aside: only active ones (ATIVO
   "S") are offered for new boletos. Rows already there stay active. The
   rights row of the portfolio dialog. */

alter table CONTACORRENTE add ATIVO varchar(1) default 'S';
alter table CARTEIRASCONTACORRENTE add ATIVO varchar(1) default 'S';

update CONTACORRENTE set ATIVO = 'S';
update CARTEIRASCONTACORRENTE set ATIVO = 'S';

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de Carteira da Conta Corrente', 'SelCarteiraContaCorrente' from FORMS;
