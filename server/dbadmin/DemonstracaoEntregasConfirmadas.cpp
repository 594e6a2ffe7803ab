#include "server/dbadmin/DadosDemonstracao.h"

/* A sales order of customer 1 received at the cash desk for a later
   delivery (situation 7, invoiced as its deliveries are confirmed), whose
   deliveries seller 2 confirmed yesterday, so that the cancellation and the
   invoicing of confirmed deliveries have work on day one: issued two days
   ago, 20 screws 1/4 at 0.85 (17.00) and 30 nuts at 0.35 (10.50), 27.50;
   12 screws and the 30 nuts confirmed, 8 screws still pending. The seller
   record's 2 % on the confirmed part: 17.00 / 20 x 12 = 10.20 gives 0.20,
   the nuts' 10.50 gives 0.21, 0.41 in all. */
extern const std::string_view ScriptDemonstracaoEntregasConfirmadas = R"kvsql(
insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_ENTIDADES, FK_TABELAPRECO, FK_OPNOTAFISCAL,
    FK_CONDICAOPAGAMENTO, FK_SITUACAOPEDIDO, FK_USUARIOS, FK_TIPOFRETE, DATAEMISSAO, DATAENTREGA, DESCONTOPERCENTUAL,
    TOTALBRUTO, TOTALLIQUIDO, REFERENCIA)
  select next value for G_PEDIDOVENDA, 1, 1, E.PK, T.PK, O.PK, C.PK, 7, (select min(PK) from USUARIOS), 2,
    current_date - 2, current_date - 1, 0, 27.5, 27.5, 'Entregas confirmadas'
  from ENTIDADES E
  join TABELAPRECOVENDA T on T.FK_GRUPOEMPRESAS = 1 and T.CODIGOTABELAPRECO = 1
  join OPNOTAFISCAL O on O.FK_GRUPOEMPRESAS = 1 and O.CODIGOOPNOTA = 1
  join CONDICAOPAGAMENTO C on C.FK_GRUPOEMPRESAS = 1 and C.CODIGO = 1
  where E.FK_GRUPOEMPRESAS = 1 and E.CODIGO = 1
    and not exists (select 1 from PEDIDOVENDA where FK_EMPRESAS = 1 and REFERENCIA = 'Entregas confirmadas');

insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, DESCRICAOPRODUTO,
    QUANTIDADE, QUANTIDADEPEDIDO, VALORUNITARIO, VALORUNITARIOBRUTO, DESCONTOPERCENTUAL, VALORTOTAL)
  select next value for G_ITENSPEDIDOVENDA, PV.PK, D.ITEM, G.PK, P.FK_UNIDADESAIDA, G.DESCRICAO, D.QUANTIDADE,
    D.QUANTIDADE, D.PRECO, D.PRECO, 0, D.QUANTIDADE * D.PRECO
  from PEDIDOVENDA PV
  join (select 1 as ITEM, cast('01.001.0001' as varchar(60)) as CODIGO, 20 as QUANTIDADE,
          cast(0.85 as numeric(18, 6)) as PRECO from RDB$DATABASE
        union all select 2, '01.002.0001', 30, 0.35 from RDB$DATABASE) D on 1 = 1
  join PRODUTOS P on P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO
  join GRADEPRODUTO G on G.FK_PRODUTOS = P.PK
  where PV.FK_EMPRESAS = 1 and PV.REFERENCIA = 'Entregas confirmadas'
    and not exists (select 1 from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = PV.PK);

update ITENSPEDIDOVENDA I set FK_NATUREZAFISCAL =
    (select first 1 N.IFK_NATUREZAFISCAL from PEDIDOVENDA PV
     cross join P_NATUREZAFISCALPRODUTO(PV.FK_EMPRESAS, PV.FK_ENTIDADES, I.FK_GRADEPRODUTOS, PV.FK_OPNOTAFISCAL,
                                        coalesce(I.FK_SITUACAOTRIBUTARIAICMS, 0)) N
     where PV.PK = I.FK_PEDIDOVENDA)
  where I.FK_NATUREZAFISCAL is null
    and I.FK_PEDIDOVENDA in (select PK from PEDIDOVENDA where FK_EMPRESAS = 1 and REFERENCIA = 'Entregas confirmadas');

insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, CODIGO, NOME, PERCENTUALCOMISSAO, VALORCOMISSAO)
  select next value for G_VENDEDORPEDIDOVENDA, PV.PK, V.PK, V.CODIGO, V.NOME, 2, 0.41
  from PEDIDOVENDA PV
  join VENDEDOR V on V.FK_GRUPOEMPRESAS = 1 and V.CODIGO = 2
  where PV.FK_EMPRESAS = 1 and PV.REFERENCIA = 'Entregas confirmadas'
    and not exists (select 1 from VENDEDORPEDIDOVENDA X where X.FK_PEDIDOVENDA = PV.PK);

insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, BASECOMISSAO, PERCENTUALCOMISSAO,
    VALORCOMISSAO)
  select next value for G_ITENSVENDEDORPEDIDO, V.PK, I.PK, case I.CODIGOITEM when 1 then 10.2 else 10.5 end, 2,
    case I.CODIGOITEM when 1 then 0.2 else 0.21 end
  from PEDIDOVENDA PV
  join VENDEDORPEDIDOVENDA V on V.FK_PEDIDOVENDA = PV.PK
  join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = PV.PK
  where PV.FK_EMPRESAS = 1 and PV.REFERENCIA = 'Entregas confirmadas'
    and not exists (select 1 from ITENSVENDEDORPEDIDO X where X.FK_VENDEDORPEDIDOVENDA = V.PK);

insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, ENTREGACONFIRMADA, DATACONFIRMACAO,
    FK_VENDEDORPEDIDOVENDA, QUANTIDADEPREVISTA, SALDOAENTREGAR)
  select I.PK, D.CODIGO, PV.DATAENTREGA, D.CONFIRMADA, case D.CONFIRMADA when 'S' then current_date - 1 end,
    case D.CONFIRMADA when 'S' then V.PK end, D.QUANTIDADE, D.QUANTIDADE
  from PEDIDOVENDA PV
  join VENDEDORPEDIDOVENDA V on V.FK_PEDIDOVENDA = PV.PK
  join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = PV.PK
  join (select 1 as ITEM, 1 as CODIGO, cast('S' as varchar(1)) as CONFIRMADA, cast(12 as numeric(18, 6)) as QUANTIDADE
        from RDB$DATABASE
        union all select 1, 2, 'N', 8 from RDB$DATABASE
        union all select 2, 1, 'S', 30 from RDB$DATABASE) D on D.ITEM = I.CODIGOITEM
  where PV.FK_EMPRESAS = 1 and PV.REFERENCIA = 'Entregas confirmadas'
    and not exists (select 1 from ENTREGAPEDIDOVENDA X where X.FK_ITENSPEDIDOVENDA = I.PK);
)kvsql";
