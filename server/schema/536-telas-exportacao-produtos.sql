/* The rights rows of the product export layouts and of the product text export. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Configuração Exportação de Produtos', 'CadConfigExportacaoProdutos'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Exportação de Produtos', 'ExportacaoProdutos'
  from FORMS;
