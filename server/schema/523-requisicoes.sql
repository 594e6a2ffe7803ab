/* Material requisitions: their codes numbered within the company, the
   items' priorities, the requesting employee and the items' products on
   their print forms, a company's default print form, the report type 31
   with its built-in layout, and the rights rows of the registration, its
   print, query and report. */

insert into TIPOCADASTRO (PK, DESCRICAO, UTILIZAEMPRESA, UTILIZAGRUPOEMPRESA)
  select coalesce(max(PK), 0) + 1, 'REQUISIÇÃO', 'S', 'N' from TIPOCADASTRO;

insert into NUMERACAOAUTOMATICA (FK_TIPOCADASTRO, TABELA, COLUNACODIGO, COLUNAEMPRESA, COLUNAGRUPO)
  select PK, 'REQUISICAO', 'CODIGO', 'FK_EMPRESAS', null from TIPOCADASTRO where DESCRICAO = 'REQUISIÇÃO';

insert into PRIORIDADEREQUISICAO (PK, CODIGO, DESCRICAO) values (1, 1, 'Urgente');
insert into PRIORIDADEREQUISICAO (PK, CODIGO, DESCRICAO) values (2, 2, 'Alta');
insert into PRIORIDADEREQUISICAO (PK, CODIGO, DESCRICAO) values (3, 3, 'Normal');

create sequence G_ITENSREQUISICAO;

/* The employee of the requisition and the product of each item, read
   through the requisition's and the item's key. */
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1210, 1210, 3, 1200, 'N', 'FUNCIONARIOS', 'Requisição/Funcionário',
  'select <Campos> from REQUISICAO RF join FUNCIONARIOS F on F.PK = RF.FK_FUNCIONARIOS where RF.PK = :PK');
insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_TABELAPAI, LOOP, NOMEINTERNO, CAMINHO, SELECTBASICO)
  values (1260, 1260, 3, 1250, 'N', 'GRADEPRODUTO', 'Itens da Requisição/Produto',
  'select <Campos> from ITENSREQUISICAO IG join GRADEPRODUTO G on G.PK = IG.FK_GRADEPRODUTO join PRODUTOS P on P.PK = G.FK_PRODUTOS left outer join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE where IG.PK = :PK');

insert into BASEUSUARIO (PK, CODIGO, NOME) values (1210, 1210, 'Funcionário da Requisição');
insert into BASEUSUARIO (PK, CODIGO, NOME) values (1260, 1260, 'Produto do Item da Requisição');

insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_TABELASDISPONIVEIS, FK_BASEUSUARIO, FK_TIPOLOOP, FK_TIPOCAMPO,
    NOMEINTERNO, NOMEEXTERNO)
  values (1210001, 1, 1210, 1210, 1, 1, 'F.NOME', 'NOME');
insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_TABELASDISPONIVEIS, FK_BASEUSUARIO, FK_TIPOLOOP, FK_TIPOCAMPO,
    NOMEINTERNO, NOMEEXTERNO)
  values (1260001, 1, 1260, 1260, 2, 1, 'G.CODIGOPRODUTO', 'CODIGOPRODUTO');
insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_TABELASDISPONIVEIS, FK_BASEUSUARIO, FK_TIPOLOOP, FK_TIPOCAMPO,
    NOMEINTERNO, NOMEEXTERNO)
  values (1260002, 2, 1260, 1260, 2, 1, 'G.DESCRICAO', 'DESCRICAO');
insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_TABELASDISPONIVEIS, FK_BASEUSUARIO, FK_TIPOLOOP, FK_TIPOCAMPO,
    NOMEINTERNO, NOMEEXTERNO)
  values (1260003, 3, 1260, 1260, 2, 1, 'U.CODIGOUNIDADE', 'CODIGOUNIDADE');

set term ^ ;

/* A requisition with no code (null or 0) takes the next one of its company,
   past the codes the company already uses. */
create trigger TNA_REQUISICAO for REQUISICAO
active before insert position 0
as
declare variable TIPO integer;
declare variable PROXIMO bigint;
declare variable EMPRESACONTADOR integer;
declare variable DIFERENCIADOR integer;
begin
  if (coalesce(new.CODIGO, 0) <> 0) then
    exit;
  select PK from TIPOCADASTRO where DESCRICAO = 'REQUISIÇÃO' into :TIPO;
  execute procedure P_NUMERACAOAUTOMATICA(:TIPO, new.FK_EMPRESAS, null)
    returning_values :PROXIMO, :EMPRESACONTADOR, :DIFERENCIADOR;
  if (PROXIMO = 0) then
    exit;
  while (exists(select 1 from REQUISICAO where CODIGO = :PROXIMO and FK_EMPRESAS = new.FK_EMPRESAS)) do
    PROXIMO = PROXIMO + 1;
  update KV_SEQUENCIA set SEQUENCIA = :PROXIMO
    where FK_EMPRESAS = :EMPRESACONTADOR and FK_TIPOCADASTRO = :TIPO and DIFERENCIADOR = :DIFERENCIADOR;
  new.CODIGO = PROXIMO;
end^

create trigger T_ITENSREQUISICAO for ITENSREQUISICAO active before insert position 0
as
begin
  if (new.PK is null) then
    new.PK = next value for G_ITENSREQUISICAO;
end^

/* The graphic print form "Requisição de Material" of the company, made when
   the company has no requisition form: the number, issue date and employee
   above, one line per item with its product, unit and quantity. Answers the
   form's key, or 0 when the company already had one. */
create procedure P_FORMULARIOREQUISICAOPADRAO (IFK_EMPRESAS integer)
returns (IRESULT integer)
as
declare variable CABECALHO integer;
declare variable ITENS integer;
begin
  IRESULT = 0;
  if (exists(select 1 from CONFIGURACAOFORMULARIOS where FK_EMPRESAS = :IFK_EMPRESAS and FK_FINALIDADEFORMULARIO = 3)) then
    exit;
  IRESULT = gen_id(G_CONFIGURACAOFORMULARIOS, 1);
  insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO, TAMANHOFORMULARIO,
      LINHASPORPOLEGADA, LINHAPORTCAT, COLUNAPORTCAT, LINHAFOLHA, COLUNAFOLHA, NFSPRENUMERADA, LOOPVARIAVEL,
      EJECTNOFINAL, GRAFICO, RETRATO, MARGEMSUPERIOR, MARGEMESQUERDA, NUMERODEVIAS, NOMEFONTEFOLHA,
      TAMANHOFONTEFOLHA, NOMEFONTEPCAT, TAMANHOFONTEPCAT)
    values (:IRESULT, :IFK_EMPRESAS, 3, 1, 'Requisição de Material', 66, 6, 0, 0, 280, 170, 'N', 'N', 'N', 'S', 'S',
      0, 0, 1, 'Arial', 8, 'Arial', 8);
  CABECALHO = gen_id(G_LOOPFORMULARIOS, 1);
  insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,
      QUANTIDADELINHAS)
    values (:CABECALHO, :IRESULT, 1, 0, 0, 1);
  ITENS = gen_id(G_LOOPFORMULARIOS, 1);
  insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, QUANTIDADELINHAS,
      ALTURABANDA, DISTANCIAENTRELINHAS)
    values (:ITENS, :IRESULT, 2, 60, 40, 5, 5);
  insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS, TEXTOFIXO, LINHA,
      COLUNA, TAMANHO, COMPRIMENTO, NOMEFONTE, TAMANHOFONTE, FONTENEGRITO, ALINHAMENTO, QUEBRALINHA, COMPACTADO,
      EXPANDIDO, NEGRITO, CAMPORODAPE, INTEIROS, DECIMAIS, SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR,
      FK_FORMATOIMPRESSAOCAMPO)
    select gen_id(G_CAMPOSFORMULARIOSELECIONADOS, 1), iif(C.ITENS = 'S', :ITENS, :CABECALHO), C.CATALOGO, C.TEXTO,
      C.LINHA, C.COLUNA, 0, C.COMPRIMENTO, 'Arial', C.FONTE, C.NEGRITO, C.ALINHAMENTO, 'N', 'N', 'N', 'N', 'N',
      C.INTEIROS, C.DECIMAIS, C.MILHAR, 1, 1, 1
    from (
      select 'N' as ITENS, cast(null as integer) as CATALOGO, 'Requisição de Material' as TEXTO, 10 as LINHA,
        10 as COLUNA, 120 as COMPRIMENTO, 14 as FONTE, 'S' as NEGRITO, 'E' as ALINHAMENTO, 0 as INTEIROS,
        0 as DECIMAIS, 'N' as MILHAR from RDB$DATABASE
      union all select 'N', null, 'Número:', 25, 10, 25, 10, 'S', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'N', 1200000 + RF.RDB$FIELD_POSITION + 1, null, 25, 40, 30, 10, 'N', 'E', 6, 0, 'N'
        from RDB$RELATION_FIELDS RF where RF.RDB$RELATION_NAME = 'REQUISICAO' and RF.RDB$FIELD_NAME = 'CODIGO'
      union all select 'N', null, 'Emissão:', 32, 10, 25, 10, 'S', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'N', 1200000 + RF.RDB$FIELD_POSITION + 1, null, 32, 40, 30, 10, 'N', 'E', 0, 0, 'N'
        from RDB$RELATION_FIELDS RF where RF.RDB$RELATION_NAME = 'REQUISICAO' and RF.RDB$FIELD_NAME = 'DATAEMISSAO'
      union all select 'N', null, 'Funcionário:', 39, 10, 25, 10, 'S', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'N', 1210001, null, 39, 40, 120, 10, 'N', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'N', null, 'Item', 52, 10, 12, 9, 'S', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'N', null, 'Código', 52, 25, 35, 9, 'S', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'N', null, 'Descrição', 52, 62, 80, 9, 'S', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'N', null, 'Un', 52, 145, 10, 9, 'S', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'N', null, 'Quantidade', 52, 157, 30, 9, 'S', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'S', 1250000 + RF.RDB$FIELD_POSITION + 1, null, 0, 10, 12, 9, 'N', 'E', 3, 0, 'N'
        from RDB$RELATION_FIELDS RF where RF.RDB$RELATION_NAME = 'ITENSREQUISICAO' and RF.RDB$FIELD_NAME = 'CODIGOITEM'
      union all select 'S', 1260001, null, 0, 25, 35, 9, 'N', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'S', 1260002, null, 0, 62, 80, 9, 'N', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'S', 1260003, null, 0, 145, 10, 9, 'N', 'E', 0, 0, 'N' from RDB$DATABASE
      union all select 'S', 1250000 + RF.RDB$FIELD_POSITION + 1, null, 0, 157, 30, 9, 'N', 'E', 8, 3, 'S'
        from RDB$RELATION_FIELDS RF where RF.RDB$RELATION_NAME = 'ITENSREQUISICAO' and RF.RDB$FIELD_NAME = 'QUANTIDADE'
    ) C;
end^

set term ; ^

grant select on REQUISICAO to trigger TNA_REQUISICAO;
grant select on TIPOCADASTRO to trigger TNA_REQUISICAO;
grant update on KV_SEQUENCIA to trigger TNA_REQUISICAO;
grant execute on procedure P_NUMERACAOAUTOMATICA to trigger TNA_REQUISICAO;

/* The built-in report type 31 of requisitions and their items, by the
   parameters of the requisition report's selection. */
insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (31, null, 31,
  'Requisições',
  'select R.PK, R.CODIGO, R.DATAEMISSAO, R.DATAAPROVACAO, F.NOME as NOMEFUNCIONARIO, UD.NOME as USUARIODIGITACAO,
  EM.NOME as NOMEEMPRESA, I.CODIGOITEM, G.CODIGOPRODUTO, G.DESCRICAO, U.CODIGOUNIDADE, PR.DESCRICAO as PRIORIDADE,
  I.QUANTIDADE, I.QUANTIDADEAPROVADA, I.QUANTIDADEREPROVADA, I.QUANTIDADEAENTREGAR
from REQUISICAO R
join EMPRESAS EM on EM.PK = R.FK_EMPRESAS
join ITENSREQUISICAO I on I.FK_REQUISICAO = R.PK
left join FUNCIONARIOS F on F.PK = R.FK_FUNCIONARIOS
left join USUARIOS UD on UD.PK = R.FK_USUARIOS
left join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO
left join PRODUTOS P on P.PK = G.FK_PRODUTOS
left join UNIDADEMEDIDA U on U.PK = P.FK_UNIDADEESTOQUE
left join PRIORIDADEREQUISICAO PR on PR.PK = I.FK_PRIORIDADEREQUISICAO
where (EM.PK = :iFK_Empresas or (cast(:sConsolidado as varchar(1)) = ''S'' and EM.FK_GRUPOEMPRESAS = :iFK_GrupoEmpresas))
  and (coalesce(cast(:dDataIni as date), date ''1899-12-30'') = date ''1899-12-30'' or R.DATAEMISSAO >= :dDataIni)
  and (coalesce(cast(:dDataFim as date), date ''1899-12-30'') = date ''1899-12-30'' or R.DATAEMISSAO <= :dDataFim)
  and (cast(:iFK_Requisicao as integer) = 0 or R.PK = :iFK_Requisicao)
  and (cast(:iFK_Funcionarios as integer) = 0 or R.FK_FUNCIONARIOS = :iFK_Funcionarios)
  and (cast(:iFK_GradeProduto as integer) = 0 or exists(select 1 from ITENSREQUISICAO IR
    where IR.FK_REQUISICAO = R.PK and IR.FK_GRADEPRODUTO = :iFK_GradeProduto))
order by R.CODIGO, I.CODIGOITEM');

/* The built-in layout of the requisition report, key 31: a line per item
   under the column titles, by requisition number and item; its order,
   areas and fields keyed from 3101. */
insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,
  IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (31, 31, 31, 'Requisições', 'N', 'S', 'N', 6, 'N');
insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  values (3101, 31, 1, 'CODIGO', 'N', 'N');
insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  values (3102, 31, 2, 'CODIGOITEM', 'N', 'N');
insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
  INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (3101, 31, 1, 2, 1, 'N', 'S');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)
  values (3101, 3101, 1, 1, 1, 'Req.   Emissao    Funcionario   It Produto    Descricao       Un     Quantidade');
insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
  INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (3102, 31, 2, 4, 1, 'N', 'S');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (3102, 3102, 2, 1, 1, 'CODIGO', 6, 0, 0, 0, 'N', 'S', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (3103, 3102, 3, 1, 8, 'DATAEMISSAO', 0, 0, 0, 0, 'N', 'N', 'S');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (3104, 3102, 1, 1, 19, 'NOMEFUNCIONARIO', 0, 0, 1, 12, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (3105, 3102, 2, 1, 32, 'CODIGOITEM', 3, 0, 0, 0, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (3106, 3102, 1, 1, 36, 'CODIGOPRODUTO', 0, 0, 1, 10, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (3107, 3102, 1, 1, 47, 'DESCRICAO', 0, 0, 1, 15, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (3108, 3102, 1, 1, 63, 'CODIGOUNIDADE', 0, 0, 1, 3, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (3109, 3102, 2, 1, 67, 'QUANTIDADE', 7, 3, 0, 0, 'S', 'N', 'N');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Requisição', 'CadRequisicao' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Emissão de Requisições', 'SelEmissaoRequisicao' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Consulta de Requisição', 'SelConRequisicao' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Consulta Requisição', 'ConRequisicao' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Relatório de Requisição', 'SelRelRequisicao' from FORMS;
