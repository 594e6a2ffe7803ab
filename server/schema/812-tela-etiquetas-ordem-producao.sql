/* The rights row of the package labels of a production order. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Emissão de Etiquetas de Ordem de Producao',
    'EmissaoEtiquetasOrdemProducao' from FORMS;
