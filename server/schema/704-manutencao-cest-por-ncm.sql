/* The rights row of the CEST maintenance of products by their NCM. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Manutenção do CEST pelo NCM', 'SelManCESTPorNCM' from FORMS;
