/* The keys of the services' billing months and the rights row of their form. */

create sequence G_COBRANCASERVICOS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Cobrança dos Serviços', 'ManCobrancaServicos' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'ManCobrancaServicos');
