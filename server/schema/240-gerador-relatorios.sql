/* The configurable report generator: the area kinds and summary kinds that
   layouts use, the copy of a layout, and the rights row of the layout
   editor. */

alter table TIPOAREARELATORIO add CODIGO integer;

insert into TIPOAREARELATORIO (PK, CODIGO, DESCRICAO) values (1, 1, 'Cabeçalho do Relatório');
insert into TIPOAREARELATORIO (PK, CODIGO, DESCRICAO) values (2, 2, 'Cabeçalho de Página');
insert into TIPOAREARELATORIO (PK, CODIGO, DESCRICAO) values (3, 3, 'Início de Quebra');
insert into TIPOAREARELATORIO (PK, CODIGO, DESCRICAO) values (4, 4, 'Detalhe');
insert into TIPOAREARELATORIO (PK, CODIGO, DESCRICAO) values (5, 5, 'Fim de Quebra');
insert into TIPOAREARELATORIO (PK, CODIGO, DESCRICAO) values (6, 6, 'Rodapé de Página');
insert into TIPOAREARELATORIO (PK, CODIGO, DESCRICAO) values (7, 7, 'Rodapé do Relatório');

create table TIPOCAMPORESUMO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(40),
  constraint PK_TIPOCAMPORESUMO primary key (PK)
);

insert into TIPOCAMPORESUMO (PK, CODIGO, DESCRICAO) values (1, 1, 'Soma');
insert into TIPOCAMPORESUMO (PK, CODIGO, DESCRICAO) values (2, 2, 'Contagem');
insert into TIPOCAMPORESUMO (PK, CODIGO, DESCRICAO) values (3, 3, 'Média');

alter table ACUMULADORESRELATORIO add constraint FK_ACUMULADORES_TIPOCAMPORESUMO
  foreign key (FK_TIPOCAMPORESUMO) references TIPOCAMPORESUMO (PK);

/* Built-in layouts keep their keys in every database they are imported
   into: their keys lie above those of the users' own layouts. */
alter sequence G_KV_LAYOUTSCUSTOMIZADOS restart with 1000000000;
alter sequence G_KV_AREASRELATORIO restart with 1000000000;
alter sequence G_KV_CAMPOSRELATORIO restart with 1000000000;
alter sequence G_KV_ORDEMRELATORIO restart with 1000000000;
alter sequence G_KV_ACUMULADORESRELATORIO restart with 1000000000;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Configuração de Relatorios', 'CadConfigRelatorios' from FORMS;

set term ^ ;

/* Copies a layout with its sort entries, areas, items and accumulators and
   answers the copy's key (no row when the layout does not exist). The
   copy's break links and restart areas point at its own rows: the n-th row
   of the original, by key, is copied to the n-th row of the copy. A
   built-in copy (CFLAGSISTEMA 'S') takes its keys from the G_KV_
   sequences. The copy's code is the next free one unless the automatic
   numbering gave it one. */
create or alter procedure PROC_COPIACONFIGRELATORIO (
  IPKCONFIGRELATORIO integer,
  CFLAGSISTEMA varchar(1))
returns (
  IRESULT integer)
as
  declare variable SISTEMA varchar(1);
  declare variable ANTIGA integer;
  declare variable NOVA integer;
  declare variable ORDEMANTIGA integer;
  declare variable ORDEMNOVA integer;
  declare variable ACUMULADOR integer;
  declare variable POSICAO integer;
begin
  if (not exists(select 1 from LAYOUTSCUSTOMIZADOS where PK = :IPKCONFIGRELATORIO)) then
    exit;
  SISTEMA = iif(CFLAGSISTEMA = 'S', 'S', 'N');
  if (SISTEMA = 'S') then
    IRESULT = gen_id(G_KV_LAYOUTSCUSTOMIZADOS, 1);
  else
    IRESULT = gen_id(G_LAYOUTSCUSTOMIZADOS, 1);
  insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,
      IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM)
    select :IRESULT, FK_SELECTSRELATORIOS, null, DESCRICAO, EMITIR132COLUNAS, :SISTEMA, IMPRIMECOMPACTADO,
      LINHASPORPOLEGADA, PAISAGEM
    from LAYOUTSCUSTOMIZADOS where PK = :IPKCONFIGRELATORIO;
  update LAYOUTSCUSTOMIZADOS set CODIGO = (select coalesce(max(CODIGO), 0) + 1 from LAYOUTSCUSTOMIZADOS)
  where PK = :IRESULT and coalesce(CODIGO, 0) = 0;

  for select PK from ORDEMRELATORIO where FK_LAYOUTSCUSTOMIZADOS = :IPKCONFIGRELATORIO order by PK
    into :ANTIGA do
  begin
    if (SISTEMA = 'S') then
      NOVA = gen_id(G_KV_ORDEMRELATORIO, 1);
    else
      NOVA = gen_id(G_ORDEMRELATORIO, 1);
    insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CALCULADO, DESCENDENTE, NOMECAMPO, ORDEM, QUEBRA)
      select :NOVA, :IRESULT, CALCULADO, DESCENDENTE, NOMECAMPO, ORDEM, QUEBRA
      from ORDEMRELATORIO where PK = :ANTIGA;
  end

  for select PK, FK_ORDEMRELATORIO from AREASRELATORIO where FK_LAYOUTSCUSTOMIZADOS = :IPKCONFIGRELATORIO
    order by PK into :ANTIGA, :ORDEMANTIGA do
  begin
    ORDEMNOVA = null;
    if (exists(select 1 from ORDEMRELATORIO where PK = :ORDEMANTIGA
               and FK_LAYOUTSCUSTOMIZADOS = :IPKCONFIGRELATORIO)) then
    begin
      select count(*) from ORDEMRELATORIO where FK_LAYOUTSCUSTOMIZADOS = :IPKCONFIGRELATORIO and PK <= :ORDEMANTIGA
        into :POSICAO;
      select PK from ORDEMRELATORIO where FK_LAYOUTSCUSTOMIZADOS = :IRESULT order by PK rows :POSICAO to :POSICAO
        into :ORDEMNOVA;
    end
    if (SISTEMA = 'S') then
      NOVA = gen_id(G_KV_AREASRELATORIO, 1);
    else
      NOVA = gen_id(G_AREASRELATORIO, 1);
    insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_ORDEMRELATORIO, FK_TIPOAREARELATORIO, ALTURALINHA,
        CODIGO, INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA)
      select :NOVA, :IRESULT, :ORDEMNOVA, FK_TIPOAREARELATORIO, ALTURALINHA, CODIGO, INIBESECAMPOSVAZIOS,
        INICIAAREAEMNOVALINHA
      from AREASRELATORIO where PK = :ANTIGA;
    insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, ANO4DIGITOS, CALCULADONUMERICO, COLUNA,
        DECIMAIS, INTEIROS, LINHA, NOMECAMPO, POSICAOFINAL, POSICAOINICIAL, SEPARADORMILHAR, TEXTOFIXO,
        ZEROSAESQUERDA)
      select iif(:SISTEMA = 'S', gen_id(G_KV_CAMPOSRELATORIO, 1), gen_id(G_CAMPOSRELATORIO, 1)), :NOVA,
        FK_TIPOCAMPO, ANO4DIGITOS, CALCULADONUMERICO, COLUNA, DECIMAIS, INTEIROS, LINHA, NOMECAMPO, POSICAOFINAL,
        POSICAOINICIAL, SEPARADORMILHAR, TEXTOFIXO, ZEROSAESQUERDA
      from CAMPOSRELATORIO where FK_AREASRELATORIO = :ANTIGA order by PK;
    /* The restart area keeps the original's key until every area is copied. */
    insert into ACUMULADORESRELATORIO (PK, FK_AREAAREINICIALIZAR, FK_AREASRELATORIO, FK_TIPOCAMPORESUMO,
        EXPRESSAOAACUMULAR, NOME)
      select iif(:SISTEMA = 'S', gen_id(G_KV_ACUMULADORESRELATORIO, 1), gen_id(G_ACUMULADORESRELATORIO, 1)),
        FK_AREAAREINICIALIZAR, :NOVA, FK_TIPOCAMPORESUMO, EXPRESSAOAACUMULAR, NOME
      from ACUMULADORESRELATORIO where FK_AREASRELATORIO = :ANTIGA order by PK;
  end

  for select C.PK, C.FK_AREAAREINICIALIZAR from ACUMULADORESRELATORIO C
      join AREASRELATORIO A on A.PK = C.FK_AREASRELATORIO
    where A.FK_LAYOUTSCUSTOMIZADOS = :IRESULT and C.FK_AREAAREINICIALIZAR is not null
    into :ACUMULADOR, :ANTIGA do
  begin
    NOVA = null;
    if (exists(select 1 from AREASRELATORIO where PK = :ANTIGA and FK_LAYOUTSCUSTOMIZADOS = :IPKCONFIGRELATORIO)) then
    begin
      select count(*) from AREASRELATORIO where FK_LAYOUTSCUSTOMIZADOS = :IPKCONFIGRELATORIO and PK <= :ANTIGA
        into :POSICAO;
      select PK from AREASRELATORIO where FK_LAYOUTSCUSTOMIZADOS = :IRESULT order by PK rows :POSICAO to :POSICAO
        into :NOVA;
    end
    update ACUMULADORESRELATORIO set FK_AREAAREINICIALIZAR = :NOVA where PK = :ACUMULADOR;
  end
  suspend;
end^

set term ; ^
