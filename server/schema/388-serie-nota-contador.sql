/* The first number of a sequential series taken by two sessions at once.

   Before the series' counter row exists, both inserting transactions may
   try to create it: the second waits for the first and then meets the key
   already there. It then locks the row the first one committed, as when the
   counter already existed (a conflict the client's save retries). */

set term ^ ;

create or alter trigger TNA_NOTAFISCALSAIDA for NOTAFISCALSAIDA
active before insert position 1
as
declare variable ATUAL bigint;
declare variable INICIO integer;
declare variable NUMERO bigint;
begin
  if (coalesce(new.CODIGONOTA, 0) <> 0 or new.NOTASERVICO is distinct from 'N'
      or new.FK_EMPRESAS is null or new.FK_SERIENOTA is null) then
    exit;
  if (not exists(select 1 from SERIENOTA where PK = new.FK_SERIENOTA and SEQUENCIAL = 'S')) then
    exit;
  ATUAL = null;
  update KV_SEQUENCIA set SEQUENCIA = SEQUENCIA
    where FK_EMPRESAS = new.FK_EMPRESAS and FK_TIPOCADASTRO = 7 and DIFERENCIADOR = new.FK_SERIENOTA
    returning SEQUENCIA into :ATUAL;
  if (row_count = 0) then
  begin
    insert into KV_SEQUENCIA (FK_EMPRESAS, FK_TIPOCADASTRO, DIFERENCIADOR, SEQUENCIA)
      values (new.FK_EMPRESAS, 7, new.FK_SERIENOTA, 0);
    when gdscode unique_key_violation do
      update KV_SEQUENCIA set SEQUENCIA = SEQUENCIA
        where FK_EMPRESAS = new.FK_EMPRESAS and FK_TIPOCADASTRO = 7 and DIFERENCIADOR = new.FK_SERIENOTA
        returning SEQUENCIA into :ATUAL;
  end
  select coalesce(ULTIMONUMERO, 0) from SERIENOTA where PK = new.FK_SERIENOTA into :INICIO;
  NUMERO = maxvalue(coalesce(ATUAL, 0) + 1, INICIO);
  while (exists(select 1 from NOTAFISCALSAIDA where FK_EMPRESAS = new.FK_EMPRESAS
                and FK_SERIENOTA = new.FK_SERIENOTA and CODIGONOTA = :NUMERO)) do
    NUMERO = NUMERO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :NUMERO
    where FK_EMPRESAS = new.FK_EMPRESAS and FK_TIPOCADASTRO = 7 and DIFERENCIADOR = new.FK_SERIENOTA;
  new.CODIGONOTA = NUMERO;
end^

set term ; ^
