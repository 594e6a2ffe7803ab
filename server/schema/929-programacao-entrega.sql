/* Delivery schedules and packing types.
   - PROC_ENDERECOENTREGAENTIDADE (customer): the customer's delivery
     address (type 4) with the lowest key; no row when he has none.
   - ENTREGAPEDIDOVENDA.SALDOAENTREGAR, the quantity of a planned delivery
     still to schedule: its QUANTIDADEPREVISTA less the absolute value of
     the sum of the ITENSENTREGA quantities saved for it (0 when there are
     none). Kept when a schedule item is inserted, deleted or changes its
     quantity or delivery, and when the delivery's planned quantity is
     written; a delivery without a planned quantity keeps the balance given.
   - Rows of ENTREGAS, ITENSENTREGA, VOLUMESENTREGA and CONTROLEREQUISICAO
     written without a key take one from their generator.
   - Packing-type codes are numbered automatically (no company), and both
     registers have their rights rows. */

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
  if (new.QUANTIDADEPREVISTA is not null and (inserting or new.QUANTIDADEPREVISTA is distinct from
      old.QUANTIDADEPREVISTA or new.PK is distinct from old.PK)) then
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
    update ENTREGAPEDIDOVENDA E set E.SALDOAENTREGAR = E.QUANTIDADEPREVISTA
        - abs(coalesce((select sum(I.QUANTIDADE) from ITENSENTREGA I where I.FK_ENTREGAPEDIDOVENDA = E.PK), 0))
      where E.PK = new.FK_ENTREGAPEDIDOVENDA and E.QUANTIDADEPREVISTA is not null;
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
