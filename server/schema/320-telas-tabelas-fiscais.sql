/* The keys of the fiscal natures and of the NCM's lines per pair of states,
   and the rights rows of the NCM, nature and ICMS rate screens. */

create sequence G_NATUREZAFISCAL;
create sequence G_SITUACAOTRIBUTARIAICMSPOREST;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Classificação Fiscal IPI', 'CadClassificacaoFiscalIPI' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Natureza Fiscal - CFOP', 'CadNaturezaFiscal' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'ICMS por Estado', 'ICMSPorEstado' from FORMS;
