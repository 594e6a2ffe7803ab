/* The copy of a quotation, made by one procedure in the caller's
   transaction. P_COPIALINHA copies one row of a table under a new key, with
   its parent column pointing to a new parent and the listed columns left
   empty; every column the table has is copied, so a column added later is
   copied too. */

set term ^ ;

create or alter procedure P_COPIALINHA (
  TABELA varchar(31),
  PKORIGEM integer,
  PKNOVO integer,
  COLUNAPAI varchar(31),
  PAINOVO integer,
  VAZIAS varchar(200) = '')
as
declare variable COLUNA varchar(31);
declare variable COLUNAS varchar(16000) character set WIN1252 = '';
declare variable VALORES varchar(16000) character set WIN1252 = '';
begin
  for select trim(R.RDB$FIELD_NAME) from RDB$RELATION_FIELDS R
        join RDB$FIELDS F on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE
      where R.RDB$RELATION_NAME = :TABELA and F.RDB$COMPUTED_BLR is null
      order by R.RDB$FIELD_POSITION
      into :COLUNA do
  begin
    COLUNAS = COLUNAS || iif(COLUNAS = '', '', ', ') || '"' || COLUNA || '"';
    VALORES = VALORES || iif(VALORES = '', '', ', ') ||
      case
        when COLUNA = 'PK' then ':NOVO'
        when COLUNA = COLUNAPAI then ':PAI'
        when position(',' || COLUNA || ',' in ',' || VAZIAS || ',') > 0 then 'null'
        else '"' || COLUNA || '"'
      end;
  end
  execute statement ('insert into "' || TABELA || '" (' || COLUNAS || ') select ' || VALORES ||
                     ' from "' || TABELA || '" where PK = :ORIGEM')
    (NOVO := PKNOVO, PAI := PAINOVO, ORIGEM := PKORIGEM);
end^

/* A new quotation of the same company: its number from the numbering, in
   situation 2, issued today and valid for as many days as the source was,
   without cancellation reason and without the seller's quotation number
   (the remote sales' key of the source). Its items under new keys with
   their user fields, breakdown rows and price formations (the composition
   with its user fields, and the phases), and its payment plan. Serial
   numbers belong to one document and are not copied. Answers the new
   quotation's key, 0 when the source does not exist. */
create or alter procedure P_DUPLICAORCAMENTO (
  IPKORCAMENTOORIGEM integer)
returns (
  IPKORCAMENTOGERADO integer)
as
declare variable EMPRESA integer;
declare variable ITEM integer;
declare variable NOVOITEM integer;
declare variable FILHA integer;
declare variable FORMACAO integer;
declare variable NOVAFORMACAO integer;
declare variable COMPOSICAO integer;
declare variable NOVACOMPOSICAO integer;
begin
  IPKORCAMENTOGERADO = 0;
  select FK_EMPRESAS from ORCAMENTO where PK = :IPKORCAMENTOORIGEM into :EMPRESA;
  if (row_count = 0) then
  begin
    suspend;
    exit;
  end
  IPKORCAMENTOGERADO = next value for G_ORCAMENTOS;
  execute procedure P_COPIALINHA('ORCAMENTO', :IPKORCAMENTOORIGEM, :IPKORCAMENTOGERADO, 'FK_EMPRESAS', :EMPRESA,
    'CODIGO,CODIGOORCAMENTOVENDEDOR,FK_MOTIVOCANCELAMENTOVENDA');
  update ORCAMENTO set FK_SITUACAOORCAMENTO = 2, DATAEMISSAO = current_date,
      DATAVALIDADE = current_date + (DATAVALIDADE - DATAEMISSAO)
    where PK = :IPKORCAMENTOGERADO;

  for select PK from ITENSORCAMENTO where FK_ORCAMENTO = :IPKORCAMENTOORIGEM order by PK into :ITEM do
  begin
    NOVOITEM = next value for G_ITENSORCAMENTOS;
    execute procedure P_COPIALINHA('ITENSORCAMENTO', :ITEM, :NOVOITEM, 'FK_ORCAMENTO', :IPKORCAMENTOGERADO);
    for select PK from MD_ITENSORCAMENTO where FK_ITENSORCAMENTO = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('MD_ITENSORCAMENTO', :FILHA, next value for G_MD_ITENSORCAMENTO,
        'FK_ITENSORCAMENTO', :NOVOITEM);
    for select PK from DESMEMBROITENSORCAMENTO where FK_ITENSORCAMENTO = :ITEM order by PK into :FILHA do
      execute procedure P_COPIALINHA('DESMEMBROITENSORCAMENTO', :FILHA, next value for G_DESMEMBROITENSORCAMENTO,
        'FK_ITENSORCAMENTO', :NOVOITEM);
    for select PK from FORMACAOPRECO where FK_ITENSORCAMENTO = :ITEM order by PK into :FORMACAO do
    begin
      NOVAFORMACAO = next value for G_FORMACAOPRECO;
      execute procedure P_COPIALINHA('FORMACAOPRECO', :FORMACAO, :NOVAFORMACAO, 'FK_ITENSORCAMENTO', :NOVOITEM);
      for select PK from COMPOSICAOFORMACAOPRECO where FK_FORMACAOPRECO = :FORMACAO order by PK into :COMPOSICAO do
      begin
        NOVACOMPOSICAO = next value for G_COMPOSICAOFORMACAOPRECO;
        execute procedure P_COPIALINHA('COMPOSICAOFORMACAOPRECO', :COMPOSICAO, :NOVACOMPOSICAO, 'FK_FORMACAOPRECO',
          :NOVAFORMACAO);
        for select PK from MD_COMPOSICAOFORMACAOPRECO where FK_COMPOSICAOFORMACAOPRECO = :COMPOSICAO order by PK
            into :FILHA do
          execute procedure P_COPIALINHA('MD_COMPOSICAOFORMACAOPRECO', :FILHA,
            next value for G_MD_COMPOSICAOFORMACAOPRECO, 'FK_COMPOSICAOFORMACAOPRECO', :NOVACOMPOSICAO);
      end
      for select PK from FASESFORMACAOPRECO where FK_FORMACAOPRECO = :FORMACAO order by PK into :FILHA do
        execute procedure P_COPIALINHA('FASESFORMACAOPRECO', :FILHA, next value for G_FASESFORMACAOPRECO,
          'FK_FORMACAOPRECO', :NOVAFORMACAO);
    end
  end

  for select PK from DEFINICAOPAGTOORCAMENTO where FK_ORCAMENTO = :IPKORCAMENTOORIGEM order by PK into :FILHA do
    execute procedure P_COPIALINHA('DEFINICAOPAGTOORCAMENTO', :FILHA, next value for G_DEFINICAOPAGTOORCAMENTO,
      'FK_ORCAMENTO', :IPKORCAMENTOGERADO);
  suspend;
end^

set term ; ^
