/* The maintenance quotation: its statuses, keys for the status rows and
   items its form appends without one (a status row also takes the time it
   is written), its current status, and the maintenance order made from it
   once approved. */

insert into SITUACAOORCAMENTOMANUTENCAO (PK, DESCRICAO)
  select 1, 'Em Aberto' from RDB$DATABASE where not exists (select 1 from SITUACAOORCAMENTOMANUTENCAO where PK = 1);
insert into SITUACAOORCAMENTOMANUTENCAO (PK, DESCRICAO)
  select 2, 'Em Diagnostico' from RDB$DATABASE where not exists (select 1 from SITUACAOORCAMENTOMANUTENCAO where PK = 2);
insert into SITUACAOORCAMENTOMANUTENCAO (PK, DESCRICAO)
  select 3, 'Diagnostico Concluido' from RDB$DATABASE
  where not exists (select 1 from SITUACAOORCAMENTOMANUTENCAO where PK = 3);
insert into SITUACAOORCAMENTOMANUTENCAO (PK, DESCRICAO)
  select 4, 'Aguardando Aprovação' from RDB$DATABASE
  where not exists (select 1 from SITUACAOORCAMENTOMANUTENCAO where PK = 4);
insert into SITUACAOORCAMENTOMANUTENCAO (PK, DESCRICAO)
  select 5, 'Orçamento Aprovado' from RDB$DATABASE
  where not exists (select 1 from SITUACAOORCAMENTOMANUTENCAO where PK = 5);
insert into SITUACAOORCAMENTOMANUTENCAO (PK, DESCRICAO)
  select 6, 'Orçamento Cancelado' from RDB$DATABASE
  where not exists (select 1 from SITUACAOORCAMENTOMANUTENCAO where PK = 6);

create sequence G_HISTORICOORCAMENTOMANUTENCAO;
create sequence G_ITENSORCAMENTOMANUTENCAO;

create exception E_GERAPEDIDOMANUTENCAO 'Pedido de manutenção não gerado.';

set term ^ ;

/* Each new generator starts past the keys its table already holds. */
execute block
as
declare variable TABELA varchar(31);
declare variable MAIOR integer;
begin
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_HISTORICOORCAMENTOMANUTENCAO', 'G_ITENSORCAMENTOMANUTENCAO')
      into :TABELA do
  begin
    execute statement 'select coalesce(max(PK), 0) from ' || TABELA into :MAIOR;
    execute statement 'alter sequence G_' || TABELA || ' restart with ' || MAIOR;
  end
end^

create trigger T_HISTORICOORCAMENTOMANUTENCAO for HISTORICOORCAMENTOMANUTENCAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_HISTORICOORCAMENTOMANUTENCAO;
  if (new.HORA is null) then
    new.HORA = current_time;
end^

create trigger T_ITENSORCAMENTOMANUTENCAO for ITENSORCAMENTOMANUTENCAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSORCAMENTOMANUTENCAO;
end^

/* The quotation's current status: the status and user of its latest
   history row, by date, then time (a row without one before those with
   one), then the last recorded. No row: nothing is answered. */
create or alter procedure P_STATUSATUALORCAMENTOMANUT (
  IPKORCAMENTO integer)
returns (
  FK_STATUS integer,
  FK_USUARIOS integer)
as
begin
  select first 1 H.FK_SITUACAOORCAMENTOMANUTENCAO, H.FK_USUARIOS from HISTORICOORCAMENTOMANUTENCAO H
    where H.FK_ORCAMENTOMANUTENCAO = :IPKORCAMENTO
    order by H.DATA desc nulls last, H.HORA desc nulls last, H.PK desc
    into :FK_STATUS, :FK_USUARIOS;
  if (row_count > 0) then
    suspend;
end^

/* The maintenance order of an approved quotation (current status 5) that
   has none yet: dated today, of the quotation's company, numbered as the
   order register numbers (else the company's next number), keyed by the
   quotation's generator as the order register keys; holding the approved
   items only (the others stay on the quotation), renumbered 1..N in their
   order; its total their sum, the quotation's discount percentage applied
   to it (without one, its discount amount, at most the total), the amount
   to pay the rest. The quotation's product row becomes the order's, and
   the order's first status row is "Em Aberto" (1), by the user who
   approved. Anything else raises E_GERAPEDIDOMANUTENCAO and creates
   nothing. */
create or alter procedure P_GERAPEDIDOMANUTENCAO (
  IFK_ORCAMENTO integer)
returns (
  IPKPEDIDO integer)
as
declare variable EMPRESA integer;
declare variable STATUS integer;
declare variable USUARIO integer;
declare variable PERCENTUAL numeric(9,2);
declare variable DESCONTO numeric(18,2);
declare variable TOTAL numeric(18,2);
declare variable CODIGO integer;
declare variable ITEM integer;
declare variable GRADE integer;
declare variable UNIDADE integer;
declare variable QUANTIDADE numeric(18,6);
declare variable UNITARIO numeric(18,6);
declare variable VALOR numeric(18,2);
begin
  select FK_EMPRESAS, coalesce(PERCENTUALDESCONTO, 0), coalesce(VALORDESCONTO, 0) from ORCAMENTOMANUTENCAO
    where PK = :IFK_ORCAMENTO
    into :EMPRESA, :PERCENTUAL, :DESCONTO;
  if (row_count = 0) then
    exception E_GERAPEDIDOMANUTENCAO 'Orçamento de manutenção não encontrado.';
  select FK_STATUS, FK_USUARIOS from P_STATUSATUALORCAMENTOMANUT(:IFK_ORCAMENTO) into :STATUS, :USUARIO;
  if (STATUS is distinct from 5) then
    exception E_GERAPEDIDOMANUTENCAO 'Orçamento de manutenção não aprovado.';
  if (exists(select 1 from PRODUTOSEMMANUTENCAO
             where FK_ORCAMENTOMANUTENCAO = :IFK_ORCAMENTO and FK_PEDIDOMANUTENCAO is not null)) then
    exception E_GERAPEDIDOMANUTENCAO 'Orçamento de manutenção já gerou pedido.';
  select coalesce(sum(VALORTOTAL), 0) from ITENSORCAMENTOMANUTENCAO
    where FK_ORCAMENTOMANUTENCAO = :IFK_ORCAMENTO and APROVADO = 'S'
    into :TOTAL;
  if (PERCENTUAL <> 0) then
    DESCONTO = round(PERCENTUAL * TOTAL / 100, 2);
  else if (DESCONTO > TOTAL) then
    DESCONTO = TOTAL;
  IPKPEDIDO = next value for G_ORCAMENTOMANUTENCAO;
  insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, DATA, PERCENTUALDESCONTO, VALORTOTAL, VALORDESCONTO, VALORLIQUIDO)
    values (:IPKPEDIDO, :EMPRESA, current_date, :PERCENTUAL, :TOTAL, :DESCONTO, :TOTAL - :DESCONTO)
    returning CODIGO into :CODIGO;
  if (coalesce(CODIGO, 0) = 0) then
  begin
    select coalesce(max(CODIGO), 0) + 1 from PEDIDOMANUTENCAO
      where FK_EMPRESAS = :EMPRESA and PK <> :IPKPEDIDO
      into :CODIGO;
    update PEDIDOMANUTENCAO set CODIGO = :CODIGO where PK = :IPKPEDIDO;
  end
  ITEM = 0;
  for select FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL from ITENSORCAMENTOMANUTENCAO
      where FK_ORCAMENTOMANUTENCAO = :IFK_ORCAMENTO and APROVADO = 'S'
      order by CODIGOITEM, PK
      into :GRADE, :UNIDADE, :QUANTIDADE, :UNITARIO, :VALOR do
  begin
    ITEM = ITEM + 1;
    insert into ITENSPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, CODIGOITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA,
        QUANTIDADE, VALORUNITARIO, VALORTOTAL)
      values (next value for G_ITENSPEDIDOMANUTENCAO, :IPKPEDIDO, :ITEM, :GRADE, :UNIDADE, :QUANTIDADE, :UNITARIO,
        :VALOR);
  end
  update PRODUTOSEMMANUTENCAO set FK_PEDIDOMANUTENCAO = :IPKPEDIDO where FK_ORCAMENTOMANUTENCAO = :IFK_ORCAMENTO;
  insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, FK_USUARIOS, DATA, HORA)
    values (:IPKPEDIDO, 1, :USUARIO, current_date, current_time);
  suspend;
end^

set term ; ^
