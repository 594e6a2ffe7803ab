/* The key of a voided range of NF-e numbers, read by the client before it
   appends the range's row. */

create sequence G_NFEINUTILIZADA;

set term ^ ;

/* The generator starts past the keys the table already holds. */
execute block
as
declare variable MAIOR integer;
begin
  select coalesce(max(PK), 0) from NFEINUTILIZADA into :MAIOR;
  execute statement 'alter sequence G_NFEINUTILIZADA restart with ' || MAIOR;
end^

set term ; ^
