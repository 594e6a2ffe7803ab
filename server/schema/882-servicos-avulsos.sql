/* The standalone services' keys and the rights row of their register. */

create sequence G_SERVICOSAVULSOS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Cadastro de Serviços Avulsos', 'CadServicosAvulsos' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'CadServicosAvulsos');
