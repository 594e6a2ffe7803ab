/* The transfer of every movement of one entity to another.

   PROC_TRANSFEREMOVIMENTOENTIDADE (origin, destination, sApagaOrigem): every
   row of another table that names the origin (documents, titles, boletos,
   cheques, CRM events and service calls, stock, production and service
   records, sellers, the store's default customer, the carrier of other
   entities) is made to name the destination; the origin's own details (the
   references that are deleted with it: addresses, phones, internet
   addresses, contacts, complement, customer data, sellers of the customer,
   documents, bank and accounting accounts, product codes) stay with it. The
   destination takes every role the origin plays (customer, supplier,
   expense, carrier). With sApagaOrigem "S" the origin is then deleted with
   its details; the moved rows that named one of its contacts keep no
   contact. IRESULT is the number of rows moved. Refused: an origin equal to
   the destination, an origin or a destination that does not exist. */

create exception E_TRANSFEREENTIDADE 'Transferência de movimento recusada.';

set term ^ ;

create or alter procedure PROC_TRANSFEREMOVIMENTOENTIDADE (
  IPKENTIDADEORIGEM integer,
  IPKENTIDADEDESTINO integer,
  SAPAGAORIGEM varchar(1))
returns (
  IRESULT integer)
as
declare variable O integer;
declare variable D integer;
begin
  O = IPKENTIDADEORIGEM;
  D = IPKENTIDADEDESTINO;
  if (O is not distinct from D) then
    exception E_TRANSFEREENTIDADE 'Entidade de origem igual à de destino.';
  if (not exists(select 1 from ENTIDADES where PK = :O)) then
    exception E_TRANSFEREENTIDADE 'Entidade de origem não encontrada.';
  if (not exists(select 1 from ENTIDADES where PK = :D)) then
    exception E_TRANSFEREENTIDADE 'Entidade de destino não encontrada.';

  IRESULT = 0;
  update ATENDIMENTOCLIENTE set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update BOLETOS set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update CENTROCUSTO set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update CONFIGURACAOLOJA set FK_CLIENTEDEFAULTVENDA = :D where FK_CLIENTEDEFAULTVENDA = :O;
  IRESULT = IRESULT + row_count;
  update CONTRATOS set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update CONTRATOS set FK_ENTIDADESFIADOR = :D where FK_ENTIDADESFIADOR = :O;
  IRESULT = IRESULT + row_count;
  update CONTROLECHEQUE set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update CUPOMFISCAL set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update DEVOLUCAOVENDA set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update ENTIDADES set FK_ENTIDADESTRANSPORTADORA = :D where FK_ENTIDADESTRANSPORTADORA = :O;
  IRESULT = IRESULT + row_count;
  update ENTREGAS set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update EVENTOSCRM set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update EXPEDICAONOTAFISCAL set FK_ENTIDADETRANSPORTADORA = :D where FK_ENTIDADETRANSPORTADORA = :O;
  IRESULT = IRESULT + row_count;
  update FORNECEDORCOTACAO set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update FORNECEDORPRODUTO set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update LANCAMENTOESTOQUE set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update LOCACAO set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update LOCACAO set FK_ENTIDADESTRANSPORTADORA = :D where FK_ENTIDADESTRANSPORTADORA = :O;
  IRESULT = IRESULT + row_count;
  update MOVIMENTOESTOQUE set FK_ENTIDADESTERCEIROS = :D where FK_ENTIDADESTERCEIROS = :O;
  IRESULT = IRESULT + row_count;
  update NFSREFERENCIADASMANUAL set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update NOTAFISCALENTRADA set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update NOTAFISCALENTRADA set FK_ENTIDADESESTOQUETERC = :D where FK_ENTIDADESESTOQUETERC = :O;
  IRESULT = IRESULT + row_count;
  update NOTAFISCALENTRADA set FK_ENTIDADETRANSPORTADORA = :D where FK_ENTIDADETRANSPORTADORA = :O;
  IRESULT = IRESULT + row_count;
  update NOTAFISCALSAIDA set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update NOTAFISCALSAIDA set FK_ENTIDADETRANSPORTADORA = :D where FK_ENTIDADETRANSPORTADORA = :O;
  IRESULT = IRESULT + row_count;
  update ORCAMENTO set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update ORCAMENTO set FK_ENTIDADESTRANSPORTADORA = :D where FK_ENTIDADESTRANSPORTADORA = :O;
  IRESULT = IRESULT + row_count;
  update ORDEMPRODUCAO set FK_ENTIDADESTERCERIZADA = :D where FK_ENTIDADESTERCERIZADA = :O;
  IRESULT = IRESULT + row_count;
  update ORIGEMPRODUCAO set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update PARCELASPAGASBAIXA set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update PEDIDOCOMPRA set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update PEDIDOFASEEXTERNA set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update PEDIDOVENDA set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update PEDIDOVENDA set FK_ENTIDADESTRANSPORTADORA = :D where FK_ENTIDADESTRANSPORTADORA = :O;
  IRESULT = IRESULT + row_count;
  update PRENOTA set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update PRODUTOSEMMANUTENCAO set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update PRODUTOSESTOQUETERCEIROS set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update SERVICOSAVULSOS set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update SOLICITACAOORCAMENTO set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update TITULOPAGARRECEBER set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;
  update TITULOPAGARRECEBER set FK_ENTIDADESREEMBOLSO = :D where FK_ENTIDADESREEMBOLSO = :O;
  IRESULT = IRESULT + row_count;
  update VENDEDOR set FK_ENTIDADES = :D where FK_ENTIDADES = :O;
  IRESULT = IRESULT + row_count;

  update ENTIDADES DE set
      CLIENTE = iif(exists(select 1 from ENTIDADES X where X.PK = :O and X.CLIENTE = 'S'), 'S', DE.CLIENTE),
      FORNECEDOR = iif(exists(select 1 from ENTIDADES X where X.PK = :O and X.FORNECEDOR = 'S'), 'S', DE.FORNECEDOR),
      DESPESA = iif(exists(select 1 from ENTIDADES X where X.PK = :O and X.DESPESA = 'S'), 'S', DE.DESPESA),
      TRANSPORTADORA = iif(exists(select 1 from ENTIDADES X where X.PK = :O and X.TRANSPORTADORA = 'S'), 'S',
        DE.TRANSPORTADORA)
    where DE.PK = :D;

  if (SAPAGAORIGEM = 'S') then
  begin
    update ATENDIMENTOCLIENTE set FK_ENTIDADESCONTATO = null
      where FK_ENTIDADESCONTATO in (select PK from ENTIDADESCONTATO where FK_ENTIDADES = :O);
    update EVENTOSCRM set FK_ENTIDADESCONTATO = null
      where FK_ENTIDADESCONTATO in (select PK from ENTIDADESCONTATO where FK_ENTIDADES = :O);
    update FORNECEDORCOTACAO set FK_ENTIDADESCONTATO = null
      where FK_ENTIDADESCONTATO in (select PK from ENTIDADESCONTATO where FK_ENTIDADES = :O);
    update ORCAMENTO set FK_ENTIDADESCONTATO = null
      where FK_ENTIDADESCONTATO in (select PK from ENTIDADESCONTATO where FK_ENTIDADES = :O);
    update PEDIDOCOMPRA set FK_ENTIDADESCONTATO = null
      where FK_ENTIDADESCONTATO in (select PK from ENTIDADESCONTATO where FK_ENTIDADES = :O);
    update PEDIDOFASEEXTERNA set FK_ENTIDADESCONTATO = null
      where FK_ENTIDADESCONTATO in (select PK from ENTIDADESCONTATO where FK_ENTIDADES = :O);
    update PEDIDOVENDA set FK_ENTIDADESCONTATO = null
      where FK_ENTIDADESCONTATO in (select PK from ENTIDADESCONTATO where FK_ENTIDADES = :O);
    update PRODUTOSEMMANUTENCAO set FK_ENTIDADESCONTATO = null
      where FK_ENTIDADESCONTATO in (select PK from ENTIDADESCONTATO where FK_ENTIDADES = :O);
    delete from ENTIDADES where PK = :O;
  end
  suspend;
end^

set term ; ^
