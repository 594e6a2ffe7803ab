/* The operation natures of an invoice as its NF-e names them (natOp, 60
   characters): the distinct descriptions of its items' fiscal natures, each
   where it first appears in item order, joined by " / " and cut to their
   first 60 characters. CSAIDA "S" reads the outgoing invoice, any other
   letter the incoming one. Always one row, empty without natures. */

set term ^ ;

create or alter procedure PROC_NATUREZASNOTAFISCAL (
  IPKNOTA integer,
  CSAIDA varchar(1))
returns (
  CDESCRICAO varchar(500))
as
declare variable DESCRICAO varchar(40);
declare variable TEXTO varchar(500) = '';
begin
  for select Y.DESCRICAO from (
        select X.DESCRICAO, X.CODITEM, X.PK,
          row_number() over (partition by X.DESCRICAO order by X.CODITEM, X.PK) as VEZ
        from (select I.CODITEM, I.PK, trim(N.DESCRICAO) as DESCRICAO
              from ITENSNOTAFISCALSAIDA I
                join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL
              where :CSAIDA = 'S' and I.FK_NOTAFISCALSAIDA = :IPKNOTA
              union all
              select I.CODITEM, I.PK, trim(N.DESCRICAO)
              from ITENSNOTAENTRADA I
                join NATUREZAFISCAL N on N.PK = I.FK_NATUREZAFISCAL
              where :CSAIDA is distinct from 'S' and I.FK_NOTAFISCALENTRADA = :IPKNOTA) X
        where X.DESCRICAO <> '') Y
      where Y.VEZ = 1
      order by Y.CODITEM, Y.PK
      into :DESCRICAO do
  begin
    TEXTO = iif(TEXTO = '', DESCRICAO, TEXTO || ' / ' || DESCRICAO);
    if (char_length(TEXTO) >= 60) then
      leave;
  end
  CDESCRICAO = substring(TEXTO from 1 for 60);
  suspend;
end^

set term ; ^
