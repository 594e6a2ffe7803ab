/* The split of an outgoing invoice printed on pre-numbered forms: the items
   from each listed item code (CODITEM) up to the next listed one move to a
   new invoice, a copy of the first one's header and addresses, numbered
   as the series numbers its invoices (the company's counter of kind 7 for
   the series, from the series' ULTIMONUMERO on, past the numbers in use),
   and the totals of the invoice split and of every new one are summed
   again from their items. The answer: the new invoices' numbers and keys,
   ";" between them, as PROC_KV_STRINGTOARRAYINTEGER reads them.

   The copy of the header names every column of NOTAFISCALSAIDA but those
   of the document's identity and its authorisation, so the procedure is
   written from the table's columns when the schema is made. */

create sequence G_ENDERECOSNFSAIDA;

set term ^ ;

execute block
as
declare variable COLUNA varchar(31);
declare variable NOTA varchar(8000) = '';
declare variable ENDERECO varchar(8000) = '';
declare variable NL char(1);
declare variable TOTAIS varchar(4000);
begin
  NL = ascii_char(10);
  /* The totals of the invoice :NOTA summed from its items; products are
     the items without a service code. The invoice total adds to the goods
     and services what the items carry on top of their value and takes off
     their discounts. */
  TOTAIS =
    '    merge into NOTAFISCALSAIDA N using (select' || NL ||
    '      coalesce(sum(case when coalesce(I.CODIGOSERVICO, 0) = 0 then I.VALORTOTAL end), 0) as MERCADORIAS,' || NL ||
    '      coalesce(sum(case when coalesce(I.CODIGOSERVICO, 0) <> 0 then I.VALORTOTAL end), 0) as SERVICOS,' || NL ||
    '      coalesce(sum(I.BASEICMS), 0) as BASEICMS, coalesce(sum(I.VALORICMS), 0) as ICMS,' || NL ||
    '      coalesce(sum(I.BASEIPI), 0) as BASEIPI, coalesce(sum(I.VALORIPI), 0) as IPI,' || NL ||
    '      coalesce(sum(I.BASEICMSSUBSTTRIB), 0) as BASEST, coalesce(sum(I.VALORICMSSUBSTTRIB), 0) as ST,' || NL ||
    '      coalesce(sum(I.BASEFCPST), 0) as BASEFCPST, coalesce(sum(I.VALORFCPST), 0) as FCPST,' || NL ||
    '      coalesce(sum(I.VALORISS), 0) as ISS, coalesce(sum(I.VALORPIS), 0) as PIS,' || NL ||
    '      coalesce(sum(I.VALORCOFINS), 0) as COFINS, coalesce(sum(I.VALORII), 0) as II,' || NL ||
    '      coalesce(sum(I.VALORICMSSIMPLES), 0) as SIMPLES, coalesce(sum(I.FRETEPROPORCIONAL), 0) as FRETE,' || NL ||
    '      coalesce(sum(I.SEGUROPROPORCIONAL), 0) as SEGURO,' || NL ||
    '      coalesce(sum(I.DESPACESSORIAPROPORCIONAL), 0) as DESPESAS,' || NL ||
    '      coalesce(sum(I.DESCONTOPROPORCIONAL), 0) as DESCONTO,' || NL ||
    '      coalesce(sum(I.VALORTOTALIMPOSTOS), 0) as IMPOSTOS,' || NL ||
    '      coalesce(sum(I.PESOBRUTO), 0) as PESOBRUTO, coalesce(sum(I.PESOLIQUIDO), 0) as PESOLIQUIDO' || NL ||
    '      from ITENSNOTAFISCALSAIDA I where I.FK_NOTAFISCALSAIDA = :NOTA) S on N.PK = :NOTA' || NL ||
    '    when matched then update set TOTALMERCADORIAS = S.MERCADORIAS, VALORSERVICO = S.SERVICOS,' || NL ||
    '      BASEICMS = S.BASEICMS, TOTALICMS = S.ICMS, BASEIPI = S.BASEIPI, TOTALIPI = S.IPI,' || NL ||
    '      BASEICMSSUBSTTRIB = S.BASEST, VALORICMSSUBSTTRIB = S.ST, BASEFCPST = S.BASEFCPST,' || NL ||
    '      VALORFCPST = S.FCPST, VALORISS = S.ISS, VALORPIS = S.PIS, VALORCOFINS = S.COFINS, VALORII = S.II,' || NL ||
    '      VALORICMSSIMPLES = S.SIMPLES, VALORFRETE = S.FRETE, VALORSEGURO = S.SEGURO,' || NL ||
    '      VALORDESPACESSORIA = S.DESPESAS, VALORTOTALDESCONTO = S.DESCONTO, VALORTOTALIMPOSTOS = S.IMPOSTOS,' || NL ||
    '      TOTALPESOBRUTO = S.PESOBRUTO, TOTALPESOLIQUIDO = S.PESOLIQUIDO,' || NL ||
    '      TOTALNOTASAIDA = S.MERCADORIAS + S.SERVICOS + S.IPI + S.ST + S.FCPST + S.II + S.FRETE + S.SEGURO' || NL ||
    '                       + S.DESPESAS - S.DESCONTO,' || NL ||
    '      TOTALLIQUIDONOTA = S.MERCADORIAS + S.SERVICOS + S.IPI + S.ST + S.FCPST + S.II + S.FRETE + S.SEGURO' || NL ||
    '                         + S.DESPESAS - S.DESCONTO;' || NL;
  for select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS
      where RDB$RELATION_NAME = 'NOTAFISCALSAIDA'
        and trim(RDB$FIELD_NAME) not in ('PK', 'CODIGONOTA', 'NOTAEMITIDA', 'CHAVENFE', 'PROTOCOLONFE', 'RECIBONFE',
          'DATARECEBIMENTONFE', 'HORARECEBIMENTONFE', 'PROTOCOLOCANCNFE', 'PROTOCOLODPEC', 'DATARECEBIMENTODPEC',
          'HORARECEBIMENTODPEC', 'AUTENTICACAODIGITAL', 'CODIGORPS', 'CODIGOVERIFICACAONFS')
      order by RDB$FIELD_POSITION
      into :COLUNA do
    NOTA = NOTA || ', ' || COLUNA;
  for select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS
      where RDB$RELATION_NAME = 'ENDERECOSNFSAIDA' and trim(RDB$FIELD_NAME) not in ('PK', 'FK_NOTAFISCALSAIDA')
      order by RDB$FIELD_POSITION
      into :COLUNA do
    ENDERECO = ENDERECO || ', ' || COLUNA;
  execute statement
    'create or alter procedure PROC_DESMEMBRANOTAFISCALSAIDA (' || NL ||
    '  IPKNOTAFISCALSAIDA integer,' || NL ||
    '  CITEMQUEBRA varchar(8000))' || NL ||
    'returns (' || NL ||
    '  CCODIGONOTASGERADAS varchar(8000),' || NL ||
    '  CPKNOTASGERADAS varchar(8000))' || NL ||
    'as' || NL ||
    'declare variable EMPRESA integer;' || NL ||
    'declare variable SERIE integer;' || NL ||
    'declare variable ORIGEM integer;' || NL ||
    'declare variable NOVA integer;' || NL ||
    'declare variable ITEM integer;' || NL ||
    'declare variable INICIO integer;' || NL ||
    'declare variable ATUAL bigint;' || NL ||
    'declare variable NUMERO bigint;' || NL ||
    'declare variable SEPARADOR varchar(1) = '''';' || NL ||
    'begin' || NL ||
    '  CCODIGONOTASGERADAS = '''';' || NL ||
    '  CPKNOTASGERADAS = '''';' || NL ||
    '  select coalesce(FK_EMPRESAS, 0), coalesce(FK_SERIENOTA, 0) from NOTAFISCALSAIDA' || NL ||
    '    where PK = :IPKNOTAFISCALSAIDA into :EMPRESA, :SERIE;' || NL ||
    '  ORIGEM = IPKNOTAFISCALSAIDA;' || NL ||
    '  if (EMPRESA is not null) then' || NL ||
    '  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:CITEMQUEBRA) into :ITEM do' || NL ||
    '  begin' || NL ||
    '    ATUAL = null;' || NL ||
    '    update KV_SEQUENCIA set SEQUENCIA = SEQUENCIA' || NL ||
    '      where FK_EMPRESAS = :EMPRESA and FK_TIPOCADASTRO = 7 and DIFERENCIADOR = :SERIE' || NL ||
    '      returning SEQUENCIA into :ATUAL;' || NL ||
    '    if (row_count = 0) then' || NL ||
    '      insert into KV_SEQUENCIA (FK_EMPRESAS, FK_TIPOCADASTRO, DIFERENCIADOR, SEQUENCIA)' || NL ||
    '        values (:EMPRESA, 7, :SERIE, 0);' || NL ||
    '    INICIO = 0;' || NL ||
    '    select coalesce(ULTIMONUMERO, 0) from SERIENOTA where PK = :SERIE into :INICIO;' || NL ||
    '    NUMERO = maxvalue(coalesce(ATUAL, 0) + 1, INICIO);' || NL ||
    '    while (exists(select 1 from NOTAFISCALSAIDA where coalesce(FK_EMPRESAS, 0) = :EMPRESA' || NL ||
    '                  and coalesce(FK_SERIENOTA, 0) = :SERIE and CODIGONOTA = :NUMERO)) do' || NL ||
    '      NUMERO = NUMERO + 1;' || NL ||
    '    update KV_SEQUENCIA set SEQUENCIA = :NUMERO' || NL ||
    '      where FK_EMPRESAS = :EMPRESA and FK_TIPOCADASTRO = 7 and DIFERENCIADOR = :SERIE;' || NL ||
    '    NOVA = gen_id(G_NOTAFISCALSAIDA, 1);' || NL ||
    '    insert into NOTAFISCALSAIDA (PK, CODIGONOTA, NOTAEMITIDA' || NOTA || ')' || NL ||
    '      select :NOVA, :NUMERO, ''N''' || NOTA || ' from NOTAFISCALSAIDA where PK = :IPKNOTAFISCALSAIDA;' || NL ||
    '    insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA' || ENDERECO || ')' || NL ||
    '      select gen_id(G_ENDERECOSNFSAIDA, 1), :NOVA' || ENDERECO || ' from ENDERECOSNFSAIDA' || NL ||
    '      where FK_NOTAFISCALSAIDA = :IPKNOTAFISCALSAIDA;' || NL ||
    /* What is left of the invoice split last carries the items from this
       code on: they go, and the next code splits the new invoice. */
    '    update ITENSNOTAFISCALSAIDA set FK_NOTAFISCALSAIDA = :NOVA' || NL ||
    '      where FK_NOTAFISCALSAIDA = :ORIGEM and CODITEM >= :ITEM;' || NL ||
    replace(TOTAIS, ':NOTA', ':ORIGEM') ||
    replace(TOTAIS, ':NOTA', ':NOVA') ||
    '    CCODIGONOTASGERADAS = CCODIGONOTASGERADAS || SEPARADOR || NUMERO;' || NL ||
    '    CPKNOTASGERADAS = CPKNOTASGERADAS || SEPARADOR || NOVA;' || NL ||
    '    SEPARADOR = '';'';' || NL ||
    '    ORIGEM = NOVA;' || NL ||
    '  end' || NL ||
    '  suspend;' || NL ||
    'end';
end^

set term ; ^
