/* The generation of production orders: one order per sales order delivery
   not yet in production, one per incoming invoice item not yet in
   production, and one from a component of another order. Each answers one
   IRESULT row per order made (its key), in the order made, and none when
   nothing was pending. Sub-orders get no origin row.

   P_CRIAORDEMPRODUCAO makes one complete order: the code by the company's
   numbering of "ORDEM DE PRODUÇÃO" (when not sequential, the company's
   highest code + 1), issued today, open (status 1), made in house, the
   variant's description; the product's registered phases when the company
   schedules by phase ("S"), else (or when the product has none) one phase
   code 1 of the company's single phase, each open with the number of
   operations (the quantity over the product's quantity per operation,
   rounded up; 1 when either is 0); one schedule row of the whole quantity
   on the first phase; the product's composition and tools. */

create exception E_ORDEMPRODUCAOCOMPOSICAO 'O componente já possui ordem de produção.';

set term ^ ;

create or alter procedure P_CRIAORDEMPRODUCAO (
  IFK_EMPRESAS integer,
  IFK_GRADEPRODUTO integer,
  NQUANTIDADE numeric(18,6),
  DLIMITE date,
  SMATERIAPRIMACLIENTE varchar(1),
  IFK_COMPOSICAO integer)
returns (
  IPKORDEMPRODUCAO integer)
as
declare variable PRODUTO integer;
declare variable DESCRICAO varchar(2048);
declare variable POROPERACAO numeric(18,6);
declare variable OPERACOES integer;
declare variable PORFASE varchar(1);
declare variable FASEUNICA integer;
declare variable CODIGO integer;
declare variable FASE integer;
declare variable PRIMEIRA integer;
declare variable FK_FASESPRODUCAO integer;
declare variable CODIGOFASE integer;
declare variable TEMPOSETUP time;
declare variable FASEEXTERNA varchar(1);
declare variable OBSERVACAO varchar(200);
declare variable PROCEDIMENTO varchar(200);
declare variable PRODUCAOHORA numeric(18,6);
declare variable FATORCONVERSAO numeric(18,6);
declare variable CUSTOHORA numeric(18,6);
begin
  select G.FK_PRODUTOS, coalesce(G.DESCRICAO, P.DESCRICAO), P.QTDEPRODUZIDAPOROPERACAO
    from GRADEPRODUTO G join PRODUTOS P on P.PK = G.FK_PRODUTOS
    where G.PK = :IFK_GRADEPRODUTO
    into :PRODUTO, :DESCRICAO, :POROPERACAO;
  select USAPROGRAMACAOPORFASE, FK_FASEPRODUCAOUNICA from CONFIGURACAOPCP where FK_EMPRESAS = :IFK_EMPRESAS
    into :PORFASE, :FASEUNICA;
  if (coalesce(POROPERACAO, 0) = 0 or coalesce(NQUANTIDADE, 0) = 0) then
    OPERACOES = 1;
  else
    OPERACOES = ceiling(NQUANTIDADE / POROPERACAO);

  IPKORDEMPRODUCAO = next value for G_ORDEMPRODUCAO;
  insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, FK_STATUSORDEMPRODUCAO, FK_COMPOSICAOORDEMPRODUCAO,
      DATAEMISSAO, DATALIMITEPRODUCAO, DESCRICAOPRODUTO, MATERIAPRIMACLIENTE, PRODUCAOINTERNA, QUANTIDADE)
    values (:IPKORDEMPRODUCAO, :IFK_EMPRESAS, :IFK_GRADEPRODUTO, 1, :IFK_COMPOSICAO, current_date, :DLIMITE,
      :DESCRICAO, :SMATERIAPRIMACLIENTE, 'S', :NQUANTIDADE)
    returning CODIGO into :CODIGO;
  if (coalesce(CODIGO, 0) = 0) then
  begin
    select coalesce(max(CODIGO), 0) + 1 from ORDEMPRODUCAO where FK_EMPRESAS = :IFK_EMPRESAS into :CODIGO;
    update ORDEMPRODUCAO set CODIGO = :CODIGO where PK = :IPKORDEMPRODUCAO;
  end

  PRIMEIRA = null;
  if (PORFASE = 'S') then
    for select FK_FASESPRODUCAO, CODIGO, TEMPOSETUP, FASEEXTERNA, OBSERVACAO, substring(PROCEDIMENTO from 1 for 200),
          PRODUCAOHORA, FATORCONVERSAO, CUSTOHORA
        from FASESPRODUCAOPRODUTO
        where FK_PRODUTOS = :PRODUTO
        order by CODIGO, PK
        into :FK_FASESPRODUCAO, :CODIGOFASE, :TEMPOSETUP, :FASEEXTERNA, :OBSERVACAO, :PROCEDIMENTO, :PRODUCAOHORA,
          :FATORCONVERSAO, :CUSTOHORA do
    begin
      FASE = next value for G_FASESORDEMPRODUCAO;
      insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO, TEMPOSETUP,
          FASEEXTERNA, OBSERVACAO, PROCEDIMENTO, PRODUCAOHORA, FATORCONVERSAO, CUSTOHORA, QUANTIDADEOPERACOES)
        values (:FASE, :IPKORDEMPRODUCAO, :FK_FASESPRODUCAO, 1, :CODIGOFASE, :TEMPOSETUP, :FASEEXTERNA, :OBSERVACAO,
          :PROCEDIMENTO, :PRODUCAOHORA, :FATORCONVERSAO, :CUSTOHORA, :OPERACOES);
      if (PRIMEIRA is null) then
        PRIMEIRA = FASE;
    end
  if (PRIMEIRA is null) then
  begin
    PRIMEIRA = next value for G_FASESORDEMPRODUCAO;
    insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO,
        QUANTIDADEOPERACOES)
      values (:PRIMEIRA, :IPKORDEMPRODUCAO, :FASEUNICA, 1, 1, :OPERACOES);
  end
  insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, QUANTIDADEPREVISTA)
    values (next value for G_PROGRAMACAOPRODUCAO, :PRIMEIRA, 1, :NQUANTIDADE);

  insert into COMPOSICAOORDEMPRODUCAO (FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE,
      DESCRICAOPRODUTO, OBSERVACAO)
    select :IPKORDEMPRODUCAO, C.FK_GRADEPRODUTO, C.FK_UNIDADEMEDIDA, C.QUANTIDADE, G.DESCRICAO, C.OBSERVACAO
    from COMPOSICAOPRODUTO C
      left outer join GRADEPRODUTO G on G.PK = C.FK_GRADEPRODUTO
    where C.FK_PRODUTOS = :PRODUTO
    order by C.PK;
  insert into FERRAMENTASORDEMPRODUCAO (FK_ORDEMPRODUCAO, FK_FERRAMENTAS, OBSERVACAO)
    select :IPKORDEMPRODUCAO, T.FK_FERRAMENTAS, T.OBSERVACAO
    from FERRAMENTASPRODUTO T
    where T.FK_PRODUTOS = :PRODUTO
    order by T.PK;
end^

/* One order per delivery of the sales order item that no origin points to:
   the delivery's planned quantity in the variant's stock unit by its limit
   date, with one origin row (the delivery, the order's customer, that
   quantity). */
create or alter procedure P_GERAORDEMPRODUCAOPELOPEDIDO (
  IPKITEM integer)
returns (
  IRESULT integer)
as
declare variable GRADE integer;
declare variable UNIDADE integer;
declare variable EMPRESA integer;
declare variable CLIENTE integer;
declare variable ENTREGA integer;
declare variable PREVISTA date;
declare variable QUANTIDADE numeric(18,6);
declare variable QUANTIDADEESTOQUE numeric(18,6);
begin
  select I.FK_GRADEPRODUTOS, I.FK_UNIDADEMEDIDA, PV.FK_EMPRESAS, PV.FK_ENTIDADES
    from ITENSPEDIDOVENDA I join PEDIDOVENDA PV on PV.PK = I.FK_PEDIDOVENDA
    where I.PK = :IPKITEM
    into :GRADE, :UNIDADE, :EMPRESA, :CLIENTE;
  for select E.PK, E.DATAPREVISTA, E.QUANTIDADEPREVISTA from ENTREGAPEDIDOVENDA E
      where E.FK_ITENSPEDIDOVENDA = :IPKITEM
        and not exists (select 1 from ORIGEMPRODUCAO R where R.FK_ENTREGAPEDIDOVENDA = E.PK)
      order by E.CODIGOENTREGA, E.PK
      into :ENTREGA, :PREVISTA, :QUANTIDADE do
  begin
    QUANTIDADEESTOQUE = null;
    select NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(:UNIDADE, :GRADE, :QUANTIDADE, 0)
      into :QUANTIDADEESTOQUE;
    QUANTIDADEESTOQUE = coalesce(QUANTIDADEESTOQUE, QUANTIDADE);
    execute procedure P_CRIAORDEMPRODUCAO(:EMPRESA, :GRADE, :QUANTIDADEESTOQUE, :PREVISTA, 'N', null)
      returning_values :IRESULT;
    insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, FK_ENTIDADES, QUANTIDADE)
      values (:IRESULT, :ENTREGA, :CLIENTE, :QUANTIDADEESTOQUE);
    suspend;
  end
end^

/* One order per item of the incoming invoice (or the one item, IPKITEM not
   0) that no origin points to: the item's variant and quantity in the stock
   unit, by the invoice's entry date plus the company's days for processing
   when set, with the sender's raw material, and one origin row (the item,
   the invoice's entity, that quantity). */
create or alter procedure P_GERAORDEMPRODUCAONFENTRADA (
  IPKNF integer,
  IPKITEM integer)
returns (
  IRESULT integer)
as
declare variable EMPRESA integer;
declare variable ENTIDADE integer;
declare variable LIMITE date;
declare variable DIAS integer;
declare variable ITEM integer;
declare variable GRADE integer;
declare variable UNIDADE integer;
declare variable QUANTIDADE numeric(18,6);
declare variable QUANTIDADEESTOQUE numeric(18,6);
begin
  select N.FK_EMPRESAS, N.FK_ENTIDADES, N.DATALANCAMENTO from NOTAFISCALENTRADA N where N.PK = :IPKNF
    into :EMPRESA, :ENTIDADE, :LIMITE;
  select DIASPARALIMITEBENEFICAMENTO from CONFIGURACAOPCP where FK_EMPRESAS = :EMPRESA into :DIAS;
  if (coalesce(DIAS, 0) <> 0) then
    LIMITE = LIMITE + DIAS;
  for select I.PK, I.FK_GRADEPRODUTO, I.FK_UNIDADEMEDIDA, I.QUANTIDADEITEM from ITENSNOTAENTRADA I
      where I.FK_NOTAFISCALENTRADA = :IPKNF and (coalesce(:IPKITEM, 0) = 0 or I.PK = :IPKITEM)
        and I.FK_GRADEPRODUTO is not null
        and not exists (select 1 from ORIGEMPRODUCAO R where R.FK_ITENSNOTAENTRADA = I.PK)
      order by I.CODITEM, I.PK
      into :ITEM, :GRADE, :UNIDADE, :QUANTIDADE do
  begin
    QUANTIDADEESTOQUE = null;
    select NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(:UNIDADE, :GRADE, :QUANTIDADE, 0)
      into :QUANTIDADEESTOQUE;
    QUANTIDADEESTOQUE = coalesce(QUANTIDADEESTOQUE, QUANTIDADE);
    execute procedure P_CRIAORDEMPRODUCAO(:EMPRESA, :GRADE, :QUANTIDADEESTOQUE, :LIMITE, 'S', null)
      returning_values :IRESULT;
    insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ITENSNOTAENTRADA, FK_ENTIDADES, QUANTIDADE)
      values (:IRESULT, :ITEM, :ENTIDADE, :QUANTIDADEESTOQUE);
    suspend;
  end
end^

/* One order making the component of another order: the component's
   quantity times the parent's, converted from the component's unit to the
   stock unit, by the parent's limit date; refused when the component
   already has an order. */
create or alter procedure P_GERAOPPORCOMPOSICAOOUTRAOP (
  IPKCOMPOSICAO integer)
returns (
  IRESULT integer)
as
declare variable EMPRESA integer;
declare variable GRADE integer;
declare variable UNIDADE integer;
declare variable LIMITE date;
declare variable QUANTIDADE numeric(18,6);
declare variable QUANTIDADEESTOQUE numeric(18,6);
begin
  if (exists(select 1 from ORDEMPRODUCAO where FK_COMPOSICAOORDEMPRODUCAO = :IPKCOMPOSICAO)) then
    exception E_ORDEMPRODUCAOCOMPOSICAO;
  select O.FK_EMPRESAS, C.FK_GRADEPRODUTO, C.FK_UNIDADEMEDIDA, O.DATALIMITEPRODUCAO,
      cast(C.QUANTIDADE * O.QUANTIDADE as numeric(18,6))
    from COMPOSICAOORDEMPRODUCAO C join ORDEMPRODUCAO O on O.PK = C.FK_ORDEMPRODUCAO
    where C.PK = :IPKCOMPOSICAO
    into :EMPRESA, :GRADE, :UNIDADE, :LIMITE, :QUANTIDADE;
  if (row_count = 0) then
    exit;
  QUANTIDADEESTOQUE = null;
  select NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(:UNIDADE, :GRADE, :QUANTIDADE, 0)
    into :QUANTIDADEESTOQUE;
  QUANTIDADEESTOQUE = coalesce(QUANTIDADEESTOQUE, QUANTIDADE);
  execute procedure P_CRIAORDEMPRODUCAO(:EMPRESA, :GRADE, :QUANTIDADEESTOQUE, :LIMITE, 'N', :IPKCOMPOSICAO)
    returning_values :IRESULT;
  suspend;
end^

set term ; ^
