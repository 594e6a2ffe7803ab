/* What a new database needs to be logged into: the system, a first company
   in a company group, and the administrator, a general supervisor in the
   administrators' group, which has the system. The administrator's password
   is none of the script's: the database tool stores its hash when it creates
   the database, from what the one who creates it gives. */

insert into SISTEMAS (PK, SISTEMA) values (2, 'KovraEmpresarial');

insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (1, 1, 'Grupo Principal');
insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS, SIMPLESNACIONAL)
  values (1, 1, 'Empresa Principal', 'Empresa Principal', 1, 'N');

insert into GRUPOS (PK, CODIGO, NOME) values (1, 1, 'ADMINISTRADORES');
insert into GRUPOSSISTEMA (PK, FK_GRUPOS, FK_SISTEMAS, ACESSO) values (1, 1, 2, 'S');

insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SUPERVISORGERAL) values (1, 1, 'ADMINISTRADOR', 'S');
insert into USUARIOSPORGRUPO (PK, FK_GRUPO, FK_USUARIOS) values (1, 1, 1);
insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO, SUPERVISORSISTEMA) values (1, 2, 1, 'S', 'S');
insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (1, 1, 1);

/* The next keys of the tables that have a generator come after these. */
alter sequence G_GRUPOEMPRESAS restart with 1;
alter sequence G_EMPRESAS restart with 1;
