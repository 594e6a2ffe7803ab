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
   from DDATAINICIAL to the end, in order of date, ORDEMPARASALDO, movement
   and posting (a rebuilt movement keeps its place among those of its day),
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
   (The company and entity are compared as expressions, so that the
   variant, stock and date index leads the search.)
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
  where FK_GRADEPRODUTO = :IFK_GRADEPRODUTO and FK_ESTOQUE = :IFK_ESTOQUE
    and coalesce(FK_EMPRESAS, 0) = coalesce(:IFK_EMPRESAS, 0)
    and coalesce(FK_ENTIDADESTERCEIROS, 0) = coalesce(:IFK_ENTIDADESTERCEIROS, 0)
    and DATALANCAMENTO < :DDATAINICIAL
  order by DATALANCAMENTO desc, ORDEMPARASALDO desc, FK_LANCAMENTOESTOQUE desc, PK desc
  into :S, :T, :P;
  S = coalesce(S, 0);
  T = coalesce(T, 0);
  P = coalesce(P, 0);

  for select PK, FK_LANCAMENTOESTOQUE, ORDEMLANCAMENTO, TIPOENTRADASAIDA, coalesce(QUANTIDADE, 0), VALORLANCAMENTO,
             SALDOATUAL, VALORTOTALESTOQUE, PRECOMEDIO, VALORUNITARIO
      from MOVIMENTOESTOQUE
      where FK_GRADEPRODUTO = :IFK_GRADEPRODUTO and FK_ESTOQUE = :IFK_ESTOQUE
        and coalesce(FK_EMPRESAS, 0) = coalesce(:IFK_EMPRESAS, 0)
        and coalesce(FK_ENTIDADESTERCEIROS, 0) = coalesce(:IFK_ENTIDADESTERCEIROS, 0)
        and DATALANCAMENTO >= :DDATAINICIAL
      order by DATALANCAMENTO, ORDEMPARASALDO, FK_LANCAMENTOESTOQUE, PK
      into :PK, :LANCAMENTO, :ORDEM, :TIPO, :Q, :V, :SALDOGRAVADO, :VALORGRAVADO, :MEDIOGRAVADO, :UNITARIOGRAVADO do
  begin
    U = P;
    if (Q = 0) then
    begin
      if (coalesce(V, 0) <> 0) then
      begin
        T = T + iif(TIPO = 'S', -1, 1) * V;
        if (S > 0) then
          P = F_DIVIDEVALOR(T, S);
      end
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
   earliest of their dates, first posting's keys first (not while the
   transaction's ESTOQUE_SEMRECALCULO is "S": a reprocessing recomputes its
   keys once at its end), and the old postings are deleted; PRODUTOSESTOQUETERCEIROS then holds one row per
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
    if (UNIDADE is not null) then
    begin
      CONVERTIDA = null;
      select NQUANTIDADECONVERTIDA from P_CONVERTEUNIDADEESTOQUE(:UNIDADE, :GRADE, :QUANTIDADE, 0)
      into :CONVERTIDA;
      QUANTIDADE = coalesce(CONVERTIDA, QUANTIDADE);
    end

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

/* PROC_BUSCASALDOANTERIORPRODUTO: the balance before one posting (the key
   of a MOVIMENTOESTOQUE row): its SALDOATUAL less its own signed quantity;
   no row for an unknown key. */
create or alter procedure PROC_BUSCASALDOANTERIORPRODUTO (
  IPKLANCAMENTOESTOQUE integer)
returns (
  NSALDOANTERIOR numeric(18,6))
as
begin
  for select SALDOATUAL - iif(TIPOENTRADASAIDA = 'S', -1, 1) * coalesce(QUANTIDADE, 0) from MOVIMENTOESTOQUE
      where PK = :IPKLANCAMENTOESTOQUE
      into :NSALDOANTERIOR do
    suspend;
end^

/* PROC_SALDOSESTOQUES: one row per company and stock in which the variant
   has a posting up to DLANCAMENTO (no limit when empty), ordered by the
   stock's description:
   - companies: IPKEMPRESAS, or with SCONSOLIDADO "S" every company of the
     group IPKGRUPOEMPRESAS (the company's group when 0);
   - stocks: only IPKESTOQUE when not 0; only those with DISPONIVELVENDAS
     "S" when SDISPONIVELVENDAS is "S"; stocks of type 2 (other parties'
     goods) only when named by IPKESTOQUE;
   - NSALDOATUALFISICO: entries less exits of every entity; NPRECOMEDIO:
     that of the last posting (date, ORDEMPARASALDO, movement, posting);
   - NSALDOCOMEMPENHO: the physical balance, less on the row of the
     company's default stock (CONFIGURACAOESTOQUE.FK_ESTOQUEPADRAO) the
     quantity reserved in its sales orders (PROC_ESTOQUEEMPENHADO);
   - CUNIDADE: the code of the product's stock unit. */
create or alter procedure PROC_SALDOSESTOQUES (
  IPKEMPRESAS integer,
  IPKGRUPOEMPRESAS integer,
  IPKESTOQUE integer,
  IPKGRADEPRODUTO integer,
  DLANCAMENTO date,
  SDISPONIVELVENDAS varchar(1),
  SCONSOLIDADO varchar(1))
returns (
  IFK_EMPRESA integer,
  CNOMEEMPRESA varchar(60),
  IFK_ESTOQUE integer,
  DESCRICAOESTOQUE varchar(60),
  NSALDOATUALFISICO numeric(18,6),
  NSALDOCOMEMPENHO numeric(18,6),
  NPRECOMEDIO numeric(18,6),
  CUNIDADE varchar(6))
as
declare variable GRUPO integer;
declare variable PADRAO integer;
declare variable EMPENHO numeric(18,6);
begin
  GRUPO = nullif(IPKGRUPOEMPRESAS, 0);
  if (GRUPO is null) then
    select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IPKEMPRESAS into :GRUPO;
  select U.CODIGOUNIDADE from GRADEPRODUTO G
  join PRODUTOS P on P.PK = G.FK_PRODUTOS
  left join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE
  where G.PK = :IPKGRADEPRODUTO
  into :CUNIDADE;

  for select M.FK_EMPRESAS, E.NOME, M.FK_ESTOQUE, S.DESCRICAO,
             sum(iif(M.TIPOENTRADASAIDA = 'S', -1, 1) * coalesce(M.QUANTIDADE, 0))
      from MOVIMENTOESTOQUE M
      join EMPRESAS E on E.PK = M.FK_EMPRESAS + 0
      join ESTOQUE S on S.PK = M.FK_ESTOQUE
      where M.FK_GRADEPRODUTO = :IPKGRADEPRODUTO
        and (:DLANCAMENTO is null or M.DATALANCAMENTO <= :DLANCAMENTO)
        and (E.PK = :IPKEMPRESAS or (:SCONSOLIDADO = 'S' and E.FK_GRUPOEMPRESAS = :GRUPO))
        and (coalesce(:IPKESTOQUE, 0) = 0 or M.FK_ESTOQUE = :IPKESTOQUE)
        and (:SDISPONIVELVENDAS is distinct from 'S' or S.DISPONIVELVENDAS = 'S')
        and (S.FK_TIPOESTOQUE is distinct from 2 or M.FK_ESTOQUE = :IPKESTOQUE)
      group by M.FK_EMPRESAS, E.NOME, M.FK_ESTOQUE, S.DESCRICAO
      order by S.DESCRICAO, M.FK_EMPRESAS, M.FK_ESTOQUE
      into :IFK_EMPRESA, :CNOMEEMPRESA, :IFK_ESTOQUE, :DESCRICAOESTOQUE, :NSALDOATUALFISICO do
  begin
    NPRECOMEDIO = 0;
    select first 1 PRECOMEDIO from MOVIMENTOESTOQUE
    where FK_GRADEPRODUTO = :IPKGRADEPRODUTO and FK_ESTOQUE = :IFK_ESTOQUE and FK_EMPRESAS + 0 = :IFK_EMPRESA
      and (:DLANCAMENTO is null or DATALANCAMENTO <= :DLANCAMENTO)
    order by DATALANCAMENTO desc, ORDEMPARASALDO desc, FK_LANCAMENTOESTOQUE desc, PK desc
    into :NPRECOMEDIO;
    NPRECOMEDIO = coalesce(NPRECOMEDIO, 0);
    PADRAO = null;
    select FK_ESTOQUEPADRAO from CONFIGURACAOESTOQUE where FK_EMPRESAS = :IFK_EMPRESA into :PADRAO;
    NSALDOCOMEMPENHO = NSALDOATUALFISICO;
    if (PADRAO = IFK_ESTOQUE) then
    begin
      select NQUANTIDADE from PROC_ESTOQUEEMPENHADO(:IFK_EMPRESA, :IPKGRADEPRODUTO, 'N') into :EMPENHO;
      NSALDOCOMEMPENHO = NSALDOATUALFISICO - coalesce(EMPENHO, 0);
    end
    suspend;
  end
end^

/* P_SALDOESTOQUEPRODUTO: the balance of the grid item FK_GRADEPRODUTO in the
   stock FK_ESTOQUE (every stock when 0) up to the date DATALANCAMENTO (no
   limit when null); always one row.
   - Companies: FK_EMPRESAS, or with CONSOLIDAGRUPO 'S' every company of its
     group.
   - Physical balance: the entries (TIPOENTRADASAIDA 'E') less the exits of
     the postings.
   - Average price and total value: those of the last posting (by date,
     ORDEMPARASALDO, movement, posting: the engine's order); 0 without
     postings.
   - Balance including commitments: with EMPENHADO 'S' the physical balance
     less PROC_ESTOQUEEMPENHADO, else the physical balance. */
create or alter procedure P_SALDOESTOQUEPRODUTO (
  FK_ESTOQUE integer,
  FK_EMPRESAS integer,
  FK_GRADEPRODUTO integer,
  DATALANCAMENTO date,
  EMPENHADO varchar(1),
  CONSOLIDAGRUPO varchar(1))
returns (
  NSALDOATUALFISICO numeric(18,6),
  NPRECOMEDIO numeric(18,6),
  NVALORTOTALESTOQUE numeric(18,6),
  NSALDOINCLUINDOEMPENHO numeric(18,6))
as
declare variable GRUPO integer;
declare variable EMPENHO numeric(18,6) = 0;
begin
  if (CONSOLIDAGRUPO = 'S') then
    select FK_GRUPOEMPRESAS from EMPRESAS where PK = :FK_EMPRESAS into :GRUPO;

  select coalesce(sum(case when M.TIPOENTRADASAIDA = 'E' then M.QUANTIDADE else -M.QUANTIDADE end), 0)
  from MOVIMENTOESTOQUE M
  join EMPRESAS E on E.PK = M.FK_EMPRESAS + 0
  where M.FK_GRADEPRODUTO = :FK_GRADEPRODUTO
    and (E.PK = :FK_EMPRESAS or E.FK_GRUPOEMPRESAS = :GRUPO)
    and (coalesce(:FK_ESTOQUE, 0) = 0 or M.FK_ESTOQUE = :FK_ESTOQUE)
    and (:DATALANCAMENTO is null or M.DATALANCAMENTO <= :DATALANCAMENTO)
  into :NSALDOATUALFISICO;

  select first 1 M.PRECOMEDIO, M.VALORTOTALESTOQUE
  from MOVIMENTOESTOQUE M
  join EMPRESAS E on E.PK = M.FK_EMPRESAS + 0
  where M.FK_GRADEPRODUTO = :FK_GRADEPRODUTO
    and (E.PK = :FK_EMPRESAS or E.FK_GRUPOEMPRESAS = :GRUPO)
    and (coalesce(:FK_ESTOQUE, 0) = 0 or M.FK_ESTOQUE = :FK_ESTOQUE)
    and (:DATALANCAMENTO is null or M.DATALANCAMENTO <= :DATALANCAMENTO)
  order by M.DATALANCAMENTO desc, M.ORDEMPARASALDO desc, M.FK_LANCAMENTOESTOQUE desc, M.PK desc
  into :NPRECOMEDIO, :NVALORTOTALESTOQUE;
  NPRECOMEDIO = coalesce(NPRECOMEDIO, 0);
  NVALORTOTALESTOQUE = coalesce(NVALORTOTALESTOQUE, 0);

  if (EMPENHADO = 'S') then
    select NQUANTIDADE from PROC_ESTOQUEEMPENHADO(:FK_EMPRESAS, :FK_GRADEPRODUTO, :CONSOLIDAGRUPO) into :EMPENHO;
  NSALDOINCLUINDOEMPENHO = NSALDOATUALFISICO - EMPENHO;
  suspend;
end^

/* PROC_SALDOESTOQUEPRODUTO: the physical balance, average price and stock
   value of P_SALDOESTOQUEPRODUTO for the same arguments. */
create or alter procedure PROC_SALDOESTOQUEPRODUTO (
  IFK_ESTOQUE integer,
  IFK_EMPRESAS integer,
  IPKPRODUTO integer,
  DLANCAMENTO date,
  SEMPENHADO varchar(1),
  SCONSOLIDAGRUPO varchar(1))
returns (
  NSALDOATUALFISICO numeric(18,6),
  NPRECOMEDIO numeric(18,6),
  NVALORTOTALESTOQUE numeric(18,6))
as
begin
  select NSALDOATUALFISICO, NPRECOMEDIO, NVALORTOTALESTOQUE
  from P_SALDOESTOQUEPRODUTO(:IFK_ESTOQUE, :IFK_EMPRESAS, :IPKPRODUTO, :DLANCAMENTO, :SEMPENHADO, :SCONSOLIDAGRUPO)
  into :NSALDOATUALFISICO, :NPRECOMEDIO, :NVALORTOTALESTOQUE;
  suspend;
end^

/* P_SALDOESTOQUEPRODUTOTERCEIROS: of the key (company, stock, variant,
   third-party entity) up to DLANCAMENTO (no limit when empty): entries less
   exits, and the average price and stock value of the last posting (date,
   ORDEMPARASALDO, movement, posting); 0 without postings. Always one row. */
create or alter procedure P_SALDOESTOQUEPRODUTOTERCEIROS (
  DLANCAMENTO date,
  IFK_GRADEPRODUTO integer,
  IFK_ENTIDADES integer,
  IFK_ESTOQUE integer,
  IFK_EMPRESAS integer)
returns (
  NSALDOATUAL numeric(18,6),
  NPRECOMEDIO numeric(18,6),
  NVALORTOTALESTOQUE numeric(18,6))
as
begin
  select coalesce(sum(iif(TIPOENTRADASAIDA = 'S', -1, 1) * coalesce(QUANTIDADE, 0)), 0) from MOVIMENTOESTOQUE
  where FK_GRADEPRODUTO = :IFK_GRADEPRODUTO and FK_ESTOQUE = :IFK_ESTOQUE and FK_EMPRESAS + 0 = :IFK_EMPRESAS
    and FK_ENTIDADESTERCEIROS = :IFK_ENTIDADES and (:DLANCAMENTO is null or DATALANCAMENTO <= :DLANCAMENTO)
  into :NSALDOATUAL;
  select first 1 PRECOMEDIO, VALORTOTALESTOQUE from MOVIMENTOESTOQUE
  where FK_GRADEPRODUTO = :IFK_GRADEPRODUTO and FK_ESTOQUE = :IFK_ESTOQUE and FK_EMPRESAS + 0 = :IFK_EMPRESAS
    and FK_ENTIDADESTERCEIROS = :IFK_ENTIDADES and (:DLANCAMENTO is null or DATALANCAMENTO <= :DLANCAMENTO)
  order by DATALANCAMENTO desc, ORDEMPARASALDO desc, FK_LANCAMENTOESTOQUE desc, PK desc
  into :NPRECOMEDIO, :NVALORTOTALESTOQUE;
  NPRECOMEDIO = coalesce(NPRECOMEDIO, 0);
  NVALORTOTALESTOQUE = coalesce(NVALORTOTALESTOQUE, 0);
  suspend;
end^

/* P_RECALCULAPERIODOESTOQUE: the running figures of every key of the
   company IFK_EMPRESAS with a posting dated from DINICIAL on, recomputed
   from that date; IRESULT the postings recomputed. A reprocessing rebuilds
   its movements with ESTOQUE_SEMRECALCULO "S" and then calls it once. */
create or alter procedure P_RECALCULAPERIODOESTOQUE (
  IFK_EMPRESAS integer,
  DINICIAL date)
returns (
  IRESULT integer)
as
declare variable ESTOQUE integer;
declare variable GRADE integer;
declare variable TERCEIRO integer;
declare variable N integer;
begin
  IRESULT = 0;
  for select distinct FK_ESTOQUE, FK_GRADEPRODUTO, FK_ENTIDADESTERCEIROS from MOVIMENTOESTOQUE
      where FK_EMPRESAS = :IFK_EMPRESAS and DATALANCAMENTO >= :DINICIAL and FK_GRADEPRODUTO is not null
      into :ESTOQUE, :GRADE, :TERCEIRO do
  begin
    execute procedure P_RECALCULAFIGURASESTOQUE(:IFK_EMPRESAS, :ESTOQUE, :GRADE, :TERCEIRO, :DINICIAL)
      returning_values :N;
    IRESULT = IRESULT + N;
  end
  suspend;
end^

/* P_REPROCESSAMOVIMENTOSESTOQUE: the postings of a set of the company's
   movements rebuilt: with IPKLOTE empty every movement dated from DINICIAL
   to DFINAL; with IPKLOTE 0 those of the batches dated in the period; else
   those of the batch IPKLOTE. The movements are rebuilt without
   recomputing (ESTOQUE_SEMRECALCULO), then every key of the company from
   the earliest date among the old and new postings
   (P_RECALCULAPERIODOESTOQUE). IRESULT: the movements reprocessed. */
create or alter procedure P_REPROCESSAMOVIMENTOSESTOQUE (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date,
  IPKLOTE integer)
returns (
  IRESULT integer)
as
declare variable PK integer;
declare variable DATA date;
declare variable ANTIGA date;
declare variable INICIO date;
declare variable N integer;
begin
  IRESULT = 0;
  rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', 'S');
  for select L.PK, L.DATALANCAMENTO from LANCAMENTOESTOQUE L
      left join LOTELANCAMENTOSESTOQUE B on B.PK = L.FK_LOTELANCAMENTOESTOQUE
      where (:IPKLOTE is null and L.FK_EMPRESAS = :IFK_EMPRESAS and L.DATALANCAMENTO between :DINICIAL and :DFINAL)
         or (:IPKLOTE = 0 and B.FK_EMPRESAS = :IFK_EMPRESAS and B.DATALANCAMENTO between :DINICIAL and :DFINAL)
         or (:IPKLOTE <> 0 and B.FK_EMPRESAS = :IFK_EMPRESAS and B.PK = :IPKLOTE)
      into :PK, :DATA do
  begin
    ANTIGA = null;
    select min(DATALANCAMENTO) from MOVIMENTOESTOQUE where FK_LANCAMENTOESTOQUE = :PK into :ANTIGA;
    execute procedure P_POSTALANCAMENTOESTOQUE(:PK);
    if (ANTIGA is not null and (INICIO is null or ANTIGA < INICIO)) then
      INICIO = ANTIGA;
    if (DATA is not null and (INICIO is null or DATA < INICIO)) then
      INICIO = DATA;
    IRESULT = IRESULT + 1;
  end
  rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', null);
  if (INICIO is not null) then
    select IRESULT from P_RECALCULAPERIODOESTOQUE(:IFK_EMPRESAS, :INICIO) into :N;
  suspend;
  when any do
  begin
    rdb$set_context('USER_TRANSACTION', 'ESTOQUE_SEMRECALCULO', null);
    exception;
  end
end^

/* P_REPROCESSAESTOQUELCTOLOTE: the movements of the batch IPKORIGEM, or
   when it is 0 of every batch of the company dated in the period;
   P_REPROCESSAQUANTIDADEESTOQUE: every movement of the company dated in
   the period (quantities converted again). Both by
   P_REPROCESSAMOVIMENTOSESTOQUE. */
create or alter procedure P_REPROCESSAESTOQUELCTOLOTE (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date,
  IPKORIGEM integer)
returns (
  IRESULT integer)
as
begin
  select IRESULT from P_REPROCESSAMOVIMENTOSESTOQUE(:IFK_EMPRESAS, :DINICIAL, :DFINAL, coalesce(:IPKORIGEM, 0))
  into :IRESULT;
  suspend;
end^

create or alter procedure P_REPROCESSAQUANTIDADEESTOQUE (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date)
returns (
  IRESULT integer)
as
begin
  select IRESULT from P_REPROCESSAMOVIMENTOSESTOQUE(:IFK_EMPRESAS, :DINICIAL, :DFINAL, null) into :IRESULT;
  suspend;
end^

/* P_RECALCULOSALDOESTOQUE: the running figures of the postings in the
   stock IFK_ESTOQUE recomputed from DDATAINICIAL, of the variant
   IFK_GRADEPRODUTO or of every one (0), of the company IFK_EMPRESAS or,
   when it is 0, of every company of the group IFK_GRUPOEMPRESAS. The entry
   and exit operations, when given, must post first into that stock
   (E_VALORINVALIDO otherwise); the recomputation itself needs no
   movement. IRESULT: the postings recomputed. */
create or alter procedure P_RECALCULOSALDOESTOQUE (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_ESTOQUE integer,
  IFK_GRADEPRODUTO integer,
  DDATAINICIAL date,
  IFK_OPFISICAENTRADA integer,
  IFK_OPFISICASAIDA integer)
returns (
  IRESULT integer)
as
declare variable EMPRESA integer;
declare variable GRADE integer;
declare variable TERCEIRO integer;
declare variable N integer;
begin
  if (exists(select 1 from OPFISICAESTOQUE
             where PK in (:IFK_OPFISICAENTRADA, :IFK_OPFISICASAIDA) and FK_ESTOQUELCTO1 is distinct from :IFK_ESTOQUE)) then
    exception E_VALORINVALIDO 'A operação não movimenta o estoque do recálculo.';
  IRESULT = 0;
  for select distinct M.FK_EMPRESAS, M.FK_GRADEPRODUTO, M.FK_ENTIDADESTERCEIROS from MOVIMENTOESTOQUE M
      join EMPRESAS E on E.PK = M.FK_EMPRESAS + 0
      where M.FK_ESTOQUE = :IFK_ESTOQUE and M.DATALANCAMENTO >= :DDATAINICIAL and M.FK_GRADEPRODUTO is not null
        and (coalesce(:IFK_GRADEPRODUTO, 0) = 0 or M.FK_GRADEPRODUTO = :IFK_GRADEPRODUTO)
        and (E.PK = :IFK_EMPRESAS or (coalesce(:IFK_EMPRESAS, 0) = 0 and E.FK_GRUPOEMPRESAS = :IFK_GRUPOEMPRESAS))
      into :EMPRESA, :GRADE, :TERCEIRO do
  begin
    execute procedure P_RECALCULAFIGURASESTOQUE(:EMPRESA, :IFK_ESTOQUE, :GRADE, :TERCEIRO, :DDATAINICIAL)
      returning_values :N;
    IRESULT = IRESULT + N;
  end
  suspend;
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
    order by L.DATALANCAMENTO desc, M.ORDEMPARASALDO desc nulls last, M.FK_LANCAMENTOESTOQUE desc, M.PK desc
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
