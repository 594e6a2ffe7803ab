/* Stock valuations numbered automatically within their company, as the
   registrations of the numbering map are: the kind the record toolbar names,
   its row of the map and the table's before-insert trigger. */

insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA) values (155, 'VALORIZAÇÃO DE ESTOQUE', 'S', 'N');

insert into NUMERACAOAUTOMATICA (FK_TIPOCADASTRO, TABELA, COLUNACODIGO, COLUNAEMPRESA, COLUNAGRUPO) values (155, 'VALORIZACAOESTOQUE', 'CODIGO', 'FK_EMPRESAS', null);

set term ^ ;

/* A valuation with no code (null or 0) takes the next one of its company,
   past the codes the company already uses. */
create trigger TNA_VALORIZACAOESTOQUE for VALORIZACAOESTOQUE
active before insert position 0
as
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.CODIGO, 0) <> 0) then
    exit;
  execute procedure P_NUMERACAOAUTOMATICA(155, new.FK_EMPRESAS, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from VALORIZACAOESTOQUE where CODIGO = :PROXIMO and FK_EMPRESAS = new.FK_EMPRESAS)) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = 155 and DIFERENCIADOR = :DIFERENCIADOR;
  new.CODIGO = PROXIMO;
end^

set term ; ^

grant select on VALORIZACAOESTOQUE to trigger TNA_VALORIZACAOESTOQUE;
grant update on KV_SEQUENCIA to trigger TNA_VALORIZACAOESTOQUE;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_VALORIZACAOESTOQUE;
