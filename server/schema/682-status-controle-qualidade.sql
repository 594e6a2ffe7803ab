/* The statuses of a production order's quality inspection: a new
   inspection is 1, under analysis; the inspector approves or rejects it. */

insert into STATUSCONTROLEQUALIDADE (PK, DESCRICAO) values (1, 'Em Análise');
insert into STATUSCONTROLEQUALIDADE (PK, DESCRICAO) values (2, 'Aprovado');
insert into STATUSCONTROLEQUALIDADE (PK, DESCRICAO) values (3, 'Reprovado');
