/* The pre-invoice printing and report selections' rights rows, and the
   built-in report type of report group 26 (key group * 100 + 1) with one
   layout: each pre-invoice of the company whose code lies in the range,
   with its customer, emission, service value, withheld taxes (INSS, IR,
   PIS/COFINS/CSLL and the ISS its operation withholds) and total. A
   key of 0 means any, the empty date leaves its side of the period open; a
   product or a group of rental objects keeps the pre-invoices with an item
   of that product or billed from a contract with an object of that group. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Emissão de Pré-Nota', 'SelEmissaoPreNota'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelEmissaoPreNota');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Selecão para Relatório de Pré Notas', 'SelRelPreNotas'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelRelPreNotas');

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (2601, 26, 2601,
  'Pré Notas',
  'select P.CODIGO, P.DATA, E.NOME as CLIENTE, P.VALORSERVICO,
  coalesce(P.VALORINSS, 0) + coalesce(P.VALORIR, 0) + coalesce(P.VALOROUTROSIMP, 0)
    + iif(O.RETEMISS = ''S'', coalesce(P.VALORISS, 0), 0) as RETENCOES,
  P.VALORTOTAL
from PRENOTA P
left join ENTIDADES E on E.PK = P.FK_ENTIDADES
left join OPNOTAFISCAL O on O.PK = P.FK_OPNOTAFISCAL
where P.FK_EMPRESAS = :iFK_Empresas
  and P.CODIGO between :iCodigoInicial and :iCodigoFinal
  and (cast(:dEmissaoInicial as date) = date ''1899-12-30'' or P.DATA >= :dEmissaoInicial)
  and (cast(:dEmissaoFinal as date) = date ''1899-12-30'' or P.DATA <= :dEmissaoFinal)
  and (:iFK_Entidades = 0 or P.FK_ENTIDADES = :iFK_Entidades)
  and (:iFK_GradeProduto = 0 or exists (select 1 from ITENSPRENOTA I
    where I.FK_PRENOTA = P.PK and I.FK_GRADEPRODUTOS = :iFK_GradeProduto))
  and (:iFK_GruposObjetos = 0 or exists (select 1 from ITENSPRENOTA I
    join ITENSCONTRATO IC on IC.PK = I.FK_ITENSCONTRATO
    join OBJETOSCONTRATO OC on OC.FK_CONTRATOS = IC.FK_CONTRATOS
    join OBJETOSLOCACAO O on O.PK = OC.FK_OBJETOSLOCACAO
    where I.FK_PRENOTA = P.PK and O.FK_GRUPOOBJETOLOCACAO = :iFK_GruposObjetos))');
insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,
  IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (2601, 2601, 2601, 'Pré Notas', 'N', 'S', 'N', 6, 'N');
insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  values (260101, 2601, 1, 'CODIGO', 'N', 'N');
insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
  INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (260101, 2601, 1, 2, 1, 'N', 'S');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO)
  values (260101, 260101, 1, 1, 1, 'Código Emissão   Cliente                  Serviços  Retenções      Total');
insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
  INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (260102, 2601, 2, 4, 1, 'N', 'S');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (260102, 260102, 2, 1, 1, 'CODIGO', 6, 0, 0, 0, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (260103, 260102, 3, 1, 8, 'DATA', 0, 0, 0, 0, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (260104, 260102, 1, 1, 18, 'CLIENTE', 0, 0, 1, 22, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (260105, 260102, 2, 1, 41, 'VALORSERVICO', 9, 2, 0, 0, 'S', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (260106, 260102, 2, 1, 54, 'RETENCOES', 9, 2, 0, 0, 'S', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (260107, 260102, 2, 1, 67, 'VALORTOTAL', 9, 2, 0, 0, 'S', 'N', 'N');
