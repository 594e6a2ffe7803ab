/* The rights rows of the inventory count forms of own stock and of other
   parties' stock. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Lançamento de Inventário', 'CadInventario' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Lançamento de Inventário de Terceiros', 'CadInventarioTerceiros' from FORMS;
