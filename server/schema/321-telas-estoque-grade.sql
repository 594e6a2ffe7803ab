/* The keys of the physical stock operations and the rights rows of the operation and grid-type screens. */

create sequence G_OPFISICAESTOQUE;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Operação Física de Estoque', 'CadOpFisicaEstoque' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Tipos de Grade', 'CadTiposGrade' from FORMS;
