/* The keys of the stocks and the rights row of the stock screen. */

create sequence G_ESTOQUE;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Estoques', 'CadEstoques' from FORMS;
