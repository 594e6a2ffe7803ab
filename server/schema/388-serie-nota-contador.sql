/* The first number of a sequential series taken by two sessions at once.

   Every series gets its invoice counter row (KV_SEQUENCIA kind 7, no value
   yet) as it is created, and the series kept so far get theirs here, so
   that two sessions numbering a series' invoices always meet on that row:
   the second one's update conflicts with the first's and the client's save
   retries it. Without the row both would insert it, and the later one,
   whose snapshot cannot see the other's row, would take the same number. */

insert into KV_SEQUENCIA (FK_EMPRESAS, FK_TIPOCADASTRO, DIFERENCIADOR, SEQUENCIA)
  select S.FK_EMPRESAS, 7, S.PK, null from SERIENOTA S
  where S.FK_EMPRESAS is not null and not exists(select 1 from KV_SEQUENCIA K
    where K.FK_EMPRESAS = S.FK_EMPRESAS and K.FK_TIPOCADASTRO = 7 and K.DIFERENCIADOR = S.PK);

set term ^ ;

create trigger TAI_SERIENOTA_CONTADOR for SERIENOTA
active after insert position 1
as
begin
  if (new.FK_EMPRESAS is not null) then
    update or insert into KV_SEQUENCIA (FK_EMPRESAS, FK_TIPOCADASTRO, DIFERENCIADOR)
      values (new.FK_EMPRESAS, 7, new.PK)
      matching (FK_EMPRESAS, FK_TIPOCADASTRO, DIFERENCIADOR);
end^

set term ; ^

grant select, insert, update on KV_SEQUENCIA to trigger TAI_SERIENOTA_CONTADOR;
