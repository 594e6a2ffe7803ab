/* The delivery schedule report selection's rights row and the built-in report
   type 179 with one layout: the company's schedules with their stops, each
   stop's items (the sales order and product of the delivery deadline) and
   volumes (the packing type), one line each. The empty date leaves its side
   of the period open, an empty code (a null) its side of the code range, a
   vehicle or customer key 0 means any. */

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Seleção para Relatório de Programação de Entrega', 'SelRelProgramacaoEntrega'
  from FORMS
  having not exists (select 1 from FORMS where NOMEINTERNO = 'SelRelProgramacaoEntrega');

insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (179, null, 179,
  'Programação de Entrega',
  'select P.CODIGO, P.DATA, P.DATASAIDA, P.HORASAIDA, P.MOTORISTA, V.PLACA, V.DESCRICAO as VEICULO,
  E.PK as PKENTREGA, C.CODIGO as CODIGOCLIENTE, C.NOME as CLIENTE, E.ENDERECO, E.NUMEROENDERECO, E.BAIRRO,
  E.CIDADE, E.UF, cast(''Item'' as varchar(6)) as TIPOLINHA, I.PK as PKLINHA, cast(PV.NUMEROPEDIDOVENDA as varchar(10)) as PEDIDO,
  cast(IP.DESCRICAOPRODUTO as varchar(60)) as DESCRICAO, cast(I.QUANTIDADE as numeric(18,4)) as QUANTIDADE
from PROGRAMACAOENTREGA P
join ENTREGAS E on E.FK_PROGRAMACAOENTREGA = P.PK
join ITENSENTREGA I on I.FK_ENTREGAS = E.PK
left join ENTREGAPEDIDOVENDA EP on EP.PK = I.FK_ENTREGAPEDIDOVENDA
left join ITENSPEDIDOVENDA IP on IP.PK = EP.FK_ITENSPEDIDOVENDA
left join PEDIDOVENDA PV on PV.PK = IP.FK_PEDIDOVENDA
left join VEICULOS V on V.PK = P.FK_VEICULOS
left join ENTIDADES C on C.PK = E.FK_ENTIDADES
where P.FK_EMPRESAS = :iFk_Empresas
  and (cast(:dEntregaInicial as date) = date ''1899-12-30'' or P.DATA >= :dEntregaInicial)
  and (cast(:dEntregaFinal as date) = date ''1899-12-30'' or P.DATA <= :dEntregaFinal)
  and (cast(:iCodigoInicial as integer) is null or P.CODIGO >= :iCodigoInicial)
  and (cast(:iCodigoFinal as integer) is null or P.CODIGO <= :iCodigoFinal)
  and (:iFk_Veiculos = 0 or P.FK_VEICULOS = :iFk_Veiculos)
  and (:iFk_Entidades = 0 or E.FK_ENTIDADES = :iFk_Entidades)
union all
select P.CODIGO, P.DATA, P.DATASAIDA, P.HORASAIDA, P.MOTORISTA, V.PLACA, V.DESCRICAO as VEICULO,
  E.PK as PKENTREGA, C.CODIGO as CODIGOCLIENTE, C.NOME as CLIENTE, E.ENDERECO, E.NUMEROENDERECO, E.BAIRRO,
  E.CIDADE, E.UF, cast(''Volume'' as varchar(6)) as TIPOLINHA, VE.PK as PKLINHA, cast('''' as varchar(10)) as PEDIDO,
  cast(TE.DESCRICAO as varchar(60)) as DESCRICAO, cast(VE.QUANTIDADE as numeric(18,4)) as QUANTIDADE
from PROGRAMACAOENTREGA P
join ENTREGAS E on E.FK_PROGRAMACAOENTREGA = P.PK
join VOLUMESENTREGA VE on VE.FK_ENTREGAS = E.PK
left join TIPOEMBALAGEM TE on TE.PK = VE.FK_TIPOEMBALAGEM
left join VEICULOS V on V.PK = P.FK_VEICULOS
left join ENTIDADES C on C.PK = E.FK_ENTIDADES
where P.FK_EMPRESAS = :iFk_Empresas
  and (cast(:dEntregaInicial as date) = date ''1899-12-30'' or P.DATA >= :dEntregaInicial)
  and (cast(:dEntregaFinal as date) = date ''1899-12-30'' or P.DATA <= :dEntregaFinal)
  and (cast(:iCodigoInicial as integer) is null or P.CODIGO >= :iCodigoInicial)
  and (cast(:iCodigoFinal as integer) is null or P.CODIGO <= :iCodigoFinal)
  and (:iFk_Veiculos = 0 or P.FK_VEICULOS = :iFk_Veiculos)
  and (:iFk_Entidades = 0 or E.FK_ENTIDADES = :iFk_Entidades)');
insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS, FLAGSISTEMA,
  IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (179, 179, 179, 'Programação de Entrega', 'N', 'S', 'N', 6, 'N');

/* By schedule, stop, items before volumes. */
insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  values (17901, 179, 1, 'CODIGO', 'N', 'N');
insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  values (17902, 179, 2, 'PKENTREGA', 'N', 'N');
insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  values (17903, 179, 3, 'TIPOLINHA', 'N', 'N');
insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)
  values (17904, 179, 4, 'PKLINHA', 'N', 'N');

/* Page header: the column titles. */
insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
  INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (17901, 179, 1, 2, 1, 'N', 'S');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, TEXTOFIXO) values (17901, 17901, 1, 1, 1,
  'Prog.  Data     Placa    Cliente            Tipo   Pedido Descricao       Qtde');

/* Detail: one line per item or volume of a stop. */
insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA,
  INIBESECAMPOSVAZIOS, INICIAAREAEMNOVALINHA) values (17902, 179, 2, 4, 1, 'N', 'S');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (17902, 17902, 2, 1, 1, 'CODIGO', 6, 0, 0, 0, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (17903, 17902, 3, 1, 8, 'DATA', 0, 0, 0, 0, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (17904, 17902, 1, 1, 17, 'PLACA', 0, 0, 1, 8, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (17905, 17902, 1, 1, 26, 'CLIENTE', 0, 0, 1, 18, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (17906, 17902, 1, 1, 45, 'TIPOLINHA', 0, 0, 1, 6, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (17907, 17902, 1, 1, 52, 'PEDIDO', 0, 0, 1, 6, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (17908, 17902, 1, 1, 59, 'DESCRICAO', 0, 0, 1, 14, 'N', 'N', 'N');
insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, FK_TIPOCAMPO, LINHA, COLUNA, NOMECAMPO, INTEIROS, DECIMAIS,
  POSICAOINICIAL, POSICAOFINAL, SEPARADORMILHAR, ZEROSAESQUERDA, ANO4DIGITOS)
  values (17909, 17902, 2, 1, 73, 'QUANTIDADE', 4, 2, 0, 0, 'N', 'N', 'N');
