/* The quotation: the code of each situation, keys for the rows the
   quotation form inserts without one, a priced item's formation deleted
   with the item (and so with its quotation), its screen's rights, and the
   text of the orders made from a quotation. */

alter table SITUACAOORCAMENTO add CODIGO integer;

create sequence G_DEFINICAOPAGTOORCAMENTO;
create sequence G_DESMEMBROITENSORCAMENTO;

alter table FORMACAOPRECO drop constraint FK_FORMACAOPRECO_ITENSORCAMENTO;
alter table FORMACAOPRECO add constraint FK_FORMACAOPRECO_ITENSORCAMENTO foreign key (FK_ITENSORCAMENTO)
  references ITENSORCAMENTO (PK) on delete cascade;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Orçamento', 'CadOrcamento' from FORMS;

/* The situations' codes are their keys: 1 and 2 open, 3 cancelled, 4 and 5
   partly and wholly turned into orders. */
update SITUACAOORCAMENTO set CODIGO = PK;

set term ^ ;

/* Each new generator starts past the keys its table already holds. */
execute block
as
declare variable TABELA varchar(31);
declare variable MAIOR integer;
begin
  for select trim(substring(RDB$GENERATOR_NAME from 3)) from RDB$GENERATORS
      where RDB$GENERATOR_NAME in ('G_DEFINICAOPAGTOORCAMENTO', 'G_DESMEMBROITENSORCAMENTO')
      into :TABELA do
  begin
    execute statement 'select coalesce(max(PK), 0) from ' || TABELA into :MAIOR;
    execute statement 'alter sequence G_' || TABELA || ' restart with ' || MAIOR;
  end
end^

create trigger T_DEFINICAOPAGTOORCAMENTO for DEFINICAOPAGTOORCAMENTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_DEFINICAOPAGTOORCAMENTO;
end^

create trigger T_DESMEMBROITENSORCAMENTO for DESMEMBROITENSORCAMENTO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_DESMEMBROITENSORCAMENTO;
end^

/* The numbers of the sales orders made from the quotation, each once,
   ascending, joined by ", ": the orders of the quotation and those holding
   an item linked to one of its items. At most 1024 characters: a list that
   does not fit stops at a whole number and ends in "...". Empty when none. */
create or alter procedure PROC_PEDIDOSORCAMENTO (
  IPKORCAMENTO integer)
returns (
  CRESULT varchar(1024))
as
declare variable NUMERO integer;
declare variable TEXTO varchar(1100);
declare variable CABE varchar(1024) = '';
begin
  CRESULT = '';
  for select distinct P.NUMEROPEDIDOVENDA from PEDIDOVENDA P
      where P.NUMEROPEDIDOVENDA is not null
        and (P.FK_ORCAMENTO = :IPKORCAMENTO
          or exists(select 1 from ITENSPEDIDOVENDA I
                      join ITENSORCAMITENSPEDVENDA L on L.FK_ITENSPEDIDOVENDA = I.PK
                      join ITENSORCAMENTO IO on IO.PK = L.FK_ITENSORCAMENTO
                    where I.FK_PEDIDOVENDA = P.PK and IO.FK_ORCAMENTO = :IPKORCAMENTO))
      order by 1
      into :NUMERO do
  begin
    TEXTO = iif(CRESULT = '', NUMERO, CRESULT || ', ' || NUMERO);
    if (char_length(TEXTO) > 1024) then
    begin
      CRESULT = CABE || '...';
      leave;
    end
    CRESULT = TEXTO;
    /* Up to 1021 characters the list leaves room for "...". */
    if (char_length(CRESULT) <= 1021) then
      CABE = CRESULT;
  end
  suspend;
end^

set term ; ^
