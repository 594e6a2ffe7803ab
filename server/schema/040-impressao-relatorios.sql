/* Report layouts of the configurable report generator (layouts, areas,
   fields, accumulators, order rows and the selects they run), label
   configurations with their fields and images, document texts, pre-printed
   form layouts with their loops, fields, filters and images, product export
   configurations, formulas and the user-defined (MD) fields.

   Conventions as in 010-empresas-entidades.sql. A placed form field keeps
   its row when the available field or user-defined field it shows is
   deleted (the reference becomes null); the references between the parts of
   one report layout become null too, so that the layout's parts can be
   deleted with it in any order. */

create table ACUMULADORESRELATORIO (
  PK integer not null,
  FK_AREAAREINICIALIZAR integer,
  FK_AREASRELATORIO integer,
  FK_TIPOCAMPORESUMO integer,
  EXPRESSAOAACUMULAR varchar(500),
  NOME varchar(50),
  constraint PK_ACUMULADORESRELATORIO primary key (PK)
);

create table AREASRELATORIO (
  PK integer not null,
  FK_LAYOUTSCUSTOMIZADOS integer,
  FK_ORDEMRELATORIO integer,
  FK_TIPOAREARELATORIO integer,
  ALTURALINHA integer,
  CODIGO integer,
  INIBESECAMPOSVAZIOS varchar(1),
  INICIAAREAEMNOVALINHA varchar(1),
  constraint PK_AREASRELATORIO primary key (PK)
);

create table CAMPOSETIQUETA (
  PK integer not null,
  FK_CONFIGURACAOETIQUETAS integer,
  FK_FORMATOIMPRESSAOCAMPO integer,
  FK_TIPOCAMPO integer,
  ALINHAMENTO varchar(1),
  ALTURA numeric(9,1),
  ANO4DIGITOS varchar(1),
  CAMPO varchar(50),
  CODBARRASVISIVEL varchar(1),
  CODIGO integer, -- open
  COLUNA numeric(9,1),
  COMPRIMENTO numeric(9,3),
  CORFONTE varchar(20),
  DECIMAIS smallint,
  EXPRESSAO varchar(500),
  FONTE integer,
  FONTEITALICO varchar(1),
  FONTENEGRITO varchar(1),
  FONTESUBLINHADO varchar(1),
  INTEIROS smallint,
  LARGURABARRAFINA integer,
  LARGURABARRALARGA integer,
  LINHA numeric(9,1),
  NOMEFONTE varchar(20),
  POSICAOFINAL smallint,
  POSICAOINICIAL smallint,
  REVERSO varchar(1),
  ROTACAO integer,
  SEPARADORMILHAR varchar(1),
  SUBTIPOFONTE integer,
  TAMANHOFONTE integer,
  TEXTOFIXO varchar(500),
  ZEROSAESQUERDA varchar(1),
  constraint PK_CAMPOSETIQUETA primary key (PK)
);

create table CAMPOSEXPORTACAOPRODUTO (
  PK integer not null,
  FK_CONFIGEXPORTACAOPRODUTOS integer,
  CALCULADO varchar(500),
  CAMPO varchar(50),
  ORDEM integer,
  TEXTOFIXO varchar(500),
  constraint PK_CAMPOSEXPORTACAOPRODUTO primary key (PK)
);

create table CAMPOSFORMULARIODISPONIVEIS (
  PK integer not null,
  FK_BASEUSUARIO integer,
  FK_TABELASDISPONIVEIS integer,
  FK_TIPOCAMPO integer,
  NOMEEXTERNO varchar(50),
  NOMEINTERNO varchar(2048),
  constraint PK_CAMPOSFORMULARIODISPONIVEIS primary key (PK)
);

create table CAMPOSFORMULARIOSELECIONADOS (
  PK integer not null,
  FK_AREALOOPIMPRIMIR integer,
  FK_CAMPOSFORMULARIODISPONIVEIS integer,
  FK_CAMPOSMD integer,
  FK_FORMATOIMPRESSAOCAMPO integer,
  FK_LOOPFORMULARIOS integer,
  ALINHAMENTO varchar(1),
  ALTURA numeric(9,1),
  ANO4DIGITOS varchar(1),
  CAMPORODAPE varchar(1),
  COLUNA numeric(9,1),
  COMPACTADO varchar(1),
  COMPRIMENTO numeric(9,1),
  CORFONTE varchar(20),
  DECIMAIS smallint,
  DIFERENCIADOR integer,
  EXPANDIDO varchar(1),
  FONTEITALICO varchar(1),
  FONTENEGRITO varchar(1),
  FONTESUBLINHADO varchar(1),
  INTEIROS smallint,
  LINHA numeric(9,1),
  NEGRITO varchar(1),
  NOMEFONTE varchar(20),
  OCORRENCIA integer,
  POSICAOFINAL smallint,
  POSICAOINICIAL smallint,
  QUEBRALINHA varchar(1),
  ROTACAO integer,
  SEPARADORMILHAR varchar(1),
  SUPRIMEVALORZERO varchar(1),
  TAMANHO smallint,
  TAMANHOFONTE integer,
  TEXTOFIXO varchar(250),
  ZEROSAESQUERDA varchar(1),
  constraint PK_CAMPOSFORMULARIOSELECIONADOS primary key (PK)
);

create table CAMPOSMD (
  PK integer not null,
  FK_CAMPOSMD integer,
  FK_FINALIDADECAMPOSMD integer,
  FK_TIPOCAMPO integer,
  CAMPO varchar(30),
  CODIGO integer,
  CRIA varchar(1),
  DESCRICAO varchar(200),
  EDITA varchar(1),
  ESQUERDA integer,
  FORMULA varchar(2048),
  LABEL varchar(30),
  NOMECAMPO varchar(200),
  OBRIGATORIO varchar(1),
  PICTURE varchar(200),
  TABORDER integer,
  TAMANHO integer,
  TAMANHOCARACTER integer,
  TIPOCAMPO varchar(20), -- open
  TOPO integer,
  constraint PK_CAMPOSMD primary key (PK)
);

create table CAMPOSRELATORIO (
  PK integer not null,
  FK_AREASRELATORIO integer,
  FK_TIPOCAMPO integer,
  ANO4DIGITOS varchar(1),
  CALCULADONUMERICO varchar(500),
  COLUNA integer,
  DECIMAIS smallint,
  INTEIROS smallint,
  LINHA integer,
  NOMECAMPO varchar(50),
  POSICAOFINAL integer,
  POSICAOINICIAL integer,
  SEPARADORMILHAR varchar(1),
  TEXTOFIXO varchar(500),
  ZEROSAESQUERDA varchar(1),
  constraint PK_CAMPOSRELATORIO primary key (PK)
);

create table CONFIGEXPORTACAOPRODUTOS (
  PK integer not null,
  CAMINHOARQUIVO varchar(100),
  CODIGO integer,
  DESCRICAO varchar(50),
  NOMEARQUIVO varchar(50),
  constraint PK_CONFIGEXPORTACAOPRODUTOS primary key (PK)
);

create table CONFIGURACAODOCUMENTOS (
  PK integer not null,
  FK_SELECTSRELATORIOS integer,
  CODIGO integer,
  COMPACTADO varchar(1),
  DESCRICAO varchar(50),
  FLAGSISTEMA varchar(1),
  LARGURA smallint,
  LINHASPORPOLEGADA smallint,
  TEXTODOCUMENTO varchar(8000),
  constraint PK_CONFIGURACAODOCUMENTOS primary key (PK)
);

create table CONFIGURACAOETIQUETAS (
  PK integer not null,
  FK_PADRAOETIQUETA integer,
  FK_TIPOETIQUETA integer,
  ALTURA numeric(9,1),
  AVANCOFINALIMPRESSAO integer, -- open: lines
  CARREIRASPORPAGINA integer,
  CODIGO integer,
  COLUNAS integer,
  COMPACTADO varchar(1),
  DESCRICAO varchar(40),
  ESPACOENTRECARREIRAS numeric(9,1),
  GRAFICA varchar(1), -- open: S/N
  LARGURA numeric(9,1),
  LINHASENTREETIQUETAS integer, -- open
  LINHASFIMPAGINA integer, -- open
  LINHASINICIOPAGINA integer, -- open
  LINHASPORPAGINA integer,
  LINHASPORPOLEGADA smallint,
  MARGEMESQUERDA numeric(9,1),
  MARGEMINFERIOR numeric(9,1),
  MARGEMSUPERIOR numeric(9,1),
  PAPELCARTA varchar(1),
  TEMPERATURA integer,
  constraint PK_CONFIGURACAOETIQUETAS primary key (PK)
);

create table CONFIGURACAOFORMULARIOS (
  PK integer not null,
  FK_CONFIGURACAOFORMULARIOS integer,
  FK_EMPRESAS integer,
  FK_FINALIDADEFORMULARIO integer,
  CODIGO integer,
  COLUNAFOLHA numeric(9,1),
  COLUNAPORTCAT numeric(9,1),
  CORFONTEFOLHA varchar(20),
  CORFONTEPCAT varchar(20),
  DESCRICAO varchar(40),
  EJECTNOFINAL varchar(1),
  FONTEITALICOFOLHA varchar(1),
  FONTEITALICOPCAT varchar(1),
  FONTENEGRITOFOLHA varchar(1),
  FONTENEGRITOPCAT varchar(1),
  FONTESUBLINHADOFOLHA varchar(1),
  FONTESUBLINHADOPCAT varchar(1),
  GRAFICO varchar(1),
  LINHAFOLHA numeric(9,1),
  LINHAPORTCAT numeric(9,1),
  LINHASPORPOLEGADA smallint,
  LOOPVARIAVEL varchar(1),
  MARGEMESQUERDA numeric(9,1),
  MARGEMSUPERIOR numeric(9,1),
  NFSPRENUMERADA varchar(1),
  NOMEFONTEFOLHA varchar(20),
  NOMEFONTEPCAT varchar(20),
  NUMERODEVIAS smallint,
  RETRATO varchar(1),
  TAMANHOFONTEFOLHA integer,
  TAMANHOFONTEPCAT integer,
  TAMANHOFORMULARIO numeric(9,1),
  constraint PK_CONFIGURACAOFORMULARIOS primary key (PK)
);

create table FILTROSLOOPFORMULARIOS (
  PK integer not null,
  FK_LOOPFORMULARIOS integer,
  FK_TABELASDISPONIVEIS integer,
  FILTRO varchar(2048),
  constraint PK_FILTROSLOOPFORMULARIOS primary key (PK)
);

create table FINALIDADECAMPOSMD (
  PK integer not null,
  NOMEFKPAI varchar(30),
  NOMETABELAMD varchar(30),
  NOMETABELAPAI varchar(30),
  constraint PK_FINALIDADECAMPOSMD primary key (PK)
);

create table FINALIDADEFORMULA (
  PK integer not null,
  DESCRICAO varchar(50),
  constraint PK_FINALIDADEFORMULA primary key (PK)
);

create table FORMULAS (
  PK integer not null,
  FK_FINALIDADEFORMULA integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  FORMULA varchar(8192) character set WIN1252,
  constraint PK_FORMULAS primary key (PK)
);

create table IMAGENSETIQUETAS (
  PK integer not null,
  FK_CONFIGURACAOETIQUETAS integer,
  FK_IMAGENS integer,
  FK_TIPOIMAGEM integer,
  ALTURA numeric(9,1),
  COR varchar(20),
  CORBORDA varchar(20),
  ESPESSURALINHA numeric(9,1),
  ESQUERDA numeric(9,1),
  LARGURA numeric(9,1),
  NOMEARQUIVO varchar(300),
  ORDEM integer,
  TOPO numeric(9,1),
  constraint PK_IMAGENSETIQUETAS primary key (PK)
);

create table IMAGENSFORMULARIOS (
  PK integer not null,
  FK_CONFIGURACAOFORMULARIOS integer,
  FK_IMAGENS integer,
  FK_TIPOIMAGEM integer,
  ALTURA numeric(9,1),
  COR varchar(20),
  CORBORDA varchar(20),
  ESPESSURALINHA integer,
  ESQUERDA numeric(9,1),
  LARGURA numeric(9,1),
  TOPO numeric(9,1),
  constraint PK_IMAGENSFORMULARIOS primary key (PK)
);

create table LAYOUTSCUSTOMIZADOS (
  PK integer not null,
  FK_SELECTSRELATORIOS integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  EMITIR132COLUNAS varchar(1), -- open: S/N
  FLAGSISTEMA varchar(1),
  IMPRIMECOMPACTADO varchar(1),
  LINHASPORPOLEGADA smallint,
  PAISAGEM varchar(1),
  constraint PK_LAYOUTSCUSTOMIZADOS primary key (PK)
);

create table LOOPFORMULARIOS (
  PK integer not null,
  FK_CONFIGURACAOFORMULARIOS integer,
  FK_TIPOLOOP integer,
  ALTURABANDA numeric(9,1),
  DISTANCIAENTRELINHAS numeric(9,1),
  LINHAFINAL numeric(9,1),
  LINHAINICIAL numeric(9,1),
  QUANTIDADELINHAS numeric(9,1),
  constraint PK_LOOPFORMULARIOS primary key (PK)
);

create table ORDEMRELATORIO (
  PK integer not null,
  FK_LAYOUTSCUSTOMIZADOS integer,
  CALCULADO varchar(500),
  DESCENDENTE varchar(1),
  NOMECAMPO varchar(50),
  ORDEM integer,
  QUEBRA varchar(1),
  constraint PK_ORDEMRELATORIO primary key (PK)
);

create table SELECTSRELATORIOS (
  PK integer not null,
  FK_FINALIDADECAMPOSMD integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  TEXTOSQL varchar(8192) character set WIN1252,
  constraint PK_SELECTSRELATORIOS primary key (PK)
);

create table TABELASDISPONIVEIS (
  PK integer not null,
  FK_FINALIDADECAMPOSMD integer,
  FK_FINALIDADEFORMULARIO integer, -- open: the document kind
  FK_TABELAPAI integer,
  CAMINHO varchar(150),
  CODIGO integer,
  LOOP varchar(1),
  NOMEINTERNO varchar(50),
  SELECTBASICO varchar(8192) character set WIN1252,
  constraint PK_TABELASDISPONIVEIS primary key (PK)
);

create table TIPOAREARELATORIO (
  PK integer not null,
  DESCRICAO varchar(40), -- open
  constraint PK_TIPOAREARELATORIO primary key (PK)
);

create table TIPOCAMPODINAMICO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_TIPOCAMPODINAMICO primary key (PK)
);

create table TIPOETIQUETA (
  PK integer not null,
  FK_FINALIDADECAMPOSMD integer,
  DESCRICAO varchar(40),
  TEXTOSQL varchar(8192) character set WIN1252,
  constraint PK_TIPOETIQUETA primary key (PK)
);

create table TIPOLOOP (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_TIPOLOOP primary key (PK)
);

create table VALORESTIPOCAMPODINAMICO (
  PK integer not null,
  FK_TIPOCAMPODINAMICO integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_VALORESTIPOCAMPODINAMICO primary key (PK)
);

/* References. */
alter table CONFIGURACAOVENDAS add constraint FK_CONFIGURACAO_FORMULAPRECONAV foreign key (FK_FORMULAPRECONAVENDA) references FORMULAS (PK);
alter table SERIENOTA add constraint FK_SERIENOTA_CONFIGURACAOFOR foreign key (FK_CONFIGURACAOFORMULARIOS) references CONFIGURACAOFORMULARIOS (PK);
alter table LAYOUTSGRUPO add constraint FK_LAYOUTSGRUPO_LAYOUTSCUSTOMIZ foreign key (FK_LAYOUTSCUSTOMIZADOS) references LAYOUTSCUSTOMIZADOS (PK) on delete cascade;
alter table LAYOUTSUSUARIO add constraint FK_LAYOUTSUSUAR_LAYOUTSCUSTOMIZ foreign key (FK_LAYOUTSCUSTOMIZADOS) references LAYOUTSCUSTOMIZADOS (PK) on delete cascade;
alter table ACUMULADORESRELATORIO add constraint FK_ACUMULADORES_AREAAREINICIALI foreign key (FK_AREAAREINICIALIZAR) references AREASRELATORIO (PK) on delete set null;
alter table ACUMULADORESRELATORIO add constraint FK_ACUMULADORESR_AREASRELATORIO foreign key (FK_AREASRELATORIO) references AREASRELATORIO (PK) on delete cascade;
alter table AREASRELATORIO add constraint FK_AREASRELATOR_LAYOUTSCUSTOMIZ foreign key (FK_LAYOUTSCUSTOMIZADOS) references LAYOUTSCUSTOMIZADOS (PK) on delete cascade;
alter table AREASRELATORIO add constraint FK_AREASRELATORI_ORDEMRELATORIO foreign key (FK_ORDEMRELATORIO) references ORDEMRELATORIO (PK) on delete set null;
alter table AREASRELATORIO add constraint FK_AREASRELATOR_TIPOAREARELATOR foreign key (FK_TIPOAREARELATORIO) references TIPOAREARELATORIO (PK);
alter table CAMPOSETIQUETA add constraint FK_CAMPOSETIQUE_CONFIGURACAOETI foreign key (FK_CONFIGURACAOETIQUETAS) references CONFIGURACAOETIQUETAS (PK) on delete cascade;
alter table CAMPOSEXPORTACAOPRODUTO add constraint FK_CAMPOSEXPORT_CONFIGEXPORTACA foreign key (FK_CONFIGEXPORTACAOPRODUTOS) references CONFIGEXPORTACAOPRODUTOS (PK) on delete cascade;
alter table CAMPOSFORMULARIODISPONIVEIS add constraint FK_CAMPOSFORMUL_TABELASDISPONIV foreign key (FK_TABELASDISPONIVEIS) references TABELASDISPONIVEIS (PK);
alter table CAMPOSFORMULARIOSELECIONADOS add constraint FK_CAMPOSFORMUL_CAMPOSFORMULARI foreign key (FK_CAMPOSFORMULARIODISPONIVEIS) references CAMPOSFORMULARIODISPONIVEIS (PK) on delete set null;
alter table CAMPOSFORMULARIOSELECIONADOS add constraint FK_CAMPOSFORMULARIOSEL_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK) on delete set null;
alter table CAMPOSFORMULARIOSELECIONADOS add constraint FK_CAMPOSFORMUL_LOOPFORMULARIOS foreign key (FK_LOOPFORMULARIOS) references LOOPFORMULARIOS (PK) on delete cascade;
alter table CAMPOSMD add constraint FK_CAMPOSMD_CAMPOSMD foreign key (FK_CAMPOSMD) references CAMPOSMD (PK) on delete cascade;
alter table CAMPOSMD add constraint FK_CAMPOSMD_FINALIDADECAMPOSMD foreign key (FK_FINALIDADECAMPOSMD) references FINALIDADECAMPOSMD (PK);
alter table CAMPOSRELATORIO add constraint FK_CAMPOSRELATOR_AREASRELATORIO foreign key (FK_AREASRELATORIO) references AREASRELATORIO (PK) on delete cascade;
alter table CONFIGURACAODOCUMENTOS add constraint FK_CONFIGURACAO_SELECTSRELATORI foreign key (FK_SELECTSRELATORIOS) references SELECTSRELATORIOS (PK);
alter table CONFIGURACAOETIQUETAS add constraint FK_CONFIGURACAOETI_TIPOETIQUETA foreign key (FK_TIPOETIQUETA) references TIPOETIQUETA (PK);
alter table CONFIGURACAOFORMULARIOS add constraint FK_CONFIGURACAO_CONFIGURACAOFOR foreign key (FK_CONFIGURACAOFORMULARIOS) references CONFIGURACAOFORMULARIOS (PK);
alter table CONFIGURACAOFORMULARIOS add constraint FK_CONFIGURACAOFORMULA_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table FILTROSLOOPFORMULARIOS add constraint FK_FILTROSLOOPF_LOOPFORMULARIOS foreign key (FK_LOOPFORMULARIOS) references LOOPFORMULARIOS (PK) on delete cascade;
alter table FILTROSLOOPFORMULARIOS add constraint FK_FILTROSLOOPF_TABELASDISPONIV foreign key (FK_TABELASDISPONIVEIS) references TABELASDISPONIVEIS (PK);
alter table FORMULAS add constraint FK_FORMULAS_FINALIDADEFORMULA foreign key (FK_FINALIDADEFORMULA) references FINALIDADEFORMULA (PK);
alter table IMAGENSETIQUETAS add constraint FK_IMAGENSETIQU_CONFIGURACAOETI foreign key (FK_CONFIGURACAOETIQUETAS) references CONFIGURACAOETIQUETAS (PK) on delete cascade;
alter table IMAGENSETIQUETAS add constraint FK_IMAGENSETIQUETAS_IMAGENS foreign key (FK_IMAGENS) references IMAGENS (PK);
alter table IMAGENSETIQUETAS add constraint FK_IMAGENSETIQUETAS_TIPOIMAGEM foreign key (FK_TIPOIMAGEM) references TIPOIMAGEM (PK);
alter table IMAGENSFORMULARIOS add constraint FK_IMAGENSFORMU_CONFIGURACAOFOR foreign key (FK_CONFIGURACAOFORMULARIOS) references CONFIGURACAOFORMULARIOS (PK) on delete cascade;
alter table IMAGENSFORMULARIOS add constraint FK_IMAGENSFORMULARIOS_IMAGENS foreign key (FK_IMAGENS) references IMAGENS (PK);
alter table IMAGENSFORMULARIOS add constraint FK_IMAGENSFORMULARIO_TIPOIMAGEM foreign key (FK_TIPOIMAGEM) references TIPOIMAGEM (PK);
alter table LAYOUTSCUSTOMIZADOS add constraint FK_LAYOUTSCUSTO_SELECTSRELATORI foreign key (FK_SELECTSRELATORIOS) references SELECTSRELATORIOS (PK);
alter table LOOPFORMULARIOS add constraint FK_LOOPFORMULAR_CONFIGURACAOFOR foreign key (FK_CONFIGURACAOFORMULARIOS) references CONFIGURACAOFORMULARIOS (PK) on delete cascade;
alter table LOOPFORMULARIOS add constraint FK_LOOPFORMULARIOS_TIPOLOOP foreign key (FK_TIPOLOOP) references TIPOLOOP (PK);
alter table ORDEMRELATORIO add constraint FK_ORDEMRELATOR_LAYOUTSCUSTOMIZ foreign key (FK_LAYOUTSCUSTOMIZADOS) references LAYOUTSCUSTOMIZADOS (PK) on delete cascade;
alter table SELECTSRELATORIOS add constraint FK_SELECTSRELAT_FINALIDADECAMPO foreign key (FK_FINALIDADECAMPOSMD) references FINALIDADECAMPOSMD (PK);
alter table TABELASDISPONIVEIS add constraint FK_TABELASDISPO_FINALIDADECAMPO foreign key (FK_FINALIDADECAMPOSMD) references FINALIDADECAMPOSMD (PK);
alter table TABELASDISPONIVEIS add constraint FK_TABELASDISPONIVEIS_TABELAPAI foreign key (FK_TABELAPAI) references TABELASDISPONIVEIS (PK);
alter table TIPOETIQUETA add constraint FK_TIPOETIQUETA_FINALIDADECAMPO foreign key (FK_FINALIDADECAMPOSMD) references FINALIDADECAMPOSMD (PK);
alter table VALORESTIPOCAMPODINAMICO add constraint FK_VALORESTIPOC_TIPOCAMPODINAMI foreign key (FK_TIPOCAMPODINAMICO) references TIPOCAMPODINAMICO (PK) on delete cascade;
