/* The printing of the guides of the taxes withheld from a service invoice:
   its right opens the guides' module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Impressão de Guias de Nota Serviço', 'SelEmissaoGuiasNotaSaida'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelEmissaoGuiasNotaSaida');
