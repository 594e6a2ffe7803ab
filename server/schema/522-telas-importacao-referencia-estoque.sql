/* The rights rows of the import of a counted stock from a text file and of
   the stock entry by the product's reference, and the
   settling of a movement's keys without reading the earlier postings. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Importação de Lote de Lançamento de Estoque', 'ImportaLoteLctoEstoque'
  from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Lançamento de Estoque pela Referência do Produto',
    'SelLctoEstoquePorReferencia'
  from FORMS;

set term ^ ;

/* The settling of one movement's keys: its postings numbered up to
   IPKULTIMAPOSTAGEM (the ones it had before) are first made neutral (no
   quantity, no value), then every key (company, stock, variant,
   third-party entity) among its old and new postings is recomputed from the
   earliest of their dates, first posting's keys first (not while the
   transaction's ESTOQUE_SEMRECALCULO is "S": a reprocessing recomputes its
   keys once at its end), and the old postings are deleted; PRODUTOSESTOQUETERCEIROS then holds one row per
   company, entity, stock and variant with a third-party posting.
   The old postings are found by the movement's index alone: a range of the
   primary key up to the last posting would read the keys of every earlier
   posting of the table for each movement. */
create or alter procedure P_ACERTACHAVESLANCAMENTO (
  IPKLANCAMENTO integer,
  IPKULTIMAPOSTAGEM integer)
as
declare variable EMPRESA integer;
declare variable ESTOQUE integer;
declare variable GRADE integer;
declare variable TERCEIRO integer;
declare variable DATA date;
declare variable N integer;
begin
  update MOVIMENTOESTOQUE set QUANTIDADE = 0, VALORLANCAMENTO = 0, ORDEMLANCAMENTO = null
  where FK_LANCAMENTOESTOQUE = :IPKLANCAMENTO and PK + 0 <= :IPKULTIMAPOSTAGEM;
  for select FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS, min(DATALANCAMENTO)
      from MOVIMENTOESTOQUE
      where FK_LANCAMENTOESTOQUE = :IPKLANCAMENTO
      group by FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS
      order by min(coalesce(ORDEMLANCAMENTO, 3)), min(PK)
      into :EMPRESA, :ESTOQUE, :GRADE, :TERCEIRO, :DATA do
  begin
    if (GRADE is not null and DATA is not null
        and rdb$get_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO') is distinct from 'S') then
      execute procedure P_RECALCULAFIGURASESTOQUE(:EMPRESA, :ESTOQUE, :GRADE, :TERCEIRO, :DATA) returning_values :N;
    if (TERCEIRO is not null) then
    begin
      if (exists(select 1 from MOVIMENTOESTOQUE
                 where FK_GRADEPRODUTO = :GRADE and FK_ESTOQUE = :ESTOQUE
                   and coalesce(FK_EMPRESAS, 0) = coalesce(:EMPRESA, 0) and FK_ENTIDADESTERCEIROS = :TERCEIRO
                   and (FK_LANCAMENTOESTOQUE is distinct from :IPKLANCAMENTO or PK > :IPKULTIMAPOSTAGEM))) then
      begin
        if (not exists(select 1 from PRODUTOSESTOQUETERCEIROS
                       where FK_GRADEPRODUTO = :GRADE and FK_ESTOQUE is not distinct from :ESTOQUE
                         and FK_EMPRESAS is not distinct from :EMPRESA and FK_ENTIDADES = :TERCEIRO)) then
          insert into PRODUTOSESTOQUETERCEIROS (FK_EMPRESAS, FK_ENTIDADES, FK_ESTOQUE, FK_GRADEPRODUTO)
            values (:EMPRESA, :TERCEIRO, :ESTOQUE, :GRADE);
      end
      else
        delete from PRODUTOSESTOQUETERCEIROS
        where FK_GRADEPRODUTO = :GRADE and FK_ESTOQUE is not distinct from :ESTOQUE
          and FK_EMPRESAS is not distinct from :EMPRESA and FK_ENTIDADES = :TERCEIRO;
    end
  end
  delete from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE = :IPKLANCAMENTO and PK + 0 <= :IPKULTIMAPOSTAGEM;
end^

set term ; ^
