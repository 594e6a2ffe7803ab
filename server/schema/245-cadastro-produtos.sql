/* The product record as its registration keeps it: the reference rows a
   new product points to, the two code tables products already refer to,
   the keys the database gives to rows that arrive without one, the parent
   level of every code, the two code procedures, and the rights row of the
   registration. */

/* A unit conversion factor keeps 8 decimals (0.5 box per unit). */
alter table CONVERSAOUNIDADEPRODUTO add FATORNOVO numeric(18,8);
update CONVERSAOUNIDADEPRODUTO set FATORNOVO = FATOR;
alter table CONVERSAOUNIDADEPRODUTO drop FATOR;
alter table CONVERSAOUNIDADEPRODUTO alter FATORNOVO to FATOR;

/* Other screens list only the active grid items: an item written without
   the flag is active. */
alter table GRADEPRODUTO alter ATIVO set default 'S';

alter table ENQUADRAMENTOIPI add GRUPOCST varchar(50);
alter table ENQUADRAMENTOIPI add DESCRICAO varchar(500);

create table TIPOCALCULOPISCOFINS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_TIPOCALCULOPISCOFINS primary key (PK)
);

create table TIPOCODIGOBARRAS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_TIPOCODIGOBARRAS primary key (PK)
);

/* The keys are those the new-product defaults use. ICMS: the CST of the
   regular regime. IPI: the integer code of the CST pair without its
   direction (an exit adds 50; 9 is 49 on an entry and 99 on an exit). */
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (1, 0, 'Tributada integralmente');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (2, 10, 'Tributada e com cobrança do ICMS por substituição tributária');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (3, 20, 'Com redução de base de cálculo');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (4, 30, 'Isenta ou não tributada e com cobrança do ICMS por substituição tributária');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (5, 40, 'Isenta');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (6, 41, 'Não tributada');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (7, 50, 'Suspensão');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (8, 51, 'Diferimento');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (9, 60, 'ICMS cobrado anteriormente por substituição tributária');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (10, 70, 'Com redução de base de cálculo e cobrança do ICMS por substituição tributária');
insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO) values (11, 90, 'Outras');

insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO) values (1, 0, 'Tributada');
insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO) values (2, 1, 'Tributada com alíquota zero');
insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO) values (3, 2, 'Isenta');
insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO) values (4, 3, 'Não tributada');
insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO) values (5, 4, 'Imune');
insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO) values (6, 5, 'Com suspensão');
insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO) values (7, 9, 'Outras');

insert into ENQUADRAMENTOIPI (PK, CODIGO, GRUPOCST, DESCRICAO) values (999, 999, 'Outros', 'Tributação normal do IPI; outros');

insert into TIPOCALCULOPISCOFINS (PK, CODIGO, DESCRICAO) values (1, 1, 'Percentual');
insert into TIPOCALCULOPISCOFINS (PK, CODIGO, DESCRICAO) values (2, 2, 'Valor por unidade');
insert into TIPOCALCULOPISCOFINS (PK, CODIGO, DESCRICAO) values (3, 3, 'Percentual por substituição tributária');
insert into TIPOCALCULOPISCOFINS (PK, CODIGO, DESCRICAO) values (4, 4, 'Valor por unidade por substituição tributária');

insert into TIPOCODIGOBARRAS (PK, CODIGO, DESCRICAO) values (1, 1, 'Código interno');
insert into TIPOCODIGOBARRAS (PK, CODIGO, DESCRICAO) values (2, 2, 'EAN-13');
insert into TIPOCODIGOBARRAS (PK, CODIGO, DESCRICAO) values (3, 3, 'EAN-8');
insert into TIPOCODIGOBARRAS (PK, CODIGO, DESCRICAO) values (4, 4, 'DUN-14');

alter table PRODUTOS add constraint FK_PRODUTOS_TIPOCALCULOPISCOFIN foreign key (FK_TIPOCALCULOPISCOFINS) references TIPOCALCULOPISCOFINS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_TIPOCODIGOBARRAS foreign key (FK_TIPOCODIGOBARRAS) references TIPOCODIGOBARRAS (PK);
alter table PRODUTOS add constraint FK_PRODUTOS_TIPOCODIGOBARRASEMB foreign key (FK_TIPOCODIGOBARRASEMBALAGEM) references TIPOCODIGOBARRAS (PK);

/* The detail rows of a product, and the stock postings, that reach the
   server without a key get one here; the tables without a generator of
   their own get one named after them. */
create sequence G_COMPOSICAOPRODUTO;
create sequence G_CONVERSAOUNIDADEPRODUTO;
create sequence G_DADOSPRODUTOEMPRESA;
create sequence G_DOCUMENTOSPRODUTO;
create sequence G_FASESPRODUCAOPRODUTO;
create sequence G_FERRAMENTASPRODUTO;
create sequence G_FORNECEDORPRODUTO;
create sequence G_GRUPOPORPRODUTO;
create sequence G_INSUMOSBENEFICIAMENTO; /* INSUMOSPOSSIVEISBENEFICIAMENTO */
create sequence G_MEDIDASPRODUTO;
create sequence G_PRECOVENDA;
create sequence G_PRECOVENDAPORCLIENTE;
create sequence G_PRODUTOSCOMBUSTIVEL;
create sequence G_PRODUTOSFCI;

set term ^ ;

create trigger T_ATRIBUTOSGRADEPOSSIVIES_PK for ATRIBUTOSGRADEPOSSIVIESPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_ATRIBUTOSGRADEPOSSIVEIS;
end^

create trigger T_CLIENTEPRODUTO_PK for CLIENTEPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_CLIENTEPRODUTO;
end^

create trigger T_COMPOSICAOGRADEPRODUTO_PK for COMPOSICAOGRADEPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_COMPOSICAOGRADEPRODUTO;
end^

create trigger T_COMPOSICAOPRODUTO_PK for COMPOSICAOPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_COMPOSICAOPRODUTO;
end^

create trigger T_CONVERSAOUNIDADEPRODUTO_PK for CONVERSAOUNIDADEPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_CONVERSAOUNIDADEPRODUTO;
end^

create trigger T_DADOSPRODUTOEMPRESA_PK for DADOSPRODUTOEMPRESA active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_DADOSPRODUTOEMPRESA;
end^

create trigger T_DOCUMENTOSPRODUTO_PK for DOCUMENTOSPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_DOCUMENTOSPRODUTO;
end^

create trigger T_FASESPRODUCAOPRODUTO_PK for FASESPRODUCAOPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_FASESPRODUCAOPRODUTO;
end^

create trigger T_FERRAMENTASPRODUTO_PK for FERRAMENTASPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_FERRAMENTASPRODUTO;
end^

create trigger T_FORNECEDORPRODUTO_PK for FORNECEDORPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_FORNECEDORPRODUTO;
end^

create trigger T_GRADEPRODUTO_PK for GRADEPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_GRADEPRODUTO;
end^

create trigger T_GRADESPOSSIVEISPRODUTO_PK for GRADESPOSSIVEISPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_GRADESPOSSIVEISPRODUTO;
end^

create trigger T_GRUPOPORPRODUTO_PK for GRUPOPORPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_GRUPOPORPRODUTO;
end^

create trigger T_INSUMOSPOSSIVEISBENEF_PK for INSUMOSPOSSIVEISBENEFICIAMENTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_INSUMOSBENEFICIAMENTO;
end^

create trigger T_LANCAMENTOESTOQUE_PK for LANCAMENTOESTOQUE active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_LANCAMENTOESTOQUE;
end^

create trigger T_MEDIDASPRODUTO_PK for MEDIDASPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_MEDIDASPRODUTO;
end^

create trigger T_OPNOTAPRODUTO_PK for OPNOTAPRODUTO active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_OPNOTAPRODUTO;
end^

create trigger T_PRECOVENDA_PK for PRECOVENDA active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_PRECOVENDA;
end^

create trigger T_PRECOVENDAPORCLIENTE_PK for PRECOVENDAPORCLIENTE active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_PRECOVENDAPORCLIENTE;
end^

create trigger T_PRODUTOSCOMBUSTIVEL_PK for PRODUTOSCOMBUSTIVEL active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_PRODUTOSCOMBUSTIVEL;
end^

create trigger T_PRODUTOSFCI_PK for PRODUTOSFCI active before insert position 0
as
begin
  if (new.PK is null) then new.PK = next value for G_PRODUTOSFCI;
end^

/* The parent level of a code: its trailing blanks and a final "." are
   dropped, and the parent code is what remains up to and including its
   last "."; the answer is the key of the product of the company (or of its
   group) with that code, null when none or when no "." remains. */
create or alter procedure PROC_PAICODIGOPRODUTO (
  CODIGOPRODUTO varchar(60),
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer)
returns (
  RESULT integer)
as
declare variable CODIGO varchar(60);
declare variable POSICAO integer;
begin
  RESULT = null;
  CODIGO = trim(trailing from coalesce(CODIGOPRODUTO, ''));
  if (CODIGO like '%.') then
    CODIGO = substring(CODIGO from 1 for char_length(CODIGO) - 1);
  POSICAO = char_length(CODIGO);
  while (POSICAO > 0 and substring(CODIGO from POSICAO for 1) <> '.') do
    POSICAO = POSICAO - 1;
  if (POSICAO > 0) then
  begin
    CODIGO = substring(CODIGO from 1 for POSICAO);
    select first 1 P.PK from PRODUTOS P
      where P.CODIGOPRODUTO = :CODIGO
        and (P.FK_EMPRESAS = :FK_EMPRESAS or P.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)
      order by P.PK
      into :RESULT;
  end
  suspend;
end^

/* The next code under a level. P is the typed code (trimmed) up to and
   including its last "." (empty for a one-level code), and the level to
   fill is the one after P in the mask of the company (or of its group);
   its width w is its size less the "." that closes it, or its whole size
   when it is the mask's last level. The answer is P followed by the
   highest all-digit value found in those w positions among the codes of
   the scope that begin with P, plus 1, zero-padded to w, and by "." when
   the level is not the last (a family code). What is typed in the level
   itself is ignored. Null without a mask, beyond its last level, or when
   the next value needs more than w digits. */
create or alter procedure PROC_PROXIMOCODIGOPRODUTO (
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CCODIGONIVELPRODUTO varchar(60))
returns (
  CRESULT varchar(60))
as
declare variable PREFIXO varchar(60);
declare variable POSICAO integer;
declare variable NIVEL integer;
declare variable MASCARA integer;
declare variable LARGURA integer;
declare variable ULTIMO char(1);
declare variable TRECHO varchar(60);
declare variable MAIOR bigint;
declare variable PROXIMO varchar(20);
begin
  CRESULT = null;
  PREFIXO = trim(coalesce(CCODIGONIVELPRODUTO, ''));
  POSICAO = char_length(PREFIXO);
  while (POSICAO > 0 and substring(PREFIXO from POSICAO for 1) <> '.') do
    POSICAO = POSICAO - 1;
  PREFIXO = substring(PREFIXO from 1 for POSICAO);
  NIVEL = 1 + char_length(PREFIXO) - char_length(replace(PREFIXO, '.', ''));

  select first 1 M.PK from MASCARAPRODUTO M
    where M.FK_EMPRESAS = :FK_EMPRESAS or M.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS
    order by iif(M.FK_EMPRESAS = :FK_EMPRESAS, 0, 1), M.PK
    into :MASCARA;
  if (MASCARA is null) then
  begin
    suspend;
    exit;
  end

  select L.TAMANHO,
      iif(exists(select 1 from NIVELMASCARAPRODUTO D
                 where D.FK_MASCARAPRODUTO = :MASCARA and D.CODIGO > L.CODIGO), 'N', 'S')
    from NIVELMASCARAPRODUTO L
    where L.FK_MASCARAPRODUTO = :MASCARA
    order by L.CODIGO
    rows :NIVEL to :NIVEL
    into :LARGURA, :ULTIMO;
  if (LARGURA is null) then
  begin
    suspend;
    exit;
  end
  if (ULTIMO = 'N') then
    LARGURA = LARGURA - 1;

  MAIOR = 0;
  for select substring(P.CODIGOPRODUTO from char_length(:PREFIXO) + 1 for :LARGURA) from PRODUTOS P
      where P.CODIGOPRODUTO starting with :PREFIXO
        and (P.FK_EMPRESAS = :FK_EMPRESAS or P.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)
      into :TRECHO do
    if (char_length(TRECHO) = LARGURA and TRECHO similar to '[0-9]+' and LARGURA <= 18) then
      if (cast(TRECHO as bigint) > MAIOR) then
        MAIOR = cast(TRECHO as bigint);

  PROXIMO = cast(MAIOR + 1 as varchar(20));
  if (char_length(PROXIMO) <= LARGURA) then
    CRESULT = PREFIXO || lpad(PROXIMO, LARGURA, '0');
  if (CRESULT is not null and ULTIMO = 'N') then
    CRESULT = CRESULT || '.';
  suspend;
end^

/* A product's parent level follows its code; the form never writes it. */
create trigger T_PRODUTOS_NIVELPAI for PRODUTOS active before insert or update position 0
as
begin
  if (inserting or new.CODIGOPRODUTO is distinct from old.CODIGOPRODUTO
      or new.FK_EMPRESAS is distinct from old.FK_EMPRESAS
      or new.FK_GRUPOEMPRESAS is distinct from old.FK_GRUPOEMPRESAS) then
    new.FK_PRODUTONIVELPAI = (select RESULT from PROC_PAICODIGOPRODUTO(new.CODIGOPRODUTO, new.FK_EMPRESAS,
                                                                       new.FK_GRUPOEMPRESAS));
end^

/* A new or renamed level adopts the rows of its scope whose parent code it
   is, and the rows it leaves find their parent again. */
create trigger T_PRODUTOS_NIVELFILHOS for PRODUTOS active after insert or update position 0
as
begin
  if (inserting or new.CODIGOPRODUTO is distinct from old.CODIGOPRODUTO) then
  begin
    if (updating) then
      update PRODUTOS P
        set P.FK_PRODUTONIVELPAI = (select RESULT from PROC_PAICODIGOPRODUTO(P.CODIGOPRODUTO, P.FK_EMPRESAS,
                                                                              P.FK_GRUPOEMPRESAS))
        where P.FK_PRODUTONIVELPAI = new.PK;
    if (trim(trailing from new.CODIGOPRODUTO) like '%.') then
      update PRODUTOS P
        set P.FK_PRODUTONIVELPAI = new.PK
        where P.PK <> new.PK
          and P.CODIGOPRODUTO starting with trim(trailing from new.CODIGOPRODUTO)
          and P.FK_PRODUTONIVELPAI is distinct from new.PK
          and (select RESULT from PROC_PAICODIGOPRODUTO(P.CODIGOPRODUTO, P.FK_EMPRESAS, P.FK_GRUPOEMPRESAS))
              = new.PK;
  end
end^

set term ; ^

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Produtos', 'CadProdutos' from FORMS;
