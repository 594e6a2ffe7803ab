/* The FCI codes an incoming invoice's supplier declared for its items, kept
   on the products. */

set term ^ ;

/* P_ATUALIZAPRODUTOSFCI: SLISTAFCI holds "product|FCI code;" pairs. For
   each product of the company scope (the company's own or its group's)
   with a code that is not blank: the company's PRODUTOSFCI row of the
   product holding that code takes the invoice's date DEMISSAONF when it
   has none or an earlier one; without such a row one is added with the
   code and the date. Products of another scope and blank codes are left
   alone; a pair without a product key or with a code over 36 characters
   refuses the whole list. IRESULT: the number of products
   changed, each counted once. */
create or alter procedure P_ATUALIZAPRODUTOSFCI (
  IFK_EMPRESAS integer,
  DEMISSAONF date,
  SLISTAFCI blob sub_type text)
returns (
  IRESULT integer)
as
declare variable TAMANHO integer;
declare variable POSICAO integer = 1;
declare variable FIM integer;
declare variable PAR varchar(80);
declare variable BARRA integer;
declare variable TEXTOPRODUTO varchar(80);
declare variable PRODUTO integer;
declare variable CODIGO varchar(80);
declare variable GRUPO integer;
declare variable LINHA integer;
declare variable DATALINHA date;
declare variable MUDOU smallint;
declare variable CONTADOS varchar(30000) character set ASCII = ';';
begin
  IRESULT = 0;
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESAS into :GRUPO;
  TAMANHO = coalesce(char_length(SLISTAFCI), 0);
  while (POSICAO <= TAMANHO) do
  begin
    FIM = position(';', SLISTAFCI, POSICAO);
    if (FIM = 0) then
      FIM = TAMANHO + 1;
    if (FIM - POSICAO > 80) then
      exception E_VALORINVALIDO 'Lista de FCI inválida.';
    PAR = trim(substring(SLISTAFCI from POSICAO for FIM - POSICAO));
    POSICAO = FIM + 1;
    if (PAR <> '') then
    begin
      BARRA = position('|' in PAR);
      if (BARRA = 0) then
        exception E_VALORINVALIDO 'Lista de FCI inválida.';
      TEXTOPRODUTO = trim(substring(PAR from 1 for BARRA - 1));
      CODIGO = trim(substring(PAR from BARRA + 1));
      if (TEXTOPRODUTO = '' or TEXTOPRODUTO similar to '%[^0-9]%' or char_length(TEXTOPRODUTO) > 9
          or char_length(CODIGO) > 36) then
        exception E_VALORINVALIDO 'Lista de FCI inválida.';
      PRODUTO = cast(TEXTOPRODUTO as integer);
      if (CODIGO <> '' and exists(select 1 from PRODUTOS P where P.PK = :PRODUTO
                                    and (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :GRUPO))) then
      begin
        MUDOU = 0;
        LINHA = null;
        DATALINHA = null;
        select first 1 PK, DATA from PRODUTOSFCI
        where FK_PRODUTOS = :PRODUTO and FK_EMPRESAS = :IFK_EMPRESAS and CODIGOFCI = :CODIGO
        order by DATA desc nulls last, PK desc
        into :LINHA, :DATALINHA;
        if (LINHA is null) then
        begin
          insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, CODIGOFCI, DATA)
          values (next value for G_PRODUTOSFCI, :IFK_EMPRESAS, :PRODUTO, :CODIGO, :DEMISSAONF);
          MUDOU = 1;
        end
        else if (DEMISSAONF is not null and (DATALINHA is null or DATALINHA < DEMISSAONF)) then
        begin
          update PRODUTOSFCI set DATA = :DEMISSAONF where PK = :LINHA;
          MUDOU = 1;
        end
        /* A product named twice counts once. */
        if (MUDOU = 1 and position(';' || PRODUTO || ';' in CONTADOS) = 0) then
        begin
          CONTADOS = CONTADOS || PRODUTO || ';';
          IRESULT = IRESULT + 1;
        end
      end
    end
  end
  suspend;
end^

set term ; ^
