/* The import content sheet (FCI) of the manufactured products: its values
   computed by company and date, and read back per product. */

set term ^ ;

/* P_CALCULAVALORESFCI: for every product of the company scope (its group's
   or the company's own) whose bill of materials (COMPOSICAOPRODUTO) holds
   an imported input, one PRODUTOSFCI row of the company dated DATA (the
   processing date; today when empty): the company's row of the product
   without an FCI code is updated, else a row is added. CRESULT: the number
   of products computed.
   - An input is imported when the company received it on an import
     operation (the nature's CFOP begins with 3) up to DATA, not cancelled:
     its unit value is that of the latest such item (by issue date, then
     key), the item's total over its quantity in the stock unit. Otherwise
     an input that has a PRODUTOSFCI row of the company on or before DATA
     counts with the imported part of its latest one.
   - Imported part per unit: the sum of each imported input's quantity in
     the bill times its unit value, rounded to two decimals.
   - Average interstate sale price: over the company's outgoing items of the
     month before DATA whose CFOP begins with 6, of invoices neither
     cancelled nor denied, the sum of the item's total less its ICMS and IPI
     over the sum of its quantities, rounded to two decimals; 0 without such
     a sale.
   - Import content: the imported part over the price times 100, rounded to
     two decimals (half up); 0 when the price is 0. */
create or alter procedure P_CALCULAVALORESFCI (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  DPROCESSAMENTO date)
returns (
  CRESULT varchar(1000))
as
declare variable DATA date;
declare variable FIMMES date;
declare variable INICIOMES date;
declare variable GRUPO integer;
declare variable PRODUTO integer;
declare variable INSUMO integer;
declare variable QUANTIDADE numeric(18,6);
declare variable UNITARIO numeric(18,6);
declare variable ACHOU smallint;
declare variable PARCELA numeric(18,6);
declare variable PARCELAFINAL numeric(18,2);
declare variable TOTALVENDAS numeric(18,2);
declare variable QUANTIDADEVENDAS numeric(18,6);
declare variable PRECO numeric(18,2);
declare variable CONTEUDO numeric(9,2);
declare variable LINHA integer;
declare variable CONTA integer = 0;
begin
  DATA = coalesce(DPROCESSAMENTO, current_date);
  FIMMES = DATA - extract(day from DATA);
  INICIOMES = FIMMES - extract(day from FIMMES) + 1;
  GRUPO = IFK_GRUPOEMPRESAS;
  if (GRUPO is null) then
    select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESAS into :GRUPO;

  for select P.PK from PRODUTOS P
    where (P.FK_GRUPOEMPRESAS = :GRUPO or P.FK_EMPRESAS = :IFK_EMPRESAS)
      and exists (select 1 from COMPOSICAOPRODUTO C where C.FK_PRODUTOS = P.PK)
    order by P.PK
    into :PRODUTO
  do
  begin
    PARCELA = 0;
    ACHOU = 0;
    for select C.FK_GRADEPRODUTO, coalesce(C.QUANTIDADE, 0) from COMPOSICAOPRODUTO C
      where C.FK_PRODUTOS = :PRODUTO and C.FK_GRADEPRODUTO is not null
      order by C.PK
      into :INSUMO, :QUANTIDADE
    do
    begin
      UNITARIO = null;
      select first 1 cast(I.VALORTOTAL / coalesce(nullif(I.QUANTIDADEESTOQUE, 0), I.QUANTIDADEITEM) as numeric(18,6))
      from ITENSNOTAENTRADA I
        join NOTAFISCALENTRADA N on N.PK = I.FK_NOTAFISCALENTRADA
        join NATUREZAFISCAL NF on NF.PK = I.FK_NATUREZAFISCAL
      where I.FK_GRADEPRODUTO = :INSUMO and N.FK_EMPRESAS = :IFK_EMPRESAS and N.DATAEMISSAO <= :DATA
        and NF.CODIGONATUREZA starting with '3' and coalesce(N.STATUSNOTA, '') not in ('C', 'D')
        and coalesce(nullif(I.QUANTIDADEESTOQUE, 0), I.QUANTIDADEITEM) > 0
      order by N.DATAEMISSAO desc, N.PK desc, I.PK desc
      into :UNITARIO;
      if (UNITARIO is null) then
        select first 1 F.VALORPARCELAIMPORTADA
        from GRADEPRODUTO G join PRODUTOSFCI F on F.FK_PRODUTOS = G.FK_PRODUTOS
        where G.PK = :INSUMO and F.FK_EMPRESAS = :IFK_EMPRESAS and F.DATA <= :DATA
          and F.VALORPARCELAIMPORTADA is not null
        order by F.DATA desc, F.PK desc
        into :UNITARIO;
      if (UNITARIO is not null) then
      begin
        ACHOU = 1;
        PARCELA = PARCELA + cast(QUANTIDADE * UNITARIO as numeric(18,6));
      end
    end

    if (ACHOU = 1) then
    begin
      PARCELAFINAL = PARCELA;
      TOTALVENDAS = null;
      QUANTIDADEVENDAS = null;
      select sum(coalesce(I.VALORTOTAL, 0) - coalesce(I.VALORICMS, 0) - coalesce(I.VALORIPI, 0)),
        sum(coalesce(nullif(I.QUANTIDADEESTOQUE, 0), I.QUANTIDADEITEM))
      from ITENSNOTAFISCALSAIDA I
        join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA
        join NATUREZAFISCAL NF on NF.PK = I.FK_NATUREZAFISCAL
        join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
      where G.FK_PRODUTOS = :PRODUTO and N.FK_EMPRESAS = :IFK_EMPRESAS
        and N.DATAEMISSAO between :INICIOMES and :FIMMES
        and NF.CODIGONATUREZA starting with '6' and coalesce(N.STATUSNOTA, '') not in ('C', 'D')
      into :TOTALVENDAS, :QUANTIDADEVENDAS;
      if (coalesce(QUANTIDADEVENDAS, 0) > 0) then
        PRECO = TOTALVENDAS / QUANTIDADEVENDAS;
      else
        PRECO = 0;
      if (PRECO > 0) then
        CONTEUDO = PARCELAFINAL * 100 / PRECO;
      else
        CONTEUDO = 0;

      LINHA = null;
      select first 1 PK from PRODUTOSFCI
      where FK_PRODUTOS = :PRODUTO and FK_EMPRESAS = :IFK_EMPRESAS and coalesce(CODIGOFCI, '') = ''
      order by DATA desc, PK desc
      into :LINHA;
      if (LINHA is null) then
        insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, VALORPARCELAIMPORTADA,
          PRECOMEDIOVENDASINTERESTADUAL, CONTEUDOIMPORTACAO)
        values (next value for G_PRODUTOSFCI, :IFK_EMPRESAS, :PRODUTO, :DATA, :PARCELAFINAL, :PRECO, :CONTEUDO);
      else
        update PRODUTOSFCI set DATA = :DATA, VALORPARCELAIMPORTADA = :PARCELAFINAL,
          PRECOMEDIOVENDASINTERESTADUAL = :PRECO, CONTEUDOIMPORTACAO = :CONTEUDO
        where PK = :LINHA;
      CONTA = CONTA + 1;
    end
  end
  CRESULT = CONTA;
  suspend;
end^

/* P_DADOSPRODUTOSFCI: the latest PRODUTOSFCI row (by date, then key) of the
   product IPKPRODUTO in the company IFK_EMPRESAS dated on or before
   DREFERENCIA (today when empty): its average interstate sale price,
   imported part, import content and FCI code; no row when there is none.
   The last two arguments are not read. */
create or alter procedure P_DADOSPRODUTOSFCI (
  IPKPRODUTO integer,
  IFK_EMPRESAS integer,
  DREFERENCIA date,
  SOPCAO1 varchar(1),
  SOPCAO2 varchar(1))
returns (
  NPRECOMEDIOVENDASINTERESTADUAL numeric(18,6),
  NVALORPARCELAIMPORTADA numeric(18,6),
  NCONTEUDOIMPORTACAO numeric(18,6),
  SCODIGOFCI varchar(36))
as
begin
  for select first 1 coalesce(PRECOMEDIOVENDASINTERESTADUAL, 0), coalesce(VALORPARCELAIMPORTADA, 0),
      coalesce(CONTEUDOIMPORTACAO, 0), CODIGOFCI
    from PRODUTOSFCI
    where FK_PRODUTOS = :IPKPRODUTO and FK_EMPRESAS = :IFK_EMPRESAS
      and DATA <= coalesce(:DREFERENCIA, current_date)
    order by DATA desc, PK desc
    into :NPRECOMEDIOVENDASINTERESTADUAL, :NVALORPARCELAIMPORTADA, :NCONTEUDOIMPORTACAO, :SCODIGOFCI
  do
    suspend;
end^

set term ; ^
