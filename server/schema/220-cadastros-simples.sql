/* The code-and-description registrations: keys for the rows their screens
   insert, and their screens' rights rows. */

create sequence G_FORMACONHECIMENTO;
create sequence G_GRUPOENTIDADES;
create sequence G_INTEGRADORMARKETPLACE;
create sequence G_TIPOCONTATOS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  values (101, 2, 'S', 'Grupos de Clientes/Fornecedores', 'CadGrupoEntidades');
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  values (102, 2, 'S', 'Países', 'CadPaises');
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  values (103, 2, 'S', 'Tipo de Contato', 'CadTipoContato');
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  values (104, 2, 'S', 'Região', 'CadRegiao');
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  values (105, 2, 'S', 'Cadastro de Formas de Conhecimento', 'CadFormaConhecimento');
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  values (106, 2, 'S', 'Integrador Marketplace', 'CadIntegradorMarketplace');
