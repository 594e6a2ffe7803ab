/* The outgoing invoice: keys for the rows the invoice form inserts without
   one, the goods kind of a new invoice, the references between its rows
   taken apart before its deletion cascades, its screen's rights, and the
   procedures that the invoice module reads and its save runs. */

create sequence G_ENTREGAPEDVENDAREALIZADO;
create sequence G_ITENSDEVOLVIDOSNFSAIDA;
create sequence G_ITENSDECLARACAOIMPORTACAO;
create sequence G_MOVTOLOTEPRODUTO;
create sequence G_ITENSNOTAEXPORTACAO;
create sequence G_DETALHAMENTOCOMBUSTIVEL;
create sequence G_APROPRIACAOCLASSFINANCEIRA;
create sequence G_APROPRIACAOAREAS;
create sequence G_APROPRIACAOCENTROCUSTO;
create sequence G_NFSREFERENCIADASMANUAL;
create sequence G_DECLARACAOIMPORTACAO;
create sequence G_NOTASPEDIDOVENDA;

create exception E_NOTAFISCALSAIDA 'Nota fiscal de saída recusada.';

/* A title that the invoice's save deletes (or the invoice's deletion
   cascades to) lets go of the sellers that P_SETATITULOVENDEDORNF linked to it. */
alter table VENDEDORNOTAFISCAL drop constraint FK_VENDEDORNOTA_TITULOPAGARRECE;
alter table VENDEDORNOTAFISCAL add constraint FK_VENDEDORNOTA_TITULOPAGARRECE foreign key (FK_TITULOPAGARRECEBER)
  references TITULOPAGARRECEBER (PK) on delete set null;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Nota Fiscal de Saida', 'CadNotaFiscalSaida' from FORMS;

set term ^ ;

/* Each new generator starts past the keys its table already holds. */
execute block
as
declare variable TABELA varchar(31);
declare variable MAIOR integer;
begin
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_ENTREGAPEDVENDAREALIZADO', 'G_ITENSDEVOLVIDOSNFSAIDA',
                                   'G_ITENSDECLARACAOIMPORTACAO', 'G_MOVTOLOTEPRODUTO', 'G_ITENSNOTAEXPORTACAO',
                                   'G_DETALHAMENTOCOMBUSTIVEL', 'G_APROPRIACAOCLASSFINANCEIRA', 'G_APROPRIACAOAREAS',
                                   'G_APROPRIACAOCENTROCUSTO', 'G_NFSREFERENCIADASMANUAL', 'G_DECLARACAOIMPORTACAO',
                                   'G_NOTASPEDIDOVENDA')
      into :TABELA do
  begin
    execute statement 'select coalesce(max(PK), 0) from ' || TABELA into :MAIOR;
    execute statement 'alter sequence G_' || TABELA || ' restart with ' || MAIOR;
  end
end^

create trigger T_ENTREGAPEDVENDAREALIZADO for ENTREGAPEDVENDAREALIZADO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENTREGAPEDVENDAREALIZADO;
end^

create trigger T_ITENSDEVOLVIDOSNFSAIDA for ITENSDEVOLVIDOSNFSAIDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSDEVOLVIDOSNFSAIDA;
end^

create trigger T_ITENSDECLARACAOIMPORTACAO for ITENSDECLARACAOIMPORTACAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSDECLARACAOIMPORTACAO;
end^

create trigger T_MOVTOLOTEPRODUTO for MOVTOLOTEPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_MOVTOLOTEPRODUTO;
end^

create trigger T_ITENSNOTAEXPORTACAO for ITENSNOTAEXPORTACAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSNOTAEXPORTACAO;
end^

create trigger T_DETALHAMENTOCOMBUSTIVEL for DETALHAMENTOCOMBUSTIVEL active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_DETALHAMENTOCOMBUSTIVEL;
end^

create trigger T_ITENSNOTASITENSLOCACAO for ITENSNOTASITENSLOCACAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSNOTASITENSLOCACAO;
end^

create trigger T_PARCPAGARRECEBER for PARCPAGARRECEBER active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_PARCPAGARRECEBER;
end^

create trigger T_APROPRIACAOCLASSFINANCEIRA for APROPRIACAOCLASSFINANCEIRA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_APROPRIACAOCLASSFINANCEIRA;
end^

create trigger T_APROPRIACAOAREAS for APROPRIACAOAREAS active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_APROPRIACAOAREAS;
end^

create trigger T_APROPRIACAOCENTROCUSTO for APROPRIACAOCENTROCUSTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_APROPRIACAOCENTROCUSTO;
end^

create trigger T_ENDERECOSNFSAIDA for ENDERECOSNFSAIDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ENDERECOSNFSAIDA;
end^

create trigger T_NFSREFERENCIADASMANUAL for NFSREFERENCIADASMANUAL active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_NFSREFERENCIADASMANUAL;
end^

create trigger T_DECLARACAOIMPORTACAO for DECLARACAOIMPORTACAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_DECLARACAOIMPORTACAO;
end^

create trigger T_NOTASPEDIDOVENDA for NOTASPEDIDOVENDA active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_NOTASPEDIDOVENDA;
end^

/* The goods invoice form never writes the kind of the invoice: a new
   invoice without one is a goods invoice ("N"). */
create trigger T_NOTAFISCALSAIDA_SERVICO for NOTAFISCALSAIDA active before insert position 0
as
begin
  if (new.NOTASERVICO is null) then
    new.NOTASERVICO = 'N';
end^

/* Deleting an invoice cascades to its items, sellers and titles; the
   per-item seller rows go first, so that the cascades of items and sellers
   meet no reference between them. */
create trigger T_NOTAFISCALSAIDA_EXCLUSAO for NOTAFISCALSAIDA active before delete position 0
as
begin
  delete from ITENSVENDEDORNOTA
    where FK_VENDEDORNOTAFISCAL in (select PK from VENDEDORNOTAFISCAL where FK_NOTAFISCALSAIDA = old.PK)
       or FK_ITENSNOTAFISCALSAIDA in (select PK from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = old.PK);
end^

/* One row for each pair "key|key" of a text list, in the list's order. The
   pairs end in ";"; blanks (spaces, tabs, line breaks) around a pair and
   empty pairs are passed over. A pair that is not two integers of up to
   nine digits raises, so that no caller applies half a list. The list is
   read in pieces, so that it may be of any length. */
create or alter procedure PROC_KV_STRINGTOPARESINTEGER (SLISTA blob sub_type text)
returns (IPRIMEIRO integer, ISEGUNDO integer)
as
declare variable TAMANHO integer;
declare variable POSICAO integer = 1;
declare variable TRECHO varchar(8191);
declare variable PAR varchar(8191);
declare variable SEPARADOR integer;
declare variable BARRA integer;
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
          exception E_VALORINVALIDO 'Lista de pares de chaves inválida: ' || PAR;
        BARRA = position('|' in PAR);
        IPRIMEIRO = cast(substring(PAR from 1 for BARRA - 1) as integer);
        ISEGUNDO = cast(substring(PAR from BARRA + 1) as integer);
        suspend;
      end
      SEPARADOR = position(';' in TRECHO);
    end
    /* What is left waits for the next piece; no pair is that long. */
    if (char_length(TRECHO) > 4000) then
      exception E_VALORINVALIDO 'Lista de pares de chaves inválida.';
  end
end^

/* The orders of an invoice as "Pedidos: " and their numbers, each once,
   ascending, joined by ", ", at most 1000 characters; the empty text when
   it has none. "S": the sales orders of the outgoing invoice, reached from
   its items' realised deliveries (of an order item or of its breakdown
   rows) and from its order links. "E": the purchase orders of the incoming
   invoice, from its items' realised deliveries and its order links. Any
   other letter gives the empty text. */
create or alter procedure P_PEDIDOSNOTAFISCAL (
  IPKNOTA integer,
  CENTRADASAIDA varchar(1))
returns (
  CRESULT varchar(1000))
as
declare variable NUMERO integer;
declare variable TEXTO varchar(1100) = '';
begin
  for select P.NUMEROPEDIDOVENDA from PEDIDOVENDA P
      where :CENTRADASAIDA = 'S' and P.NUMEROPEDIDOVENDA is not null
        and (exists(select 1 from NOTASPEDIDOVENDA L where L.FK_NOTAFISCALSAIDA = :IPKNOTA and L.FK_PEDIDOVENDA = P.PK)
          or exists(select 1 from ITENSNOTAFISCALSAIDA INS
                      join ENTREGAPEDVENDAREALIZADO E on E.FK_ITENSNOTAFISCALSAIDA = INS.PK
                      left outer join DESMEMBROITENSPEDVENDA D on D.PK = E.FK_DESMEMBROITENSPEDVENDA
                      join ITENSPEDIDOVENDA I on I.PK = coalesce(E.FK_ITENSPEDIDOVENDA, D.FK_ITENSPEDIDOVENDA)
                    where INS.FK_NOTAFISCALSAIDA = :IPKNOTA and I.FK_PEDIDOVENDA = P.PK))
      union
      select P.CODIGOPEDIDO from PEDIDOCOMPRA P
      where :CENTRADASAIDA = 'E' and P.CODIGOPEDIDO is not null
        and (exists(select 1 from NOTASPEDIDOCOMPRA L where L.FK_NOTAFISCALENTRADA = :IPKNOTA and L.FK_PEDIDOCOMPRA = P.PK)
          or exists(select 1 from ITENSNOTAENTRADA IE
                      join ENTREGAPEDCOMPRAREALIZADO E on E.FK_ITENSNOTAENTRADA = IE.PK
                      join ITENSPEDIDOCOMPRA I on I.PK = E.FK_ITENSPEDIDOCOMPRA
                    where IE.FK_NOTAFISCALENTRADA = :IPKNOTA and I.FK_PEDIDOCOMPRA = P.PK))
      order by 1
      into :NUMERO do
  begin
    if (TEXTO = '') then
      TEXTO = 'Pedidos: ' || NUMERO;
    else
      TEXTO = TEXTO || ', ' || NUMERO;
    if (char_length(TEXTO) > 1000) then
      leave;
  end
  CRESULT = substring(TEXTO from 1 for 1000);
  suspend;
end^

/* The quantity of orders an invoice item delivered: the absolute sum of its
   realised deliveries, of an outgoing ("S") or incoming ("E") invoice item;
   0 when it has none (and for any other letter). */
create or alter procedure PROC_QTDEFATURADAPEDIDO (
  IPKITEMPEDIDO integer,
  CENTRADASAIDA varchar(1))
returns (
  NRESULT numeric(18,6))
as
begin
  NRESULT = 0;
  if (CENTRADASAIDA = 'S') then
    select abs(coalesce(sum(QUANTIDADEENTREGUE), 0)) from ENTREGAPEDVENDAREALIZADO
      where FK_ITENSNOTAFISCALSAIDA = :IPKITEMPEDIDO into :NRESULT;
  else if (CENTRADASAIDA = 'E') then
    select abs(coalesce(sum(QUANTIDADEENTREGUE), 0)) from ENTREGAPEDCOMPRAREALIZADO
      where FK_ITENSNOTAENTRADA = :IPKITEMPEDIDO into :NRESULT;
  suspend;
end^

/* The current status of an installment: that of its latest history row (the
   latest date; on one date the highest status key), or, without history, 1
   "Em Aberto" while something of it is open and 11 "Baixado" when nothing
   is. An installment that does not exist answers no row. */
create or alter procedure PROC_STATUSATUALPARCTITULO (
  IPKPARCELA integer)
returns (
  FK_STATUS integer)
as
declare variable ABERTO numeric(18,2);
begin
  select VALOREMABERTOPARCELA from PARCPAGARRECEBER where PK = :IPKPARCELA into :ABERTO;
  if (row_count = 0) then
    exit;
  FK_STATUS = null;
  select first 1 FK_STATUSPARCPAGARRECEBER from HISTORICOPARCPAGARRECEBER
    where FK_PARCPAGARRECEBER = :IPKPARCELA and FK_STATUSPARCPAGARRECEBER is not null
    order by DATA desc nulls last, FK_STATUSPARCPAGARRECEBER desc
    into :FK_STATUS;
  if (FK_STATUS is null) then
    FK_STATUS = iif(coalesce(ABERTO, 0) > 0, 1, 11);
  suspend;
end^

/* The situations of the sales orders after an invoice delivered them (the
   keys each followed by ";"). Of an order, the items whose fiscal nature
   bills (FATURAMENTO "S") count, each delivered by the absolute sum of its
   realised deliveries (directly or through its breakdown rows): every such
   item fully delivered gives 5 "Faturado", some quantity delivered 6
   "Faturado Parcial", nothing delivered turns an order in 5 or 6 back to 2
   "A Expedir" when its company approves orders (APROVACAOPEDIDOVENDA "S",
   the order was approved before it could be invoiced) and to 1 "Em Aberto"
   otherwise, and leaves the other situations alone. A cancelled order (3)
   and one without billing items are never changed. IRESULT: the orders
   changed. */
create or alter procedure PROC_MUDASTATUSPEDIDOSVENDA (
  CFK_PEDIDOS blob sub_type text)
returns (
  IRESULT integer)
as
declare variable PEDIDO integer;
declare variable SITUACAO integer;
declare variable NOVA integer;
declare variable EMPRESA integer;
declare variable ITENS integer;
declare variable COMPLETOS integer;
declare variable INICIADOS integer;
declare variable APROVACAO varchar(1);
begin
  IRESULT = 0;
  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:CFK_PEDIDOS) into :PEDIDO do
  begin
    SITUACAO = null;
    select FK_SITUACAOPEDIDO, FK_EMPRESAS from PEDIDOVENDA where PK = :PEDIDO into :SITUACAO, :EMPRESA;
    if (row_count > 0 and SITUACAO is distinct from 3) then
    begin
      select count(*), coalesce(sum(iif(ENTREGUE >= QUANTIDADE, 1, 0)), 0), coalesce(sum(iif(ENTREGUE > 0, 1, 0)), 0)
        from (select I.QUANTIDADE,
                     abs(coalesce((select sum(E.QUANTIDADEENTREGUE) from ENTREGAPEDVENDAREALIZADO E
                                     left outer join DESMEMBROITENSPEDVENDA D on D.PK = E.FK_DESMEMBROITENSPEDVENDA
                                   where coalesce(E.FK_ITENSPEDIDOVENDA, D.FK_ITENSPEDIDOVENDA) = I.PK), 0))
                       as ENTREGUE
              from ITENSPEDIDOVENDA I
                join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL
              where I.FK_PEDIDOVENDA = :PEDIDO and N.FATURAMENTO = 'S')
        into :ITENS, :COMPLETOS, :INICIADOS;
      NOVA = SITUACAO;
      if (ITENS > 0 and COMPLETOS = ITENS) then
        NOVA = 5;
      else if (INICIADOS > 0) then
        NOVA = 6;
      else if (ITENS > 0 and SITUACAO in (5, 6)) then
      begin
        APROVACAO = 'N';
        select coalesce(APROVACAOPEDIDOVENDA, 'N') from CONFIGURACAOLOJA where FK_EMPRESAS = :EMPRESA
          into :APROVACAO;
        NOVA = iif(APROVACAO = 'S', 2, 1);
      end
      if (NOVA is distinct from SITUACAO) then
      begin
        update PEDIDOVENDA set FK_SITUACAOPEDIDO = :NOVA where PK = :PEDIDO;
        IRESULT = IRESULT + 1;
      end
    end
  end
  suspend;
end^

/* Every seller row of the invoice takes the key of its receivable title
   (PAGARRECEBER "R"; null when it has none). IRESULT: the rows changed. */
create or alter procedure P_SETATITULOVENDEDORNF (
  IFK_NOTA integer)
returns (
  IRESULT integer)
as
declare variable TITULO integer;
begin
  select first 1 PK from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = :IFK_NOTA and PAGARRECEBER = 'R' order by PK
    into :TITULO;
  update VENDEDORNOTAFISCAL set FK_TITULOPAGARRECEBER = :TITULO
    where FK_NOTAFISCALSAIDA = :IFK_NOTA and FK_TITULOPAGARRECEBER is distinct from :TITULO;
  IRESULT = row_count;
  suspend;
end^

/* Links the per-item seller rows to their invoice items after a save, from
   the list "seller-item key|item key;" (as in "17|5;18|6;"). A malformed
   pair, a seller-item row that does not exist, or an item of another
   invoice than the seller row's raises, so the save rolls back rather than
   pay a commission on a wrong item. */
create or alter procedure P_AJUSTAITENSVENDEDORNOTA (
  SLISTA blob sub_type text)
as
declare variable LINHA integer;
declare variable ITEM integer;
begin
  for select IPRIMEIRO, ISEGUNDO from PROC_KV_STRINGTOPARESINTEGER(:SLISTA) into :LINHA, :ITEM do
  begin
    update ITENSVENDEDORNOTA IV set FK_ITENSNOTAFISCALSAIDA = :ITEM
      where IV.PK = :LINHA
        and exists(select 1 from VENDEDORNOTAFISCAL V
                     join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = V.FK_NOTAFISCALSAIDA
                   where V.PK = IV.FK_VENDEDORNOTAFISCAL and I.PK = :ITEM);
    if (row_count = 0) then
      exception E_NOTAFISCALSAIDA 'Item ' || ITEM || ' não pertence à nota do vendedor do item ' || LINHA || '.';
  end
end^

set term ; ^
