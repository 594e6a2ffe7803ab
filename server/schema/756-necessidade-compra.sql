/* The purchase needs of the grade products of the filters, one row each.

   Products of the company IFK_EMPRESAS or its group IFK_GRUPOEMPRESAS,
   active, narrowed by variant, brand, product type, product group, a
   registered supplier and a possible grade attribute (each 0 = any) and
   by SFABRICACAOPROPRIA ('S' made in house, 'N' bought, 'T' all).

   The minimum stock is the product's raised by NPERCENTUALESTOQUEMINIMO
   percent. The physical balance is the company's today in the stock
   IFK_ESTOQUE (0 = every stock). Each balance below counts only with its
   flag 'S', documents of the company issued on or before DLIMITE (the
   empty date 30/12/1899 or null = no limit):
     SALDOPEDIDOCOMPRA     what is left to deliver of purchase orders in
                           situations 1, 2, 4, 6, 7 (SCONSIDERAPEDIDOCOMPRA)
     SALDOREQUISICAOCOMPRA pending purchase requisitions, neither quoted
                           nor ordered (SCONSIDERACOTACAO)
     SALDOCOTACAOAPROVADA  approved quantities of price rows of status 5
                           on no item of an order not cancelled
                           (SCONSIDERACOTACAO)
     SALDOCOTACAOABERTO    quotation items not approved (SCONSIDERACOTACAO)
     SALDOORDEMPRODUCAO    production orders of status 1
                           (SCONSIDERAORDEMPRODUCAO)
     SALDOPEDIDOVENDA      what is left to deliver of sales orders in
                           situations 1, 2, 4, 6, 7 (SCONSIDERAPEDIDOVENDA)
     SALDOREQUISICAO       material requisitions' quantities to deliver
                           (SCONSIDERAREQUISICAO)
     SALDORESERVAOP        components of phases of status 1 or 2 of
                           production orders of status 1, the component's
                           quantity times each planned quantity of its
                           phase (SCONSIDERARESERVAOP)
   Signs: SALDOREQUISICAO and SALDORESERVAOP are answered as negative
   quantities (outflows that raise the need), every other balance as a
   positive one, so that the outflows are SALDOPEDIDOVENDA - SALDOREQUISICAO
   - SALDORESERVAOP and the need the minimum plus the outflows less the
   inflows and the physical balance. SSOABAIXOESTOQUEMINIMO 'S' keeps only
   the rows whose need is above 0. */

set term ^ ;

create or alter procedure PROC_NECESSIDADECOMPRA (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_ESTOQUE integer,
  IFK_MARCA integer,
  IFK_GRUPO integer,
  IFK_FORNECEDOR integer,
  IFK_ATRIBUTOGRADE integer,
  IFK_TIPOPRODUTO integer,
  IFK_GRADEPRODUTO integer,
  SSOABAIXOESTOQUEMINIMO varchar(1),
  NPERCENTUALESTOQUEMINIMO numeric(9,2),
  SCONSIDERAPEDIDOCOMPRA varchar(1),
  SCONSIDERAPEDIDOVENDA varchar(1),
  SCONSIDERAREQUISICAO varchar(1),
  SCONSIDERARESERVAOP varchar(1),
  SCONSIDERACOTACAO varchar(1),
  SCONSIDERAORDEMPRODUCAO varchar(1),
  SFABRICACAOPROPRIA varchar(1),
  DLIMITE date)
returns (
  PKGRADE integer,
  CODIGOPRODUTO varchar(60),
  DESCRICAO varchar(500),
  CODIGOUNIDADEMEDIDA varchar(6),
  FK_UNIDADEMEDIDA integer,
  MINIMOESTOQUE numeric(18,6),
  MAXIMOESTOQUE numeric(18,6),
  SALDOFISICO numeric(18,6),
  SALDOPEDIDOVENDA numeric(18,6),
  SALDOPEDIDOCOMPRA numeric(18,6),
  SALDOREQUISICAO numeric(18,6),
  SALDORESERVAOP numeric(18,6),
  SALDOCOTACAOAPROVADA numeric(18,6),
  SALDOCOTACAOABERTO numeric(18,6),
  SALDOREQUISICAOCOMPRA numeric(18,6),
  SALDOORDEMPRODUCAO numeric(18,6))
as
declare variable LIMITE date;
begin
  LIMITE = iif(DLIMITE is null or DLIMITE = date '1899-12-30', date '9999-12-31', DLIMITE);
  for select G.PK, G.CODIGOPRODUTO, G.DESCRICAO, U.CODIGOUNIDADE, P.FK_UNIDADEESTOQUE,
        cast(coalesce(P.MINIMOESTOQUE, 0) * (100 + coalesce(:NPERCENTUALESTOQUEMINIMO, 0)) / 100 as numeric(18,6)),
        coalesce(P.MAXIMOESTOQUE, 0)
      from GRADEPRODUTO G
        join PRODUTOS P on P.PK = G.FK_PRODUTOS
        left outer join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE
      where (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :IFK_GRUPOEMPRESAS)
        and coalesce(G.ATIVO, 'S') <> 'N' and coalesce(P.ATIVO, 'S') <> 'N'
        and (coalesce(:IFK_GRADEPRODUTO, 0) = 0 or G.PK = :IFK_GRADEPRODUTO)
        and (coalesce(:IFK_MARCA, 0) = 0 or P.FK_MARCAS = :IFK_MARCA)
        and (coalesce(:IFK_TIPOPRODUTO, 0) = 0 or P.FK_TIPOPRODUTO = :IFK_TIPOPRODUTO)
        and (coalesce(:IFK_GRUPO, 0) = 0 or exists(select 1 from GRUPOPORPRODUTO GP
              where GP.FK_PRODUTOS = P.PK and GP.FK_GRUPOPRODUTOS = :IFK_GRUPO))
        and (coalesce(:IFK_FORNECEDOR, 0) = 0 or exists(select 1 from FORNECEDORPRODUTO FP
              where FP.FK_PRODUTOS = P.PK and FP.FK_ENTIDADES = :IFK_FORNECEDOR))
        and (coalesce(:IFK_ATRIBUTOGRADE, 0) = 0 or exists(select 1 from GRADESPOSSIVEISPRODUTO GP
              join ATRIBUTOSGRADEPOSSIVIESPRODUTO AP on AP.FK_GRADESPOSSIVEISPRODUTO = GP.PK
              where GP.FK_PRODUTO = P.PK and AP.FK_ATRIBUTOSTIPOSGRADE = :IFK_ATRIBUTOGRADE))
        and (coalesce(:SFABRICACAOPROPRIA, 'T') = 'T'
             or coalesce(P.FABRICACAOPROPRIA, 'N') = :SFABRICACAOPROPRIA)
      order by G.CODIGOPRODUTO, G.PK
      into :PKGRADE, :CODIGOPRODUTO, :DESCRICAO, :CODIGOUNIDADEMEDIDA, :FK_UNIDADEMEDIDA, :MINIMOESTOQUE,
           :MAXIMOESTOQUE
  do
  begin
    select coalesce(NSALDOATUALFISICO, 0)
      from P_SALDOESTOQUEPRODUTO(coalesce(:IFK_ESTOQUE, 0), :IFK_EMPRESAS, :PKGRADE, current_date, 'N', 'N')
      into :SALDOFISICO;
    SALDOFISICO = coalesce(SALDOFISICO, 0);

    SALDOPEDIDOCOMPRA = 0;
    if (SCONSIDERAPEDIDOCOMPRA = 'S') then
      select coalesce(sum(abs(S.SALDO)), 0) from (select sum(E.SALDOAENTREGAR) as SALDO
          from ITENSPEDIDOCOMPRA I
            join PEDIDOCOMPRA PC on PC.PK = I.FK_PEDIDOCOMPRA
            join ENTREGAPEDIDOCOMPRA E on E.FK_ITENSPEDIDOCOMPRA = I.PK
          where I.FK_GRADEPRODUTOS = :PKGRADE and PC.FK_EMPRESAS = :IFK_EMPRESAS
            and PC.FK_SITUACAOPEDIDO in (1, 2, 4, 6, 7) and coalesce(PC.DATAEMISSAO, current_date) <= :LIMITE
          group by I.PK) S
        into :SALDOPEDIDOCOMPRA;

    SALDOPEDIDOVENDA = 0;
    if (SCONSIDERAPEDIDOVENDA = 'S') then
      select coalesce(sum(abs(S.SALDO)), 0) from (select sum(E.SALDOAENTREGAR) as SALDO
          from ITENSPEDIDOVENDA I
            join PEDIDOVENDA PV on PV.PK = I.FK_PEDIDOVENDA
            join ENTREGAPEDIDOVENDA E on E.FK_ITENSPEDIDOVENDA = I.PK
          where I.FK_GRADEPRODUTOS = :PKGRADE and PV.FK_EMPRESAS = :IFK_EMPRESAS
            and PV.FK_SITUACAOPEDIDO in (1, 2, 4, 6, 7) and coalesce(PV.DATAEMISSAO, current_date) <= :LIMITE
          group by I.PK) S
        into :SALDOPEDIDOVENDA;

    SALDOREQUISICAOCOMPRA = 0;
    SALDOCOTACAOAPROVADA = 0;
    SALDOCOTACAOABERTO = 0;
    if (SCONSIDERACOTACAO = 'S') then
    begin
      select coalesce(sum(R.QUANTIDADE), 0) from REQUISICAOCOMPRA R
        where R.FK_GRADEPRODUTO = :PKGRADE and R.FK_EMPRESAS = :IFK_EMPRESAS
          and R.FK_ITENSCOTACAO is null and R.FK_ITENSPEDIDOCOMPRA is null
          and coalesce(R.DATA, current_date) <= :LIMITE
        into :SALDOREQUISICAOCOMPRA;
      select coalesce(sum(F.QUANTIDADEAPROVADA), 0) from ITENSFORNECEDORCOTACAO F
          join ITENSCOTACAO I on I.PK = F.FK_ITENSCOTACAO
          join COTACAO C on C.PK = I.FK_COTACAO
        where I.FK_GRADEPRODUTO = :PKGRADE and C.FK_EMPRESAS = :IFK_EMPRESAS and F.FK_STATUSCOTACAO = 5
          and coalesce(C.DATAEMISSAO, current_date) <= :LIMITE
          and not exists(select 1 from ITENSPEDIDOCOMPRA IP join PEDIDOCOMPRA PC on PC.PK = IP.FK_PEDIDOCOMPRA
            where IP.FK_ITENSFORNECEDORCOTACAO = F.PK and PC.FK_SITUACAOPEDIDO is distinct from 3)
        into :SALDOCOTACAOAPROVADA;
      select coalesce(sum(I.QUANTIDADE), 0) from ITENSCOTACAO I
          join COTACAO C on C.PK = I.FK_COTACAO
        where I.FK_GRADEPRODUTO = :PKGRADE and C.FK_EMPRESAS = :IFK_EMPRESAS and I.FK_USUARIOAPROVACAO is null
          and coalesce(C.DATAEMISSAO, current_date) <= :LIMITE
        into :SALDOCOTACAOABERTO;
    end

    SALDOORDEMPRODUCAO = 0;
    if (SCONSIDERAORDEMPRODUCAO = 'S') then
      select coalesce(sum(O.QUANTIDADE), 0) from ORDEMPRODUCAO O
        where O.FK_GRADEPRODUTO = :PKGRADE and O.FK_EMPRESAS = :IFK_EMPRESAS and O.FK_STATUSORDEMPRODUCAO = 1
          and coalesce(O.DATAEMISSAO, current_date) <= :LIMITE
        into :SALDOORDEMPRODUCAO;

    SALDOREQUISICAO = 0;
    if (SCONSIDERAREQUISICAO = 'S') then
      select -coalesce(sum(I.QUANTIDADEAENTREGAR), 0) from ITENSREQUISICAO I
          join REQUISICAO R on R.PK = I.FK_REQUISICAO
        where I.FK_GRADEPRODUTO = :PKGRADE and R.FK_EMPRESAS = :IFK_EMPRESAS
          and coalesce(R.DATAEMISSAO, current_date) <= :LIMITE
        into :SALDOREQUISICAO;

    SALDORESERVAOP = 0;
    if (SCONSIDERARESERVAOP = 'S') then
      select -coalesce(sum(cast(C.QUANTIDADE * PP.QUANTIDADEPREVISTA as numeric(18,6))), 0)
        from COMPOSICAOORDEMPRODUCAO C
          join FASESORDEMPRODUCAO F on F.PK = C.FK_FASESORDEMPRODUCAO
          join ORDEMPRODUCAO O on O.PK = F.FK_ORDEMPRODUCAO
          join PROGRAMACAOPRODUCAO PP on PP.FK_FASESORDEMPRODUCAO = F.PK
        where C.FK_GRADEPRODUTO = :PKGRADE and O.FK_EMPRESAS = :IFK_EMPRESAS and O.FK_STATUSORDEMPRODUCAO = 1
          and F.FK_STATUSFASEPRODUCAO in (1, 2) and coalesce(O.DATAEMISSAO, current_date) <= :LIMITE
        into :SALDORESERVAOP;

    if (coalesce(SSOABAIXOESTOQUEMINIMO, 'N') <> 'S'
        or MINIMOESTOQUE + (SALDOPEDIDOVENDA - SALDOREQUISICAO - SALDORESERVAOP)
           - (SALDOPEDIDOCOMPRA + SALDOREQUISICAOCOMPRA + SALDOCOTACAOAPROVADA + SALDOCOTACAOABERTO
              + SALDOORDEMPRODUCAO) - SALDOFISICO > 0) then
      suspend;
  end
end^

set term ; ^

/* The rights row of the purchase needs' selection, whose right opens the
   needs module. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção de Necessidade de Compra', 'SelecaoNecessidadeCompra' from FORMS;

/* The rights row of the purchase needs' report selection. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção Relatório de Necessidade de Compra', 'SelRelNecessidadeDeCompra'
  from FORMS;
