/* Printing: the internal printer drivers that printer types point to, the
   kinds of layout items, the print formats of layout fields, the keys of
   printer types and pictures, and the rights rows of their screens. */

alter table DRIVERIMPRESSORA add CODIGO integer;
alter table TIPOIMAGEM add CODIGO integer;

create table FORMATOIMPRESSAOCAMPO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(60),
  constraint PK_FORMATOIMPRESSAOCAMPO primary key (PK)
);

create sequence G_TIPOIMPRESSORA;
create sequence G_IMAGENS;

/* Codes 1 to 6 are text printers with escape codes; 7 and 8 are printed
   graphically. */
insert into DRIVERIMPRESSORA (PK, CODIGO, DESCRICAO) values (1, 1, 'Matricial Epson ESC/P');
insert into DRIVERIMPRESSORA (PK, CODIGO, DESCRICAO) values (2, 2, 'Matricial Compatível ESC/P');
insert into DRIVERIMPRESSORA (PK, CODIGO, DESCRICAO) values (3, 3, 'Jato de Tinta HP PCL');
insert into DRIVERIMPRESSORA (PK, CODIGO, DESCRICAO) values (4, 4, 'Laser HP PCL');
insert into DRIVERIMPRESSORA (PK, CODIGO, DESCRICAO) values (5, 5, 'Jato de Tinta Compatível PCL');
insert into DRIVERIMPRESSORA (PK, CODIGO, DESCRICAO) values (6, 6, 'Matricial Rima/Emília');
insert into DRIVERIMPRESSORA (PK, CODIGO, DESCRICAO) values (7, 7, 'Impressora Gráfica');
insert into DRIVERIMPRESSORA (PK, CODIGO, DESCRICAO) values (8, 8, 'Impressora de Etiquetas');

insert into TIPOIMAGEM (PK, CODIGO, DESCRICAO) values (1, 1, 'Imagem');
insert into TIPOIMAGEM (PK, CODIGO, DESCRICAO) values (2, 2, 'Linha');
insert into TIPOIMAGEM (PK, CODIGO, DESCRICAO) values (3, 3, 'Linha Horizontal');
insert into TIPOIMAGEM (PK, CODIGO, DESCRICAO) values (4, 4, 'Linha Vertical');
insert into TIPOIMAGEM (PK, CODIGO, DESCRICAO) values (5, 5, 'Quadrado');
insert into TIPOIMAGEM (PK, CODIGO, DESCRICAO) values (6, 6, 'Retângulo');
insert into TIPOIMAGEM (PK, CODIGO, DESCRICAO) values (7, 7, 'Círculo');
insert into TIPOIMAGEM (PK, CODIGO, DESCRICAO) values (8, 8, 'Elipse');

insert into FORMATOIMPRESSAOCAMPO (PK, CODIGO, DESCRICAO) values (1, 1, 'Texto');
insert into FORMATOIMPRESSAOCAMPO (PK, CODIGO, DESCRICAO) values (2, 2, 'Código de Barras EAN');
insert into FORMATOIMPRESSAOCAMPO (PK, CODIGO, DESCRICAO) values (3, 3, 'Código de Barras UPC');
insert into FORMATOIMPRESSAOCAMPO (PK, CODIGO, DESCRICAO) values (4, 4, 'Código de Barras Code 39');
insert into FORMATOIMPRESSAOCAMPO (PK, CODIGO, DESCRICAO) values (5, 5, 'Código de Barras Code 128');
insert into FORMATOIMPRESSAOCAMPO (PK, CODIGO, DESCRICAO) values (6, 6, 'Código de Barras Intercalado 2 de 5');
insert into FORMATOIMPRESSAOCAMPO (PK, CODIGO, DESCRICAO) values (7, 7, 'Código de Barras PostNet');
insert into FORMATOIMPRESSAOCAMPO (PK, CODIGO, DESCRICAO) values (8, 8, 'Texto em Várias Linhas');
insert into FORMATOIMPRESSAOCAMPO (PK, CODIGO, DESCRICAO) values (9, 9, 'Código de Barras PDF417');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  values (230, 2, 'S', 'Tipo Impressora', 'CadTipoImpressoras');
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  values (231, 2, 'S', 'Imagens', 'CadImagens');
