/* The service invoices of rental billing periods, made by one procedure in
   the caller's transaction: SFK_PERIODOSLOCACAO the ";"-terminated keys of
   the periods, IFK_EMPRESAS the caller's company.

   The company's store settings name the rental invoices' series
   (FK_SERIENOTALOCACAO), operation (FK_OPNOTAFISCALLOCACAO) and service
   (FK_GRADEPRODUTOLOCACAO); one missing stops the call with the message the
   billing screen gives for it. Every period is checked before anything is
   made (rows a selectable procedure has answered are not undone by a later
   error), and any one refused stops the call with E_NOTAFISCALSAIDA naming
   it, nothing made: one that does not exist or whose rental is of another
   company, one already invoiced, one not to be charged (NAOCOBRADO "S"), one
   whose rental has no items to value it.

   One service invoice per period, in the order given (one listed twice is
   invoiced once): of the rental series, numbered as the series numbers its
   invoices (inserted as a goods invoice without number for
   TNA_NOTAFISCALSAIDA, its kind given back afterwards); of the rental
   operation with its ISS situation and rate, the service rendered in the
   municipality; the rental's customer and name and its invoice observation
   as the additional message; issued on the company's billing date when it
   controls one, else today; status "N", not issued. Its one item is the
   rental service with the rental's code and the period's dates in its
   description, quantity 1, valued by the sum of the rental items' quantity x
   unit price rounded once to the cent. The ISS is that value at the
   operation's rate, to the cent, deducted from the total when the operation
   withholds it; the federal withholdings, which depend on the customer's
   other invoices of the month, are left to the invoice's totals.

   When the operation raises receivables and the period names a payment
   condition, a receivable title of the total: document the invoice's
   number, the period's condition and kind of receipt, its installments by
   the condition's plan ("days-percentage;" entries, each installment the
   percentage of the total to the cent and the last the rest), else its
   number of installments in equal parts due on the issue date; each
   installment open (status 1). The period's FK_NOTAFISCALSAIDA names the
   invoice, so it is no longer offered.

   Answers one IPKNOTA per invoice made. */

set term ^ ;

create or alter procedure P_GERANFSERVPORPERIODOLOCACAO (
  SFK_PERIODOSLOCACAO blob sub_type text,
  IFK_EMPRESAS integer)
returns (
  IPKNOTA integer)
as
declare variable PERIODO integer;
declare variable EMPRESA integer;
declare variable LOCACAO integer;
declare variable CODIGOLOCACAO integer;
declare variable FATURADO integer;
declare variable NOME varchar(200);
declare variable NAOCOBRADO varchar(1);
declare variable SERIE integer;
declare variable OPERACAO integer;
declare variable SERVICO integer;
declare variable EMISSAO date;
declare variable INICIO date;
declare variable FIM date;
declare variable CONDICAO integer;
declare variable TIPORECEBIMENTO integer;
declare variable VALOR numeric(18,2);
declare variable PERCENTUALISS numeric(9,2);
declare variable ISS numeric(18,2);
declare variable RETEMISS varchar(1);
declare variable GERAFINANCEIRO varchar(1);
declare variable TOTAL numeric(18,2);
declare variable NUMERO integer;
declare variable TITULO integer;
declare variable PARCELA integer;
declare variable PLANO varchar(400);
declare variable ENTRADA varchar(400);
declare variable QUANTAS integer;
declare variable N integer;
declare variable DIAS integer;
declare variable PERCENTUAL numeric(18,6);
declare variable VALORPARCELA numeric(18,2);
declare variable SOMA numeric(18,2);
declare variable P integer;
begin
  select first 1 FK_SERIENOTALOCACAO, FK_OPNOTAFISCALLOCACAO, FK_GRADEPRODUTOLOCACAO from CONFIGURACAOLOJA
    where FK_EMPRESAS = :IFK_EMPRESAS
    into :SERIE, :OPERACAO, :SERVICO;
  if (SERIE is null) then
    exception E_NOTAFISCALSAIDA 'Série Locação padrão não configurada.';
  if (OPERACAO is null) then
    exception E_NOTAFISCALSAIDA 'Operação Nota Locação padrão não configurada.';
  if (SERVICO is null) then
    exception E_NOTAFISCALSAIDA 'Serviço Locação padrão não configurado.';

  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SFK_PERIODOSLOCACAO) into :PERIODO do
  begin
    EMPRESA = null;
    CODIGOLOCACAO = null;
    select L.FK_EMPRESAS, L.PK, L.CODIGO, P.FK_NOTAFISCALSAIDA, P.NAOCOBRADO, P.DATAINICIAL, P.DATAFINAL
      from PERIODOCOBRANCA P join LOCACAO L on L.PK = P.FK_LOCACAO
      where P.PK = :PERIODO
      into :EMPRESA, :LOCACAO, :CODIGOLOCACAO, :FATURADO, :NAOCOBRADO, :INICIO, :FIM;
    if (EMPRESA is distinct from IFK_EMPRESAS) then
      exception E_NOTAFISCALSAIDA 'Período de cobrança ' || PERIODO || ' não encontrado na empresa.';
    NOME = 'Período de ' || lpad(extract(day from INICIO), 2, '0') || '/' || lpad(extract(month from INICIO), 2, '0')
      || '/' || extract(year from INICIO) || ' a ' || lpad(extract(day from FIM), 2, '0') || '/'
      || lpad(extract(month from FIM), 2, '0') || '/' || extract(year from FIM) || ' da locação '
      || coalesce(CODIGOLOCACAO, LOCACAO);
    NOME = coalesce(NOME, 'Período de cobrança ' || PERIODO);
    if (FATURADO is not null) then
      exception E_NOTAFISCALSAIDA NOME || ' já faturado.';
    if (NAOCOBRADO = 'S') then
      exception E_NOTAFISCALSAIDA NOME || ' não é cobrado.';
    if (not exists(select 1 from ITENSLOCACAO where FK_LOCACAO = :LOCACAO)) then
      exception E_NOTAFISCALSAIDA 'Locação ' || coalesce(CODIGOLOCACAO, LOCACAO) || ' sem itens.';
  end

  EMISSAO = null;
  if (exists(select 1 from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = :IFK_EMPRESAS
             and CONTROLADATAFATURAMENTO = 'S')) then
    select first 1 DATAFATURAMENTO from CONFIGURACAOLOJA where FK_EMPRESAS = :IFK_EMPRESAS into :EMISSAO;
  EMISSAO = coalesce(EMISSAO, current_date);
  select coalesce(PERCENTUALISS, 0), coalesce(RETEMISS, 'N'), coalesce(GERAFINANCEIRO, 'N') from OPNOTAFISCAL
    where PK = :OPERACAO
    into :PERCENTUALISS, :RETEMISS, :GERAFINANCEIRO;

  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SFK_PERIODOSLOCACAO) into :PERIODO do
  begin
    select P.FK_LOCACAO, L.CODIGO, P.FK_NOTAFISCALSAIDA, P.DATAINICIAL, P.DATAFINAL, P.FK_CONDICAOPAGAMENTO,
        P.FK_TIPOPAGAMENTORECEBIMENTO
      from PERIODOCOBRANCA P join LOCACAO L on L.PK = P.FK_LOCACAO
      where P.PK = :PERIODO
      into :LOCACAO, :CODIGOLOCACAO, :FATURADO, :INICIO, :FIM, :CONDICAO, :TIPORECEBIMENTO;
    /* Listed again: invoiced once, by this call (the checks found none invoiced). */
    if (FATURADO is not null) then
      continue;
    NOME = 'Locação ' || CODIGOLOCACAO || ' de ' || lpad(extract(day from INICIO), 2, '0') || '/'
      || lpad(extract(month from INICIO), 2, '0') || '/' || extract(year from INICIO) || ' a '
      || lpad(extract(day from FIM), 2, '0') || '/' || lpad(extract(month from FIM), 2, '0') || '/'
      || extract(year from FIM);
    select cast(sum(QUANTIDADE * VALORUNITARIO) as numeric(18,2)) from ITENSLOCACAO where FK_LOCACAO = :LOCACAO
      into :VALOR;
    ISS = cast(VALOR * PERCENTUALISS / 100 as numeric(18,2));
    TOTAL = VALOR - iif(RETEMISS = 'S', ISS, 0);
    IPKNOTA = next value for G_NOTAFISCALSAIDA;
    insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, FK_ENTIDADES, NOMECLIENTE,
        DATAEMISSAO, STATUSNOTA, NOTAEMITIDA, NOTASERVICO, ENTRADASAIDA, INIBELCTOESTOQUE, FK_SITUACAOTRIBUTARIAISS,
        SERVICONOMUNICIPIO, PERCENTUALISS, VALORSERVICO, VALORISS, MENSAGEMADICIONAL, TOTALNOTASAIDA)
      select :IPKNOTA, L.FK_EMPRESAS, :SERIE, :OPERACAO, L.FK_ENTIDADES, E.NOME, :EMISSAO, 'N', 'N', 'N', 'S', 'S',
          O.FK_SITUACAOTRIBUTARIAISS, 'S', :PERCENTUALISS, :VALOR, :ISS, L.OBSERVACAONOTAFISCAL, :TOTAL
        from LOCACAO L
          left join ENTIDADES E on E.PK = L.FK_ENTIDADES
          left join OPNOTAFISCAL O on O.PK = :OPERACAO
        where L.PK = :LOCACAO;
    update NOTAFISCALSAIDA set NOTASERVICO = 'S' where PK = :IPKNOTA returning CODIGONOTA into :NUMERO;
    insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,
        DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL)
      select next value for G_ITENSNOTAFISCALSAIDA, :IPKNOTA, 1, G.PK, G.CODIGOPRODUTO,
          coalesce(G.DESCRICAO, R.DESCRICAO) || ' - ' || :NOME,
          R.FK_UNIDADESAIDA, 1, :VALOR, :VALOR
        from GRADEPRODUTO G
          left join PRODUTOS R on R.PK = G.FK_PRODUTOS
        where G.PK = :SERVICO;

    if (GERAFINANCEIRO = 'S' and CONDICAO is not null) then
    begin
      select coalesce(PARCELAMENTO, ''), coalesce(NUMEROPARCELAS, 0) from CONDICAOPAGAMENTO where PK = :CONDICAO
        into :PLANO, :QUANTAS;
      /* The plan's entries counted: one per ";". */
      if (PLANO <> '') then
        QUANTAS = char_length(PLANO) - char_length(replace(PLANO, ';', ''));
      QUANTAS = maxvalue(QUANTAS, 1);
      TITULO = next value for G_TITULOPAGARRECEBER;
      insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, DATALANCAMENTO,
          FK_NOTAFISCALSAIDA, DOCUMENTO, FK_CONDICAOPAGAMENTO, FK_TIPOPAGAMENTORECEBIMENTO, QUANTIDADEPARCELAS,
          VALORTOTAL, VALORORIGINAL)
        select :TITULO, 'R', FK_EMPRESAS, FK_ENTIDADES, :EMISSAO, current_date, :IPKNOTA, :NUMERO, :CONDICAO,
            :TIPORECEBIMENTO, :QUANTAS, :TOTAL, :TOTAL
          from LOCACAO where PK = :LOCACAO;
      N = 0;
      SOMA = 0;
      while (N < QUANTAS) do
      begin
        N = N + 1;
        DIAS = 0;
        PERCENTUAL = cast(100 as numeric(18,6)) / QUANTAS;
        if (PLANO <> '') then
        begin
          P = position(';', PLANO);
          ENTRADA = substring(PLANO from 1 for P - 1);
          PLANO = substring(PLANO from P + 1);
          P = position('-', ENTRADA);
          DIAS = cast(coalesce(nullif(trim(substring(ENTRADA from 1 for P - 1)), ''), '0') as integer);
          PERCENTUAL = cast(coalesce(nullif(trim(replace(substring(ENTRADA from P + 1), ',', '.')), ''), '0')
            as numeric(18,6));
        end
        VALORPARCELA = iif(N = QUANTAS, TOTAL - SOMA, cast(TOTAL * PERCENTUAL / 100 as numeric(18,2)));
        SOMA = SOMA + VALORPARCELA;
        PARCELA = next value for G_PARCPAGARRECEBER;
        insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, DOCUMENTOPARCELA, DATAVENCIMENTO,
            DATAPREVISAO, VALORPARCELA, VALORTOTAL, VALOREMABERTOPARCELA, FK_TIPOPAGAMENTORECEBIMENTO)
          values (:PARCELA, :TITULO, :N, :NUMERO || '-' || :N || '/' || :QUANTAS, :EMISSAO + :DIAS, :EMISSAO + :DIAS,
            :VALORPARCELA, :VALORPARCELA, :VALORPARCELA, :TIPORECEBIMENTO);
        insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)
          values (:PARCELA, 1, current_date);
      end
    end
    update PERIODOCOBRANCA set FK_NOTAFISCALSAIDA = :IPKNOTA where PK = :PERIODO;
    suspend;
  end
end^

set term ; ^
