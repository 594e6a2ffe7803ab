/* The copy of a sales order, made by one procedure in the caller's
   transaction over P_COPIALINHA. */

set term ^ ;

/* A new order of the same company: its number from the numbering, in
   situation 1, issued today with the delivery date moved as many days as
   the issue date, without quotation, cancellation and seller's order number
   (the remote sales' key, with the sellers' EXTERNO). The sellers, the items
   under new keys with their delivery rows (moved the same way, not
   confirmed), grid rows, user fields and breakdown rows, the sellers' rows
   of the new items, the payment definition with its installments due from
   the new base date, and the extra data. Serial numbers, quotation links and
   realised deliveries belong to the source. With a payment definition the
   titles are made as the save makes them. Answers the new order's key, 0
   when the source does not exist. */
create or alter procedure P_DUPLICAPEDIDOVENDA (
  IPKPEDIDOORIGEM integer)
returns (
  IPKPEDIDOGERADO integer)
as
declare variable EMPRESA integer;
declare variable DIAS integer;
declare variable BASEANTIGA date;
declare variable BASENOVA date;
declare variable ITEM integer;
declare variable NOVOITEM integer;
declare variable FILHA integer;
declare variable VENDEDOR integer;
declare variable NOVOVENDEDOR integer;
declare variable DEFINICAO integer;
declare variable NOVADEFINICAO integer;
declare variable RESULTADO varchar(1000);
begin
  IPKPEDIDOGERADO = 0;
  select FK_EMPRESAS, current_date - DATAEMISSAO, coalesce(DATAENTREGA, DATAEMISSAO) from PEDIDOVENDA
    where PK = :IPKPEDIDOORIGEM into :EMPRESA, :DIAS, :BASEANTIGA;
  if (row_count = 0) then
  begin
    suspend;
    exit;
  end
  DIAS = coalesce(DIAS, 0);
  IPKPEDIDOGERADO = next value for G_PEDIDOVENDA;
  execute procedure P_COPIALINHA('PEDIDOVENDA', :IPKPEDIDOORIGEM, :IPKPEDIDOGERADO, 'FK_EMPRESAS', :EMPRESA,
    'NUMEROPEDIDOVENDA,CODIGOPEDIDOVENDEDOR,FK_ORCAMENTO,FK_MOTIVOCANCELAMENTOVENDA,DATACANCELAMENTO,KV_VERSAOUPDATE');
  update PEDIDOVENDA set FK_SITUACAOPEDIDO = 1, DATAEMISSAO = current_date, DATAENTREGA = DATAENTREGA + :DIAS
    where PK = :IPKPEDIDOGERADO;
  BASENOVA = BASEANTIGA + DIAS;

  for select PK from VENDEDORPEDIDOVENDA where FK_PEDIDOVENDA = :IPKPEDIDOORIGEM order by PK into :FILHA do
    execute procedure P_COPIALINHA('VENDEDORPEDIDOVENDA', :FILHA, next value for G_VENDEDORPEDIDOVENDA,
      'FK_PEDIDOVENDA', :IPKPEDIDOGERADO, 'EXTERNO');

  for select PK from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = :IPKPEDIDOORIGEM order by PK into :ITEM do
  begin
    NOVOITEM = next value for G_ITENSPEDIDOVENDA;
    execute procedure P_COPIALINHA('ITENSPEDIDOVENDA', :ITEM, :NOVOITEM, 'FK_PEDIDOVENDA', :IPKPEDIDOGERADO,
      'LIQUIDADO,RESERVACONFIRMADA');
    for select PK from ENTREGAPEDIDOVENDA where FK_ITENSPEDIDOVENDA = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('ENTREGAPEDIDOVENDA', :FILHA, next value for G_ENTREGAPEDIDOVENDA,
        'FK_ITENSPEDIDOVENDA', :NOVOITEM, 'DATACONFIRMACAO');
    for select PK from ITENSPEDIDOVENDAPORGRADE where FK_ITENSPEDIDOVENDA = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('ITENSPEDIDOVENDAPORGRADE', :FILHA, next value for G_ITENSPEDIDOVENDAPORGRADE,
        'FK_ITENSPEDIDOVENDA', :NOVOITEM);
    for select PK from MD_ITENSPEDIDOVENDA where FK_ITENSPEDIDOVENDA = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('MD_ITENSPEDIDOVENDA', :FILHA, next value for G_MD_ITENSPEDIDOVENDA,
        'FK_ITENSPEDIDOVENDA', :NOVOITEM);
    for select PK from DESMEMBROITENSPEDVENDA where FK_ITENSPEDIDOVENDA = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('DESMEMBROITENSPEDVENDA', :FILHA, next value for G_DESMEMBROITENSPEDVENDA,
        'FK_ITENSPEDIDOVENDA', :NOVOITEM);
  end
  /* The delivery rows moved and open, each on the copy of its seller. */
  update ENTREGAPEDIDOVENDA E set E.DATAPREVISTA = E.DATAPREVISTA + :DIAS, E.ENTREGACONFIRMADA = 'N',
      E.SALDOAENTREGAR = E.QUANTIDADEPREVISTA,
      E.FK_VENDEDORPEDIDOVENDA = (select N.PK from VENDEDORPEDIDOVENDA N join VENDEDORPEDIDOVENDA V
        on V.FK_VENDEDOR = N.FK_VENDEDOR where V.PK = E.FK_VENDEDORPEDIDOVENDA and N.FK_PEDIDOVENDA = :IPKPEDIDOGERADO
        rows 1)
    where E.FK_ITENSPEDIDOVENDA in (select PK from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = :IPKPEDIDOGERADO);

  /* Each seller's rows on the copy's item of the same number. */
  for select V.PK, N.PK from VENDEDORPEDIDOVENDA V
        join VENDEDORPEDIDOVENDA N on N.FK_PEDIDOVENDA = :IPKPEDIDOGERADO and N.FK_VENDEDOR = V.FK_VENDEDOR
      where V.FK_PEDIDOVENDA = :IPKPEDIDOORIGEM into :VENDEDOR, :NOVOVENDEDOR do
    for select IV.PK, NI.PK from ITENSVENDEDORPEDIDO IV
          join ITENSPEDIDOVENDA I on I.PK = IV.FK_ITENSPEDIDOVENDA
          join ITENSPEDIDOVENDA NI on NI.FK_PEDIDOVENDA = :IPKPEDIDOGERADO and NI.CODIGOITEM = I.CODIGOITEM
        where IV.FK_VENDEDORPEDIDOVENDA = :VENDEDOR order by IV.PK into :FILHA, :NOVOITEM do
    begin
      ITEM = next value for G_ITENSVENDEDORPEDIDO;
      execute procedure P_COPIALINHA('ITENSVENDEDORPEDIDO', :FILHA, :ITEM, 'FK_VENDEDORPEDIDOVENDA', :NOVOVENDEDOR);
      update ITENSVENDEDORPEDIDO set FK_ITENSPEDIDOVENDA = :NOVOITEM where PK = :ITEM;
    end

  for select PK from DEFINICAOTITULOPEDIDO where FK_PEDIDOVENDA = :IPKPEDIDOORIGEM order by PK into :DEFINICAO do
  begin
    NOVADEFINICAO = next value for G_DEFINICAOTITULOSPEDIDO;
    execute procedure P_COPIALINHA('DEFINICAOTITULOPEDIDO', :DEFINICAO, :NOVADEFINICAO, 'FK_PEDIDOVENDA',
      :IPKPEDIDOGERADO);
    for select PK from DEFINICAOPARCELASPEDIDO where FK_DEFINICAOTITULOPEDIDO = :DEFINICAO order by PK into :FILHA do
    begin
      ITEM = next value for G_DEFINICAOPARCELASPEDIDO;
      execute procedure P_COPIALINHA('DEFINICAOPARCELASPEDIDO', :FILHA, :ITEM, 'FK_DEFINICAOTITULOPEDIDO',
        :NOVADEFINICAO);
      update DEFINICAOPARCELASPEDIDO set DATAVENCIMENTO = DATAVENCIMENTO + (:BASENOVA - :BASEANTIGA) where PK = :ITEM;
    end
  end

  for select PK from MD_PEDIDOVENDA where FK_PEDIDOVENDA = :IPKPEDIDOORIGEM order by PK into :FILHA do
    execute procedure P_COPIALINHA('MD_PEDIDOVENDA', :FILHA, next value for G_MD_PEDIDOVENDA, 'FK_PEDIDOVENDA',
      :IPKPEDIDOGERADO);

  if (exists(select 1 from DEFINICAOTITULOPEDIDO where FK_PEDIDOVENDA = :IPKPEDIDOGERADO)) then
    select CRESULT from P_FINANCEIROPEDIDOVENDA(:IPKPEDIDOGERADO) into :RESULTADO;
  suspend;
end^

set term ; ^
