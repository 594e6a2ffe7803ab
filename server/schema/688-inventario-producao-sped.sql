/* The inventory, stock balances and production the SPED files report. */

set term ^ ;

/* P_REGISTROINVENTARIO: one row per stock place of the company's scope (the
   company's own or its group's; only IFK_ESTOQUE unless 0) and grid item
   with a posting of the company up to DAPURACAO, a stock of type 2 or 3 one
   row per third party whose goods it keeps apart:
   - balance, average and total value at the date: P_SALDOESTOQUEPRODUTO of
     the stock, the company alone, no commitments; in a stock of type 2 or
     3, P_SALDOESTOQUEPRODUTOTERCEIROS of the third party;
   - the stock's code, description, type and ledger account; the grid
     item's key and code, the product's description, NCM code, stock unit
     and ICMS rate; the third party's code and its CNPJ, or CPF without one;
   - every row, a balance of 0 too; ordered by stock type, product code,
     stock code and third party. */
create or alter procedure P_REGISTROINVENTARIO (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_ESTOQUE integer,
  DAPURACAO date)
returns (
  ICODIGOESTOQUE integer,
  SDESCRICAOESTOQUE varchar(500),
  IFK_TIPOESTOQUE integer,
  SCONTACONTABIL varchar(20),
  IPKGRADEPRODUTO integer,
  SCODIGOCLASSIFICACAO varchar(30),
  SCODIGOPRODUTO varchar(60),
  SDESCRICAOPRODUTO varchar(500),
  SCODIGOUNIDADE varchar(6),
  ICODIGOENTIDADES integer,
  SCNPJENTIDADES varchar(18),
  NSALDOESTOQUE numeric(18,6),
  NVALORUNITARIO numeric(18,6),
  NVALORTOTALESTOQUE numeric(18,6),
  NALIQUOTAICMS numeric(9,4))
as
declare variable ESTOQUE integer;
declare variable ENTIDADE integer;
begin
  for select E.PK, E.CODIGOESTOQUE, E.DESCRICAO, E.FK_TIPOESTOQUE, E.CONTACONTABIL, G.PK, G.CODIGOPRODUTO,
        P.DESCRICAO, CF.CODIGO, U.CODIGOUNIDADE, P.ALIQUOTAICMS, K.FK_ENTIDADESTERCEIROS, T.CODIGO,
        coalesce(nullif(trim(T.CNPJ), ''), T.CPF)
      from (select distinct M.FK_ESTOQUE, M.FK_GRADEPRODUTO, M.FK_ENTIDADESTERCEIROS from MOVIMENTOESTOQUE M
            where M.FK_EMPRESAS = :IFK_EMPRESAS and M.DATALANCAMENTO <= :DAPURACAO) K
      join ESTOQUE E on E.PK = K.FK_ESTOQUE
      join GRADEPRODUTO G on G.PK = K.FK_GRADEPRODUTO
      join PRODUTOS P on P.PK = G.FK_PRODUTOS
      left join CLASSIFICACAOFISCALIPI CF on CF.PK = P.FK_CLASSIFICACAOFISCALIPI
      left join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE
      left join ENTIDADES T on T.PK = K.FK_ENTIDADESTERCEIROS
      where (E.FK_EMPRESAS = :IFK_EMPRESAS or E.FK_GRUPOEMPRESAS = :IFK_GRUPOEMPRESAS)
        and (coalesce(:IFK_ESTOQUE, 0) = 0 or E.PK = :IFK_ESTOQUE)
        and (coalesce(E.FK_TIPOESTOQUE, 1) not in (2, 3) or K.FK_ENTIDADESTERCEIROS is not null)
      order by E.FK_TIPOESTOQUE, G.CODIGOPRODUTO, E.CODIGOESTOQUE, T.CODIGO
      into :ESTOQUE, :ICODIGOESTOQUE, :SDESCRICAOESTOQUE, :IFK_TIPOESTOQUE, :SCONTACONTABIL, :IPKGRADEPRODUTO,
        :SCODIGOPRODUTO, :SDESCRICAOPRODUTO, :SCODIGOCLASSIFICACAO, :SCODIGOUNIDADE, :NALIQUOTAICMS, :ENTIDADE,
        :ICODIGOENTIDADES, :SCNPJENTIDADES do
  begin
    if (coalesce(IFK_TIPOESTOQUE, 1) in (2, 3)) then
      select NSALDOATUAL, NPRECOMEDIO, NVALORTOTALESTOQUE
      from P_SALDOESTOQUEPRODUTOTERCEIROS(:DAPURACAO, :IPKGRADEPRODUTO, :ENTIDADE, :ESTOQUE, :IFK_EMPRESAS)
      into :NSALDOESTOQUE, :NVALORUNITARIO, :NVALORTOTALESTOQUE;
    else
      select NSALDOATUALFISICO, NPRECOMEDIO, NVALORTOTALESTOQUE
      from P_SALDOESTOQUEPRODUTO(:ESTOQUE, :IFK_EMPRESAS, :IPKGRADEPRODUTO, :DAPURACAO, 'N', 'N')
      into :NSALDOESTOQUE, :NVALORUNITARIO, :NVALORTOTALESTOQUE;
    suspend;
  end
end^

/* P_PRODUTOSCOMSALDOESTOQUE: the rows of P_REGISTROINVENTARIO (every stock
   place) with a balance above 0, reduced to stock type, product code, third
   party code and document, and balance; in its order. */
create or alter procedure P_PRODUTOSCOMSALDOESTOQUE (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  DAPURACAO date)
returns (
  IFK_TIPOESTOQUE integer,
  SCODIGOPRODUTO varchar(60),
  ICODIGOENTIDADES integer,
  SCNPJENTIDADES varchar(18),
  NSALDOESTOQUE numeric(18,6))
as
begin
  for select R.IFK_TIPOESTOQUE, R.SCODIGOPRODUTO, R.ICODIGOENTIDADES, R.SCNPJENTIDADES, R.NSALDOESTOQUE
      from P_REGISTROINVENTARIO(:IFK_EMPRESAS, :IFK_GRUPOEMPRESAS, 0, :DAPURACAO) R
      where R.NSALDOESTOQUE > 0
      into :IFK_TIPOESTOQUE, :SCODIGOPRODUTO, :ICODIGOENTIDADES, :SCNPJENTIDADES, :NSALDOESTOQUE do
    suspend;
end^

/* P_QUANTIDADEPRODUZIDAOP: the quantity of the order's produced grid item
   its production postings put into stock between DINICIAL and DFINAL: the
   first posting of each movement made by a production record of one of the
   order's phases, entries less exits, in the stock unit; 0 when none. */
create or alter procedure P_QUANTIDADEPRODUZIDAOP (
  IPKORDEMPRODUCAO integer,
  DINICIAL date,
  DFINAL date)
returns (
  NRESULT numeric(18,6))
as
begin
  select coalesce(sum(iif(M.TIPOENTRADASAIDA = 'S', -M.QUANTIDADE, M.QUANTIDADE)), 0)
  from ORDEMPRODUCAO O
  join FASESORDEMPRODUCAO F on F.FK_ORDEMPRODUCAO = O.PK
  join APONTAMENTOPRODUCAO A on A.FK_FASESORDEMPRODUCAO = F.PK
  join LANCAMENTOESTOQUE L on L.FK_APONTAMENTOPRODUCAO = A.PK
  join MOVIMENTOESTOQUE M on M.FK_LANCAMENTOESTOQUE = L.PK
  where O.PK = :IPKORDEMPRODUCAO and M.FK_GRADEPRODUTO = O.FK_GRADEPRODUTO and M.ORDEMLANCAMENTO = 1
    and M.DATALANCAMENTO between :DINICIAL and :DFINAL
  into :NRESULT;
  suspend;
end^

set term ; ^
