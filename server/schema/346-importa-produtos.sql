/* The 12-digit barcode of the goods an NF-e names; its check digit follows
   the same rule as the other GS1 kinds. */

insert into TIPOCODIGOBARRAS (PK, CODIGO, DESCRICAO) values (5, 5, 'GTIN-12');

/* The rows of the product imports for the users' rights by screen. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Importa Produtos pelo XML', 'ImportaProdutosPeloXML' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Importação de Produtos via arquivo CSV', 'ImportaProdutosXLS' from FORMS;
