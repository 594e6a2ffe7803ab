/* The dialog that makes a service invoice of a pre-invoice: its right opens
   the pre-invoice billing module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de Pré Nota para Faturamento', 'SelPreNotaFaturamento' from FORMS;
