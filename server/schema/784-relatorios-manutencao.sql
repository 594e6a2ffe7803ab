/* Built-in report types 152 (maintenance quotations) and 148 (maintenance
   orders): the company's documents, once per product under maintenance,
   emitted within the dates (the empty date, 30.12.1899, leaves its side
   open), of the customer, the product and the current status (each unless
   0), the serial number and asset tag (each unless empty) and the warranty
   ('T' any), by emission and number. And the rights row of their
   selection. */
insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (152, null, 152,
  'Orçamentos de Manutenção',
  'select D.PK, D.CODIGO, D.DATA, D.DATAVALIDADE, D.VALORTOTAL, D.VALORDESCONTO, D.VALORLIQUIDO,
  E.CODIGO as CODIGOCLIENTE, E.NOME as NOMECLIENTE, PM.DESCRICAOPRODUTO, PM.NUMERODESERIE,
  PM.CONTROLEPATRIMONIAL, PM.GARANTIA, S.DESCRICAO as DESCRICAOSITUACAO
from ORCAMENTOMANUTENCAO D
left join PRODUTOSEMMANUTENCAO PM on PM.FK_ORCAMENTOMANUTENCAO = D.PK
left join ENTIDADES E on E.PK = PM.FK_ENTIDADES
left join GRADEPRODUTO G on G.PK = PM.FK_GRADEPRODUTO
left join SITUACAOORCAMENTOMANUTENCAO S
  on S.PK = (select X.FK_STATUS from P_STATUSATUALORCAMENTOMANUT(D.PK) X)
where D.FK_EMPRESAS = :iFK_Empresas
  and (coalesce(cast(:dInicial as date), date ''1899-12-30'') = date ''1899-12-30'' or D.DATA >= :dInicial)
  and (coalesce(cast(:dFinal as date), date ''1899-12-30'') = date ''1899-12-30'' or D.DATA <= :dFinal)
  and (cast(:iFK_Entidades as integer) = 0 or PM.FK_ENTIDADES = :iFK_Entidades)
  and (cast(:iFK_Produtos as integer) = 0 or G.FK_PRODUTOS = :iFK_Produtos)
  and (cast(:iFK_Situacao as integer) = 0 or S.PK = :iFK_Situacao)
  and (trim(cast(:sNumeroDeSerie as varchar(50))) = '''' or PM.NUMERODESERIE = :sNumeroDeSerie)
  and (trim(cast(:sControlePatrimonial as varchar(20))) = '''' or PM.CONTROLEPATRIMONIAL = :sControlePatrimonial)
  and (cast(:sGarantia as varchar(1)) = ''T'' or PM.GARANTIA = :sGarantia)
order by D.DATA, D.CODIGO');

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (148, null, 148,
  'Pedidos de Manutenção',
  'select D.PK, D.CODIGO, D.DATA, D.VALORTOTAL, D.VALORDESCONTO, D.VALORLIQUIDO,
  E.CODIGO as CODIGOCLIENTE, E.NOME as NOMECLIENTE, PM.DESCRICAOPRODUTO, PM.NUMERODESERIE,
  PM.CONTROLEPATRIMONIAL, PM.GARANTIA, S.DESCRICAO as DESCRICAOSITUACAO
from PEDIDOMANUTENCAO D
left join PRODUTOSEMMANUTENCAO PM on PM.FK_PEDIDOMANUTENCAO = D.PK
left join ENTIDADES E on E.PK = PM.FK_ENTIDADES
left join GRADEPRODUTO G on G.PK = PM.FK_GRADEPRODUTO
left join SITUACAOPEDIDOMANUTENCAO S
  on S.PK = (select X.FK_STATUS from P_STATUSATUALPEDIDOMANUT(D.PK) X)
where D.FK_EMPRESAS = :iFK_Empresas
  and (coalesce(cast(:dInicial as date), date ''1899-12-30'') = date ''1899-12-30'' or D.DATA >= :dInicial)
  and (coalesce(cast(:dFinal as date), date ''1899-12-30'') = date ''1899-12-30'' or D.DATA <= :dFinal)
  and (cast(:iFK_Entidades as integer) = 0 or PM.FK_ENTIDADES = :iFK_Entidades)
  and (cast(:iFK_Produtos as integer) = 0 or G.FK_PRODUTOS = :iFK_Produtos)
  and (cast(:iFK_Situacao as integer) = 0 or S.PK = :iFK_Situacao)
  and (trim(cast(:sNumeroDeSerie as varchar(50))) = '''' or PM.NUMERODESERIE = :sNumeroDeSerie)
  and (trim(cast(:sControlePatrimonial as varchar(20))) = '''' or PM.CONTROLEPATRIMONIAL = :sControlePatrimonial)
  and (cast(:sGarantia as varchar(1)) = ''T'' or PM.GARANTIA = :sGarantia)
order by D.DATA, D.CODIGO');

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Relatório de Serviços de Manutenção', 'SelRelServicoManutencao' from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelRelServicoManutencao');
