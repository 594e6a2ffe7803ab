/* The quotation header change of the order generation sends 0 for a lookup
   left empty: the quotation then has none of it, where a key of 0 would
   name no row. */

set term ^ ;

/* PROC_ALTERADADOSORCAMENTO: sets the quotation's customer, price table,
   seller (each 0 for none), reference, dispatch place and remarks, its
   items untouched; IRESULT 1 when the quotation was changed, 0 when it does
   not exist. */
create or alter procedure PROC_ALTERADADOSORCAMENTO (
  IFK_ORCAMENTO integer,
  IFK_ENTIDADES integer,
  IFK_TABELAPRECO integer,
  IFK_VENDEDOR integer,
  SREFERENCIA varchar(100),
  SLOCALEXPEDICAO varchar(100),
  SOBSERVACAO varchar(8192) character set WIN1252)
returns (
  IRESULT integer)
as
begin
  update ORCAMENTO set
    FK_ENTIDADES = nullif(:IFK_ENTIDADES, 0),
    FK_TABELAPRECO = nullif(:IFK_TABELAPRECO, 0),
    FK_VENDEDORES = nullif(:IFK_VENDEDOR, 0),
    REFERENCIA = :SREFERENCIA,
    LOCALEXPEDICAO = :SLOCALEXPEDICAO,
    OBSERVACAO = :SOBSERVACAO
  where PK = :IFK_ORCAMENTO;
  IRESULT = case when row_count > 0 then 1 else 0 end;
  suspend;
end^

set term ; ^
