/* An order's commissions recalculated on the server by the order form's own
   rule, for the order invoicing and the cash register. */

set term ^ ;

/* Per seller row of the order, one per-item row for every item whose
   product earns commission and whose fiscal nature is invoiced (the rows of
   other items deleted): base = the item's value less its discount share;
   percentage = the row's, else the seller's registered one, plus the item's
   price-table percentage when the seller adds it; value = base x percentage
   / 100 rounded to 2. Then the seller's totals. 'S' when the order exists. */
create or alter procedure PROC_RECALCULACOMISSOESPEDIDO (
  IPKPEDIDO integer)
returns (
  CRESULT varchar(1000))
as
declare variable VENDEDORPEDIDO integer;
declare variable PERCENTUALVENDEDOR numeric(18,4);
declare variable SOMAPERCENTUALITEM varchar(1);
declare variable ITEM integer;
declare variable BASE numeric(18,2);
declare variable PERCENTUALITEM numeric(18,4);
declare variable PERCENTUAL numeric(18,4);
begin
  CRESULT = 'N';
  if (not exists(select 1 from PEDIDOVENDA P where P.PK = :IPKPEDIDO)) then
  begin
    suspend;
    exit;
  end
  for select VP.PK,
        iif(coalesce(VP.PERCENTUALCOMISSAO, 0) <> 0, VP.PERCENTUALCOMISSAO, coalesce(V.PERCENTUALCOMISSAO, 0)),
        coalesce(V.SOMAPERCCOMISSAOPRODUTO, 'N')
      from VENDEDORPEDIDOVENDA VP
        left outer join VENDEDOR V on V.PK = VP.FK_VENDEDOR
      where VP.FK_PEDIDOVENDA = :IPKPEDIDO
      into :VENDEDORPEDIDO, :PERCENTUALVENDEDOR, :SOMAPERCENTUALITEM do
  begin
    delete from ITENSVENDEDORPEDIDO IV
      where IV.FK_VENDEDORPEDIDOVENDA = :VENDEDORPEDIDO
        and not exists(select 1 from ITENSPEDIDOVENDA I
                         join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
                         join PRODUTOS PR on PR.PK = G.FK_PRODUTOS
                         join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL
                       where I.PK = IV.FK_ITENSPEDIDOVENDA and I.FK_PEDIDOVENDA = :IPKPEDIDO
                         and PR.CALCULACOMISSAO = 'S' and N.FATURAMENTO = 'S');
    for select I.PK, coalesce(I.VALORTOTAL, 0) - coalesce(I.DESCONTOPROPORCIONAL, 0),
          coalesce((select first 1 PV.PERCENTUALCOMISSAO from PRECOVENDA PV
                    where PV.FK_TABELAPRECOVENDA = P.FK_TABELAPRECO and PV.FK_PRODUTOS = G.FK_PRODUTOS
                    order by PV.PK), 0)
        from ITENSPEDIDOVENDA I
          join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA
          join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
          join PRODUTOS PR on PR.PK = G.FK_PRODUTOS
          join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL
        where I.FK_PEDIDOVENDA = :IPKPEDIDO and PR.CALCULACOMISSAO = 'S' and N.FATURAMENTO = 'S'
        into :ITEM, :BASE, :PERCENTUALITEM do
    begin
      PERCENTUAL = PERCENTUALVENDEDOR + iif(SOMAPERCENTUALITEM = 'S', PERCENTUALITEM, 0);
      update ITENSVENDEDORPEDIDO IV
        set IV.BASECOMISSAO = :BASE, IV.PERCENTUALCOMISSAO = :PERCENTUAL,
            IV.VALORCOMISSAO = round(:BASE * :PERCENTUAL / 100, 2)
        where IV.FK_VENDEDORPEDIDOVENDA = :VENDEDORPEDIDO and IV.FK_ITENSPEDIDOVENDA = :ITEM;
      if (row_count = 0) then
        insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, BASECOMISSAO,
                                         PERCENTUALCOMISSAO, VALORCOMISSAO)
          values (next value for G_ITENSVENDEDORPEDIDO, :VENDEDORPEDIDO, :ITEM, :BASE, :PERCENTUAL,
                  round(:BASE * :PERCENTUAL / 100, 2));
    end
    update VENDEDORPEDIDOVENDA VP
      set VP.BASECOMISSAO = (select coalesce(sum(IV.BASECOMISSAO), 0) from ITENSVENDEDORPEDIDO IV
                             where IV.FK_VENDEDORPEDIDOVENDA = VP.PK),
          VP.VALORCOMISSAO = (select coalesce(sum(IV.VALORCOMISSAO), 0) from ITENSVENDEDORPEDIDO IV
                              where IV.FK_VENDEDORPEDIDOVENDA = VP.PK)
      where VP.PK = :VENDEDORPEDIDO;
  end
  CRESULT = 'S';
  suspend;
end^

set term ; ^
