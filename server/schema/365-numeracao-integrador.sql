/* Marketplace integrators numbered by the registration their record toolbar
   names ("CAIXAS"), by the parameter of their company, as the other
   registrations of the numbering map are. Their codes are unique among
   every company's integrators, so the next code skips all of them. */

insert into NUMERACAOAUTOMATICA (FK_TIPOCADASTRO, TABELA, COLUNACODIGO, COLUNAEMPRESA, COLUNAGRUPO) values (103, 'INTEGRADORMARKETPLACE', 'CODIGO', 'FK_EMPRESAS', null);

set term ^ ;

/* An integrator with no code (null or 0) takes the next one of its
   company's parameter, past the codes in use. */
create trigger TNA_INTEGRADORMARKETPLACE for INTEGRADORMARKETPLACE
active before insert position 0
as
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.CODIGO, 0) <> 0) then
    exit;
  execute procedure P_NUMERACAOAUTOMATICA(103, new.FK_EMPRESAS, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from INTEGRADORMARKETPLACE where CODIGO = :PROXIMO)) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = 103 and DIFERENCIADOR = :DIFERENCIADOR;
  new.CODIGO = PROXIMO;
end^

set term ; ^

grant select on INTEGRADORMARKETPLACE to trigger TNA_INTEGRADORMARKETPLACE;
grant update on KV_SEQUENCIA to trigger TNA_INTEGRADORMARKETPLACE;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_INTEGRADORMARKETPLACE;
