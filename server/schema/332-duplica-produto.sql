/* The copy of a product under a new code and description, and the form of
   the product composition tree. */

create exception E_CODIGOPRODUTOEXISTE 'Código já existe';

set term ^ ;

/* PROC_COPIALINHA: a copy of the row PK = IPK of the table STABELA under the
   key taken from the generator SGERADOR, with the column SCOLUNA (none when
   null) set to SVALOR; every other stored column as in the source. Answers
   the copy's key. The callers pass names of their own, never outside text. */
create or alter procedure PROC_COPIALINHA (
  STABELA varchar(63),
  IPK integer,
  SGERADOR varchar(63),
  SCOLUNA varchar(63),
  SVALOR varchar(500))
returns (
  INOVAPK integer)
as
  declare variable COLUNA varchar(63);
  declare variable COLUNAS varchar(8000) = '';
  declare variable VALORES varchar(8000) = '';
begin
  /* The names are quoted into the statements: only existing ones pass. */
  if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :STABELA)
      or not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :SGERADOR)) then
    exception E_VALORINVALIDO 'Tabela ou gerador inexistente.';
  execute statement 'select next value for "' || :SGERADOR || '" from rdb$database' into :INOVAPK;
  for select trim(RF.RDB$FIELD_NAME) from RDB$RELATION_FIELDS RF
      join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
      where RF.RDB$RELATION_NAME = :STABELA and F.RDB$COMPUTED_BLR is null
      order by RF.RDB$FIELD_POSITION
      into :COLUNA do
  begin
    if (COLUNAS <> '') then
    begin
      COLUNAS = COLUNAS || ', ';
      VALORES = VALORES || ', ';
    end
    COLUNAS = COLUNAS || '"' || COLUNA || '"';
    if (COLUNA = 'PK') then
      VALORES = VALORES || 'cast(:NOVA as integer)';
    else if (COLUNA = SCOLUNA) then
      VALORES = VALORES || 'cast(:VALOR as varchar(500))';
    else
      VALORES = VALORES || '"' || COLUNA || '"';
  end
  execute statement ('insert into "' || :STABELA || '" (' || :COLUNAS || ') select ' || :VALORES
                     || ' from "' || :STABELA || '" where PK = :ORIGEM')
    (NOVA := :INOVAPK, VALOR := :SVALOR, ORIGEM := :IPK);
  suspend;
end^

/* PROC_DUPLICAPRODUTO: a new product copied from IPKPRODUTO with the code
   SNOVOCODIGO and the description SNOVADESCRICAO (the short description its
   first 60 characters), registered today and without barcodes. Its groups,
   suppliers, prices, operations, unit conversions, composition, phases,
   tools, measures, processing inputs, fuel data and user-defined values are
   copied, as are its possible grids with their attributes and its grid
   items with their attributes: an item's code and description take the new
   ones in place of the old as their start, and it has no barcode. Not
   copied: FCI records, customers' codes and prices, documents and the
   per-company data. A code already used by a product of the company or of
   its group is refused. Answers the new key. */
create or alter procedure PROC_DUPLICAPRODUTO (
  IPKPRODUTO integer,
  SNOVOCODIGO varchar(60),
  SNOVADESCRICAO varchar(500))
returns (
  INEWPKPRODUTO integer)
as
  declare variable EMPRESA integer;
  declare variable GRUPO integer;
  declare variable CODIGOANTIGO varchar(60);
  declare variable DESCRICAOANTIGA varchar(500);
  declare variable TABELA varchar(63);
  declare variable GERADOR varchar(63);
  declare variable ANTIGA integer;
  declare variable NOVA integer;
  declare variable ATRIBUTO integer;
  declare variable NOVOATRIBUTO integer;
begin
  SNOVOCODIGO = trim(SNOVOCODIGO);
  SNOVADESCRICAO = trim(SNOVADESCRICAO);
  select FK_EMPRESAS, FK_GRUPOEMPRESAS, trim(CODIGOPRODUTO), DESCRICAO from PRODUTOS where PK = :IPKPRODUTO
    into :EMPRESA, :GRUPO, :CODIGOANTIGO, :DESCRICAOANTIGA;
  if (row_count = 0) then
    exit;
  if (exists(select 1 from PRODUTOS
             where trim(CODIGOPRODUTO) = :SNOVOCODIGO and (FK_EMPRESAS = :EMPRESA or FK_GRUPOEMPRESAS = :GRUPO))) then
    exception E_CODIGOPRODUTOEXISTE;

  select INOVAPK from PROC_COPIALINHA('PRODUTOS', :IPKPRODUTO, 'G_PRODUTOS', 'CODIGOPRODUTO', :SNOVOCODIGO)
    into :INEWPKPRODUTO;
  update PRODUTOS set DESCRICAO = :SNOVADESCRICAO, DESCRICAOALTERNATIVA = substring(:SNOVADESCRICAO from 1 for 60),
      DATACADASTRO = current_date, CODIGOBARRA = null, CODIGOBARRAEMBALAGEM = null
    where PK = :INEWPKPRODUTO;

  /* Rows hanging from the product alone. */
  for select trim(T), trim(G) from (
        select 'GRUPOPORPRODUTO' T, 'G_GRUPOPORPRODUTO' G from RDB$DATABASE
        union all select 'FORNECEDORPRODUTO', 'G_FORNECEDORPRODUTO' from RDB$DATABASE
        union all select 'PRECOVENDA', 'G_PRECOVENDA' from RDB$DATABASE
        union all select 'OPNOTAPRODUTO', 'G_OPNOTAPRODUTO' from RDB$DATABASE
        union all select 'CONVERSAOUNIDADEPRODUTO', 'G_CONVERSAOUNIDADEPRODUTO' from RDB$DATABASE
        union all select 'COMPOSICAOPRODUTO', 'G_COMPOSICAOPRODUTO' from RDB$DATABASE
        union all select 'FERRAMENTASPRODUTO', 'G_FERRAMENTASPRODUTO' from RDB$DATABASE
        union all select 'MEDIDASPRODUTO', 'G_MEDIDASPRODUTO' from RDB$DATABASE
        union all select 'INSUMOSPOSSIVEISBENEFICIAMENTO', 'G_INSUMOSBENEFICIAMENTO' from RDB$DATABASE
        union all select 'PRODUTOSCOMBUSTIVEL', 'G_PRODUTOSCOMBUSTIVEL' from RDB$DATABASE
        union all select 'MD_PRODUTOS', 'G_MD_PRODUTOS' from RDB$DATABASE)
      into :TABELA, :GERADOR do
    for execute statement ('select PK from "' || :TABELA || '" where FK_PRODUTOS = :P order by PK') (P := :IPKPRODUTO)
        into :ANTIGA do
      execute procedure PROC_COPIALINHA(:TABELA, :ANTIGA, :GERADOR, 'FK_PRODUTOS', :INEWPKPRODUTO) returning_values :NOVA;

  /* Phases, and the copied composition and tools moved to the copied phases
     (new keys never equal old ones). */
  for select PK from FASESPRODUCAOPRODUTO where FK_PRODUTOS = :IPKPRODUTO order by PK into :ANTIGA do
  begin
    select INOVAPK from PROC_COPIALINHA('FASESPRODUCAOPRODUTO', :ANTIGA, 'G_FASESPRODUCAOPRODUTO', 'FK_PRODUTOS',
                                        :INEWPKPRODUTO) into :NOVA;
    update COMPOSICAOPRODUTO set FK_FASESPRODUCAOPRODUTO = :NOVA
      where FK_PRODUTOS = :INEWPKPRODUTO and FK_FASESPRODUCAOPRODUTO = :ANTIGA;
    update FERRAMENTASPRODUTO set FK_FASESPRODUCAOPRODUTO = :NOVA
      where FK_PRODUTOS = :INEWPKPRODUTO and FK_FASESPRODUCAOPRODUTO = :ANTIGA;
  end

  /* Grid items with their attribute links, then the possible grids and
     attributes, the links moved to the copied attributes. */
  for select PK from GRADEPRODUTO where FK_PRODUTOS = :IPKPRODUTO order by PK into :ANTIGA do
  begin
    select INOVAPK from PROC_COPIALINHA('GRADEPRODUTO', :ANTIGA, 'G_GRADEPRODUTO', 'FK_PRODUTOS', :INEWPKPRODUTO)
      into :NOVA;
    update GRADEPRODUTO set CODIGOBARRA = null,
        CODIGOPRODUTO = iif(trim(CODIGOPRODUTO) starting with :CODIGOANTIGO,
                            :SNOVOCODIGO || substring(trim(CODIGOPRODUTO) from char_length(:CODIGOANTIGO) + 1),
                            CODIGOPRODUTO),
        DESCRICAO = iif(DESCRICAO starting with :DESCRICAOANTIGA,
                        :SNOVADESCRICAO || substring(DESCRICAO from char_length(:DESCRICAOANTIGA) + 1), DESCRICAO)
      where PK = :NOVA;
    for select PK from COMPOSICAOGRADEPRODUTO where FK_GRADEPRODUTO = :ANTIGA order by PK into :ATRIBUTO do
      execute procedure PROC_COPIALINHA('COMPOSICAOGRADEPRODUTO', :ATRIBUTO, 'G_COMPOSICAOGRADEPRODUTO',
                                        'FK_GRADEPRODUTO', :NOVA) returning_values :NOVOATRIBUTO;
  end
  for select PK from GRADESPOSSIVEISPRODUTO where FK_PRODUTO = :IPKPRODUTO order by PK into :ANTIGA do
  begin
    select INOVAPK from PROC_COPIALINHA('GRADESPOSSIVEISPRODUTO', :ANTIGA, 'G_GRADESPOSSIVEISPRODUTO', 'FK_PRODUTO',
                                        :INEWPKPRODUTO) into :NOVA;
    for select PK from ATRIBUTOSGRADEPOSSIVIESPRODUTO where FK_GRADESPOSSIVEISPRODUTO = :ANTIGA order by PK
        into :ATRIBUTO do
    begin
      select INOVAPK from PROC_COPIALINHA('ATRIBUTOSGRADEPOSSIVIESPRODUTO', :ATRIBUTO, 'G_ATRIBUTOSGRADEPOSSIVEIS',
                                          'FK_GRADESPOSSIVEISPRODUTO', :NOVA) into :NOVOATRIBUTO;
      update COMPOSICAOGRADEPRODUTO set FK_ATRIBUTOSGRADEPOSSIVEISPRODU = :NOVOATRIBUTO
        where FK_ATRIBUTOSGRADEPOSSIVEISPRODU = :ATRIBUTO
          and FK_GRADEPRODUTO in (select PK from GRADEPRODUTO where FK_PRODUTOS = :INEWPKPRODUTO);
    end
  end
  suspend;
end^

set term ; ^

/* The product composition tree's form. */
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Composição do Produto', 'ComposicaoProduto' from FORMS;
