/* The contract report selection's rights row and the built-in report type of
   report group 28 (key group * 100 + 1; group 24 is the units of measure's) with one layout: each item of the
   company's contracts whose code lies in the range, with its quantity and
   its unit value on the base date (the latest history row dated on or
   before it). A key or due day of 0 means any, the empty date leaves its
   side of a period open (an open-ended contract ends after any first end
   date), an empty billing form any; the billing form is
   sent as its shown text ("N - Nota"), its first letter compared. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Selecão para Relatório de Contratos', 'SelRelContratos'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelRelContratos');

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (2801, 28, 2801,
  'Contratos',
  'select C.CODIGO, E.NOME as CLIENTE, C.DIAVENCIMENTO, C.DATAINICIO, C.DATATERMINO, C.FORMACOBRANCA,
  I.DESCRICAO as ITEM, I.QUANTIDADE,
  (select first 1 H.VALOR from HISTORICOITEMCONTRATO H
    where H.FK_ITENSCONTRATO = I.PK and H.DATA <= :dDataBase order by H.DATA desc, H.PK desc) as VALORUNITARIO
from CONTRATOS C
join ITENSCONTRATO I on I.FK_CONTRATOS = C.PK
left join ENTIDADES E on E.PK = C.FK_ENTIDADES
where C.FK_EMPRESAS = :iFK_Empresas
  and C.CODIGO between :iCodigoInicial and :iCodigoFinal
  and (cast(:dInicioContratoInicial as date) = date ''1899-12-30'' or C.DATAINICIO >= :dInicioContratoInicial)
  and (cast(:dInicioContratoFinal as date) = date ''1899-12-30'' or C.DATAINICIO <= :dInicioContratoFinal)
  and (cast(:dTerminoContratoInicial as date) = date ''1899-12-30'' or C.DATATERMINO is null
    or C.DATATERMINO >= :dTerminoContratoInicial)
  and (cast(:dTerminoContratoFinal as date) = date ''1899-12-30'' or C.DATATERMINO <= :dTerminoContratoFinal)
  and (:iDiaVencimento = 0 or C.DIAVENCIMENTO = :iDiaVencimento)
  and (:iFK_Entidades = 0 or C.FK_ENTIDADES = :iFK_Entidades)
  and (:iFK_MoedaReajuste = 0 or C.FK_MOEDAREAJUSTE = :iFK_MoedaReajuste)
  and (:iFK_MoedaCobranca = 0 or C.FK_MOEDACOBRANCA = :iFK_MoedaCobranca)
  and (:iFK_TipoPagamentoRecebimento = 0 or C.FK_TIPOPAGAMENTORECEBIMENTO = :iFK_TipoPagamentoRecebimento)
  and (:iFK_GradeProduto = 0 or I.FK_GRADEPRODUTO = :iFK_GradeProduto)
  and (:iFK_GruposObjetos = 0 or exists (select 1 from OBJETOSCONTRATO OC
    join OBJETOSLOCACAO O on O.PK = OC.FK_OBJETOSLOCACAO
    where OC.FK_CONTRATOS = C.PK and O.FK_GRUPOOBJETOLOCACAO = :iFK_GruposObjetos))
  and (cast(:sFormaCobranca as varchar(20)) = '''' or C.FORMACOBRANCA = substring(cast(:sFormaCobranca as varchar(20)) from 1 for 1))');
insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,
  IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (2801, 2801, 2801, 'Contratos', 'N', 'S', 'N', 6, 'N');
insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  values (280101, 2801, 1, 'CODIGO', 'N', 'N');
insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
  INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (280101, 2801, 1, 2, 1, 'N', 'S');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)
  values (280101, 280101, 1, 1, 1, 'Contr. Cliente               Vcto Item                     Qtde       Valor');
insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
  INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (280102, 2801, 2, 4, 1, 'N', 'S');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (280102, 280102, 2, 1, 1, 'CODIGO', 6, 0, 0, 0, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (280103, 280102, 1, 1, 8, 'CLIENTE', 0, 0, 1, 20, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (280104, 280102, 2, 1, 30, 'DIAVENCIMENTO', 2, 0, 0, 0, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (280105, 280102, 1, 1, 35, 'ITEM', 0, 0, 1, 24, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (280106, 280102, 2, 1, 60, 'QUANTIDADE', 5, 2, 0, 0, 'S', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (280107, 280102, 2, 1, 70, 'VALORUNITARIO', 9, 2, 0, 0, 'S', 'N', 'N');
