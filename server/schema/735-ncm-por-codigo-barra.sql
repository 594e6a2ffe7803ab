/* The NCM of each EAN-13 barcode, in the reference-tables database (the
   server's section "Tabelas"; the demonstration names its own database):
   the barcode as decimal text, without leading zeros, and the NCM. Its
   rows are supplied by the installation. */
create table NCMPOREAN13 (
  CODIGOBARRA varchar(14) not null,
  NCM varchar(10),
  constraint PK_NCMPOREAN13 primary key (CODIGOBARRA)
);

/* The rights row of the NCM maintenance of products by their barcode. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Manutenção do NCM pelo Código de Barra', 'SelManNCMPorEAN'
  from FORMS;
