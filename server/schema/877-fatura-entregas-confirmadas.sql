/* The confirmed deliveries of sales orders invoiced by the database,
   PROC_FATURAPEDIDOSCONFENTREGA (IFK_EMPRESAS), answering one IRESULT row
   per invoice made, its key. One transaction, the caller's.
   - Of each order of the company not cancelled (situation 3), in key
     order, every item is invoiced for its confirmed quantity (the sum of
     its deliveries with ENTREGACONFIRMADA "S") less what invoices already
     delivered of it (the absolute sum of its realised deliveries, directly
     or through its breakdown rows, as PROC_MUDASTATUSPEDIDOSVENDA counts
     them), when that is above 0.
   - One invoice per order, made as the invoices from orders are
     (P_GERANOTASAIDAPEDIDO with "S": its receivable title from the order's
     plan in proportion to the invoice's total), issued today, in the series
     of the company's store settings (CONFIGURACAOLOJA.FK_SERIENOTACAIXA);
     without one, E_SERIEFATURAMENTO. Their macros are left for the caller.
   - Afterwards PROC_MUDASTATUSPEDIDOSVENDA sets the invoiced orders'
     situations. Nothing to invoice answers no row. */

create exception E_SERIEFATURAMENTO 'A empresa @1 não tem série de notas para faturamento nas configurações.';

set term ^ ;

create or alter procedure PROC_FATURAPEDIDOSCONFENTREGA (
  IFK_EMPRESAS integer)
returns (
  IRESULT integer)
as
declare variable PEDIDO integer;
declare variable SERIE integer;
declare variable NUMERO integer;
declare variable PEDIDOS varchar(8000);
declare variable NOTAS varchar(8000);
declare variable MUDADOS integer;
begin
  PEDIDOS = '';
  NOTAS = '';
  SERIE = null;
  select first 1 FK_SERIENOTACAIXA from CONFIGURACAOLOJA where FK_EMPRESAS = :IFK_EMPRESAS into :SERIE;
  for select P.PK from PEDIDOVENDA P
      where P.FK_EMPRESAS = :IFK_EMPRESAS and P.FK_SITUACAOPEDIDO is distinct from 3
        and exists(select 1 from ITENSPEDIDOVENDA I join ENTREGAPEDIDOVENDA E on E.FK_ITENSPEDIDOVENDA = I.PK
                   where I.FK_PEDIDOVENDA = P.PK and E.ENTREGACONFIRMADA = 'S')
      order by P.PK
      into :PEDIDO do
  begin
    delete from QUANTIDADEFATURARPEDIDO;
    insert into QUANTIDADEFATURARPEDIDO (ITEMPEDIDOVENDA, QUANTIDADE)
      select C.ITEM, C.CONFIRMADA - C.ENTREGUE
        from (select I.PK as ITEM,
                     (select coalesce(sum(E.QUANTIDADEPREVISTA), 0) from ENTREGAPEDIDOVENDA E
                      where E.FK_ITENSPEDIDOVENDA = I.PK and E.ENTREGACONFIRMADA = 'S') as CONFIRMADA,
                     abs(coalesce((select sum(R.QUANTIDADEENTREGUE) from ENTREGAPEDVENDAREALIZADO R
                                     left outer join DESMEMBROITENSPEDVENDA D on D.PK = R.FK_DESMEMBROITENSPEDVENDA
                                   where coalesce(R.FK_ITENSPEDIDOVENDA, D.FK_ITENSPEDIDOVENDA) = I.PK), 0))
                       as ENTREGUE
                from ITENSPEDIDOVENDA I
                where I.FK_PEDIDOVENDA = :PEDIDO) C
        where C.CONFIRMADA - C.ENTREGUE > 0;
    if (row_count > 0) then
    begin
      if (SERIE is null) then
        exception E_SERIEFATURAMENTO using (IFK_EMPRESAS);
      select IPKNOTA, ICODIGONOTA from P_GERANOTASAIDAPEDIDO(:PEDIDO, 'S', :SERIE, current_date)
        into :IRESULT, :NUMERO;
      PEDIDOS = PEDIDOS || PEDIDO || ';';
      NOTAS = NOTAS || IRESULT || ';';
    end
  end
  delete from QUANTIDADEFATURARPEDIDO;
  if (PEDIDOS <> '') then
    select IRESULT from PROC_MUDASTATUSPEDIDOSVENDA(:PEDIDOS) into :MUDADOS;
  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:NOTAS) into :IRESULT do
    suspend;
end^

set term ; ^
