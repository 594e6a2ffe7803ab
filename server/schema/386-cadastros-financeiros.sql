/* The financial registrations: area levels, company areas, area and
   cost-centre apportionment templates, financial classifications and banks.
   Their keys, the keys of the templates' lines, the next code of a
   classification level, the group accounts, and the screens' rights. */

/* The keys of new levels, banks and classifications, after the rows kept. */
create sequence G_NIVELAREAS;
create sequence G_BANCOS;
create sequence G_CLASSFINANCEIRA;
create sequence G_PERCRATEIOAREASEMPRESA;
create sequence G_PERCENTUALRATEIOCENTROCUSTO;

set term ^ ;
execute block as
  declare variable ULTIMO bigint;
begin
  select coalesce(max(PK), 0) from NIVELAREAS into :ULTIMO;
  ULTIMO = gen_id(G_NIVELAREAS, :ULTIMO);
  select coalesce(max(PK), 0) from BANCOS into :ULTIMO;
  ULTIMO = gen_id(G_BANCOS, :ULTIMO);
  select coalesce(max(PK), 0) from CLASSFINANCEIRA into :ULTIMO;
  ULTIMO = gen_id(G_CLASSFINANCEIRA, :ULTIMO);
  select coalesce(max(PK), 0) from PERCRATEIOAREASEMPRESA into :ULTIMO;
  ULTIMO = gen_id(G_PERCRATEIOAREASEMPRESA, :ULTIMO);
  select coalesce(max(PK), 0) from PERCENTUALRATEIOCENTROCUSTO into :ULTIMO;
  ULTIMO = gen_id(G_PERCENTUALRATEIOCENTROCUSTO, :ULTIMO);
end^

/* A template's lines come without a key: each takes the next of its table. */
create trigger TBI_PERCRATEIOAREASEMPRESA for PERCRATEIOAREASEMPRESA
active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = gen_id(G_PERCRATEIOAREASEMPRESA, 1);
end^

create trigger TBI_PERCENTUALRATEIOCENTROCUSTO for PERCENTUALRATEIOCENTROCUSTO
active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = gen_id(G_PERCENTUALRATEIOCENTROCUSTO, 1);
end^

/* The next classification code under a level. The typed text is cut at its
   "."; a group of digits only is filled, a group of blanks only (or of
   nothing) is empty. The filled groups before the first empty one name the
   level: the answer keeps them, fills the first empty group with one more
   than the highest number that the owner's classifications under that level
   use there, zero-padded to the group's width (1 when none), and leaves the
   groups after it blank, in the typed text's shape. A text with no filled
   group before its first empty one, with no empty group, or whose next
   number needs more digits than its group holds, answers null. */
create or alter procedure PROC_PROXCODIGOCLASSFINAN (
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CCODIGONIVEL varchar(30))
returns (
  CRESULT varchar(30))
as
declare variable TEXTO varchar(30);
declare variable POSICAO integer = 1;
declare variable FIM integer;
declare variable GRUPO varchar(30);
declare variable PREFIXO varchar(30) = '';
declare variable LARGURA integer;
declare variable RESTO varchar(30);
declare variable TRECHO varchar(30);
declare variable MAIOR bigint = 0;
declare variable PROXIMO varchar(20);
begin
  CRESULT = null;
  TEXTO = coalesce(CCODIGONIVEL, '');
  LARGURA = null;
  while (LARGURA is null and POSICAO <= char_length(TEXTO) + 1) do
  begin
    FIM = position('.', TEXTO, POSICAO);
    if (FIM = 0) then
      FIM = char_length(TEXTO) + 1;
    GRUPO = substring(TEXTO from POSICAO for FIM - POSICAO);
    if (trim(GRUPO) = '') then
      LARGURA = char_length(GRUPO);
    else if (GRUPO similar to '[0-9]+') then
    begin
      PREFIXO = substring(TEXTO from 1 for FIM);
      POSICAO = FIM + 1;
    end
    else
      POSICAO = char_length(TEXTO) + 2;
  end
  if (LARGURA is null or LARGURA = 0 or PREFIXO = '' or LARGURA > 18) then
  begin
    suspend;
    exit;
  end

  for select substring(C.CODIGOCLASSIFICACAO from char_length(:PREFIXO) + 1 for :LARGURA) from CLASSFINANCEIRA C
      where C.CODIGOCLASSIFICACAO starting with :PREFIXO
        and (C.FK_EMPRESAS = :FK_EMPRESAS or C.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)
      into :TRECHO do
    if (char_length(TRECHO) = LARGURA and TRECHO similar to '[0-9]+') then
      if (cast(TRECHO as bigint) > MAIOR) then
        MAIOR = cast(TRECHO as bigint);

  PROXIMO = cast(MAIOR + 1 as varchar(20));
  if (char_length(PROXIMO) <= LARGURA) then
  begin
    RESTO = substring(TEXTO from POSICAO + LARGURA);
    RESTO = replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(
      RESTO, '0', ' '), '1', ' '), '2', ' '), '3', ' '), '4', ' '), '5', ' '), '6', ' '), '7', ' '), '8', ' '), '9', ' ');
    CRESULT = PREFIXO || lpad(PROXIMO, LARGURA, '0') || RESTO;
  end
  suspend;
end^

/* A group account is a classification whose code ends in an empty group
   (blanks only after its last ".", or nothing): TITULOGRUPO "S" for it, "N"
   for any other code. */
create trigger TBIU_CLASSFINANCEIRA_TITULO for CLASSFINANCEIRA
active before insert or update position 0
as
declare variable CODIGO varchar(9);
begin
  CODIGO = coalesce(new.CODIGOCLASSIFICACAO, '');
  new.TITULOGRUPO = iif(position('.' in CODIGO) > 0
                        and trim(substring(CODIGO from char_length(CODIGO) - position('.' in reverse(CODIGO)) + 2)) = '',
                        'S', 'N');
end^
set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Nível Áreas Empresas', 'CadNivelAreasEmpresas' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Áreas', 'CadAreas' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Rateio Áreas Empresa', 'CadRateioAreasEmpresa' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Rateio Centro Custo', 'CadRateioCentroCusto' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Classificação Financeira', 'CadClassFinanceira' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Bancos', 'CadBancos' from FORMS;
