/* The purchase order: its numbering kind "PEDIDO COMPRA", keys for the
   delivery rows the order form inserts without one, and the procedures the
   order module reads and its save runs. */

insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA)
  select coalesce(max(PK), 0) + 1, 'PEDIDO COMPRA', 'S', 'N' from TIPOCADASTRO;

insert into NUMERACAOAUTOMATICA (FK_TIPOCADASTRO, TABELA, COLUNACODIGO, COLUNAEMPRESA, COLUNAGRUPO)
  select PK, 'PEDIDOCOMPRA', 'CODIGOPEDIDO', 'FK_EMPRESAS', null from TIPOCADASTRO where DESCRICAO = 'PEDIDO COMPRA';

create sequence G_ENTREGAPEDIDOCOMPRA;

set term ^ ;

/* The generator starts past the keys the table already holds. */
execute block
as
declare variable MAIOR integer;
begin
  select coalesce(max(PK), 0) from ENTREGAPEDIDOCOMPRA into :MAIOR;
  execute statement 'alter sequence G_ENTREGAPEDIDOCOMPRA restart with ' || MAIOR;
end^

create trigger T_ENTREGAPEDIDOCOMPRA for ENTREGAPEDIDOCOMPRA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTREGAPEDIDOCOMPRA;
end^

/* An order with no number (null or 0) takes the next one of its company,
   past the numbers the company already uses. */
create trigger TNA_PEDIDOCOMPRA for PEDIDOCOMPRA
active before insert position 0
as
declare variable TIPO integer;
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.CODIGOPEDIDO, 0) <> 0) then
    exit;
  select FK_TIPOCADASTRO from NUMERACAOAUTOMATICA where TABELA = 'PEDIDOCOMPRA' into :TIPO;
  execute procedure P_NUMERACAOAUTOMATICA(:TIPO, new.FK_EMPRESAS, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from PEDIDOCOMPRA where CODIGOPEDIDO = :PROXIMO and FK_EMPRESAS = new.FK_EMPRESAS)) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = :TIPO and DIFERENCIADOR = :DIFERENCIADOR;
  new.CODIGOPEDIDO = PROXIMO;
end^

/* The numbers of the quotations the order's items came from (item, the
   supplier's answer, the quotation item, the quotation), each once,
   ascending, joined by "/"; the empty text when none. A list that would
   pass 1000 characters ends in "...". */
create or alter procedure PROC_COTACOESPEDIDOCOMPRA (
  IPKPEDIDOCOMPRA integer)
returns (
  CRESULT varchar(1000))
as
declare variable CODIGO integer;
begin
  CRESULT = '';
  for select distinct C.CODIGO from ITENSPEDIDOCOMPRA I
        join ITENSFORNECEDORCOTACAO F on F.PK = I.FK_ITENSFORNECEDORCOTACAO
        join ITENSCOTACAO IC on IC.PK = F.FK_ITENSCOTACAO
        join COTACAO C on C.PK = IC.FK_COTACAO
      where I.FK_PEDIDOCOMPRA = :IPKPEDIDOCOMPRA and C.CODIGO is not null
      order by C.CODIGO
      into :CODIGO do
  begin
    if (char_length(CRESULT) + char_length(CODIGO) + 1 > 996) then
    begin
      CRESULT = CRESULT || '...';
      leave;
    end
    if (CRESULT <> '') then
      CRESULT = CRESULT || '/';
    CRESULT = CRESULT || CODIGO;
  end
  suspend;
end^

/* The order's advance payable title: one title "P" of the order's supplier
   and company, with one installment per row of the order's payment
   definition of payment type 11 (advance), of its value and due date (the
   issue date plus the row's days when it has none), each open (status 1).
   The order's previous advance title goes first; one with an installment
   that has moved (a status other than 1) is kept and the run refused. An
   order without advance rows is left without a title. Answers the empty
   text, or the reason it refused. */
create or alter procedure P_FINANCEIROPEDIDOCOMPRA (
  IFK_PEDIDOCOMPRA integer)
returns (
  CRESULT varchar(1000))
as
declare variable EMPRESA integer;
declare variable ENTIDADE integer;
declare variable NUMERO integer;
declare variable EMISSAO date;
declare variable DEFINICAO integer;
declare variable CONDICAO integer;
declare variable QUANTAS integer;
declare variable TOTAL numeric(18,2);
declare variable TITULO integer;
declare variable PARCELA integer;
declare variable DEFPARCELA integer;
declare variable NUMEROPARCELA integer;
declare variable VENCIMENTO date;
declare variable VALOR numeric(18,2);
begin
  CRESULT = '';
  select FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, coalesce(DATAEMISSAO, current_date) from PEDIDOCOMPRA
    where PK = :IFK_PEDIDOCOMPRA into :EMPRESA, :ENTIDADE, :NUMERO, :EMISSAO;
  if (row_count = 0) then
  begin
    CRESULT = 'Pedido de compra não encontrado.';
    suspend;
    exit;
  end
  if (exists(select 1 from TITULOPAGARRECEBER T
               join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK
               join HISTORICOPARCPAGARRECEBER H on H.FK_PARCPAGARRECEBER = P.PK
             where T.FK_PEDIDOCOMPRA = :IFK_PEDIDOCOMPRA and T.PAGARRECEBER = 'P' and T.FK_NOTAFISCALENTRADA is null
               and H.FK_STATUSPARCPAGARRECEBER is distinct from 1)) then
  begin
    CRESULT = 'Pedido já possui títulos com movimentação financeira.';
    suspend;
    exit;
  end
  delete from TITULOPAGARRECEBER
    where FK_PEDIDOCOMPRA = :IFK_PEDIDOCOMPRA and PAGARRECEBER = 'P' and FK_NOTAFISCALENTRADA is null;

  select first 1 PK, FK_CONDICAOPAGAMENTO from DEFINICAOTITULOPEDIDO
    where FK_PEDIDOCOMPRA = :IFK_PEDIDOCOMPRA order by PK
    into :DEFINICAO, :CONDICAO;
  select count(*), coalesce(sum(VALOR), 0) from DEFINICAOPARCELASPEDIDO
    where FK_DEFINICAOTITULOPEDIDO = :DEFINICAO and FK_TIPOPAGAMENTORECEBIMENTO = 11
    into :QUANTAS, :TOTAL;
  if (QUANTAS = 0) then
  begin
    suspend;
    exit;
  end

  TITULO = next value for G_TITULOPAGARRECEBER;
  insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, DATALANCAMENTO,
                                  FK_PEDIDOCOMPRA, DOCUMENTO, FK_CONDICAOPAGAMENTO, FK_TIPOPAGAMENTORECEBIMENTO,
                                  QUANTIDADEPARCELAS, VALORTOTAL, VALORORIGINAL)
    values (:TITULO, 'P', :EMPRESA, :ENTIDADE, :EMISSAO, current_date, :IFK_PEDIDOCOMPRA, :NUMERO, :CONDICAO, 11,
            :QUANTAS, :TOTAL, :TOTAL);
  for select PK, NUMEROPARCELA, coalesce(DATAVENCIMENTO, :EMISSAO + coalesce(QTDEDIASPARCELA, 0)), VALOR
      from DEFINICAOPARCELASPEDIDO
      where FK_DEFINICAOTITULOPEDIDO = :DEFINICAO and FK_TIPOPAGAMENTORECEBIMENTO = 11
      order by NUMEROPARCELA, PK
      into :DEFPARCELA, :NUMEROPARCELA, :VENCIMENTO, :VALOR do
  begin
    PARCELA = next value for G_PARCPAGARRECEBER;
    insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DATAVENCIMENTO, VALORPARCELA,
                                  VALOREMABERTOPARCELA, VALORTOTAL, DOCUMENTOPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,
                                  FK_DEFINICAOPARCELASPEDIDO)
      values (:PARCELA, :TITULO, :NUMEROPARCELA, :VENCIMENTO, :VALOR, :VALOR, :VALOR, :NUMERO || '/' || :NUMEROPARCELA,
              11, :DEFPARCELA);
    insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)
      values (:PARCELA, 1, current_date);
  end
  suspend;
end^

/* A copy of a purchase order in the same company, made in the caller's
   transaction over P_COPIALINHA: the header, in situation 1, issued today,
   with the same user, numbered by the "PEDIDO COMPRA" numbering (the
   company's highest number plus one when the numbering gives none); the
   items under new keys without their quotation and composition links, each
   with its delivery rows (the whole quantity still to deliver); the payment
   definition with its installments, their due dates moved as many days as
   the issue date. Requisitions, realised deliveries, invoices and titles
   belong to the source. Answers the new order's key, 0 when the source
   does not exist. */
create or alter procedure P_DUPLICAPEDIDOCOMPRA (
  IPKPEDIDOORIGEM integer)
returns (
  IPKPEDIDOGERADO integer)
as
declare variable EMPRESA integer;
declare variable DIAS integer;
declare variable ITEM integer;
declare variable NOVOITEM integer;
declare variable FILHA integer;
declare variable DEFINICAO integer;
declare variable NOVADEFINICAO integer;
begin
  IPKPEDIDOGERADO = 0;
  select FK_EMPRESAS, current_date - DATAEMISSAO from PEDIDOCOMPRA where PK = :IPKPEDIDOORIGEM
    into :EMPRESA, :DIAS;
  if (row_count = 0) then
  begin
    suspend;
    exit;
  end
  DIAS = coalesce(DIAS, 0);
  IPKPEDIDOGERADO = next value for G_PEDIDOCOMPRA;
  execute procedure P_COPIALINHA('PEDIDOCOMPRA', :IPKPEDIDOORIGEM, :IPKPEDIDOGERADO, 'FK_EMPRESAS', :EMPRESA,
    'CODIGOPEDIDO');
  update PEDIDOCOMPRA set FK_SITUACAOPEDIDO = 1, DATAEMISSAO = current_date,
      CODIGOPEDIDO = coalesce(nullif(CODIGOPEDIDO, 0),
        (select coalesce(max(P.CODIGOPEDIDO), 0) + 1 from PEDIDOCOMPRA P where P.FK_EMPRESAS = :EMPRESA))
    where PK = :IPKPEDIDOGERADO;

  for select PK from ITENSPEDIDOCOMPRA where FK_PEDIDOCOMPRA = :IPKPEDIDOORIGEM order by PK into :ITEM do
  begin
    NOVOITEM = next value for G_ITENSPEDIDOCOMPRA;
    execute procedure P_COPIALINHA('ITENSPEDIDOCOMPRA', :ITEM, :NOVOITEM, 'FK_PEDIDOCOMPRA', :IPKPEDIDOGERADO,
      'FK_ITENSFORNECEDORCOTACAO,FK_COMPOSICAOITEMORCAMENTO');
    for select PK from ENTREGAPEDIDOCOMPRA where FK_ITENSPEDIDOCOMPRA = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('ENTREGAPEDIDOCOMPRA', :FILHA, next value for G_ENTREGAPEDIDOCOMPRA,
        'FK_ITENSPEDIDOCOMPRA', :NOVOITEM);
  end
  update ENTREGAPEDIDOCOMPRA set SALDOAENTREGAR = QUANTIDADEPREVISTA
    where FK_ITENSPEDIDOCOMPRA in (select PK from ITENSPEDIDOCOMPRA where FK_PEDIDOCOMPRA = :IPKPEDIDOGERADO);

  for select PK from DEFINICAOTITULOPEDIDO where FK_PEDIDOCOMPRA = :IPKPEDIDOORIGEM order by PK into :DEFINICAO do
  begin
    NOVADEFINICAO = next value for G_DEFINICAOTITULOSPEDIDO;
    execute procedure P_COPIALINHA('DEFINICAOTITULOPEDIDO', :DEFINICAO, :NOVADEFINICAO, 'FK_PEDIDOCOMPRA',
      :IPKPEDIDOGERADO);
    for select PK from DEFINICAOPARCELASPEDIDO where FK_DEFINICAOTITULOPEDIDO = :DEFINICAO order by PK into :FILHA do
    begin
      ITEM = next value for G_DEFINICAOPARCELASPEDIDO;
      execute procedure P_COPIALINHA('DEFINICAOPARCELASPEDIDO', :FILHA, :ITEM, 'FK_DEFINICAOTITULOPEDIDO',
        :NOVADEFINICAO);
      update DEFINICAOPARCELASPEDIDO set DATAVENCIMENTO = DATAVENCIMENTO + :DIAS where PK = :ITEM;
    end
  end
  suspend;
end^

set term ; ^

grant select on NUMERACAOAUTOMATICA to trigger TNA_PEDIDOCOMPRA;
grant select on PEDIDOCOMPRA to trigger TNA_PEDIDOCOMPRA;
grant update on KV_SEQUENCIA to trigger TNA_PEDIDOCOMPRA;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_PEDIDOCOMPRA;
