/* The postal codes and the reference products that the library module asks
   through DspCorreio, dspTabelasProdutosPorEAN and
   dspTabelasProdutosPorDescricao. The module asks them of the databases
   that the server's sections "Correio" and "Tabelas" name: a database made
   by these scripts serves as either, once the tables are filled. */

/* One row per postal code: its street (the kind, "Rua", "Avenida"..., apart
   from the name), district, city, state and the city's IBGE code. */
create table CEPS (
  CEP varchar(8) not null,
  TIPOLOGRADOURO varchar(20),
  LOGRADOURO varchar(100),
  BAIRRO varchar(60),
  CIDADE varchar(60),
  UF varchar(2),
  CODIGOIBGE integer,
  constraint PK_CEPS primary key (CEP)
);

/* Products known by their barcode (the GTIN written at its own length: 8,
   12, 13 or 14 digits), with description and NCM. */
create table PRODUTOSREFERENCIA (
  CODIGOBARRA varchar(14) not null,
  DESCRICAO varchar(60),
  NCM varchar(10),
  constraint PK_PRODUTOSREFERENCIA primary key (CODIGOBARRA)
);

set term ^ ;

/* The address of a postal code, given with or without its dash, dot and
   blanks; no row for a code not known. An unknown IBGE code answers 0. */
create procedure P_PESQUISARCEP (SCEP varchar(20))
returns (
  STIPO varchar(20),
  SLOGRADOURO varchar(100),
  SBAIRRO varchar(60),
  SCIDADE varchar(60),
  SUF varchar(2),
  ICODIGOIBGE integer)
as
declare variable CODIGO varchar(20);
begin
  CODIGO = replace(replace(replace(SCEP, '-', ''), '.', ''), ' ', '');
  for select TIPOLOGRADOURO, LOGRADOURO, BAIRRO, CIDADE, UF, coalesce(CODIGOIBGE, 0)
      from CEPS
      where CEP = :CODIGO
      into :STIPO, :SLOGRADOURO, :SBAIRRO, :SCIDADE, :SUF, :ICODIGOIBGE
  do
    suspend;
end^

/* The products of a barcode. The client keeps barcodes as numbers, without
   their leading zeros: the code is looked for as given and padded with
   zeros to each GTIN length (8, 12, 13 and 14) it fits in. */
create procedure P_PRODUTOSPOREAN (SPESQUISA varchar(14))
returns (
  SCODIGOBARRA varchar(14),
  SDESCRICAO varchar(60),
  SNCM varchar(10))
as
declare variable CODIGO varchar(14);
declare variable TAMANHO integer;
begin
  CODIGO = trim(leading '0' from trim(SPESQUISA));
  TAMANHO = coalesce(char_length(CODIGO), 0);
  if (TAMANHO = 0) then
    exit;
  for select CODIGOBARRA, DESCRICAO, NCM
      from PRODUTOSREFERENCIA
      where CODIGOBARRA in (:CODIGO,
                            iif(:TAMANHO <= 8, lpad(:CODIGO, 8, '0'), null),
                            iif(:TAMANHO <= 12, lpad(:CODIGO, 12, '0'), null),
                            iif(:TAMANHO <= 13, lpad(:CODIGO, 13, '0'), null),
                            lpad(:CODIGO, 14, '0'))
      order by CODIGOBARRA
      into :SCODIGOBARRA, :SDESCRICAO, :SNCM
  do
    suspend;
end^

/* The products whose description holds the text, without regard to letter
   case, in the order of their descriptions; no row for a blank text. */
create procedure P_PRODUTOSPORDESCRICAO (SPESQUISA varchar(60))
returns (
  SCODIGOBARRA varchar(14),
  SDESCRICAO varchar(60),
  SNCM varchar(10))
as
declare variable TEXTO varchar(60);
begin
  TEXTO = trim(SPESQUISA);
  if (coalesce(TEXTO, '') = '') then
    exit;
  for select CODIGOBARRA, DESCRICAO, NCM
      from PRODUTOSREFERENCIA
      where DESCRICAO containing :TEXTO
      order by DESCRICAO, CODIGOBARRA
      into :SCODIGOBARRA, :SDESCRICAO, :SNCM
  do
    suspend;
end^

set term ; ^
