/* The rights rows of the production execution forms: the input issue at
   the start of a phase, the production posting, the inputs consumed by an
   order, its quality control and the postings by employee. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Início da Produção', 'CadInicioProducao' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Apontamento da Produção', 'CadProducaoEfetuada' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Insumos Consumidos na Ordem de Produção', 'CadInsumosConsumidosOP'
  from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Controle de Qualidade', 'CadControleQualidade' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Apontamento de Produção por Funcionário',
    'SelApontamentoProducaoPorFuncionario' from FORMS;
