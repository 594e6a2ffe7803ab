/* The rights rows of the production by phase, production cost and sales
   orders' production queries, whose rights open their modules. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Consulta de Produção por Fases', 'SelConProducaoPorFases'
  from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Consulta de Custo de Produção', 'SelConCustoProducao'
  from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de Filtro para Consulta de Produção dos Pedidos',
    'SelConProducaoDosPedidos' from FORMS;
