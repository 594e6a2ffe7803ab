/* Production orders: order codes unique within the company, the order and
   phase statuses, keys for the rows the order forms insert without one, the
   numbering of the scrap and stoppage reasons, and the procedures the order
   module reads (the origins of an order, the employees of a posting).

   Keys: an order, a phase, a schedule row, a posting and a quality record
   come from the client (G_ORDEMPRODUCAO, G_FASESORDEMPRODUCAO,
   G_PROGRAMACAOPRODUCAO, G_APONTAMENTOPRODUCAO, G_CONTROLEQUALIDADE); every
   other row of the order takes one from its table's trigger.

   Statuses: an order is 1 open, 2 finished, 3 cancelled; a phase is 1 open,
   2 in production, 3 waiting, 4 finished, 5 cancelled. */

alter table ORDEMPRODUCAO add constraint UK_ORDEMPRODUCAO_CODIGO unique (FK_EMPRESAS, CODIGO);

insert into STATUSORDEMPRODUCAO (PK, DESCRICAO) values (1, 'Em Aberto');
insert into STATUSORDEMPRODUCAO (PK, DESCRICAO) values (2, 'Concluída');
insert into STATUSORDEMPRODUCAO (PK, DESCRICAO) values (3, 'Cancelada');
insert into STATUSFASEPRODUCAO (PK, DESCRICAO) values (3, 'Em Espera');
insert into STATUSFASEPRODUCAO (PK, DESCRICAO) values (5, 'Cancelada');

create sequence G_COMPOSICAOORDEMPRODUCAO;
create sequence G_FERRAMENTASORDEMPRODUCAO;
create sequence G_ORIGEMPRODUCAO;
create sequence G_OUTRASDESPESASPRODUCAO;
create sequence G_PARADAPRODUCAO;
create sequence G_REFUGOPRODUCAO;
create sequence G_FUNCIONARIOSAPONTAMENTO;
create sequence G_RESIDUOSPRODUCAO;
create sequence G_MEDIDASCONTROLEQUALIDADE;
create sequence G_MOTIVOREFUGO;
create sequence G_MOTIVOPARADAPRODUCAO;

insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA)
  select coalesce(max(PK), 0) + 1, 'MOTIVO REFUGO', 'N', 'N' from TIPOCADASTRO;
insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA)
  select coalesce(max(PK), 0) + 1, 'MOTIVO PARADA PRODUÇÃO', 'N', 'N' from TIPOCADASTRO;
insert into NUMERACAOAUTOMATICA (FK_TIPOCADASTRO, TABELA, COLUNACODIGO, COLUNAEMPRESA, COLUNAGRUPO)
  select PK, 'MOTIVOREFUGO', 'CODIGO', null, null from TIPOCADASTRO where DESCRICAO = 'MOTIVO REFUGO';
insert into NUMERACAOAUTOMATICA (FK_TIPOCADASTRO, TABELA, COLUNACODIGO, COLUNAEMPRESA, COLUNAGRUPO)
  select PK, 'MOTIVOPARADAPRODUCAO', 'CODIGO', null, null from TIPOCADASTRO where DESCRICAO = 'MOTIVO PARADA PRODUÇÃO';

set term ^ ;

/* Each new generator starts past the keys its table already holds. */
execute block
as
declare variable TABELA varchar(31);
declare variable MAIOR integer;
begin
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_COMPOSICAOORDEMPRODUCAO', 'G_FERRAMENTASORDEMPRODUCAO', 'G_ORIGEMPRODUCAO',
                                   'G_OUTRASDESPESASPRODUCAO', 'G_PARADAPRODUCAO', 'G_REFUGOPRODUCAO',
                                   'G_FUNCIONARIOSAPONTAMENTO', 'G_RESIDUOSPRODUCAO', 'G_MEDIDASCONTROLEQUALIDADE',
                                   'G_MOTIVOREFUGO', 'G_MOTIVOPARADAPRODUCAO')
      into :TABELA do
  begin
    execute statement 'select coalesce(max(PK), 0) from ' || TABELA into :MAIOR;
    execute statement 'alter sequence G_' || TABELA || ' restart with ' || MAIOR;
  end
end^

/* A row with no key takes the next of its table's generator. */
execute block
as
declare variable TABELA varchar(31);
declare variable NL char(1);
begin
  NL = ascii_char(10);
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_COMPOSICAOORDEMPRODUCAO', 'G_FERRAMENTASORDEMPRODUCAO', 'G_ORIGEMPRODUCAO',
                                   'G_OUTRASDESPESASPRODUCAO', 'G_PARADAPRODUCAO', 'G_REFUGOPRODUCAO',
                                   'G_FUNCIONARIOSAPONTAMENTO', 'G_RESIDUOSPRODUCAO', 'G_MEDIDASCONTROLEQUALIDADE',
                                   'G_MOTIVOREFUGO', 'G_MOTIVOPARADAPRODUCAO')
      into :TABELA do
    execute statement
      'create trigger T_' || TABELA || ' for ' || TABELA || ' active before insert position 0' || NL ||
      'as' || NL ||
      'begin' || NL ||
      '  if (new.PK is null) then' || NL ||
      '    new.PK = next value for G_' || TABELA || ';' || NL ||
      'end';
end^

/* A reason with no code (null or 0) takes the next one when its numbering
   is sequential, past the codes already used. */
create trigger TNA_MOTIVOREFUGO for MOTIVOREFUGO
active before insert position 1
as
declare variable TIPO integer;
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.CODIGO, 0) <> 0) then
    exit;
  select PK from TIPOCADASTRO where DESCRICAO = 'MOTIVO REFUGO' into :TIPO;
  execute procedure P_NUMERACAOAUTOMATICA(:TIPO, null, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from MOTIVOREFUGO where CODIGO = :PROXIMO)) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = :TIPO and DIFERENCIADOR = :DIFERENCIADOR;
  new.CODIGO = PROXIMO;
end^

create trigger TNA_MOTIVOPARADAPRODUCAO for MOTIVOPARADAPRODUCAO
active before insert position 1
as
declare variable TIPO integer;
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.CODIGO, 0) <> 0) then
    exit;
  select PK from TIPOCADASTRO where DESCRICAO = 'MOTIVO PARADA PRODUÇÃO' into :TIPO;
  execute procedure P_NUMERACAOAUTOMATICA(:TIPO, null, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from MOTIVOPARADAPRODUCAO where CODIGO = :PROXIMO)) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = :TIPO and DIFERENCIADOR = :DIFERENCIADOR;
  new.CODIGO = PROXIMO;
end^

/* Deleting an order: its postings go first (they name the order's schedule
   rows), then its components and tools (they name its phases); the
   foreign keys' cascades take the rest. */
create trigger T_ORDEMPRODUCAO_EXCLUI for ORDEMPRODUCAO active before delete position 0
as
begin
  delete from APONTAMENTOPRODUCAO A
    where A.FK_FASESORDEMPRODUCAO in (select F.PK from FASESORDEMPRODUCAO F where F.FK_ORDEMPRODUCAO = old.PK);
  delete from COMPOSICAOORDEMPRODUCAO where FK_ORDEMPRODUCAO = old.PK;
  delete from FERRAMENTASORDEMPRODUCAO where FK_ORDEMPRODUCAO = old.PK;
end^

/* The distinct names of the employees of a posting, in the order of their
   date, start time and name, each followed by ";" ("ANA;BRUNO;"); empty
   when none. */
create or alter procedure P_NOMESFUNCIONARIOSAPONTAMENTO (
  IPKAPONTAMENTO integer)
returns (
  SNOMES varchar(1000))
as
declare variable NOME varchar(100);
begin
  SNOMES = '';
  for select trim(F.NOME) from FUNCIONARIOSAPONTAMENTO A
      join FUNCIONARIOS F on F.PK = A.FK_FUNCIONARIOS
      where A.FK_APONTAMENTOPRODUCAO = :IPKAPONTAMENTO
      order by A.DATA, A.HORAINICIO, F.NOME
      into :NOME do
    if (position(';' || NOME || ';' in ';' || SNOMES) = 0) then
      SNOMES = SNOMES || NOME || ';';
  suspend;
end^

/* The origins of an order, in key order: a sales order delivery with its
   item, order and customer's order number; an incoming invoice item with
   its invoice; a manual origin with nulls for the document. The entity is
   the row's, else the sales order's customer, else the invoice's sender;
   the customer's code and remark for the order's product beside it.
   SHIERARQUIAOP: the codes of the orders this one was generated from
   through their components, from the top, joined by " > ", ending with the
   order's own code. */
create or alter procedure P_ORIGEMPRODUCAO (
  IPKORDEMPRODUCAO integer)
returns (
  IPKORIGEMPRODUCAO integer,
  IFK_ORDEMPRODUCAO integer,
  IFK_ENTIDADES integer,
  IFK_ENTREGAPEDIDOVENDA integer,
  IFK_ITENSNOTAENTRADA integer,
  NQUANTIDADE numeric(18,6),
  DPREVISTA date,
  ICODIGOITEMDOCORIGEM integer,
  IPKDOCORIGEM integer,
  INUMERODOCORIGEM integer,
  DEMISSAODOCORIGEM date,
  SNUMEROPEDIDOCLIENTE varchar(60),
  ICODIGOCLIENTE integer,
  SNOMECLIENTE varchar(100),
  SCODIGOPRODUTOCLIENTE varchar(60),
  SOBSERVACAOPRODUTOCLIENTE varchar(100),
  SHIERARQUIAOP varchar(1000))
as
declare variable PRODUTO integer;
declare variable ACIMA integer;
declare variable CODIGO integer;
begin
  select O.CODIGO, O.FK_COMPOSICAOORDEMPRODUCAO, G.FK_PRODUTOS from ORDEMPRODUCAO O
    left outer join GRADEPRODUTO G on G.PK = O.FK_GRADEPRODUTO
    where O.PK = :IPKORDEMPRODUCAO
    into :CODIGO, :ACIMA, :PRODUTO;
  SHIERARQUIAOP = coalesce(CODIGO, '');
  while (ACIMA is not null) do
  begin
    CODIGO = null;
    select O.CODIGO, O.FK_COMPOSICAOORDEMPRODUCAO from COMPOSICAOORDEMPRODUCAO C
      join ORDEMPRODUCAO O on O.PK = C.FK_ORDEMPRODUCAO
      where C.PK = :ACIMA
      into :CODIGO, :ACIMA;
    if (CODIGO is null) then
      ACIMA = null;
    else
      SHIERARQUIAOP = CODIGO || ' > ' || SHIERARQUIAOP;
  end
  for select R.PK, R.FK_ORDEMPRODUCAO, coalesce(R.FK_ENTIDADES, PV.FK_ENTIDADES, NE.FK_ENTIDADES),
        R.FK_ENTREGAPEDIDOVENDA, R.FK_ITENSNOTAENTRADA, R.QUANTIDADE, EP.DATAPREVISTA,
        coalesce(IP.CODIGOITEM, IE.CODITEM), coalesce(PV.PK, NE.PK), coalesce(PV.NUMEROPEDIDOVENDA, NE.CODIGONOTA),
        coalesce(PV.DATAEMISSAO, NE.DATAEMISSAO), PV.NUMEROPEDIDOCLIENTE
      from ORIGEMPRODUCAO R
        left outer join ENTREGAPEDIDOVENDA EP on EP.PK = R.FK_ENTREGAPEDIDOVENDA
        left outer join ITENSPEDIDOVENDA IP on IP.PK = EP.FK_ITENSPEDIDOVENDA
        left outer join PEDIDOVENDA PV on PV.PK = IP.FK_PEDIDOVENDA
        left outer join ITENSNOTAENTRADA IE on IE.PK = R.FK_ITENSNOTAENTRADA
        left outer join NOTAFISCALENTRADA NE on NE.PK = IE.FK_NOTAFISCALENTRADA
      where R.FK_ORDEMPRODUCAO = :IPKORDEMPRODUCAO
      order by R.PK
      into :IPKORIGEMPRODUCAO, :IFK_ORDEMPRODUCAO, :IFK_ENTIDADES, :IFK_ENTREGAPEDIDOVENDA, :IFK_ITENSNOTAENTRADA,
        :NQUANTIDADE, :DPREVISTA, :ICODIGOITEMDOCORIGEM, :IPKDOCORIGEM, :INUMERODOCORIGEM, :DEMISSAODOCORIGEM,
        :SNUMEROPEDIDOCLIENTE do
  begin
    ICODIGOCLIENTE = null;
    SNOMECLIENTE = null;
    SCODIGOPRODUTOCLIENTE = null;
    SOBSERVACAOPRODUTOCLIENTE = null;
    select E.CODIGO, E.NOME from ENTIDADES E where E.PK = :IFK_ENTIDADES into :ICODIGOCLIENTE, :SNOMECLIENTE;
    select first 1 CP.CODIGOPRODUTOCLIENTE, CP.OBSERVACAO from CLIENTEPRODUTO CP
      where CP.FK_ENTIDADES = :IFK_ENTIDADES and CP.FK_PRODUTOS = :PRODUTO
      order by CP.PK
      into :SCODIGOPRODUTOCLIENTE, :SOBSERVACAOPRODUTOCLIENTE;
    suspend;
  end
end^

set term ; ^

grant select on MOTIVOREFUGO to trigger TNA_MOTIVOREFUGO;
grant select on TIPOCADASTRO to trigger TNA_MOTIVOREFUGO;
grant update on KV_SEQUENCIA to trigger TNA_MOTIVOREFUGO;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_MOTIVOREFUGO;
grant select on MOTIVOPARADAPRODUCAO to trigger TNA_MOTIVOPARADAPRODUCAO;
grant select on TIPOCADASTRO to trigger TNA_MOTIVOPARADAPRODUCAO;
grant update on KV_SEQUENCIA to trigger TNA_MOTIVOPARADAPRODUCAO;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_MOTIVOPARADAPRODUCAO;
