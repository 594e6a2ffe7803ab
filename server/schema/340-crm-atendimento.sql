/* The CRM and the customer service records: keys for the rows their screens
   insert, the statuses' final names, the priorities (7, the priority of a new
   task), the return kinds (1, no return), the screens' rights rows, the
   chain of linked service records and the events below an event. */

create sequence G_ASSUNTOATENDIMENTO;
create sequence G_CANALCONTATO;
create sequence G_PRIORIDADEEXECUCAO;
create sequence G_TIPOATENDIMENTO;
create sequence G_TIPOEVENTOPADRAOCRM;

update STATUSEVENTOCRM set DESCRICAO = 'Cancelado' where PK = 3;
update STATUSEVENTOCRM set DESCRICAO = 'Concluído' where PK = 4;

insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (1, 1, 'Emergência');
insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (2, 2, 'Urgente');
insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (3, 3, 'Muito Alta');
insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (4, 4, 'Alta');
insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (5, 5, 'Média Alta');
insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (6, 6, 'Média');
insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (7, 7, 'Normal');
insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (8, 8, 'Baixa');
insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (9, 9, 'Muito Baixa');
alter sequence G_PRIORIDADEEXECUCAO restart with 9;

insert into TIPORETORNOATENDIMENTO (PK, CODIGO, DESCRICAO) values (1, 1, 'Sem Retorno');
insert into TIPORETORNOATENDIMENTO (PK, CODIGO, DESCRICAO) values (2, 2, 'Retornar por Telefone');
insert into TIPORETORNOATENDIMENTO (PK, CODIGO, DESCRICAO) values (3, 3, 'Retornar por E-mail');
insert into TIPORETORNOATENDIMENTO (PK, CODIGO, DESCRICAO) values (4, 4, 'Retornar com Visita');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Assunto Atendimento Cliente', 'CadAssuntoAtendimento' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Atendimento Cliente', 'CadAtendimentoCliente' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Cadastro de Canais de Contato', 'CadCanalContato' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Cadastro de Eventos (CRM)', 'CadEventosCRM' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Prioridade Execução', 'CadPrioridadeExecucao' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Tipo Atendimento Cliente', 'CadTipoAtendimento' from FORMS;
insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Cadastro de Tipo de Evento (CRM)', 'CadTipoEventoCRM' from FORMS;

set term ^ ;

/* The chain PK belongs to: up FK_ATENDIMENTOCLIENTE to its first record, then
   every record linked below it, breadth first, each once. A chain that comes
   back on itself stops at the first record met twice. */
create or alter procedure P_ATENDIMENTOSVINCULADOS (
  PK integer)
returns (
  IPK integer,
  IFK_ATENDIMENTOCLIENTE integer,
  ICODIGO integer,
  DDATA date,
  SDESCRICAO varchar(500))
as
  declare variable RAIZ integer;
  declare variable ANTERIOR integer;
  declare variable VISTOS varchar(32000) character set NONE;
  declare variable FILA varchar(32000) character set NONE;
  declare variable ATUAL integer;
  declare variable FILHO integer;
  declare variable P integer;
begin
  if (not exists(select 1 from ATENDIMENTOCLIENTE where PK = :PK)) then
    exit;
  RAIZ = PK;
  VISTOS = ',' || RAIZ || ',';
  while (1 = 1) do
  begin
    ANTERIOR = null;
    select FK_ATENDIMENTOCLIENTE from ATENDIMENTOCLIENTE where PK = :RAIZ into :ANTERIOR;
    if (ANTERIOR is null) then
      leave;
    if (not exists(select 1 from ATENDIMENTOCLIENTE where PK = :ANTERIOR)) then
      leave;
    if (position(',' || ANTERIOR || ',' in VISTOS) > 0) then
      leave;
    RAIZ = ANTERIOR;
    VISTOS = VISTOS || RAIZ || ',';
  end
  VISTOS = ',' || RAIZ || ',';
  FILA = RAIZ || ',';
  while (FILA <> '') do
  begin
    P = position(',' in FILA);
    ATUAL = cast(substring(FILA from 1 for P - 1) as integer);
    FILA = substring(FILA from P + 1);
    select PK, FK_ATENDIMENTOCLIENTE, CODIGO, DATA, substring(DESCRICAO from 1 for 500)
    from ATENDIMENTOCLIENTE where PK = :ATUAL
    into :IPK, :IFK_ATENDIMENTOCLIENTE, :ICODIGO, :DDATA, :SDESCRICAO;
    if (ATUAL = RAIZ) then
      IFK_ATENDIMENTOCLIENTE = null;
    suspend;
    for select PK from ATENDIMENTOCLIENTE where FK_ATENDIMENTOCLIENTE = :ATUAL order by CODIGO, PK into :FILHO do
      if (position(',' || FILHO || ',' in VISTOS) = 0) then
      begin
        VISTOS = VISTOS || FILHO || ',';
        FILA = FILA || FILHO || ',';
      end
  end
end^

/* Every event below PK (its tasks, theirs and so on), each once, PK itself
   left out even when a chain comes back to it. */
create or alter procedure P_EVENTOSCRMDESCENDENTES (
  PK integer)
returns (
  IPK integer)
as
  declare variable VISTOS varchar(32000) character set NONE;
  declare variable FILA varchar(32000) character set NONE;
  declare variable ATUAL integer;
  declare variable P integer;
begin
  VISTOS = ',' || PK || ',';
  FILA = PK || ',';
  while (FILA <> '') do
  begin
    P = position(',' in FILA);
    ATUAL = cast(substring(FILA from 1 for P - 1) as integer);
    FILA = substring(FILA from P + 1);
    for select PK from EVENTOSCRM where FK_EVENTOSCRM = :ATUAL into :IPK do
      if (position(',' || IPK || ',' in VISTOS) = 0) then
      begin
        VISTOS = VISTOS || IPK || ',';
        FILA = FILA || IPK || ',';
        suspend;
      end
  end
end^

set term ; ^
