/* The system's own procedures: date parts, time conversions, the splitting
   of a text list of keys into rows, and the tables of a named constraint. */

create exception E_VALORINVALIDO 'Valor inválido.';

set term ^ ;

/* The day of the month of a date (1 to 31); null for a null date. */
create or alter procedure PROC_KV_DAY (DDATA date)
returns (IDIA integer)
as
begin
  IDIA = extract(day from DDATA);
  suspend;
end^

/* The month of a date (1 to 12); null for a null date. */
create or alter procedure PROC_KV_MONTH (DDATA date)
returns (IMES integer)
as
begin
  IMES = extract(month from DDATA);
  suspend;
end^

/* The whole seconds of a time of day (fractions dropped); null for null. */
create or alter procedure PROC_KV_HORATOSEGUNDOS (THORA time)
returns (ISEGUNDOS integer)
as
begin
  ISEGUNDOS = extract(hour from THORA) * 3600 + extract(minute from THORA) * 60
            + cast(floor(extract(second from THORA)) as integer);
  suspend;
end^

/* Seconds as "HH:MM:SS"; the hours are not bounded by a day (at least two
   digits), a negative count has a leading "-"; null for null. */
create or alter procedure PROC_KV_SEGUNDOSTOHORA (ISEGUNDOS integer)
returns (THORA varchar(13))
as
declare variable RESTO bigint;
declare variable HORAS bigint;
begin
  if (ISEGUNDOS is not null) then
  begin
    RESTO = abs(cast(ISEGUNDOS as bigint));
    HORAS = RESTO / 3600;
    THORA = HORAS;
    if (HORAS < 10) then
      THORA = '0' || THORA;
    THORA = THORA || ':' || lpad(cast(mod(RESTO, 3600) / 60 as varchar(2)), 2, '0')
         || ':' || lpad(cast(mod(RESTO, 60) as varchar(2)), 2, '0');
    if (ISEGUNDOS < 0) then
      THORA = '-' || THORA;
  end
  suspend;
end^

/* One row for each key of a text list, in the list's order. The keys are
   separated by ";" or ","; blanks (spaces, tabs, line breaks) around a key
   and empty items are passed over. A text that is not an integer fails
   with the database's conversion error. The list is read in pieces, so
   that it may be of any length. */
create or alter procedure PROC_KV_STRINGTOARRAYINTEGER (SLISTA blob sub_type text)
returns (IITEM integer)
as
declare variable TAMANHO integer;
declare variable POSICAO integer = 1;
declare variable TRECHO varchar(8191);
declare variable ITEM varchar(8191);
declare variable SEPARADOR integer;
begin
  TAMANHO = coalesce(char_length(SLISTA), 0);
  TRECHO = '';
  while (POSICAO <= TAMANHO) do
  begin
    TRECHO = TRECHO || cast(substring(SLISTA from POSICAO for 4000) as varchar(4000));
    POSICAO = POSICAO + 4000;
    if (POSICAO > TAMANHO) then
      TRECHO = TRECHO || ';';
    TRECHO = replace(TRECHO, ',', ';');
    SEPARADOR = position(';' in TRECHO);
    while (SEPARADOR > 0) do
    begin
      ITEM = trim(replace(replace(replace(substring(TRECHO from 1 for SEPARADOR - 1),
                                          ascii_char(9), ' '), ascii_char(10), ' '), ascii_char(13), ' '));
      TRECHO = substring(TRECHO from SEPARADOR + 1);
      if (ITEM <> '') then
      begin
        IITEM = cast(ITEM as integer);
        suspend;
      end
      SEPARADOR = position(';' in TRECHO);
    end
    /* What is left waits for the next piece; no key is that long. */
    if (char_length(TRECHO) > 4000) then
      exception E_VALORINVALIDO 'Lista de chaves inválida.';
  end
end^

/* The master table (the one referenced) and the detail table (the one that
   references it) of a foreign key, by the constraint's name as the
   database's message gives it; no row for a name that is no foreign key. */
create or alter procedure PROC_DADOSCONSTRAINTS (CNOMECONSTRAINT varchar(63))
returns (CTABELAMASTER varchar(63), CTABELADETALHE varchar(63))
as
begin
  for select trim(M.RDB$RELATION_NAME), trim(D.RDB$RELATION_NAME)
      from RDB$RELATION_CONSTRAINTS D
      join RDB$REF_CONSTRAINTS R on R.RDB$CONSTRAINT_NAME = D.RDB$CONSTRAINT_NAME
      join RDB$RELATION_CONSTRAINTS M on M.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ
      where D.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'
        and D.RDB$CONSTRAINT_NAME = trim(:CNOMECONSTRAINT)
      into CTABELAMASTER, CTABELADETALHE
  do
    suspend;
end^

set term ; ^
