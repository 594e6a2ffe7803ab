/* The query of rentals with their renewals, whose right reads the rental module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta de Locações com Renovações', 'ConsultaLocacaoComRevisoes'
  from FORMS;
