/* The supplier quotation: its form's right, the price rows tied to a
   supplier of their own quotation, the requisitions a quotation takes and
   the confirmation of the price rows' supplier links. */

create exception E_FORNECEDOROUTRACOTACAO
  'A linha de preço somente é ligada a um fornecedor da sua cotação.';
create exception E_REQUISICAOOUTRACOTACAO
  'A requisição somente é ligada a um item de cotação da sua empresa.';

set term ^ ;

create trigger TBIU_ITENSFORNECCOTACAO_FORN for ITENSFORNECEDORCOTACAO active before insert or update position 10
as
begin
  if (new.FK_FORNECEDORCOTACAO is null) then
    exit;
  if (updating and new.FK_FORNECEDORCOTACAO is not distinct from old.FK_FORNECEDORCOTACAO
      and new.FK_ITENSCOTACAO is not distinct from old.FK_ITENSCOTACAO) then
    exit;
  if (not exists(select 1 from ITENSCOTACAO I join FORNECEDORCOTACAO F on F.FK_COTACAO = I.FK_COTACAO
                   where I.PK = new.FK_ITENSCOTACAO and F.PK = new.FK_FORNECEDORCOTACAO)) then
    exception E_FORNECEDOROUTRACOTACAO;
end^

/* Checked in the transaction that writes the link, where the quotation
   saved with it is seen. */
create trigger TBU_REQUISICAOCOMPRA_ITEMCOTAC for REQUISICAOCOMPRA active before update position 11
as
begin
  if (new.FK_ITENSCOTACAO is null or new.FK_ITENSCOTACAO is not distinct from old.FK_ITENSCOTACAO) then
    exit;
  if (not exists(select 1 from ITENSCOTACAO I join COTACAO C on C.PK = I.FK_COTACAO
                   where I.PK = new.FK_ITENSCOTACAO and C.FK_EMPRESAS = new.FK_EMPRESAS)) then
    exception E_REQUISICAOOUTRACOTACAO;
end^

/* SLISTA holds "price row|supplier row;" pairs. A price row without a
   supplier takes the one named beside it (of its own quotation, as the
   table's trigger keeps); a row already linked keeps its link. IRESULT:
   the pairs whose price row is then linked to the supplier row named. */
create or alter procedure P_AJUSTAITENSFORNECEDORCOTACAO (
  SLISTA blob sub_type text)
returns (
  IRESULT integer)
as
declare variable TAMANHO integer;
declare variable POSICAO integer = 1;
declare variable FIM integer;
declare variable PAR varchar(60);
declare variable BARRA integer;
declare variable LINHA integer;
declare variable FORNECEDOR integer;
begin
  IRESULT = 0;
  TAMANHO = coalesce(char_length(SLISTA), 0);
  while (POSICAO <= TAMANHO) do
  begin
    FIM = position(';', SLISTA, POSICAO);
    if (FIM = 0) then
      FIM = TAMANHO + 1;
    if (FIM - POSICAO > 60) then
      exception E_VALORINVALIDO 'Lista de ajuste inválida.';
    PAR = trim(substring(SLISTA from POSICAO for FIM - POSICAO));
    POSICAO = FIM + 1;
    if (PAR <> '') then
    begin
      BARRA = position('|' in PAR);
      if (BARRA = 0) then
        exception E_VALORINVALIDO 'Lista de ajuste inválida.';
      LINHA = cast(trim(substring(PAR from 1 for BARRA - 1)) as integer);
      FORNECEDOR = cast(trim(substring(PAR from BARRA + 1)) as integer);
      update ITENSFORNECEDORCOTACAO set FK_FORNECEDORCOTACAO = :FORNECEDOR
        where PK = :LINHA and FK_FORNECEDORCOTACAO is null;
      if (exists(select 1 from ITENSFORNECEDORCOTACAO where PK = :LINHA and FK_FORNECEDORCOTACAO = :FORNECEDOR)) then
        IRESULT = IRESULT + 1;
    end
  end
  suspend;
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Cotação', 'CadCotacao' from FORMS;
