/* Companies and company groups; entities (customers, suppliers, carriers)
   with their addresses, contacts, phones, internet addresses, bank accounts
   and documents; sellers; employees with their jobs, benefits, training,
   absences and dependants; and the customer-service (CRM) records.

   A column marked "open" has a type the modules leave to the database: the
   comment beside it says what was chosen. The references are declared after
   the tables; those to tables of later scripts are declared there (the list
   of them: tests/fixtures/server/schema/referencias-pendentes.txt). A detail
   that travels nested in its master's packet is deleted with its master
   (on delete cascade); other references refuse the deletion of a row still
   referenced, where the scripts do not say otherwise beside them.

   A text longer than 8191 characters does not fit a varchar of the
   database's UTF8 (four bytes a character, at most 32765 bytes): such
   columns are kept in WIN1252, one byte a character, the character set of
   the system's texts and files. */

create table AFASTAMENTOSFUNCIONARIO (
  PK integer not null,
  FK_FUNCIONARIOS integer,
  FK_TIPOAFASTAMENTO integer,
  DATAPAGAMENTO date,
  DATARETORNO date,
  DATASAIDA date,
  DIASABONO integer,
  OBSERVACAO varchar(250),
  constraint PK_AFASTAMENTOSFUNCIONARIO primary key (PK)
);

create table ASSUNTOATENDIMENTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_ASSUNTOATENDIMENTO primary key (PK)
);

create table ATENDIMENTOCLIENTE (
  PK integer not null,
  FK_ASSUNTOATENDIMENTO integer,
  FK_ATENDIMENTOCLIENTE integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESCONTATO integer,
  FK_TIPOATENDIMENTO integer,
  FK_TIPORETORNOATENDIMENTO integer,
  FK_USUARIOS integer,
  CODIGO integer,
  CONTATO varchar(50),
  DATA date,
  DATARETORNO date,
  DESCRICAO varchar(8192) character set WIN1252,
  HORAFINAL time,
  HORAINICIO time,
  HORARETORNO time,
  NOMEENTIDADE varchar(60), -- open: as ENTIDADES.NOME
  constraint PK_ATENDIMENTOCLIENTE primary key (PK)
);

create table ATRIBUTOSCARGO (
  PK integer not null,
  FK_CARGOS integer,
  FK_TIPOATRIBUTOCARGO integer,
  DESCRICAO varchar(250),
  constraint PK_ATRIBUTOSCARGO primary key (PK)
);

create table BENEFICIOS (
  PK integer not null,
  CODIGO integer,
  DESCONTADEPENDENTE varchar(1),
  DESCRICAO varchar(80),
  OBSERVACAO varchar(2048),
  PERCENTUALDESCONTO numeric(18,2),
  VALORDESCONTO numeric(18,2),
  constraint PK_BENEFICIOS primary key (PK)
);

create table BENEFICIOSFUNCIONARIOS (
  PK integer not null,
  FK_BENEFICIOS integer,
  FK_FUNCIONARIOS integer,
  constraint PK_BENEFICIOSFUNCIONARIOS primary key (PK)
);

create table CANALCONTATO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(120),
  constraint PK_CANALCONTATO primary key (PK)
);

create table CARGOS (
  PK integer not null,
  FK_GRAUINSTRUCAO integer,
  CBO integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  OBSERVACAO varchar(8192) character set WIN1252,
  SALARIOBASE numeric(18,2),
  constraint PK_CARGOS primary key (PK)
);

create table CLIENTES (
  PK integer not null,
  FK_ENQUADRAMENTOIPI integer,
  FK_ENTIDADES integer,
  FK_FORMACONHECIMENTO integer,
  FK_INICIOCOBRANCA integer,
  FK_MOTIVOISENCAOICMS integer,
  FK_TIPOFRETE integer,
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  AGENDARENTREGA varchar(1),
  CONSUMIDORFINAL varchar(1),
  CONTRIBUINTEICMS varchar(1),
  INSCRICAOSUFRAMA integer,
  ISENTOICMSST varchar(1),
  ISENTOIPI varchar(1),
  MARGEMLUCROREVENDA numeric(9,2),
  MENSAGEMFISCAL varchar(1024),
  OBSERVACAOPRECOVENDA varchar(50),
  OBSFORMACONHECIMENTO varchar(100),
  OBSPEDIDO varchar(300),
  PAGA2A varchar(1),
  PAGA3A varchar(1),
  PAGA4A varchar(1),
  PAGA5A varchar(1),
  PAGA6A varchar(1),
  PAGANOSDIAS varchar(100),
  constraint PK_CLIENTES primary key (PK)
);

create table COMPLEMENTOENTIDADES (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_ESTADOCIVIL integer,
  FK_ESTADOEMISSAORG integer,
  CARGO varchar(30),
  CARTEIRA varchar(20),
  CONJUGE varchar(40),
  DATAADMISSAO date,
  DATAEMISSAORG date,
  DATANASCIMENTO date,
  EMPRESA varchar(60),
  NOMEMAE varchar(50),
  NOMEPAI varchar(50),
  OBSERVACOES varchar(100),
  ORGAOEMISSORRG varchar(5),
  RESIDENCIAPROPRIA char(18),
  SALARIO numeric(18,2),
  SEXO varchar(1),
  VALORALUGUEL numeric(18,2),
  constraint PK_COMPLEMENTOENTIDADES primary key (PK)
);

create table DEPENDENTES (
  PK integer not null,
  FK_FUNCIONARIOS integer,
  FK_PARENTESCO integer,
  CODIGO integer,
  DATANASCIMENTO date,
  NOME varchar(60),
  constraint PK_DEPENDENTES primary key (PK)
);

create table DOCUMENTOSENTIDADE (
  PK integer not null,
  FK_ENTIDADES integer,
  ARQUIVO varchar(200),
  DESCRICAO varchar(100),
  constraint PK_DOCUMENTOSENTIDADE primary key (PK)
);

create table EMPRESAINTERNET (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_TIPOENDERECOINTERNET integer,
  ENDERECOINTERNET varchar(200),
  constraint PK_EMPRESAINTERNET primary key (PK)
);

create table EMPRESAS (
  PK integer not null,
  FK_EMPRESAMATRIZ integer, -- open: the head office
  FK_ESTADOCRC integer, -- open: the state of the accountant's CRC
  FK_ESTADOS integer,
  FK_GRUPOEMPRESAS integer,
  FK_IMAGENS integer,
  FK_REGIMEESPECIALTRIBUTACAO integer, -- open: ordinal 0 to 14 of the special tax regime
  FK_TIPOESTABELECIMENTO integer, -- open
  ATIVECON varchar(60), -- open: economic activity, described
  BAIRRO varchar(25),
  CCM varchar(12),
  CEI varchar(14),
  CEP varchar(9),
  CNAE integer,
  CNPJ varchar(18),
  CODIGO integer,
  CODIGOMUNICIPIO integer,
  COMPLEMENTO varchar(20),
  CONTADOR varchar(60), -- open: the accountant's name
  CPF varchar(14),
  CPFTITULAR varchar(14), -- open: as CPF
  CRCCONTAD varchar(15), -- open: as CONFIGURACAOSPED.CRCCONTADOR
  DATAABERTURA date, -- open
  DATAATUALIZACAO date, -- open
  DATAREGISTRO date, -- open
  DISTRITO varchar(25), -- open: as MUNICIPIO
  ENDERECO varchar(40),
  FAX varchar(25),
  HORAATUALIZACAO time, -- open
  INSCRESTAD varchar(20),
  JUCESPCART varchar(20), -- open: registration at the board of trade
  MUNICIPIO varchar(25),
  NOME varchar(55),
  NOMEREDUZ varchar(40),
  NUMERO varchar(5),
  SIMPLESNACIONAL varchar(1),
  SUBDISTR varchar(25), -- open: as MUNICIPIO
  TELEFONE varchar(40),
  TELEX varchar(25), -- open: as FAX
  TIPOEMPRESA varchar(1),
  TITULAR varchar(60), -- open: the owner's name
  constraint PK_EMPRESAS primary key (PK)
);

create table ENTIDADES (
  PK integer not null,
  FK_CONDICAOPAGAMENTO integer,
  FK_EMPRESAS integer,
  FK_ENTIDADESTRANSPORTADORA integer,
  FK_GRUPOEMPRESAS integer,
  FK_GRUPOENTIDADESCLIENTE integer,
  FK_GRUPOENTIDADESFORNECEDOR integer,
  FK_PAISES integer,
  FK_REGIAO integer,
  FK_SITUACAO integer,
  FK_TABELAPRECOVENDA integer,
  FK_TIPOBLOQUEIO integer,
  FK_TIPOCONCEITO integer,
  ABATEICMSBASEPISCOFINS varchar(1),
  ACRESCIMOVENDA numeric(9,2),
  CEI varchar(14), -- open: as EMPRESAS.CEI
  CLIENTE varchar(1),
  CNPJ varchar(18),
  CODIGO integer,
  CPF varchar(14),
  DATA1ACOMPRA date,
  DATABLOQUEIO date,
  DATACADASTRO date,
  DATAULTIMACOMPRA date,
  DESPESA varchar(1),
  DOCUMENTOESTRANGEIRO varchar(20),
  FORNECEDOR varchar(1),
  INSCRICAOCCM varchar(15),
  INSCRICAOESTADUAL varchar(20),
  LIMITECREDITO numeric(18,2),
  NOME varchar(60),
  NOMEREDUZIDO varchar(30),
  OBSCONCEITO varchar(40),
  OBSERVACAO varchar(8192) character set WIN1252,
  OBSERVACAOBLOQUEIO varchar(200),
  PESSOAJURIDICA varchar(1),
  RG varchar(15),
  SIMPLESNACIONAL varchar(1),
  TRANSPORTADORA varchar(1),
  VALORULTIMACOMPRA numeric(18,2),
  constraint PK_ENTIDADES primary key (PK)
);

create table ENTIDADESCONTACORRENTE (
  PK integer not null,
  FK_BANCOS integer,
  FK_ENTIDADES integer,
  AGENCIA varchar(10),
  ATIVO varchar(1),
  NUMEROCONTA varchar(20),
  OBSERVACAO varchar(200),
  constraint PK_ENTIDADESCONTACORRENTE primary key (PK)
);

create table ENTIDADESCONTATO (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_TIPOCONTATO integer,
  CELULAR varchar(40),
  CODIGO integer,
  DEPARTAMENTO varchar(200),
  EMAIL varchar(80),
  FAX varchar(15),
  FUNCAO varchar(30),
  NOME varchar(60),
  OBSERVACAO varchar(1024), -- open
  PADRAO varchar(1),
  SKYPE varchar(80),
  TELEFONE varchar(40),
  constraint PK_ENTIDADESCONTATO primary key (PK)
);

create table ENTIDADESDADOSCONTABEIS (
  FK_ENTIDADES integer not null, -- open
  CONTACLIENTE varchar(20),
  CONTAFORNECEDOR varchar(20),
  constraint PK_ENTIDADESDADOSCONTABEIS primary key (FK_ENTIDADES)
);

create table ENTIDADESENDERECOS (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_ESTADOS integer,
  FK_REGIAO integer, -- open
  FK_TIPOENDERECOS integer,
  BAIRRO varchar(20),
  CEP varchar(9),
  CIDADE varchar(20),
  CNPJ varchar(18),
  CODIGOMUNICIPIO integer,
  COMPLEMENTO varchar(20),
  CPF varchar(14),
  ENDERECO varchar(40),
  NUMERO varchar(6),
  constraint PK_ENTIDADESENDERECOS primary key (PK)
);

create table ENTIDADESINTERNET (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_TIPOENDERECOINTERNET integer,
  EMISSAONFE varchar(1),
  ENDERECOINTERNET varchar(200),
  FINANCEIRO varchar(1),
  constraint PK_ENTIDADESINTERNET primary key (PK)
);

create table ENTIDADESTELEFONE (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_TIPOTELEFONE integer,
  RAMAL varchar(6),
  TELEFONE varchar(15),
  constraint PK_ENTIDADESTELEFONE primary key (PK)
);

create table EVENTOSCRM (
  PK integer not null,
  FK_CANALCONTATO integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ENTIDADESCONTATO integer,
  FK_EVENTOSCRM integer,
  FK_FORMACONHECIMENTO integer,
  FK_PRIORIDADEEXECUCAO integer,
  FK_STATUSEVENTOCRM integer,
  FK_TIPOEVENTOCRM integer,
  FK_USUARIOS integer,
  CODIGO integer,
  COMPLEMENTOFORMACONHEC varchar(30),
  DATAFINAL date,
  DATAINICIAL date,
  DATARETORNO date,
  DESCRICAO varchar(8000),
  HORAFINAL time,
  HORAINICIAL time,
  HORARETORNO time,
  NOMECONTATO varchar(60),
  constraint PK_EVENTOSCRM primary key (PK)
);

create table EXPERIENCIAFUNCIONARIO (
  PK integer not null,
  FK_FUNCIONARIOS integer,
  CARGO varchar(50),
  DATAADMISSAO date,
  DATADEMISSAO date,
  EMPRESA varchar(60),
  FUNCOESDESEMPENHADAS varchar(8192) character set WIN1252,
  constraint PK_EXPERIENCIAFUNCIONARIO primary key (PK)
);

create table FORMACONHECIMENTO (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(120),
  constraint PK_FORMACONHECIMENTO primary key (PK)
);

create table FUNCIONARIOS (
  PK integer not null,
  FK_AREAS integer,
  FK_BANCOS integer,
  FK_CARGOS integer,
  FK_EMPRESAS integer,
  FK_ESTADOCIVIL integer,
  FK_GRAUINSTRUCAO integer,
  FK_HORARIOS integer,
  FK_NACIONALIDADE integer,
  FK_SINDICATOS integer,
  FK_TIPOSALARIO integer,
  AGENCIA varchar(6),
  BAIRRO varchar(40),
  CATEGORIACNH varchar(10),
  CATEGORIADOCTOMILITAR varchar(14),
  CELULAR varchar(15),
  CEP varchar(9),
  CIDADE varchar(40),
  CIDADENATAL varchar(40),
  CIDADEVOTACAO varchar(40),
  CNH varchar(11),
  CODIGO integer,
  COMPLEMENTO varchar(20),
  CONTACORRENTE varchar(20),
  CPF varchar(14),
  CRACHA integer,
  CTPS varchar(7),
  DATAADMISSAO date,
  DATADCTOMILITAR date,
  DATADEMISSAO date,
  DATAEMISSAOCNH date,
  DATAEMISSAORG date,
  DATANASCIMENTO date,
  DIASEXPERIENCIA1 integer,
  DIASEXPERIENCIA2 integer,
  EMAIL varchar(100),
  EMISSAOPASSAPORTE date,
  ENDERECO varchar(60),
  FOTO blob,
  NOME varchar(80),
  NOMEMAE varchar(60),
  NOMEPAI varchar(60),
  NUMERO varchar(6),
  NUMERODOCTOMILITAR varchar(25),
  OBSERVACAO varchar(8192) character set WIN1252,
  ORGAOEXPEDIDORRG varchar(20),
  PASSAPORTE varchar(8),
  PERCADTOSALARIO numeric(9,2),
  PIS varchar(14),
  PRIMEIROEMPREGO varchar(1),
  RG varchar(20),
  SALARIO numeric(18,2),
  SECAOTITULOELEITOR integer,
  SERIECTPS varchar(5),
  SEXO varchar(1),
  TELEFONE1 varchar(15),
  TELEFONE2 varchar(15),
  TITULOELEITOR varchar(14),
  UF varchar(2),
  UFCTPS varchar(2),
  UFNATAL varchar(2),
  UFRG varchar(2),
  VALIDADEPASSAPORTE date,
  VALORCUSTOHORA numeric(18,6),
  VALORVTDIARIO numeric(18,2),
  ZONATITULOELEITOR integer,
  constraint PK_FUNCIONARIOS primary key (PK)
);

create table FUNCIONARIOSAPONTAMENTO (
  PK integer not null,
  FK_APONTAMENTOPRODUCAO integer,
  FK_FUNCIONARIOS integer,
  DATA date,
  HORAINICIO time,
  HORATERMINO time,
  VALORCUSTOHORA numeric(18,6),
  VALORCUSTOTOTAL numeric(18,2),
  constraint PK_FUNCIONARIOSAPONTAMENTO primary key (PK)
);

create table GRUPOEMPRESAS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(20),
  constraint PK_GRUPOEMPRESAS primary key (PK)
);

create table GRUPOENTIDADES (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGOGRUPO integer,
  DESCRICAO varchar(50),
  UTILIZACLIENTES varchar(1),
  UTILIZAFORNECEDORES varchar(1),
  constraint PK_GRUPOENTIDADES primary key (PK)
);

create table HORARIOS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_HORARIOS primary key (PK)
);

create table OCORRENCIASFUNCIONARIO (
  PK integer not null,
  FK_FUNCIONARIOS integer,
  FK_TIPOOCORRENCIAFUNCIONARIO integer,
  DATA date,
  HISTORICO varchar(250),
  QUANTIDADEDIAS integer,
  QUANTIDADEHORAS time,
  constraint PK_OCORRENCIASFUNCIONARIO primary key (PK)
);

create table PAISES (
  PK integer not null,
  CODIGOBACEN integer,
  CODIGOBARUERI integer,
  NOME varchar(60),
  constraint PK_PAISES primary key (PK)
);

create table PRIORIDADEEXECUCAO (
  PK integer not null,
  DESCRICAO varchar(60),
  NIVEL integer,
  constraint PK_PRIORIDADEEXECUCAO primary key (PK)
);

create table QUALIFICACAOPROFISSIONAL (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(250),
  constraint PK_QUALIFICACAOPROFISSIONAL primary key (PK)
);

create table QUALIFICACOESCARGO (
  PK integer not null,
  FK_CARGOS integer,
  FK_QUALIFICACAOPROFISSIONAL integer,
  constraint PK_QUALIFICACOESCARGO primary key (PK)
);

create table QUALIFICACOESFUNCIONARIO (
  PK integer not null,
  FK_FUNCIONARIOS integer,
  FK_QUALIFICACAOPROFISSIONAL integer,
  constraint PK_QUALIFICACOESFUNCIONARIO primary key (PK)
);

create table REGIAO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODREGIAO integer,
  DESCRICAO varchar(50),
  OBSERVACAO varchar(1024),
  constraint PK_REGIAO primary key (PK)
);

create table SINDICATOS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(60),
  SIGLA varchar(20),
  constraint PK_SINDICATOS primary key (PK)
);

create table TIPOATENDIMENTO (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  CODIGO integer,
  DESCRICAO varchar(50),
  constraint PK_TIPOATENDIMENTO primary key (PK)
);

create table TIPOCONTATOS (
  PK integer not null,
  CODIGO integer,
  DESCRICAO varchar(30),
  constraint PK_TIPOCONTATOS primary key (PK)
);

create table TIPOEVENTOCRM (
  PK integer not null,
  FK_EMPRESAS integer,
  FK_GRUPOEMPRESAS integer,
  FK_PRIORIDADEEXECUCAO integer,
  CODIGO integer,
  DESCRICAO varchar(120),
  OBSERVACAO varchar(8000),
  constraint PK_TIPOEVENTOCRM primary key (PK)
);

create table TIPOEVENTOPADRAOCRM (
  PK integer not null,
  FK_PRIORIDADEEXECUCAO integer,
  FK_TIPOEVENTOCRMAGERAR integer,
  FK_TIPOEVENTOCRMORIGEM integer,
  constraint PK_TIPOEVENTOPADRAOCRM primary key (PK)
);

create table TREINAMENTOS (
  PK integer not null,
  CODIGO integer,
  DATAINICIO date,
  DATATERMINO date,
  DESCRICAO varchar(200),
  ESCOPO varchar(8192) character set WIN1252,
  GESTAOQUALIDADE varchar(1),
  INSTRUTOR varchar(50),
  INTERNO varchar(1),
  REALIZADO varchar(1),
  TOTALHORAS integer,
  constraint PK_TREINAMENTOS primary key (PK)
);

create table TREINAMENTOSFUNCIONARIO (
  PK integer not null,
  FK_FUNCIONARIOS integer,
  FK_TREINAMENTOS integer,
  DATAINICIO date,
  DATATERMINO date,
  constraint PK_TREINAMENTOSFUNCIONARIO primary key (PK)
);

create table VENDEDOR (
  PK integer not null,
  FK_BANCOS integer,
  FK_EMPRESAS integer,
  FK_ENTIDADES integer,
  FK_ESTADOS integer,
  FK_GRUPOEMPRESAS integer,
  FK_REGIAO integer,
  FK_TIPOCOMISSAO integer,
  FK_USUARIOS integer,
  AGENCIA varchar(20),
  ATIVO varchar(1),
  BAIRRO varchar(20),
  CEP varchar(9),
  CIDADE varchar(20),
  CNPJ varchar(18),
  CODIGO integer,
  COMPLEMENTO varchar(20),
  CONTACORRENTE varchar(20),
  CONTATO varchar(50),
  CPF varchar(14),
  DEPARTAMENTO varchar(50),
  ENDERECO varchar(40),
  INSCRICAOCCM varchar(15),
  INSCRICAOESTADUAL varchar(15),
  NOME varchar(60),
  NUMERO varchar(6),
  OBSERVACAO varchar(1024),
  PERCENTUALCOMISSAO numeric(18,4),
  PESSOAJURIDICA varchar(1),
  REPRESENTANTE varchar(1),
  RG varchar(15),
  SOMAPERCCOMISSAOPRODUTO varchar(1),
  TELEFONE varchar(40),
  VENDAEXTERNAATIVA varchar(1),
  constraint PK_VENDEDOR primary key (PK)
);

create table VENDEDORCLIENTE (
  PK integer not null,
  FK_ENTIDADES integer,
  FK_VENDEDORES integer,
  constraint PK_VENDEDORCLIENTE primary key (PK)
);

create table VENDEDORINTERNET (
  PK integer not null,
  FK_TIPOENDERECOINTERNET integer,
  FK_VENDEDORES integer,
  ENDERECOINTERNET varchar(200),
  constraint PK_VENDEDORINTERNET primary key (PK)
);

/* References. */
alter table AFASTAMENTOSFUNCIONARIO add constraint FK_AFASTAMENTOSFUN_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK) on delete cascade;
alter table AFASTAMENTOSFUNCIONARIO add constraint FK_AFASTAMENTOS_TIPOAFASTAMENTO foreign key (FK_TIPOAFASTAMENTO) references TIPOAFASTAMENTO (PK);
alter table ASSUNTOATENDIMENTO add constraint FK_ASSUNTOATENDIMENTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table ASSUNTOATENDIMENTO add constraint FK_ASSUNTOATENDIM_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table ATENDIMENTOCLIENTE add constraint FK_ATENDIMENTOC_ASSUNTOATENDIME foreign key (FK_ASSUNTOATENDIMENTO) references ASSUNTOATENDIMENTO (PK);
alter table ATENDIMENTOCLIENTE add constraint FK_ATENDIMENTOC_ATENDIMENTOCLIE foreign key (FK_ATENDIMENTOCLIENTE) references ATENDIMENTOCLIENTE (PK);
alter table ATENDIMENTOCLIENTE add constraint FK_ATENDIMENTOCLIENTE_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table ATENDIMENTOCLIENTE add constraint FK_ATENDIMENTOCLIENTE_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table ATENDIMENTOCLIENTE add constraint FK_ATENDIMENTOC_ENTIDADESCONTAT foreign key (FK_ENTIDADESCONTATO) references ENTIDADESCONTATO (PK);
alter table ATENDIMENTOCLIENTE add constraint FK_ATENDIMENTOC_TIPOATENDIMENTO foreign key (FK_TIPOATENDIMENTO) references TIPOATENDIMENTO (PK);
alter table ATRIBUTOSCARGO add constraint FK_ATRIBUTOSCARGO_CARGOS foreign key (FK_CARGOS) references CARGOS (PK) on delete cascade;
alter table BENEFICIOSFUNCIONARIOS add constraint FK_BENEFICIOSFUNCION_BENEFICIOS foreign key (FK_BENEFICIOS) references BENEFICIOS (PK);
alter table BENEFICIOSFUNCIONARIOS add constraint FK_BENEFICIOSFUNCI_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK) on delete cascade;
alter table CARGOS add constraint FK_CARGOS_GRAUINSTRUCAO foreign key (FK_GRAUINSTRUCAO) references GRAUINSTRUCAO (PK);
alter table CLIENTES add constraint FK_CLIENTES_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table CLIENTES add constraint FK_CLIENTES_FORMACONHECIMENTO foreign key (FK_FORMACONHECIMENTO) references FORMACONHECIMENTO (PK);
alter table COMPLEMENTOENTIDADES add constraint FK_COMPLEMENTOENTIDAD_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table COMPLEMENTOENTIDADES add constraint FK_COMPLEMENTOENTID_ESTADOCIVIL foreign key (FK_ESTADOCIVIL) references ESTADOCIVIL (PK);
alter table COMPLEMENTOENTIDADES add constraint FK_COMPLEMENTOE_ESTADOEMISSAORG foreign key (FK_ESTADOEMISSAORG) references ESTADOS (PK);
alter table DEPENDENTES add constraint FK_DEPENDENTES_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK) on delete cascade;
alter table DEPENDENTES add constraint FK_DEPENDENTES_PARENTESCO foreign key (FK_PARENTESCO) references PARENTESCO (PK);
alter table DOCUMENTOSENTIDADE add constraint FK_DOCUMENTOSENTIDADE_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table EMPRESAINTERNET add constraint FK_EMPRESAINTERNET_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK) on delete cascade;
alter table EMPRESAINTERNET add constraint FK_EMPRESAINTER_TIPOENDERECOINT foreign key (FK_TIPOENDERECOINTERNET) references TIPOENDERECOINTERNET (PK);
alter table EMPRESAS add constraint FK_EMPRESAS_EMPRESAMATRIZ foreign key (FK_EMPRESAMATRIZ) references EMPRESAS (PK);
alter table EMPRESAS add constraint FK_EMPRESAS_ESTADOCRC foreign key (FK_ESTADOCRC) references ESTADOS (PK);
alter table EMPRESAS add constraint FK_EMPRESAS_ESTADOS foreign key (FK_ESTADOS) references ESTADOS (PK);
/* A company whose group is deleted leaves the group. */
alter table EMPRESAS add constraint FK_EMPRESAS_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK) on delete set null;
alter table EMPRESAS add constraint FK_EMPRESAS_TIPOESTABELECIMENTO foreign key (FK_TIPOESTABELECIMENTO) references TIPOESTABELECIMENTO (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_ENTIDADESTRANSP foreign key (FK_ENTIDADESTRANSPORTADORA) references ENTIDADES (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_GRUPOENTIDADESC foreign key (FK_GRUPOENTIDADESCLIENTE) references GRUPOENTIDADES (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_GRUPOENTIDADESF foreign key (FK_GRUPOENTIDADESFORNECEDOR) references GRUPOENTIDADES (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_PAISES foreign key (FK_PAISES) references PAISES (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_REGIAO foreign key (FK_REGIAO) references REGIAO (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_SITUACAO foreign key (FK_SITUACAO) references SITUACAOENTIDADES (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_TIPOBLOQUEIO foreign key (FK_TIPOBLOQUEIO) references TIPOBLOQUEIOENTIDADES (PK);
alter table ENTIDADES add constraint FK_ENTIDADES_TIPOCONCEITO foreign key (FK_TIPOCONCEITO) references TIPOCONCEITOENTIDADES (PK);
alter table ENTIDADESCONTACORRENTE add constraint FK_ENTIDADESCONTACORR_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table ENTIDADESCONTATO add constraint FK_ENTIDADESCONTATO_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table ENTIDADESCONTATO add constraint FK_ENTIDADESCONTATO_TIPOCONTATO foreign key (FK_TIPOCONTATO) references TIPOCONTATOS (PK);
alter table ENTIDADESDADOSCONTABEIS add constraint FK_ENTIDADESDADOSCONT_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table ENTIDADESENDERECOS add constraint FK_ENTIDADESENDERECOS_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table ENTIDADESENDERECOS add constraint FK_ENTIDADESENDERECOS_ESTADOS foreign key (FK_ESTADOS) references ESTADOS (PK);
alter table ENTIDADESENDERECOS add constraint FK_ENTIDADESENDERECOS_REGIAO foreign key (FK_REGIAO) references REGIAO (PK);
alter table ENTIDADESENDERECOS add constraint FK_ENTIDADESENDER_TIPOENDERECOS foreign key (FK_TIPOENDERECOS) references TIPOENDERECO (PK);
alter table ENTIDADESINTERNET add constraint FK_ENTIDADESINTERNET_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table ENTIDADESINTERNET add constraint FK_ENTIDADESINT_TIPOENDERECOINT foreign key (FK_TIPOENDERECOINTERNET) references TIPOENDERECOINTERNET (PK);
alter table ENTIDADESTELEFONE add constraint FK_ENTIDADESTELEFONE_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table ENTIDADESTELEFONE add constraint FK_ENTIDADESTELEFO_TIPOTELEFONE foreign key (FK_TIPOTELEFONE) references TIPOTELEFONE (PK);
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_CANALCONTATO foreign key (FK_CANALCONTATO) references CANALCONTATO (PK);
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_ENTIDADESCONTATO foreign key (FK_ENTIDADESCONTATO) references ENTIDADESCONTATO (PK);
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_EVENTOSCRM foreign key (FK_EVENTOSCRM) references EVENTOSCRM (PK) on delete cascade;
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_FORMACONHECIMENTO foreign key (FK_FORMACONHECIMENTO) references FORMACONHECIMENTO (PK);
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_PRIORIDADEEXECU foreign key (FK_PRIORIDADEEXECUCAO) references PRIORIDADEEXECUCAO (PK);
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_STATUSEVENTOCRM foreign key (FK_STATUSEVENTOCRM) references STATUSEVENTOCRM (PK);
alter table EVENTOSCRM add constraint FK_EVENTOSCRM_TIPOEVENTOCRM foreign key (FK_TIPOEVENTOCRM) references TIPOEVENTOCRM (PK);
alter table EXPERIENCIAFUNCIONARIO add constraint FK_EXPERIENCIAFUNC_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK) on delete cascade;
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_CARGOS foreign key (FK_CARGOS) references CARGOS (PK);
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_ESTADOCIVIL foreign key (FK_ESTADOCIVIL) references ESTADOCIVIL (PK);
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_GRAUINSTRUCAO foreign key (FK_GRAUINSTRUCAO) references GRAUINSTRUCAO (PK);
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_HORARIOS foreign key (FK_HORARIOS) references HORARIOS (PK);
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_NACIONALIDADE foreign key (FK_NACIONALIDADE) references NACIONALIDADE (PK);
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_SINDICATOS foreign key (FK_SINDICATOS) references SINDICATOS (PK);
alter table FUNCIONARIOS add constraint FK_FUNCIONARIOS_TIPOSALARIO foreign key (FK_TIPOSALARIO) references TIPOSALARIO (PK);
alter table FUNCIONARIOSAPONTAMENTO add constraint FK_FUNCIONARIOSAPO_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK);
alter table GRUPOENTIDADES add constraint FK_GRUPOENTIDADES_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table GRUPOENTIDADES add constraint FK_GRUPOENTIDADES_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table OCORRENCIASFUNCIONARIO add constraint FK_OCORRENCIASFUNC_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK) on delete cascade;
alter table OCORRENCIASFUNCIONARIO add constraint FK_OCORRENCIASF_TIPOOCORRENCIAF foreign key (FK_TIPOOCORRENCIAFUNCIONARIO) references TIPOOCORRENCIAFUNCIONARIO (PK);
alter table QUALIFICACOESCARGO add constraint FK_QUALIFICACOESCARGO_CARGOS foreign key (FK_CARGOS) references CARGOS (PK) on delete cascade;
alter table QUALIFICACOESCARGO add constraint FK_QUALIFICACOE_QUALIFICACAOPRO foreign key (FK_QUALIFICACAOPROFISSIONAL) references QUALIFICACAOPROFISSIONAL (PK);
alter table QUALIFICACOESFUNCIONARIO add constraint FK_QUALIFICACOESFU_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK) on delete cascade;
alter table QUALIFICACOESFUNCIONARIO add constraint FK_QUALIFICACOE_QUALIFICACAOP2 foreign key (FK_QUALIFICACAOPROFISSIONAL) references QUALIFICACAOPROFISSIONAL (PK);
alter table REGIAO add constraint FK_REGIAO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table REGIAO add constraint FK_REGIAO_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table TIPOATENDIMENTO add constraint FK_TIPOATENDIMENTO_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table TIPOATENDIMENTO add constraint FK_TIPOATENDIMENT_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table TIPOEVENTOCRM add constraint FK_TIPOEVENTOCRM_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table TIPOEVENTOCRM add constraint FK_TIPOEVENTOCRM_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table TIPOEVENTOCRM add constraint FK_TIPOEVENTOCR_PRIORIDADEEXECU foreign key (FK_PRIORIDADEEXECUCAO) references PRIORIDADEEXECUCAO (PK);
alter table TIPOEVENTOPADRAOCRM add constraint FK_TIPOEVENTOPA_PRIORIDADEEXECU foreign key (FK_PRIORIDADEEXECUCAO) references PRIORIDADEEXECUCAO (PK);
alter table TIPOEVENTOPADRAOCRM add constraint FK_TIPOEVENTOPA_TIPOEVENTOCRMAG foreign key (FK_TIPOEVENTOCRMAGERAR) references TIPOEVENTOCRM (PK);
alter table TIPOEVENTOPADRAOCRM add constraint FK_TIPOEVENTOPA_TIPOEVENTOCRMOR foreign key (FK_TIPOEVENTOCRMORIGEM) references TIPOEVENTOCRM (PK) on delete cascade;
alter table TREINAMENTOSFUNCIONARIO add constraint FK_TREINAMENTOSFUN_FUNCIONARIOS foreign key (FK_FUNCIONARIOS) references FUNCIONARIOS (PK) on delete cascade;
alter table TREINAMENTOSFUNCIONARIO add constraint FK_TREINAMENTOSFUN_TREINAMENTOS foreign key (FK_TREINAMENTOS) references TREINAMENTOS (PK) on delete cascade;
alter table VENDEDOR add constraint FK_VENDEDOR_EMPRESAS foreign key (FK_EMPRESAS) references EMPRESAS (PK);
alter table VENDEDOR add constraint FK_VENDEDOR_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK);
alter table VENDEDOR add constraint FK_VENDEDOR_ESTADOS foreign key (FK_ESTADOS) references ESTADOS (PK);
alter table VENDEDOR add constraint FK_VENDEDOR_GRUPOEMPRESAS foreign key (FK_GRUPOEMPRESAS) references GRUPOEMPRESAS (PK);
alter table VENDEDOR add constraint FK_VENDEDOR_REGIAO foreign key (FK_REGIAO) references REGIAO (PK);
alter table VENDEDORCLIENTE add constraint FK_VENDEDORCLIENTE_ENTIDADES foreign key (FK_ENTIDADES) references ENTIDADES (PK) on delete cascade;
alter table VENDEDORCLIENTE add constraint FK_VENDEDORCLIENTE_VENDEDORES foreign key (FK_VENDEDORES) references VENDEDOR (PK);
alter table VENDEDORINTERNET add constraint FK_VENDEDORINTE_TIPOENDERECOINT foreign key (FK_TIPOENDERECOINTERNET) references TIPOENDERECOINTERNET (PK);
alter table VENDEDORINTERNET add constraint FK_VENDEDORINTERNET_VENDEDORES foreign key (FK_VENDEDORES) references VENDEDOR (PK) on delete cascade;
