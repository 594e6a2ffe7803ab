/* Conventions of the main database: the version table of the database tool,
   the one-row table KVDUAL and the text functions SUBSTR, STRLEN and RTRIM.
   Names are stored in upper case; keys, unique constraints and foreign keys
   are named, and a unique index has the name of its constraint. */

create table VERSAOBANCO (
  PK integer not null,
  SCRIPT varchar(100) not null,
  APLICADOEM timestamp not null,
  constraint PK_VERSAOBANCO primary key (PK)
);

/* One row, from which the modules read the database's current date. */
create table KVDUAL (
  PK integer not null,
  constraint PK_KVDUAL primary key (PK),
  constraint CK_KVDUAL_UMALINHA check (PK = 1)
);

insert into KVDUAL (PK) values (1);

set term ^ ;

/* The text from the first to the last position (from 1). A null or empty
   text, a first position below 1 or past the text, a last position below 1
   or before the first answer an empty text; a last position past the text
   stops at its end. Positions count characters. */
create function SUBSTR (TEXTO varchar(8191), INICIO smallint, FIM smallint)
returns varchar(255)
as
declare variable TAMANHO integer;
begin
  TAMANHO = coalesce(char_length(TEXTO), 0);
  INICIO = coalesce(INICIO, 0);
  FIM = coalesce(FIM, 0);
  if (TAMANHO = 0 or INICIO > FIM or INICIO < 1 or FIM < 1 or INICIO > TAMANHO) then
    return '';
  if (FIM > TAMANHO) then
    FIM = TAMANHO;
  return substring(TEXTO from INICIO for FIM - INICIO + 1);
end^

/* The number of characters of the text; 0 for a null text. */
create function STRLEN (TEXTO varchar(8191))
returns integer
as
begin
  return coalesce(char_length(TEXTO), 0);
end^

/* The text without its trailing blanks; an empty text for a null one. */
create function RTRIM (TEXTO varchar(255))
returns varchar(255)
as
begin
  return coalesce(trim(trailing from TEXTO), '');
end^

set term ; ^
