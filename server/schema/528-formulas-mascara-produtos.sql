/* The named formulas and the product code mask: the purpose of the sale
   price formula, the formulas' keys and automatic codes, the keys of the
   mask's levels, and the rights rows of their two screens. */

insert into FINALIDADEFORMULA (PK, DESCRICAO) values (1, 'Preço de Venda');

create sequence G_FORMULAS;
create sequence G_NIVELMASCARAPRODUTO;

insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA)
  select coalesce(max(PK), 0) + 1, 'FÓRMULAS', 'N', 'N' from TIPOCADASTRO;

insert into NUMERACAOAUTOMATICA (FK_TIPOCADASTRO, TABELA, COLUNACODIGO, COLUNAEMPRESA, COLUNAGRUPO)
  select PK, 'FORMULAS', 'CODIGO', null, null from TIPOCADASTRO where DESCRICAO = 'FÓRMULAS';

set term ^ ;

/* A formula with no code (null or 0) takes the next one, past the codes in use. */
create trigger TNA_FORMULAS for FORMULAS
active before insert position 0
as
declare variable TIPO integer;
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.CODIGO, 0) <> 0) then
    exit;
  select PK from TIPOCADASTRO where DESCRICAO = 'FÓRMULAS' into :TIPO;
  execute procedure P_NUMERACAOAUTOMATICA(:TIPO, null, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from FORMULAS where CODIGO = :PROXIMO)) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = :TIPO and DIFERENCIADOR = :DIFERENCIADOR;
  new.CODIGO = PROXIMO;
end^

set term ; ^

grant select on FORMULAS to trigger TNA_FORMULAS;
grant select on TIPOCADASTRO to trigger TNA_FORMULAS;
grant update on KV_SEQUENCIA to trigger TNA_FORMULAS;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_FORMULAS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Fórmulas', 'CadFormulas' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Configuração da Mascara do Produto', 'CadMascaraProdutos' from FORMS;
