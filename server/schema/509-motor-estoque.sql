/* The stock posting engine: a movement (LANCAMENTOESTOQUE) becomes its
   postings (MOVIMENTOESTOQUE) with their running figures. The rules are
   gathered in MOTOR-ESTOQUE.md; each is repeated beside its code. */

/* ORDEMLANCAMENTO: the operation's posting a row comes from (1 the first,
   2 the second). VALORLANCAMENTO: the value the posting carries (the
   movement's total on the first posting, the first posting's unit value
   times the quantity on the entry of a second one); empty, the posting is
   valued at the key's average price. */
alter table MOVIMENTOESTOQUE add ORDEMLANCAMENTO smallint;
alter table MOVIMENTOESTOQUE add VALORLANCAMENTO numeric(18,2);

create index IX_MOVIMENTOESTOQUE_CHAVE on MOVIMENTOESTOQUE (FK_GRADEPRODUTO, FK_ESTOQUE, DATALANCAMENTO);

create exception E_SALDOINSUFICIENTE 'Saldo insuficiente no estoque @1 para o produto @2';

set term ^ ;

/* Exact decimal arithmetic beyond the engine's 64-bit products: A × B
   rounded half away from zero to 2 (F_MULTIPLICAVALOR) or 6
   (F_MULTIPLICAQUANTIDADE) decimals, and A ÷ B rounded to 6 decimals
   (F_DIVIDEVALOR; 0 when B is 0). Each operand is split into its integer
   and its millionths so that no partial product overflows. */
create or alter function F_MULTIPLICAVALOR (
  A numeric(18,6),
  B numeric(18,6))
returns numeric(18,2)
as
declare variable X bigint;
declare variable Y bigint;
declare variable A1 bigint;
declare variable A0 bigint;
declare variable B1 bigint;
declare variable B0 bigint;
declare variable R bigint;
begin
  X = cast(abs(A) * 1000000 as bigint);
  Y = cast(abs(B) * 1000000 as bigint);
  A1 = X / 1000000;
  A0 = mod(X, 1000000);
  B1 = Y / 1000000;
  B0 = mod(Y, 1000000);
  X = A1 * B0 + A0 * B1;
  R = A1 * B1 * 100 + X / 10000 + (mod(X, 10000) * 1000000 + A0 * B0 + 5000000000) / 10000000000;
  return sign(A) * sign(B) * R * 0.01;
end^

create or alter function F_MULTIPLICAQUANTIDADE (
  A numeric(18,6),
  B numeric(18,6))
returns numeric(18,6)
as
declare variable X bigint;
declare variable Y bigint;
declare variable A1 bigint;
declare variable A0 bigint;
declare variable B1 bigint;
declare variable B0 bigint;
declare variable R bigint;
begin
  X = cast(abs(A) * 1000000 as bigint);
  Y = cast(abs(B) * 1000000 as bigint);
  A1 = X / 1000000;
  A0 = mod(X, 1000000);
  B1 = Y / 1000000;
  B0 = mod(Y, 1000000);
  R = A1 * B1 * 1000000 + A1 * B0 + A0 * B1 + (A0 * B0 + 500000) / 1000000;
  return sign(A) * sign(B) * R * 0.000001;
end^

create or alter function F_DIVIDEVALOR (
  A numeric(18,6),
  B numeric(18,6))
returns numeric(18,6)
as
declare variable X bigint;
declare variable Y bigint;
declare variable Q bigint;
declare variable I integer = 0;
begin
  if (B = 0) then
    return 0;
  X = cast(abs(A) * 1000000 as bigint);
  Y = cast(abs(B) * 1000000 as bigint);
  Q = X / Y;
  X = mod(X, Y);
  while (I < 6) do
  begin
    X = X * 10;
    Q = Q * 10 + X / Y;
    X = mod(X, Y);
    I = I + 1;
  end
  if (X * 2 >= Y) then
    Q = Q + 1;
  return sign(A) * sign(B) * Q * 0.000001;
end^

/* Running figures of one key (company, stock, variant, third-party entity)
   from DDATAINICIAL to the end, in order of date, ORDEMPARASALDO and key,
   starting from the last posting dated before. S, T and P are the balance,
   stock value and average price before each posting; q its quantity, v its
   value (VALORLANCAMENTO):
   - entry of q valued v, S > 0: S + q, T + v, (T + v) / (S + q);
   - entry of q valued v, S <= 0: S + q, (S + q) × P', P' = v / q, where P'
     is P when v is 0 or empty;
   - entry of q with value 0 or empty, S > 0: S + q, T + q × P, P;
   - exit of q: S - q, (S - q) × P, P;
   - value only (q = 0), entry or exit of v: S, T ± v, (T ± v) / S when
     S > 0, else P; with v 0 or empty nothing changes.
   Values are rounded to 2 decimals and averages to 6, once, half up.
   VALORUNITARIO is v / q for a valued entry, else P. When the first
   posting of a movement changes its unit value, the entries of the second
   posting of the same variant take it (value q × unit) and their key is
   recomputed from their date.
   Negative balances: an exit of q > 0 left below 0 is refused, unless the
   movement's operation has "S" in PERMITENEGATPRIMEIRO (first posting) or
   PERMITENEGATSEGUNDO (second posting): E_SALDOINSUFICIENTE with the
   stock's description and the product's code. Postings not made by the
   engine (no ORDEMLANCAMENTO) are not checked.
   IRESULT: the postings recomputed. */
create or alter procedure P_RECALCULAFIGURASESTOQUE (
  IFK_EMPRESAS integer,
  IFK_ESTOQUE integer,
  IFK_GRADEPRODUTO integer,
  IFK_ENTIDADESTERCEIROS integer,
  DDATAINICIAL date)
returns (
  IRESULT integer)
as
declare variable S numeric(18,6) = 0;
declare variable T numeric(18,2) = 0;
declare variable P numeric(18,6) = 0;
declare variable U numeric(18,6);
declare variable PK integer;
declare variable LANCAMENTO integer;
declare variable ORDEM smallint;
declare variable TIPO varchar(1);
declare variable Q numeric(18,6);
declare variable V numeric(18,2);
declare variable DATA date;
declare variable SALDOGRAVADO numeric(18,6);
declare variable VALORGRAVADO numeric(18,2);
declare variable MEDIOGRAVADO numeric(18,6);
declare variable UNITARIOGRAVADO numeric(18,6);
declare variable PERMITE varchar(1);
declare variable ESTOQUE2 integer;
declare variable TERCEIRO2 integer;
declare variable DATA2 date;
declare variable N integer;
declare variable TEXTOESTOQUE varchar(60);
declare variable TEXTOPRODUTO varchar(60);
begin
  IRESULT = 0;
  select first 1 SALDOATUAL, VALORTOTALESTOQUE, PRECOMEDIO from MOVIMENTOESTOQUE
  where FK_GRADEPRODUTO = :IFK_GRADEPRODUTO and FK_ESTOQUE is not distinct from :IFK_ESTOQUE
    and FK_EMPRESAS is not distinct from :IFK_EMPRESAS
    and FK_ENTIDADESTERCEIROS is not distinct from :IFK_ENTIDADESTERCEIROS
    and DATALANCAMENTO < :DDATAINICIAL
  order by DATALANCAMENTO desc, ORDEMPARASALDO desc, PK desc
  into :S, :T, :P;
  S = coalesce(S, 0);
  T = coalesce(T, 0);
  P = coalesce(P, 0);

  for select PK, FK_LANCAMENTOESTOQUE, ORDEMLANCAMENTO, TIPOENTRADASAIDA, coalesce(QUANTIDADE, 0), VALORLANCAMENTO,
             DATALANCAMENTO, SALDOATUAL, VALORTOTALESTOQUE, PRECOMEDIO, VALORUNITARIO
      from MOVIMENTOESTOQUE
      where FK_GRADEPRODUTO = :IFK_GRADEPRODUTO and FK_ESTOQUE is not distinct from :IFK_ESTOQUE
        and FK_EMPRESAS is not distinct from :IFK_EMPRESAS
        and FK_ENTIDADESTERCEIROS is not distinct from :IFK_ENTIDADESTERCEIROS
        and DATALANCAMENTO >= :DDATAINICIAL
      order by DATALANCAMENTO, ORDEMPARASALDO, PK
      into :PK, :LANCAMENTO, :ORDEM, :TIPO, :Q, :V, :DATA, :SALDOGRAVADO, :VALORGRAVADO, :MEDIOGRAVADO,
           :UNITARIOGRAVADO do
  begin
    U = P;
    if (Q = 0 and coalesce(V, 0) = 0) then
      U = P;
    else if (Q = 0) then
    begin
      T = T + iif(TIPO = 'S', -1, 1) * coalesce(V, 0);
      if (S > 0) then
        P = F_DIVIDEVALOR(T, S);
    end
    else if (TIPO = 'S') then
    begin
      S = S - Q;
      T = F_MULTIPLICAVALOR(S, P);
    end
    else if (coalesce(V, 0) <> 0 and S > 0) then
    begin
      U = F_DIVIDEVALOR(V, Q);
      S = S + Q;
      T = T + V;
      P = F_DIVIDEVALOR(T, S);
    end
    else if (S <= 0) then
    begin
      if (coalesce(V, 0) <> 0) then
      begin
        P = F_DIVIDEVALOR(V, Q);
        U = P;
      end
      S = S + Q;
      T = F_MULTIPLICAVALOR(S, P);
    end
    else
    begin
      S = S + Q;
      T = T + F_MULTIPLICAVALOR(Q, P);
    end

    if (SALDOGRAVADO is distinct from S or VALORGRAVADO is distinct from T or MEDIOGRAVADO is distinct from P
        or UNITARIOGRAVADO is distinct from U) then
      update MOVIMENTOESTOQUE set SALDOATUAL = :S, VALORTOTALESTOQUE = :T, PRECOMEDIO = :P, VALORUNITARIO = :U
      where PK = :PK;
    IRESULT = IRESULT + 1;

    if (TIPO = 'S' and Q > 0 and S < 0 and ORDEM is not null) then
    begin
      PERMITE = null;
      select iif(:ORDEM = 2, O.PERMITENEGATSEGUNDO, O.PERMITENEGATPRIMEIRO)
      from LANCAMENTOESTOQUE L join OPFISICAESTOQUE O on O.PK = L.FK_OPFISICAESTOQUE
      where L.PK = :LANCAMENTO
      into :PERMITE;
      if (PERMITE is distinct from 'S') then
      begin
        select DESCRICAO from ESTOQUE where PK = :IFK_ESTOQUE into :TEXTOESTOQUE;
        select CODIGOPRODUTO from GRADEPRODUTO where PK = :IFK_GRADEPRODUTO into :TEXTOPRODUTO;
        exception E_SALDOINSUFICIENTE using (coalesce(TEXTOESTOQUE, ''), coalesce(TEXTOPRODUTO, ''));
      end
    end

    if (ORDEM = 1 and UNITARIOGRAVADO is distinct from U) then
      for select PK, FK_ESTOQUE, FK_ENTIDADESTERCEIROS, DATALANCAMENTO from MOVIMENTOESTOQUE
          where FK_LANCAMENTOESTOQUE = :LANCAMENTO and ORDEMLANCAMENTO = 2 and TIPOENTRADASAIDA = 'E'
            and FK_GRADEPRODUTO = :IFK_GRADEPRODUTO
            and (FK_ESTOQUE is distinct from :IFK_ESTOQUE
                 or FK_ENTIDADESTERCEIROS is distinct from :IFK_ENTIDADESTERCEIROS)
          into :N, :ESTOQUE2, :TERCEIRO2, :DATA2 do
      begin
        update MOVIMENTOESTOQUE set VALORLANCAMENTO = F_MULTIPLICAVALOR(QUANTIDADE, :U) where PK = :N;
        execute procedure P_RECALCULAFIGURASESTOQUE(:IFK_EMPRESAS, :ESTOQUE2, :IFK_GRADEPRODUTO, :TERCEIRO2, :DATA2)
          returning_values :N;
      end
  end
  suspend;
end^

/* The settling of one movement's keys: its postings numbered up to
   IPKULTIMAPOSTAGEM (the ones it had before) are first made neutral (no
   quantity, no value), then every key (company, stock, variant,
   third-party entity) among its old and new postings is recomputed from the
   earliest of their dates, first posting's keys first, and the old
   postings are deleted; PRODUTOSESTOQUETERCEIROS then holds one row per
   company, entity, stock and variant with a third-party posting. */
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
  where FK_LANCAMENTOESTOQUE = :IPKLANCAMENTO and PK <= :IPKULTIMAPOSTAGEM;
  for select FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS, min(DATALANCAMENTO)
      from MOVIMENTOESTOQUE
      where FK_LANCAMENTOESTOQUE = :IPKLANCAMENTO
      group by FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS
      order by min(coalesce(ORDEMLANCAMENTO, 3)), min(PK)
      into :EMPRESA, :ESTOQUE, :GRADE, :TERCEIRO, :DATA do
  begin
    if (GRADE is not null and DATA is not null) then
      execute procedure P_RECALCULAFIGURASESTOQUE(:EMPRESA, :ESTOQUE, :GRADE, :TERCEIRO, :DATA) returning_values :N;
    if (TERCEIRO is not null) then
    begin
      if (exists(select 1 from MOVIMENTOESTOQUE
                 where FK_GRADEPRODUTO = :GRADE and FK_ESTOQUE is not distinct from :ESTOQUE
                   and FK_EMPRESAS is not distinct from :EMPRESA and FK_ENTIDADESTERCEIROS = :TERCEIRO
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
  delete from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE = :IPKLANCAMENTO and PK <= :IPKULTIMAPOSTAGEM;
end^

/* The postings of one movement, deleted and rebuilt:
   - Quantity: QUANTIDADE in FK_UNIDADEMEDIDA converted to the product's
     stock unit by P_CONVERTEUNIDADEESTOQUE (no unit, or the stock unit,
     converts by 1). Value: VALORTOTAL, carried by the first posting.
   - One posting per posting of the operation: PRIMEIROLANCAMENTO into
     FK_ESTOQUELCTO1, then SEGUNDOLANCAMENTO into FK_ESTOQUELCTO2 when that
     stock is set. "Tipo de Baixa" (TIPOBAIXAPRIMEIRO, TIPOBAIXASEGUNDO) "C"
     posts, instead of the variant, one posting per COMPOSICAOPRODUTO row of
     the variant's product: the row's quantity converted to the component's
     stock unit times the movement's quantity, valued at the component's
     average; "A" or empty posts the variant.
   - FK_ENTIDADESTERCEIROS: the movement's FK_ENTIDADES when the posting's
     stock is of type 2 or 3, else empty.
   - ORDEMPARASALDO: 2 for a movement with INVENTARIO "S", else 1, so that
     inventory movements are the last of their day.
   No postings for a movement without company, date, variant or operation.
   Then every key of the old and the new postings is settled
   (P_ACERTACHAVESLANCAMENTO). While the transaction's context variable
   ESTOQUE_SEMPOSTAGEM is "S" (the purge of old movements) nothing is done. */
create or alter procedure P_POSTALANCAMENTOESTOQUE (
  IPKLANCAMENTO integer)
as
declare variable ULTIMA integer;
declare variable EMPRESA integer;
declare variable ENTIDADE integer;
declare variable GRADE integer;
declare variable OPERACAO integer;
declare variable UNIDADE integer;
declare variable DATA date;
declare variable ORDEMSALDO smallint;
declare variable QUANTIDADE numeric(18,6);
declare variable VALOR numeric(18,2);
declare variable ORDEM smallint;
declare variable TIPO varchar(1);
declare variable ESTOQUE integer;
declare variable BAIXA varchar(1);
declare variable TERCEIRO integer;
declare variable TIPOESTOQUE integer;
declare variable COMPONENTE integer;
declare variable QUANTIDADECOMPONENTE numeric(18,6);
declare variable UNIDADECOMPONENTE integer;
declare variable CONVERTIDA numeric(18,6);
begin
  if (rdb$get_context('USER_TRANSACTION', 'ESTOQUE_SEMPOSTAGEM') = 'S') then
    exit;
  ULTIMA = gen_id(G_MOVIMENTOESTOQUE, 0);

  select FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA, DATALANCAMENTO,
         iif(INVENTARIO = 'S', 2, 1), coalesce(QUANTIDADE, 0), coalesce(VALORTOTAL, 0)
  from LANCAMENTOESTOQUE where PK = :IPKLANCAMENTO
  into :EMPRESA, :ENTIDADE, :GRADE, :OPERACAO, :UNIDADE, :DATA, :ORDEMSALDO, :QUANTIDADE, :VALOR;

  if (EMPRESA is not null and GRADE is not null and OPERACAO is not null and DATA is not null) then
  begin
    CONVERTIDA = null;
    select NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(:UNIDADE, :GRADE, :QUANTIDADE, 0)
    into :CONVERTIDA;
    QUANTIDADE = coalesce(CONVERTIDA, QUANTIDADE);

    ORDEM = 1;
    while (ORDEM <= 2) do
    begin
      TIPO = null;
      ESTOQUE = null;
      select iif(:ORDEM = 1, PRIMEIROLANCAMENTO, SEGUNDOLANCAMENTO), iif(:ORDEM = 1, FK_ESTOQUELCTO1, FK_ESTOQUELCTO2),
             iif(:ORDEM = 1, TIPOBAIXAPRIMEIRO, TIPOBAIXASEGUNDO)
      from OPFISICAESTOQUE where PK = :OPERACAO
      into :TIPO, :ESTOQUE, :BAIXA;
      if (ESTOQUE is not null and TIPO in ('E', 'S')) then
      begin
        TIPOESTOQUE = null;
        select FK_TIPOESTOQUE from ESTOQUE where PK = :ESTOQUE into :TIPOESTOQUE;
        TERCEIRO = iif(TIPOESTOQUE in (2, 3), ENTIDADE, null);
        if (BAIXA = 'C') then
          for select C.FK_GRADEPRODUTO, coalesce(C.QUANTIDADE, 0), C.FK_UNIDADEMEDIDA
              from COMPOSICAOPRODUTO C join GRADEPRODUTO G on G.PK = :GRADE
              where C.FK_PRODUTOS = G.FK_PRODUTOS and C.FK_GRADEPRODUTO is not null
              order by C.PK
              into :COMPONENTE, :QUANTIDADECOMPONENTE, :UNIDADECOMPONENTE do
          begin
            CONVERTIDA = null;
            select NQUANTIDADECONVERTIDA
            from P_CONVERTEUNIDADEESTOQUE(:UNIDADECOMPONENTE, :COMPONENTE, :QUANTIDADECOMPONENTE, 0)
            into :CONVERTIDA;
            insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS,
                                          FK_LANCAMENTOESTOQUE, DATALANCAMENTO, ORDEMPARASALDO, ORDEMLANCAMENTO,
                                          TIPOENTRADASAIDA, QUANTIDADE, VALORLANCAMENTO)
              values (gen_id(G_MOVIMENTOESTOQUE, 1), :EMPRESA, :ESTOQUE, :COMPONENTE, :TERCEIRO, :IPKLANCAMENTO,
                      :DATA, :ORDEMSALDO, :ORDEM, :TIPO,
                      F_MULTIPLICAQUANTIDADE(coalesce(:CONVERTIDA, :QUANTIDADECOMPONENTE), :QUANTIDADE), null);
          end
        else
          insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS,
                                        FK_LANCAMENTOESTOQUE, DATALANCAMENTO, ORDEMPARASALDO, ORDEMLANCAMENTO,
                                        TIPOENTRADASAIDA, QUANTIDADE, VALORLANCAMENTO)
            values (gen_id(G_MOVIMENTOESTOQUE, 1), :EMPRESA, :ESTOQUE, :GRADE, :TERCEIRO, :IPKLANCAMENTO, :DATA,
                    :ORDEMSALDO, :ORDEM, :TIPO, :QUANTIDADE, iif(:ORDEM = 1, :VALOR, null));
      end
      ORDEM = ORDEM + 1;
    end
  end

  execute procedure P_ACERTACHAVESLANCAMENTO(:IPKLANCAMENTO, :ULTIMA);
end^

/* A movement's postings follow it: rebuilt after it is inserted or changed
   in a column they come from, deleted (with its keys recomputed) before it
   is deleted. */
create trigger T_LANCAMENTOESTOQUE_POSTA for LANCAMENTOESTOQUE active after insert or update position 10
as
begin
  if (inserting or new.FK_EMPRESAS is distinct from old.FK_EMPRESAS
      or new.FK_ENTIDADES is distinct from old.FK_ENTIDADES
      or new.FK_GRADEPRODUTOS is distinct from old.FK_GRADEPRODUTOS
      or new.FK_OPFISICAESTOQUE is distinct from old.FK_OPFISICAESTOQUE
      or new.FK_UNIDADEMEDIDA is distinct from old.FK_UNIDADEMEDIDA
      or new.DATALANCAMENTO is distinct from old.DATALANCAMENTO
      or new.INVENTARIO is distinct from old.INVENTARIO
      or new.QUANTIDADE is distinct from old.QUANTIDADE
      or new.VALORTOTAL is distinct from old.VALORTOTAL) then
    execute procedure P_POSTALANCAMENTOESTOQUE(new.PK);
end^

create trigger T_LANCAMENTOESTOQUE_RETIRA for LANCAMENTOESTOQUE active before delete position 10
as
begin
  if (rdb$get_context('USER_TRANSACTION', 'ESTOQUE_SEMPOSTAGEM') is distinct from 'S') then
    execute procedure P_ACERTACHAVESLANCAMENTO(old.PK, gen_id(G_MOVIMENTOESTOQUE, 0));
end^

/* The purge of old postings (PROC_LIMPALANCAMENTOESTOQUE) writes its
   opening postings itself, with the running figures of what went, so the
   engine stands aside while it runs; the opening posting carries the net
   value as the value later recomputations read. */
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
  rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMPOSTAGEM', 'S');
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
        VALORUNITARIO = iif(:QUANTIDADE = 0, 0, abs(:VALOR / :QUANTIDADE)), VALORLANCAMENTO = abs(:VALOR)
    where FK_LANCAMENTOESTOQUE = :LANCAMENTO;
  end
  rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMPOSTAGEM', null);
  when any do
  begin
    rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMPOSTAGEM', null);
    exception;
  end
end^

set term ; ^
