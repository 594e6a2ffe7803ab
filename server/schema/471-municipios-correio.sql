/* The municipalities of the postal-code base, which the municipality
   lookups list (TIPO_LOCAL 'M'): IBGE code, name and state. A database
   made by these scripts serves as the base of the server's section
   "Correio" once the table is filled (the demonstration data fills it). */
create table CEP_LOC (
  CODIGOIBGE integer not null,
  NOME_LOCAL varchar(72),
  UF_LOCAL varchar(2),
  TIPO_LOCAL varchar(1),
  constraint PK_CEP_LOC primary key (CODIGOIBGE)
);
