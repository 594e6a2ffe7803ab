/* The rights row of the remote sellers' data export. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Exporta Dados para Vendas Remotas', 'ExportaDadosVendasRemotas' from FORMS;
