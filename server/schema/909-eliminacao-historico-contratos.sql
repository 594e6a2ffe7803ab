/* The rights rows of the batch removal of contract items' last value
   change, of the batch insertion of new values and of its value dialog,
   whose rights open the contracts' module. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Eliminação da Última Alteração de Valor do Item de Contrato',
    'SelEliminaHistItensContratoLote' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelEliminaHistItensContratoLote');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Inserção de Novo Valor do Item de Contratos',
    'SelInsereHistItensContratoLote' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelInsereHistItensContratoLote');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Novo Valor Item Contrato', 'LancaHistoricoItemContrato' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'LancaHistoricoItemContrato');

/* Report type 2701 of report group 27, the contracts' financial situation
   (key group * 100 + 1): each receivable installment of the company's
   contracts whose code lies in the range, reached through the contract's
   titles, pre-invoices and invoices, with its current status; a key of 0
   means any, an empty date leaves its side of a period open. Installments
   due before the base date are listed when sVencidos is 'S', the others when
   sAVencer is; each status (1 to 11) only when its flag is 'S'. */
insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (2701, 27, 2701,
  'Situacao Financeira dos Contratos',
  'select R.* from (select C.CODIGO as CODIGOCONTRATO, C.DESCRICAO as CONTRATO, E.NOME as CLIENTE,
    P.DOCUMENTOPARCELA, T.DATAEMISSAO, P.DATAVENCIMENTO, P.VALORTOTAL, P.VALOREMABERTOPARCELA,
    (select X.FK_STATUS from PROC_STATUSATUALPARCTITULO(P.PK) X) as FK_STATUS
  from CONTRATOS C
  left join ENTIDADES E on E.PK = C.FK_ENTIDADES
  join TITULOPAGARRECEBER T on T.PAGARRECEBER = ''R'' and (T.FK_CONTRATOS = C.PK
    or exists (select 1 from ITENSPRENOTA IP join ITENSCONTRATO IC on IC.PK = IP.FK_ITENSCONTRATO
      where IP.FK_PRENOTA = T.FK_PRENOTA and IC.FK_CONTRATOS = C.PK)
    or exists (select 1 from ITENSNOTAFISCALSAIDA NI join ITENSCONTRATO IC on IC.PK = NI.FK_ITENSCONTRATO
      where NI.FK_NOTAFISCALSAIDA = T.FK_NOTAFISCALSAIDA and IC.FK_CONTRATOS = C.PK))
  join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK
  where C.FK_EMPRESAS = :iFK_Empresas
    and C.CODIGO between :iContratoInicial and :iContratoFinal
    and (:iFK_Entidades = 0 or C.FK_ENTIDADES = :iFK_Entidades)
    and (:iFK_GruposObjetos = 0 or exists (select 1 from OBJETOSCONTRATO OC
      join OBJETOSLOCACAO O on O.PK = OC.FK_OBJETOSLOCACAO
      where OC.FK_CONTRATOS = C.PK and O.FK_GRUPOOBJETOLOCACAO = :iFK_GruposObjetos))
    and (cast(:dEmissaoInicial as date) = date ''1899-12-30'' or T.DATAEMISSAO >= :dEmissaoInicial)
    and (cast(:dEmissaoFinal as date) = date ''1899-12-30'' or T.DATAEMISSAO <= :dEmissaoFinal)
    and (cast(:dVencimentoInicial as date) = date ''1899-12-30'' or P.DATAVENCIMENTO >= :dVencimentoInicial)
    and (cast(:dVencimentoFinal as date) = date ''1899-12-30'' or P.DATAVENCIMENTO <= :dVencimentoFinal)
    and ((cast(:sVencidos as varchar(1)) = ''S'' and P.DATAVENCIMENTO < :dDataBase)
      or (cast(:sAVencer as varchar(1)) = ''S'' and P.DATAVENCIMENTO >= :dDataBase))) R
where (R.FK_STATUS = 1 and cast(:sEmAberto as varchar(1)) = ''S'')
  or (R.FK_STATUS = 2 and cast(:sDuplDescontada as varchar(1)) = ''S'')
  or (R.FK_STATUS = 3 and cast(:sDevDuplDescontada as varchar(1)) = ''S'')
  or (R.FK_STATUS = 4 and cast(:sCobranca as varchar(1)) = ''S'')
  or (R.FK_STATUS = 5 and cast(:sDevCobranca as varchar(1)) = ''S'')
  or (R.FK_STATUS = 6 and cast(:sProtesto as varchar(1)) = ''S'')
  or (R.FK_STATUS = 7 and cast(:sRenegociado as varchar(1)) = ''S'')
  or (R.FK_STATUS = 8 and cast(:sCancelado as varchar(1)) = ''S'')
  or (R.FK_STATUS = 9 and cast(:sPerda as varchar(1)) = ''S'')
  or (R.FK_STATUS = 10 and cast(:sParcialmenteBaixado as varchar(1)) = ''S'')
  or (R.FK_STATUS = 11 and cast(:sLiquidado as varchar(1)) = ''S'')');
