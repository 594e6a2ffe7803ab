/* Invoice series: the registration screens that check rights, and the
   numbers of a sequential series.

   A goods invoice (NOTASERVICO 'N') inserted with no number (null or 0) in a
   series whose SEQUENCIAL is 'S' takes the next number of the series'
   counter (KV_SEQUENCIA kind 7, the series' company, the series' key): the
   larger of the counter plus one and the series' ULTIMONUMERO, moved past
   the numbers already used by any invoice of that company and series
   (service invoices included). The counter row is locked by the inserting
   transaction, so two sessions never take one number: the second meets a
   lock conflict, which the client's save retries. */

/* The keys of new series, after the series already kept. */
create sequence G_SERIENOTA;

set term ^ ;
execute block as
  declare variable ULTIMO bigint;
begin
  select coalesce(max(PK), 0) from SERIENOTA into :ULTIMO;
  ULTIMO = gen_id(G_SERIENOTA, :ULTIMO);
end^
set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Cadastro de Serie de Documento Fiscal', 'CadSerieNota' from FORMS;

set term ^ ;

create trigger TNA_NOTAFISCALSAIDA for NOTAFISCALSAIDA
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
    insert into KV_SEQUENCIA (FK_EMPRESAS, FK_TIPOCADASTRO, DIFERENCIADOR, SEQUENCIA)
      values (new.FK_EMPRESAS, 7, new.FK_SERIENOTA, 0);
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

grant select on NOTAFISCALSAIDA to trigger TNA_NOTAFISCALSAIDA;
grant select on SERIENOTA to trigger TNA_NOTAFISCALSAIDA;
grant select, insert, update on KV_SEQUENCIA to trigger TNA_NOTAFISCALSAIDA;
