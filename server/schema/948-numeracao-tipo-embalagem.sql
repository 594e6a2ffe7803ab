set term ^ ;

/* A packing type with no code (null or 0) takes the next one, past the codes in use. */
create trigger TNA_TIPOEMBALAGEM for TIPOEMBALAGEM
active before insert position 0
as
declare variable TIPO integer;
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.CODIGO, 0) <> 0) then
    exit;
  select PK from TIPOCADASTRO where DESCRICAO = 'TIPO EMBALAGEM' into :TIPO;
  execute procedure P_NUMERACAOAUTOMATICA(:TIPO, null, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from TIPOEMBALAGEM where CODIGO = :PROXIMO)) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = :TIPO and DIFERENCIADOR = :DIFERENCIADOR;
  new.CODIGO = PROXIMO;
end^

set term ; ^

grant select on TIPOEMBALAGEM to trigger TNA_TIPOEMBALAGEM;
grant select on TIPOCADASTRO to trigger TNA_TIPOEMBALAGEM;
grant update on KV_SEQUENCIA to trigger TNA_TIPOEMBALAGEM;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_TIPOEMBALAGEM;
