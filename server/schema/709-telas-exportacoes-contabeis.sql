/* The rights rows of the bookkeeping systems' export screens. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N',
    'Exportação de Notas de Entrada e Saída para o Sistema de Escrita Fiscal da Contmatic', 'ExportacaoFiscalContmatic'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N',
    'Exportação de Notas de Entrada e Saída para o Sistema de Escrita Fiscal da Folli', 'ExportacaoNotasFiscalFolli'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Exportação de Produtos para o Sistema de Escrita Fiscal da Folli',
    'ExportacaoProdutosFiscalFolli'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N',
    'Exportação de Clientes e Fornecedores para o Sistema de Escrita Fiscal da Folli', 'ExportacaoEntidadesFiscalFolli'
  from FORMS;
