/* The stock position for sales. */

set term ^ ;

/* PROC_CONPOSICAOESTOQUEVENDAS: one row per grid item of the products of the
   company IFK_EMPRESAS or of its group (IFK_GRUPOEMPRESAS, the company's
   when 0) whose code starts with SCODIGOFAMILIA (as typed; empty: all), of
   the type, brand, supplier and product group (each unless 0), by code:
   - SALDODISPONIVELVENDAS: today's balance in the stocks available for
     sale (PROC_SALDOVENDAGRADEPRODUTO) less the quantity reserved in sales
     orders (PROC_ESTOQUEEMPENHADO), both of every company of the group with
     SCONSOLIDADO "S";
   - SALDOCARTEIRACOMPRAS and SALDOCARTEIRAVENDAS: what the deliveries of
     the purchase and sales orders in situation 1, 2 or 4 of the same
     companies still have to deliver (SALDOAENTREGAR above 0), converted
     from the item's unit to the stock unit (P_CONVERTEUNIDADEESTOQUE). */
create or alter procedure PROC_CONPOSICAOESTOQUEVENDAS (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_GRUPOPRODUTOS integer,
  IFK_FORNECEDOR integer,
  IFK_MARCAS integer,
  IFK_TIPOPRODUTO integer,
  SCODIGOFAMILIA varchar(60),
  SCONSOLIDADO varchar(1))
returns (
  PKGRADEPRODUTOS integer,
  CODIGOPRODUTO varchar(60),
  DESCRICAO varchar(500),
  UNIDADEESTOQUE varchar(6),
  SALDODISPONIVELVENDAS numeric(18,6),
  SALDOCARTEIRACOMPRAS numeric(18,6),
  SALDOCARTEIRAVENDAS numeric(18,6))
as
declare variable GRUPO integer;
declare variable CONSOLIDA varchar(1);
declare variable EMPENHO numeric(18,6);
begin
  GRUPO = nullif(IFK_GRUPOEMPRESAS, 0);
  if (GRUPO is null) then
    select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESAS into :GRUPO;
  CONSOLIDA = iif(SCONSOLIDADO = 'S', 'S', 'N');
  for select G.PK, G.CODIGOPRODUTO, G.DESCRICAO, U.CODIGOUNIDADE
      from GRADEPRODUTO G
      join PRODUTOS P on P.PK = G.FK_PRODUTOS
      left join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE
      where (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :GRUPO)
        and P.CODIGOPRODUTO starting with coalesce(:SCODIGOFAMILIA, '')
        and (coalesce(:IFK_TIPOPRODUTO, 0) = 0 or P.FK_TIPOPRODUTO = :IFK_TIPOPRODUTO)
        and (coalesce(:IFK_MARCAS, 0) = 0 or P.FK_MARCAS = :IFK_MARCAS)
        and (coalesce(:IFK_FORNECEDOR, 0) = 0 or exists(select 1 from FORNECEDORPRODUTO FP
             where FP.FK_PRODUTOS = P.PK and FP.FK_ENTIDADES = :IFK_FORNECEDOR))
        and (coalesce(:IFK_GRUPOPRODUTOS, 0) = 0 or exists(select 1 from GRUPOPORPRODUTO GP
             where GP.FK_PRODUTOS = P.PK and GP.FK_GRUPOPRODUTOS = :IFK_GRUPOPRODUTOS))
      order by G.CODIGOPRODUTO, G.PK
      into :PKGRADEPRODUTOS, :CODIGOPRODUTO, :DESCRICAO, :UNIDADEESTOQUE do
  begin
    select NSALDO from PROC_SALDOVENDAGRADEPRODUTO(:IFK_EMPRESAS, :PKGRADEPRODUTOS, :CONSOLIDA)
    into :SALDODISPONIVELVENDAS;
    select NQUANTIDADE from PROC_ESTOQUEEMPENHADO(:IFK_EMPRESAS, :PKGRADEPRODUTOS, :CONSOLIDA) into :EMPENHO;
    SALDODISPONIVELVENDAS = coalesce(SALDODISPONIVELVENDAS, 0) - coalesce(EMPENHO, 0);

    select coalesce(sum(C.NQUANTIDADECONVERTIDA), 0)
    from PEDIDOCOMPRA PC
    join EMPRESAS EM on EM.PK = PC.FK_EMPRESAS
    join ITENSPEDIDOCOMPRA I on I.FK_PEDIDOCOMPRA = PC.PK
    join ENTREGAPEDIDOCOMPRA E on E.FK_ITENSPEDIDOCOMPRA = I.PK
    left join P_CONVERTEUNIDADEESTOQUE(I.FK_UNIDADEMEDIDA, I.FK_GRADEPRODUTOS, E.SALDOAENTREGAR, 0) C on 1 = 1
    where I.FK_GRADEPRODUTOS = :PKGRADEPRODUTOS and PC.FK_SITUACAOPEDIDO in (1, 2, 4)
      and E.SALDOAENTREGAR > 0
      and (EM.PK = :IFK_EMPRESAS or (:CONSOLIDA = 'S' and EM.FK_GRUPOEMPRESAS = :GRUPO))
    into :SALDOCARTEIRACOMPRAS;

    select coalesce(sum(C.NQUANTIDADECONVERTIDA), 0)
    from PEDIDOVENDA PV
    join EMPRESAS EM on EM.PK = PV.FK_EMPRESAS
    join ITENSPEDIDOVENDA I on I.FK_PEDIDOVENDA = PV.PK
    join ENTREGAPEDIDOVENDA E on E.FK_ITENSPEDIDOVENDA = I.PK
    left join P_CONVERTEUNIDADEESTOQUE(I.FK_UNIDADEMEDIDA, I.FK_GRADEPRODUTOS, E.SALDOAENTREGAR, 0) C on 1 = 1
    where I.FK_GRADEPRODUTOS = :PKGRADEPRODUTOS and PV.FK_SITUACAOPEDIDO in (1, 2, 4)
      and E.SALDOAENTREGAR > 0
      and (EM.PK = :IFK_EMPRESAS or (:CONSOLIDA = 'S' and EM.FK_GRUPOEMPRESAS = :GRUPO))
    into :SALDOCARTEIRAVENDAS;
    suspend;
  end
end^

set term ; ^

