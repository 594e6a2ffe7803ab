/* The transfer of a variant's movements: every movement of the variant
   IPKPRODUTOORIGEM is made to name IPKPRODUTODESTINO. The movements are
   rebuilt without recomputing (ESTOQUE_SEMRECALCULO), then the running
   figures of every key they post into or leave (the two variants, or the
   components of a kit) are recomputed once from the earliest moved date:
   moved one by one, an origin whose entries go
   first would fall below 0 on its later exits, though the whole transfer
   leaves no balance negative that was not before. The negative-balance
   rule holds on the result. With SAPAGAORIGEM "S" the origin variant is
   then deleted in the same statement, so a variant still named elsewhere
   (an invoice item, a batch, an order) makes the whole transfer fail.
   Refused: an origin equal to the destination, or either missing.
   IRESULT the movements moved. */

set term ^ ;

create or alter procedure PROC_TRANSFEREMOVIMENTOPRODUTO (
  IPKPRODUTOORIGEM integer,
  IPKPRODUTODESTINO integer,
  SAPAGAORIGEM varchar(1))
returns (
  IRESULT integer)
as
declare variable EMPRESA integer;
declare variable ESTOQUE integer;
declare variable GRADE integer;
declare variable TERCEIRO integer;
declare variable INICIO date;
declare variable N integer;
begin
  if (IPKPRODUTOORIGEM is not distinct from IPKPRODUTODESTINO) then
    exception E_ESTOQUEDOCUMENTO 'Produto Origem igual ao Produto Destino';
  if (not exists(select 1 from GRADEPRODUTO where PK = :IPKPRODUTOORIGEM)) then
    exception E_ESTOQUEDOCUMENTO 'Produto de origem não encontrado.';
  if (not exists(select 1 from GRADEPRODUTO where PK = :IPKPRODUTODESTINO)) then
    exception E_ESTOQUEDOCUMENTO 'Produto de destino não encontrado.';

  select min(DATALANCAMENTO) from LANCAMENTOESTOQUE where FK_GRADEPRODUTOS = :IPKPRODUTOORIGEM into :INICIO;
  rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', 'S');
  update LANCAMENTOESTOQUE set FK_GRADEPRODUTOS = :IPKPRODUTODESTINO where FK_GRADEPRODUTOS = :IPKPRODUTOORIGEM;
  IRESULT = row_count;
  rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', null);
  for select distinct M.FK_EMPRESAS, M.FK_ESTOQUE, M.FK_GRADEPRODUTO, M.FK_ENTIDADESTERCEIROS
      from MOVIMENTOESTOQUE M
      left join LANCAMENTOESTOQUE L on L.PK = M.FK_LANCAMENTOESTOQUE
      where M.DATALANCAMENTO >= :INICIO and M.FK_GRADEPRODUTO is not null
        and (M.FK_GRADEPRODUTO in (:IPKPRODUTOORIGEM, :IPKPRODUTODESTINO) or L.FK_GRADEPRODUTOS = :IPKPRODUTODESTINO)
      into :EMPRESA, :ESTOQUE, :GRADE, :TERCEIRO do
    execute procedure P_RECALCULAFIGURASESTOQUE(:EMPRESA, :ESTOQUE, :GRADE, :TERCEIRO, :INICIO) returning_values :N;
  if (SAPAGAORIGEM = 'S') then
    delete from GRADEPRODUTO where PK = :IPKPRODUTOORIGEM;
  suspend;
  when any do
  begin
    rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', null);
    exception;
  end
end^

set term ; ^
