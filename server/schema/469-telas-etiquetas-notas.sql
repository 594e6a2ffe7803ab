/* The rights rows of the labels of outgoing invoices, per invoice and per item. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Emissão de Etiquetas pelas Notas Fiscais de Saida',
    'SelEtiquetaCodBarrasNotasSaida' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Emissão de Etiquetas da Nota Fiscal por ítens',
    'EmissaoEtiquetasNotaFiscal' from FORMS;
