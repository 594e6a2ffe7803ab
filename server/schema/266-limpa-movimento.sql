/* The purge of a company's old movements, one procedure per kind, each
   deleting the company's records of its kind dated on or before DATALIMITE
   (their details go with them through the cascading keys). A record that a
   kept record still refers to is kept: each record is deleted in a block of
   its own whose foreign-key failure undoes that record only.

   PROC_LIMPAFINANCEIRO: the cash movements dated up to the limit (the newest
     first), each batch going with its last movement; with
     CLIMPACONTROLES 'S' the cheque controls whose current status is final
     (4, 6, 16, 17, 18, 19) and whose last history is up to the limit, and
     the card controls launched up to the limit; then the receivable and
     payable titles issued up to the limit none of whose installments has an
     open value, with their boletos and their settlements (a settlement that
     also pays another title's installment, or that still holds a cheque or
     card control, keeps the title).
   PROC_LIMPALANCAMENTOESTOQUE: the stock postings up to the limit; for
     each stock, grid item and third party whose movements went, one
     opening posting dated the limit with one movement that carries their
     net quantity and value (an entry, or an exit when negative) and the
     running balance of the last of them, so that every balance read after
     the limit stays what it was.
   PROC_LIMPANOTASAIDA, PROC_LIMPANOTAENTRADA: the invoices issued up to the
     limit that no title refers to any more.
   PROC_LIMPAPEDIDOVENDA, PROC_LIMPAPEDIDOCOMPRA, PROC_LIMPAORCAMENTO,
   PROC_LIMPACOTACAO, PROC_LIMPAREQUISICAO: the sales orders, purchase
     orders, customer quotations, supplier quotations, and material and
     purchase requisitions issued up to the limit. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Limpa Movimento Antigo', 'LimpaMovimentoAntigoBase' from FORMS;

create sequence G_MOVIMENTOESTOQUE;

set term ^ ;

/* The status of the cheque's latest history row (by date, then key); null
   without history. */
create or alter procedure PROC_STATUSATUALCHEQUE (
  IPKCHEQUE integer)
returns (
  IPKSTATUS integer)
as
begin
  IPKSTATUS = null;
  select first 1 FK_STATUSCHEQUE from HISTORICOCHEQUE
  where FK_CONTROLECHEQUE = :IPKCHEQUE
  order by DATAOCORRENCIA desc nulls last, PK desc
  into :IPKSTATUS;
  suspend;
end^

create or alter procedure PROC_LIMPAFINANCEIRO (
  DATALIMITE date,
  IFK_EMPRESAS integer,
  CLIMPACONTROLES varchar(1))
as
declare variable PK integer;
declare variable LOTE integer;
begin
  for select M.PK, M.FK_LOTEMOVIMENTOCAIXA from MOVIMENTOCAIXA M
      join LOTEMOVIMENTOCAIXA L on L.PK = M.FK_LOTEMOVIMENTOCAIXA
      where L.FK_EMPRESAS = :IFK_EMPRESAS and M.DATA <= :DATALIMITE
      order by M.DATA desc, M.PK desc
      into :PK, :LOTE do
  begin
    delete from MOVIMENTOCAIXA where PK = :PK;
    begin
      if (not exists(select 1 from MOVIMENTOCAIXA where FK_LOTEMOVIMENTOCAIXA = :LOTE)) then
        delete from LOTEMOVIMENTOCAIXA where PK = :LOTE;
      when gdscode foreign_key do begin end
    end
    when gdscode foreign_key do begin end
  end

  if (CLIMPACONTROLES = 'S') then
  begin
    for select C.PK from CONTROLECHEQUE C
        where C.FK_EMPRESAS = :IFK_EMPRESAS
          and (select max(H.DATAOCORRENCIA) from HISTORICOCHEQUE H where H.FK_CONTROLECHEQUE = C.PK) <= :DATALIMITE
          and (select IPKSTATUS from PROC_STATUSATUALCHEQUE(C.PK)) in (4, 6, 16, 17, 18, 19)
        into :PK do
    begin
      delete from CONTROLECHEQUE where PK = :PK;
      when gdscode foreign_key do begin end
    end

    for select PK from CONTROLECARTAO
        where FK_EMPRESAS = :IFK_EMPRESAS and DATALANCAMENTO <= :DATALIMITE
        into :PK do
    begin
      delete from CONTROLECARTAO where PK = :PK;
      when gdscode foreign_key do begin end
    end
  end

  for select T.PK from TITULOPAGARRECEBER T
      where T.FK_EMPRESAS = :IFK_EMPRESAS and T.DATAEMISSAO <= :DATALIMITE
        and not exists(select 1 from PARCPAGARRECEBER P
                       where P.FK_TITULOPAGARRECEBER = T.PK and coalesce(P.VALOREMABERTOPARCELA, 0) <> 0)
      into :PK do
  begin
    delete from BOLETOS B
    where exists(select 1 from BOLETOPARCPAGARRECEBER X
                 join PARCPAGARRECEBER P on P.PK = X.FK_PARCPAGARRECEBER
                 where X.FK_BOLETOS = B.PK and P.FK_TITULOPAGARRECEBER = :PK)
      and not exists(select 1 from BOLETOPARCPAGARRECEBER X
                     join PARCPAGARRECEBER P on P.PK = X.FK_PARCPAGARRECEBER
                     where X.FK_BOLETOS = B.PK and P.FK_TITULOPAGARRECEBER is distinct from :PK);
    delete from BAIXAPAGARRECEBER B
    where exists(select 1 from PARCELASPAGASBAIXA X
                 join PARCPAGARRECEBER P on P.PK = X.FK_PARCELAPAGARRECEBER
                 where X.FK_BAIXAPAGARRECEBER = B.PK and P.FK_TITULOPAGARRECEBER = :PK)
      and not exists(select 1 from PARCELASPAGASBAIXA X
                     left join PARCPAGARRECEBER P on P.PK = X.FK_PARCELAPAGARRECEBER
                     where X.FK_BAIXAPAGARRECEBER = B.PK and P.FK_TITULOPAGARRECEBER is distinct from :PK)
      and not exists(select 1 from CONTROLECHEQUE C where C.FK_BAIXAPAGARRECEBER = B.PK)
      and not exists(select 1 from CONTROLECARTAO C where C.FK_BAIXAPAGARRECEBER = B.PK);
    delete from TITULOPAGARRECEBER where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

create or alter procedure PROC_LIMPALANCAMENTOESTOQUE (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
declare variable ULTIMO integer;
declare variable LANCAMENTO integer;
declare variable ESTOQUE integer;
declare variable GRADE integer;
declare variable TERCEIRO integer;
declare variable QUANTIDADE numeric(18,6);
declare variable VALOR numeric(18,2);
declare variable SALDO numeric(18,6);
declare variable VALORESTOQUE numeric(18,2);
declare variable PRECOMEDIO numeric(18,6);
begin
  ULTIMO = coalesce((select max(PK) from LANCAMENTOESTOQUE), 0);

  /* The opening postings, empty, with the running balance of the last
     movement up to the limit; their posting row sums what goes. */
  for select distinct M.FK_ESTOQUE, M.FK_GRADEPRODUTO, M.FK_ENTIDADESTERCEIROS
      from MOVIMENTOESTOQUE M join LANCAMENTOESTOQUE L on L.PK = M.FK_LANCAMENTOESTOQUE
      where L.FK_EMPRESAS = :IFK_EMPRESAS and L.DATALANCAMENTO <= :DATALIMITE
      into :ESTOQUE, :GRADE, :TERCEIRO do
  begin
    select first 1 M.SALDOATUAL, M.VALORTOTALESTOQUE, M.PRECOMEDIO
    from MOVIMENTOESTOQUE M join LANCAMENTOESTOQUE L on L.PK = M.FK_LANCAMENTOESTOQUE
    where L.FK_EMPRESAS = :IFK_EMPRESAS and L.DATALANCAMENTO <= :DATALIMITE
      and M.FK_ESTOQUE is not distinct from :ESTOQUE and M.FK_GRADEPRODUTO is not distinct from :GRADE
      and M.FK_ENTIDADESTERCEIROS is not distinct from :TERCEIRO
    order by L.DATALANCAMENTO desc, M.ORDEMPARASALDO desc nulls last, M.PK desc
    into :SALDO, :VALORESTOQUE, :PRECOMEDIO;
    LANCAMENTO = gen_id(G_LANCAMENTOESTOQUE, 1);
    insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE, VALORTOTAL,
                                   INVENTARIO, OBSERVACAO)
      values (:LANCAMENTO, :IFK_EMPRESAS, :GRADE, :DATALIMITE, 0, 0, 'N', 'SALDO ANTERIOR');
    insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS,
                                  FK_LANCAMENTOESTOQUE, DATALANCAMENTO, ORDEMPARASALDO, TIPOENTRADASAIDA, QUANTIDADE,
                                  VALORUNITARIO, SALDOATUAL, VALORTOTALESTOQUE, PRECOMEDIO)
      values (gen_id(G_MOVIMENTOESTOQUE, 1), :IFK_EMPRESAS, :ESTOQUE, :GRADE, :TERCEIRO, :LANCAMENTO, :DATALIMITE, 0,
              'E', 0, 0, :SALDO, :VALORESTOQUE, :PRECOMEDIO);
  end

  for select PK from LANCAMENTOESTOQUE
      where FK_EMPRESAS = :IFK_EMPRESAS and DATALANCAMENTO <= :DATALIMITE and PK <= :ULTIMO
      into :PK do
  begin
    for select FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS,
               iif(TIPOENTRADASAIDA = 'S', -1, 1) * QUANTIDADE,
               iif(TIPOENTRADASAIDA = 'S', -1, 1) * cast(QUANTIDADE * VALORUNITARIO as numeric(18,2))
        from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE = :PK
        into :ESTOQUE, :GRADE, :TERCEIRO, :QUANTIDADE, :VALOR do
      update LANCAMENTOESTOQUE L set QUANTIDADE = QUANTIDADE + :QUANTIDADE, VALORTOTAL = VALORTOTAL + :VALOR
      where L.PK > :ULTIMO and L.FK_EMPRESAS = :IFK_EMPRESAS and L.OBSERVACAO = 'SALDO ANTERIOR'
        and exists(select 1 from MOVIMENTOESTOQUE M
                   where M.FK_LANCAMENTOESTOQUE = L.PK and M.FK_ESTOQUE is not distinct from :ESTOQUE
                     and M.FK_GRADEPRODUTO is not distinct from :GRADE
                     and M.FK_ENTIDADESTERCEIROS is not distinct from :TERCEIRO);
    delete from LANCAMENTOESTOQUE where PK = :PK;
    when gdscode foreign_key do begin end
  end

  /* The net as an entry, or an exit when negative. */
  for select PK, QUANTIDADE, VALORTOTAL from LANCAMENTOESTOQUE
      where PK > :ULTIMO and FK_EMPRESAS = :IFK_EMPRESAS and OBSERVACAO = 'SALDO ANTERIOR'
      into :LANCAMENTO, :QUANTIDADE, :VALOR do
  begin
    update LANCAMENTOESTOQUE set QUANTIDADE = abs(:QUANTIDADE), VALORTOTAL = abs(:VALOR) where PK = :LANCAMENTO;
    update MOVIMENTOESTOQUE
    set TIPOENTRADASAIDA = iif(:QUANTIDADE < 0, 'S', 'E'), QUANTIDADE = abs(:QUANTIDADE),
        VALORUNITARIO = iif(:QUANTIDADE = 0, 0, abs(:VALOR / :QUANTIDADE))
    where FK_LANCAMENTOESTOQUE = :LANCAMENTO;
  end
end^

create or alter procedure PROC_LIMPANOTASAIDA (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
begin
  for select N.PK from NOTAFISCALSAIDA N
      where N.FK_EMPRESAS = :IFK_EMPRESAS and N.DATAEMISSAO <= :DATALIMITE
        and not exists(select 1 from TITULOPAGARRECEBER T where T.FK_NOTAFISCALSAIDA = N.PK)
      order by N.PK desc
      into :PK do
  begin
    delete from NOTAFISCALSAIDA where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

create or alter procedure PROC_LIMPANOTAENTRADA (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
begin
  for select N.PK from NOTAFISCALENTRADA N
      where N.FK_EMPRESAS = :IFK_EMPRESAS and N.DATAEMISSAO <= :DATALIMITE
        and not exists(select 1 from TITULOPAGARRECEBER T where T.FK_NOTAFISCALENTRADA = N.PK)
      order by N.PK desc
      into :PK do
  begin
    delete from NOTAFISCALENTRADA where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

create or alter procedure PROC_LIMPAPEDIDOVENDA (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
begin
  for select PK from PEDIDOVENDA
      where FK_EMPRESAS = :IFK_EMPRESAS and DATAEMISSAO <= :DATALIMITE
      into :PK do
  begin
    delete from PEDIDOVENDA where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

create or alter procedure PROC_LIMPAPEDIDOCOMPRA (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
begin
  for select PK from PEDIDOCOMPRA
      where FK_EMPRESAS = :IFK_EMPRESAS and DATAEMISSAO <= :DATALIMITE
      into :PK do
  begin
    delete from PEDIDOCOMPRA where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

create or alter procedure PROC_LIMPAORCAMENTO (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
begin
  for select PK from ORCAMENTO
      where FK_EMPRESAS = :IFK_EMPRESAS and DATAEMISSAO <= :DATALIMITE
      into :PK do
  begin
    delete from ORCAMENTO where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

create or alter procedure PROC_LIMPACOTACAO (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
begin
  for select PK from COTACAO
      where FK_EMPRESAS = :IFK_EMPRESAS and DATAEMISSAO <= :DATALIMITE
      into :PK do
  begin
    delete from COTACAO where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

create or alter procedure PROC_LIMPAREQUISICAO (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
begin
  for select PK from REQUISICAO
      where FK_EMPRESAS = :IFK_EMPRESAS and DATAEMISSAO <= :DATALIMITE
      into :PK do
  begin
    delete from REQUISICAO where PK = :PK;
    when gdscode foreign_key do begin end
  end
  for select PK from REQUISICAOCOMPRA
      where FK_EMPRESAS = :IFK_EMPRESAS and DATA <= :DATALIMITE
      into :PK do
  begin
    delete from REQUISICAOCOMPRA where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

set term ; ^
