/* The sale prices typed, readjusted and copied from another table: the grid
   prices' key, the copy of one table into another and the screens' rows for
   the users' rights. */

create sequence G_PRECOVENDAGRADE;

set term ^ ;

create trigger T_PRECOVENDAGRADE_PK for PRECOVENDAGRADE active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_PRECOVENDAGRADE;
end^

/* PROC_ATUALIZATABELAPRECO: the prices of the table IFK_TABELAPRECOORIGEM
   copied into IFK_TABELAPRECODESTINO with FPERCCALCULO % added (taken off
   when negative), for the products of the company IFK_EMPRESAS or of its
   group (with CGERAPORGRADE 'S', their grid items' prices in
   PRECOVENDAGRADE; else the products' in PRECOVENDA).
   - The new price is round(origin + origin x FPERCCALCULO / 100) at the
     company's CASASDECIMAISVALORES (2 without a store setting), half away
     from zero.
   - A destination row of the product (grid item) gets the new price, the
     date DATAATUALIZACAO and TIPOATUALIZACAO 'T' (its commission kept); one
     missing is created with them.
   - Products without a price in the origin keep their destination rows.
   - One row: IRESULT, the destination rows written. */
create or alter procedure PROC_ATUALIZATABELAPRECO (
  IFK_TABELAPRECOORIGEM integer,
  IFK_TABELAPRECODESTINO integer,
  FPERCCALCULO numeric(9,4),
  DATAATUALIZACAO date,
  CGERAPORGRADE varchar(1),
  IFK_EMPRESAS integer)
returns (
  IRESULT integer)
as
declare variable GRUPOEMPRESAS integer;
declare variable CASAS smallint;
declare variable CHAVE integer;
declare variable VALOR numeric(18,6);
declare variable NOVO numeric(18,6);
begin
  IRESULT = 0;
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESAS into :GRUPOEMPRESAS;
  select CASASDECIMAISVALORES from CONFIGURACAOLOJA where FK_EMPRESAS = :IFK_EMPRESAS into :CASAS;
  CASAS = coalesce(CASAS, 2);
  if (CGERAPORGRADE = 'S') then
    for select O.FK_GRADEPRODUTO, O.VALOR
        from PRECOVENDAGRADE O
        join GRADEPRODUTO G on G.PK = O.FK_GRADEPRODUTO
        join PRODUTOS P on P.PK = G.FK_PRODUTOS
        where O.FK_TABELAPRECOVENDA = :IFK_TABELAPRECOORIGEM
          and (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :GRUPOEMPRESAS)
        order by O.FK_GRADEPRODUTO, O.PK
        into :CHAVE, :VALOR
    do
    begin
      NOVO = round(VALOR + VALOR * FPERCCALCULO / 100, CASAS);
      update PRECOVENDAGRADE set VALOR = :NOVO, DATAATUALIZACAO = :DATAATUALIZACAO, TIPOATUALIZACAO = 'T'
      where FK_TABELAPRECOVENDA = :IFK_TABELAPRECODESTINO and FK_GRADEPRODUTO = :CHAVE;
      if (row_count = 0) then
        insert into PRECOVENDAGRADE (FK_GRADEPRODUTO, FK_TABELAPRECOVENDA, VALOR, DATAATUALIZACAO, TIPOATUALIZACAO)
        values (:CHAVE, :IFK_TABELAPRECODESTINO, :NOVO, :DATAATUALIZACAO, 'T');
      IRESULT = IRESULT + 1;
    end
  else
    for select O.FK_PRODUTOS, O.VALOR
        from PRECOVENDA O
        join PRODUTOS P on P.PK = O.FK_PRODUTOS
        where O.FK_TABELAPRECOVENDA = :IFK_TABELAPRECOORIGEM
          and (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :GRUPOEMPRESAS)
        order by O.FK_PRODUTOS, O.PK
        into :CHAVE, :VALOR
    do
    begin
      NOVO = round(VALOR + VALOR * FPERCCALCULO / 100, CASAS);
      update PRECOVENDA set VALOR = :NOVO, DATAATUALIZACAO = :DATAATUALIZACAO, TIPOATUALIZACAO = 'T'
      where FK_TABELAPRECOVENDA = :IFK_TABELAPRECODESTINO and FK_PRODUTOS = :CHAVE;
      if (row_count = 0) then
        insert into PRECOVENDA (FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, DATAATUALIZACAO, TIPOATUALIZACAO)
        values (:CHAVE, :IFK_TABELAPRECODESTINO, :NOVO, :DATAATUALIZACAO, 'T');
      IRESULT = IRESULT + 1;
    end
  suspend;
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Lançamento Preço por produto', 'LancamentoPrecoProduto' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Lançamento Preço por grade', 'LancamentoPrecoGrade' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Reajuste de preços', 'CadReajustePrecoVenda' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Reajuste de Preços do Produtos do Cliente', 'ReajusteProdutosCliente' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Atualiza Tabela Preço', 'AtualizaTabelaPreco' from FORMS;
