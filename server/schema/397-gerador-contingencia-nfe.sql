/* The key of a contingency period opened by the NF-e operations, read by
   the client before it appends the period. */

create sequence G_CONTINGENCIANFE;

set term ^ ;

/* The generator starts past the keys the table already holds. */
execute block
as
declare variable MAIOR integer;
begin
  select coalesce(max(PK), 0) from CONTINGENCIANFE into :MAIOR;
  execute statement 'alter sequence G_CONTINGENCIANFE restart with ' || MAIOR;
end^

set term ; ^
