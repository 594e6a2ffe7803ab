/* The sales order: keys for the rows the order form inserts without one, the
   number of an order taken over by another company, the receivable titles
   the order made removed with it, and the procedures that the order module
   reads and its save runs. */

create sequence G_ENTREGAPEDIDOVENDA;
create sequence G_ITENSPEDIDOVENDAPORGRADE;
create sequence G_ITENSORCAMITENSPEDVENDA;
create sequence G_MOVTONUMEROSERIEPRODUTO;
create sequence G_DESMEMBROITENSPEDVENDA;
create sequence G_MD_PEDIDOVENDA;

create exception E_PEDIDOVENDA 'Pedido de venda recusado.';

set term ^ ;

/* Each new generator starts past the keys its table already holds. */
execute block
as
declare variable TABELA varchar(31);
declare variable MAIOR integer;
begin
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_ENTREGAPEDIDOVENDA', 'G_ITENSPEDIDOVENDAPORGRADE', 'G_ITENSORCAMITENSPEDVENDA',
                                   'G_MOVTONUMEROSERIEPRODUTO', 'G_DESMEMBROITENSPEDVENDA', 'G_MD_PEDIDOVENDA')
      into :TABELA do
  begin
    execute statement 'select coalesce(max(PK), 0) from ' || TABELA into :MAIOR;
    execute statement 'alter sequence G_' || TABELA || ' restart with ' || MAIOR;
  end
end^

create trigger T_ENTREGAPEDIDOVENDA for ENTREGAPEDIDOVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTREGAPEDIDOVENDA;
end^

create trigger T_ITENSPEDIDOVENDAPORGRADE for ITENSPEDIDOVENDAPORGRADE active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSPEDIDOVENDAPORGRADE;
end^

create trigger T_ITENSORCAMITENSPEDVENDA for ITENSORCAMITENSPEDVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSORCAMITENSPEDVENDA;
end^

create trigger T_MOVTONUMEROSERIEPRODUTO for MOVTONUMEROSERIEPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MOVTONUMEROSERIEPRODUTO;
end^

create trigger T_DESMEMBROITENSPEDVENDA for DESMEMBROITENSPEDVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_DESMEMBROITENSPEDVENDA;
end^

create trigger T_MD_PEDIDOVENDA for MD_PEDIDOVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MD_PEDIDOVENDA;
end^

/* The order number of numbering kind 6 ("PEDIDO VENDA"), as every numbered
   table takes its code, also on an update that sets it to 0 or null: an
   order taken over by another company is written with the new company and
   no number, and takes the next one of the new company. */
create or alter trigger TNA_PEDIDOVENDA for PEDIDOVENDA
active before insert or update position 0
as
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.NUMEROPEDIDOVENDA, 0) <> 0) then
    exit;
  execute procedure P_NUMERACAOAUTOMATICA(6, new.FK_EMPRESAS, new.FK_GRUPOEMPRESAS)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from PEDIDOVENDA where NUMEROPEDIDOVENDA = :PROXIMO
                  and (FK_EMPRESAS = new.FK_EMPRESAS or FK_GRUPOEMPRESAS = new.FK_GRUPOEMPRESAS))) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = 6 and DIFERENCIADOR = :DIFERENCIADOR;
  new.NUMEROPEDIDOVENDA = PROXIMO;
end^

/* Whether an installment of a receivable title of the order has moved: it
   has a history row of any status but 1 (open). */
create or alter procedure P_TITULOSPEDIDOMOVIMENTADOS (
  IFK_PEDIDOVENDA integer)
returns (
  SRESULT varchar(1))
as
begin
  SRESULT = 'N';
  if (exists(select 1 from TITULOPAGARRECEBER T
               join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK
               join HISTORICOPARCPAGARRECEBER H on H.FK_PARCPAGARRECEBER = P.PK
             where T.FK_PEDIDOVENDA = :IFK_PEDIDOVENDA and T.PAGARRECEBER = 'R'
               and H.FK_STATUSPARCPAGARRECEBER is distinct from 1)) then
    SRESULT = 'S';
  suspend;
end^

/* Deleting an order takes its receivable titles with it while none of their
   installments has moved, and refuses otherwise. The per-item seller rows
   and the deliveries' seller references go first, so that the cascades of
   items and sellers meet no reference between them. */
create trigger T_PEDIDOVENDA_EXCLUSAO for PEDIDOVENDA active before delete position 0
as
begin
  if ((select SRESULT from P_TITULOSPEDIDOMOVIMENTADOS(old.PK)) = 'S') then
    exception E_PEDIDOVENDA 'O pedido ' || coalesce(old.NUMEROPEDIDOVENDA, old.PK) ||
      ' possui títulos com movimentação financeira e não pode ser excluído.';
  delete from TITULOPAGARRECEBER where FK_PEDIDOVENDA = old.PK and PAGARRECEBER = 'R';
  delete from ITENSVENDEDORPEDIDO
    where FK_VENDEDORPEDIDOVENDA in (select PK from VENDEDORPEDIDOVENDA where FK_PEDIDOVENDA = old.PK)
       or FK_ITENSPEDIDOVENDA in (select PK from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = old.PK);
  update ENTREGAPEDIDOVENDA set FK_VENDEDORPEDIDOVENDA = null
    where FK_ITENSPEDIDOVENDA in (select PK from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = old.PK)
      and FK_VENDEDORPEDIDOVENDA is not null;
end^

/* An installment of the order's payment plan that a save deletes lets go of
   the title installment made from it (the financial procedure makes the
   title again after the save's apply); one that has moved keeps it and the
   deletion is refused. */
create trigger T_DEFINICAOPARCELASPEDIDO_EXCL for DEFINICAOPARCELASPEDIDO active before delete position 0
as
begin
  if (exists(select 1 from PARCPAGARRECEBER P
               join HISTORICOPARCPAGARRECEBER H on H.FK_PARCPAGARRECEBER = P.PK
             where P.FK_DEFINICAOPARCELASPEDIDO = old.PK and H.FK_STATUSPARCPAGARRECEBER is distinct from 1)) then
    exception E_PEDIDOVENDA 'Pedido já possui títulos com movimentação financeira.';
  update PARCPAGARRECEBER set FK_DEFINICAOPARCELASPEDIDO = null where FK_DEFINICAOPARCELASPEDIDO = old.PK;
end^

/* The numbers of the outgoing invoices of the order, each once, ascending,
   joined by ", ": those linked to the order and those holding a realised
   delivery of one of its items or of their breakdown rows; cancelled ("C")
   and denied ("D") invoices are left out. At most 1024 characters: a list
   that does not fit ends in "...". Only the letter "S" (outgoing) is
   answered; any other gives the empty text. */
create or alter procedure PROC_NOTASFISCAISPEDIDO (
  IPKPEDIDO integer,
  CSAIDA varchar(1))
returns (
  CRESULT varchar(1024))
as
declare variable CODIGO integer;
declare variable PARTE varchar(20);
declare variable SOBRA varchar(20) = '';
declare variable MAIS integer = 0;
begin
  CRESULT = '';
  if (CSAIDA is distinct from 'S') then
  begin
    suspend;
    exit;
  end
  for select distinct N.CODIGONOTA from NOTAFISCALSAIDA N
      where N.CODIGONOTA is not null and N.STATUSNOTA is distinct from 'C' and N.STATUSNOTA is distinct from 'D'
        and (exists(select 1 from NOTASPEDIDOVENDA L
                    where L.FK_NOTAFISCALSAIDA = N.PK and L.FK_PEDIDOVENDA = :IPKPEDIDO)
          or exists(select 1 from ITENSNOTAFISCALSAIDA INS
                      join ENTREGAPEDVENDAREALIZADO E on E.FK_ITENSNOTAFISCALSAIDA = INS.PK
                      left outer join DESMEMBROITENSPEDVENDA D on D.PK = E.FK_DESMEMBROITENSPEDVENDA
                      join ITENSPEDIDOVENDA I on I.PK = coalesce(E.FK_ITENSPEDIDOVENDA, D.FK_ITENSPEDIDOVENDA)
                    where INS.FK_NOTAFISCALSAIDA = N.PK and I.FK_PEDIDOVENDA = :IPKPEDIDO))
      order by 1
      into :CODIGO do
  begin
    PARTE = CODIGO;
    if (CRESULT <> '') then
      PARTE = ', ' || PARTE;
    /* Up to 1021 characters the list is sure to leave room for "...". */
    if (SOBRA <> '') then
      MAIS = 1;
    else if (char_length(CRESULT) + char_length(PARTE) <= 1021) then
      CRESULT = CRESULT || PARTE;
    else
      SOBRA = PARTE;
  end
  if (MAIS = 1 or char_length(CRESULT) + char_length(SOBRA) > 1024) then
    CRESULT = CRESULT || '...';
  else
    CRESULT = CRESULT || SOBRA;
  suspend;
end^

/* "S" when the seller is one of the order's sellers, else "N". */
create or alter procedure P_TEMVENDEDORPEDIDOVENDA (
  IPKPEDIDO integer,
  IPKVENDEDOR integer)
returns (
  SRESULT varchar(1))
as
begin
  SRESULT = 'N';
  if (exists(select 1 from VENDEDORPEDIDOVENDA where FK_PEDIDOVENDA = :IPKPEDIDO and FK_VENDEDOR = :IPKVENDEDOR)) then
    SRESULT = 'S';
  suspend;
end^

/* Links the per-item seller rows to their order items after a save, from
   the list "seller-item key|item key;" (as in "17|5;18|6;"), read 4000
   characters at a time. A malformed pair, a seller-item row that does not
   exist, or an item of another order than the seller row's raises, so the
   save rolls back rather than pay a commission on a wrong item. */
create or alter procedure P_AJUSTAITENSVENDEDORPEDIDO (
  SLISTA blob sub_type text)
as
declare variable TAMANHO integer;
declare variable POSICAO integer = 1;
declare variable TRECHO varchar(8191);
declare variable PAR varchar(8191);
declare variable SEPARADOR integer;
declare variable BARRA integer;
declare variable LINHA integer;
declare variable ITEM integer;
begin
  TAMANHO = coalesce(char_length(SLISTA), 0);
  TRECHO = '';
  while (POSICAO <= TAMANHO) do
  begin
    TRECHO = TRECHO || cast(substring(SLISTA from POSICAO for 4000) as varchar(4000));
    POSICAO = POSICAO + 4000;
    if (POSICAO > TAMANHO) then
      TRECHO = TRECHO || ';';
    SEPARADOR = position(';' in TRECHO);
    while (SEPARADOR > 0) do
    begin
      PAR = trim(replace(replace(replace(substring(TRECHO from 1 for SEPARADOR - 1),
                                         ascii_char(9), ' '), ascii_char(10), ' '), ascii_char(13), ' '));
      TRECHO = substring(TRECHO from SEPARADOR + 1);
      if (PAR <> '') then
      begin
        if (PAR not similar to '[0-9]{1,9}[|][0-9]{1,9}') then
          exception E_VALORINVALIDO 'Lista de itens dos vendedores inválida: ' || PAR;
        BARRA = position('|' in PAR);
        LINHA = cast(substring(PAR from 1 for BARRA - 1) as integer);
        ITEM = cast(substring(PAR from BARRA + 1) as integer);
        update ITENSVENDEDORPEDIDO IV set FK_ITENSPEDIDOVENDA = :ITEM
          where IV.PK = :LINHA
            and exists(select 1 from VENDEDORPEDIDOVENDA V
                         join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = V.FK_PEDIDOVENDA
                       where V.PK = IV.FK_VENDEDORPEDIDOVENDA and I.PK = :ITEM);
        if (row_count = 0) then
          exception E_VALORINVALIDO 'Item ' || ITEM || ' não pertence ao pedido do vendedor do item ' || LINHA || '.';
      end
      SEPARADOR = position(';' in TRECHO);
    end
    /* What is left waits for the next read; no pair is that long. */
    if (char_length(TRECHO) > 4000) then
      exception E_VALORINVALIDO 'Lista de itens dos vendedores inválida.';
  end
end^

/* The quotation's situation from what its items carried into orders: per
   item, the sum of its links to order items (no link counts 0, as the
   quotation item picker counts). 5 when every item is fully carried, 4 when
   some quantity of some item is, and, when nothing is, back from 4 or 5 to 2
   (1 and 2 stay). A cancelled quotation (3) and one without items are never
   changed. */
create or alter procedure PROC_MUDASITUACAOORCAMENTO (
  IFK_ORCAMENTO integer)
as
declare variable SITUACAO integer;
declare variable NOVA integer;
declare variable ITENS integer;
declare variable COMPLETOS integer;
declare variable INICIADOS integer;
begin
  select FK_SITUACAOORCAMENTO from ORCAMENTO where PK = :IFK_ORCAMENTO into :SITUACAO;
  if (row_count = 0 or SITUACAO is not distinct from 3) then
    exit;
  select count(*), coalesce(sum(iif(LEVADO >= QUANTIDADE, 1, 0)), 0), coalesce(sum(iif(LEVADO > 0, 1, 0)), 0)
    from (select I.QUANTIDADE,
                 coalesce((select sum(L.QUANTIDADE) from ITENSORCAMITENSPEDVENDA L where L.FK_ITENSORCAMENTO = I.PK), 0)
                   as LEVADO
          from ITENSORCAMENTO I where I.FK_ORCAMENTO = :IFK_ORCAMENTO)
    into :ITENS, :COMPLETOS, :INICIADOS;
  if (ITENS = 0) then
    exit;
  NOVA = SITUACAO;
  if (COMPLETOS = ITENS) then
    NOVA = 5;
  else if (INICIADOS > 0) then
    NOVA = 4;
  else if (SITUACAO in (4, 5)) then
    NOVA = 2;
  if (NOVA is distinct from SITUACAO) then
    update ORCAMENTO set FK_SITUACAOORCAMENTO = :NOVA where PK = :IFK_ORCAMENTO;
end^

/* The order's receivable title, made from its payment plan when a company
   setting asks for it: every installment when FINANCEIROPELOPEDIDO (store
   settings) is "S", only the advance installments (payment type 11) when only
   GERATITULOANTECIPACAOPEDIDO (general settings) is. An invoice made from
   orders makes no receivable of its own when FINANCEIROPELOPEDIDO is "S": the
   order's title is the one. A title made earlier for the order is replaced
   while none of its installments has moved; otherwise the save is refused.
   "S" when a title was made, "N" when there was nothing to make. */
create or alter procedure P_FINANCEIROPEDIDOVENDA (
  IFK_PEDIDOVENDA integer)
returns (
  CRESULT varchar(1000))
as
declare variable EMPRESA integer;
declare variable ENTIDADE integer;
declare variable NUMERO integer;
declare variable EMISSAO date;
declare variable DEFINICAO integer;
declare variable CONDICAO integer;
declare variable TIPOTITULO integer;
declare variable TODAS varchar(1);
declare variable ANTECIPACAO varchar(1);
declare variable QUANTAS integer;
declare variable TOTAL numeric(18,2);
declare variable TITULO integer;
declare variable PARCELA integer;
declare variable DEFPARCELA integer;
declare variable NUMEROPARCELA integer;
declare variable VENCIMENTO date;
declare variable VALOR numeric(18,2);
declare variable TIPOPARCELA integer;
begin
  CRESULT = 'N';
  select FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO from PEDIDOVENDA where PK = :IFK_PEDIDOVENDA
    into :EMPRESA, :ENTIDADE, :NUMERO, :EMISSAO;
  TODAS = 'N';
  ANTECIPACAO = 'N';
  select coalesce(FINANCEIROPELOPEDIDO, 'N') from CONFIGURACAOLOJA where FK_EMPRESAS = :EMPRESA into :TODAS;
  select coalesce(GERATITULOANTECIPACAOPEDIDO, 'N') from CONFIGURACAOGERAL where FK_EMPRESAS = :EMPRESA
    into :ANTECIPACAO;
  if (EMPRESA is null or (TODAS <> 'S' and ANTECIPACAO <> 'S')) then
  begin
    suspend;
    exit;
  end
  if ((select SRESULT from P_TITULOSPEDIDOMOVIMENTADOS(:IFK_PEDIDOVENDA)) = 'S') then
    exception E_PEDIDOVENDA 'Pedido já possui títulos com movimentação financeira.';
  delete from TITULOPAGARRECEBER where FK_PEDIDOVENDA = :IFK_PEDIDOVENDA and PAGARRECEBER = 'R';

  select first 1 PK, FK_CONDICAOPAGAMENTO, FK_TIPOPAGAMENTORECEBIMENTO from DEFINICAOTITULOPEDIDO
    where FK_PEDIDOVENDA = :IFK_PEDIDOVENDA order by PK
    into :DEFINICAO, :CONDICAO, :TIPOTITULO;
  select count(*), coalesce(sum(VALOR), 0) from DEFINICAOPARCELASPEDIDO
    where FK_DEFINICAOTITULOPEDIDO = :DEFINICAO and (:TODAS = 'S' or FK_TIPOPAGAMENTORECEBIMENTO = 11)
    into :QUANTAS, :TOTAL;
  if (QUANTAS = 0) then
  begin
    suspend;
    exit;
  end

  TITULO = next value for G_TITULOPAGARRECEBER;
  insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_PEDIDOVENDA, DOCUMENTO,
                                  FK_CONDICAOPAGAMENTO, FK_TIPOPAGAMENTORECEBIMENTO, QUANTIDADEPARCELAS, VALORTOTAL,
                                  VALORORIGINAL)
    values (:TITULO, 'R', :EMPRESA, :ENTIDADE, :EMISSAO, :IFK_PEDIDOVENDA, :NUMERO, :CONDICAO, :TIPOTITULO, :QUANTAS,
            :TOTAL, :TOTAL);
  for select PK, NUMEROPARCELA, DATAVENCIMENTO, VALOR, FK_TIPOPAGAMENTORECEBIMENTO from DEFINICAOPARCELASPEDIDO
      where FK_DEFINICAOTITULOPEDIDO = :DEFINICAO and (:TODAS = 'S' or FK_TIPOPAGAMENTORECEBIMENTO = 11)
      order by NUMEROPARCELA, PK
      into :DEFPARCELA, :NUMEROPARCELA, :VENCIMENTO, :VALOR, :TIPOPARCELA do
  begin
    PARCELA = next value for G_PARCPAGARRECEBER;
    insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DATAVENCIMENTO, VALORPARCELA,
                                  VALOREMABERTOPARCELA, VALORTOTAL, DOCUMENTOPARCELA, FK_TIPOPAGAMENTORECEBIMENTO,
                                  FK_DEFINICAOPARCELASPEDIDO)
      values (:PARCELA, :TITULO, :NUMEROPARCELA, :VENCIMENTO, :VALOR, :VALOR, :VALOR, :NUMERO || '/' || :NUMEROPARCELA,
              :TIPOPARCELA, :DEFPARCELA);
    insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)
      values (:PARCELA, 1, current_date);
  end
  CRESULT = 'S';
  suspend;
end^

set term ; ^
