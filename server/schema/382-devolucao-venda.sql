/* Sales returns: their items keyed by the database when the form sends
   none, their codes numbered within the company, and the screen's right. */

create sequence G_ITENSDEVOLUCAOVENDA;

insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA) values (156, 'DEVOLUÇÃO DE VENDA', 'S', 'N');

insert into NUMERACAOAUTOMATICA (FK_TIPOCADASTRO, TABELA, COLUNACODIGO, COLUNAEMPRESA, COLUNAGRUPO) values (156, 'DEVOLUCAOVENDA', 'CODIGO', 'FK_EMPRESAS', null);

set term ^ ;

/* The items already there keep their keys: the sequence starts past them. */
execute block
as
declare variable MAIOR integer;
begin
  select coalesce(max(PK), 0) from ITENSDEVOLUCAOVENDA into :MAIOR;
  execute statement 'alter sequence G_ITENSDEVOLUCAOVENDA restart with ' || MAIOR;
end^

create trigger T_ITENSDEVOLUCAOVENDA for ITENSDEVOLUCAOVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSDEVOLUCAOVENDA;
end^

/* A return with no code (null or 0) takes the next one of its company,
   past the codes the company already uses. */
create trigger TNA_DEVOLUCAOVENDA for DEVOLUCAOVENDA
active before insert position 0
as
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.CODIGO, 0) <> 0) then
    exit;
  execute procedure P_NUMERACAOAUTOMATICA(156, new.FK_EMPRESAS, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from DEVOLUCAOVENDA where CODIGO = :PROXIMO and FK_EMPRESAS = new.FK_EMPRESAS)) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = 156 and DIFERENCIADOR = :DIFERENCIADOR;
  new.CODIGO = PROXIMO;
end^

set term ; ^

grant select on DEVOLUCAOVENDA to trigger TNA_DEVOLUCAOVENDA;
grant update on KV_SEQUENCIA to trigger TNA_DEVOLUCAOVENDA;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_DEVOLUCAOVENDA;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Devolução de Venda', 'CadDevolucaoVenda' from FORMS;
