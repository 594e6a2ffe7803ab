/* Delivery schedules and packing types.
   - PROC_ENDERECOENTREGAENTIDADE (customer): the customer's delivery
     address (type 4) with the lowest key; no row when he has none.
   - ENTREGAPEDIDOVENDA.SALDOAENTREGAR, the quantity of a planned delivery
     still to schedule: its QUANTIDADEPREVISTA less the absolute value of
     the sum of the ITENSENTREGA quantities saved for it (0 when there are
     none). Kept when a schedule item is inserted, deleted or changes its
     quantity or delivery, and when the delivery's planned quantity
     changes; a delivery inserted without a balance takes it, one inserted
     with a balance (a copied or imported row) or without a planned quantity
     keeps the balance given. A schedule item that would take a delivery
     below 0 is refused (E_SALDOAENTREGAR), whatever the client checked.
   - Rows of ENTREGAS, ITENSENTREGA, VOLUMESENTREGA and CONTROLEREQUISICAO
     written without a key take one from their generator.
   - Packing-type codes are numbered automatically (no company) by their
     TNA_ trigger, and both registers have their rights rows. */

create exception E_SALDOAENTREGAR 'Quantidade superior ao saldo a entregar.';

insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA)
  select coalesce(max(PK), 0) + 1, 'TIPO EMBALAGEM', 'N', 'N' from TIPOCADASTRO;
insert into NUMERACAOAUTOMATICA (FK_TIPOCADASTRO, TABELA, COLUNACODIGO, COLUNAEMPRESA, COLUNAGRUPO)
  select PK, 'TIPOEMBALAGEM', 'CODIGO', null, null from TIPOCADASTRO where DESCRICAO = 'TIPO EMBALAGEM';

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Programação Entregas', 'CadProgramacaoEntrega' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'CadProgramacaoEntrega');
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Tipo Embalagem', 'CadTipoEmbalagem' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'CadTipoEmbalagem');

set term ^ ;

create or alter procedure PROC_ENDERECOENTREGAENTIDADE (
  IPKENTIDADE integer)
returns (
  ENDERECO varchar(40),
  NUMERO varchar(6),
  COMPLEMENTO varchar(20),
  BAIRRO varchar(20),
  CIDADE varchar(20),
  CEP varchar(9),
  SIGLAESTADO varchar(3))
as
begin
  for select A.ENDERECO, A.NUMERO, A.COMPLEMENTO, A.BAIRRO, A.CIDADE, A.CEP, A.SIGLAESTADO
      from PROC_ENDERECOENTIDADE(:IPKENTIDADE, 4, 1) A
      into :ENDERECO, :NUMERO, :COMPLEMENTO, :BAIRRO, :CIDADE, :CEP, :SIGLAESTADO do
    suspend;
end^

create trigger T_ENTREGAPEDIDOVENDA_SALDO for ENTREGAPEDIDOVENDA active before insert or update position 2
as
begin
  if (new.QUANTIDADEPREVISTA is not null and ((inserting and new.SALDOAENTREGAR is null)
      or (updating and (new.QUANTIDADEPREVISTA is distinct from old.QUANTIDADEPREVISTA
        or new.PK is distinct from old.PK)))) then
    new.SALDOAENTREGAR = new.QUANTIDADEPREVISTA
      - abs(coalesce((select sum(I.QUANTIDADE) from ITENSENTREGA I where I.FK_ENTREGAPEDIDOVENDA = new.PK), 0));
end^

create trigger T_ITENSENTREGA_SALDO for ITENSENTREGA active after insert or update or delete position 0
as
begin
  if (deleting or updating) then
    update ENTREGAPEDIDOVENDA E set E.SALDOAENTREGAR = E.QUANTIDADEPREVISTA
        - abs(coalesce((select sum(I.QUANTIDADE) from ITENSENTREGA I where I.FK_ENTREGAPEDIDOVENDA = E.PK), 0))
      where E.PK = old.FK_ENTREGAPEDIDOVENDA and E.QUANTIDADEPREVISTA is not null;
  if (inserting or (updating and (new.FK_ENTREGAPEDIDOVENDA is distinct from old.FK_ENTREGAPEDIDOVENDA
      or new.QUANTIDADE is distinct from old.QUANTIDADE))) then
  begin
    update ENTREGAPEDIDOVENDA E set E.SALDOAENTREGAR = E.QUANTIDADEPREVISTA
        - abs(coalesce((select sum(I.QUANTIDADE) from ITENSENTREGA I where I.FK_ENTREGAPEDIDOVENDA = E.PK), 0))
      where E.PK = new.FK_ENTREGAPEDIDOVENDA and E.QUANTIDADEPREVISTA is not null;
    if (exists(select 1 from ENTREGAPEDIDOVENDA E where E.PK = new.FK_ENTREGAPEDIDOVENDA
        and E.SALDOAENTREGAR < 0)) then
      exception E_SALDOAENTREGAR;
  end
end^

/* A packing type with no code (null or 0) takes the next one, past the
   codes already used. */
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
  select FK_TIPOCADASTRO from NUMERACAOAUTOMATICA where TABELA = 'TIPOEMBALAGEM' into :TIPO;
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

create trigger T_ENTREGAS_PK for ENTREGAS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTREGAS;
end^

create trigger T_ITENSENTREGA_PK for ITENSENTREGA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSENTREGA;
end^

create trigger T_VOLUMESENTREGA_PK for VOLUMESENTREGA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_VOLUMESENTREGA;
end^

create trigger T_CONTROLEREQUISICAO_PK for CONTROLEREQUISICAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_CONTROLEREQUISICAO;
end^

set term ; ^

grant select on TIPOEMBALAGEM to trigger TNA_TIPOEMBALAGEM;
grant select on NUMERACAOAUTOMATICA to trigger TNA_TIPOEMBALAGEM;
grant update on KV_SEQUENCIA to trigger TNA_TIPOEMBALAGEM;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_TIPOEMBALAGEM;
