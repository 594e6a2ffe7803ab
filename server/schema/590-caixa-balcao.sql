/* The cash desk's batches at the counter: the money the forms count for an
   open batch, its balance per payment kind, and the undoing of a counter
   sale (by its invoice) or of an order's cash receipt.

   Signs: a movement of kind 1 (opening), 2 (receipt) or 4 (reinforcement)
   adds its value; any other kind (withdrawal, other entries, closing)
   subtracts it. The batch's money counts the movements in money or cheque
   or without a payment kind, so that a form reopened on a batch goes on
   with the balance it had.

   Undoing is refused, by an exception whose text reaches the user, when the
   sale's movements are not all in an open batch (a batch with an opening and
   no closing), when a cheque of it left the desk (its current status is not
   2) or a card receipt of it is no longer in the desk, and when one of its
   invoices carries an NF-e authorisation (cancelled at the authority, never
   undone). An undone invoice stays, cancelled ("C"), so that its number
   stays accounted for. The company of the invoice or order is checked by
   the server before the call. */

alter table CAIXA alter CODIGOATIVACAOSAT type varchar(128);

create exception E_DESFAZVENDACAIXA 'Venda do caixa não pode ser desfeita.';

set term ^ ;

create or alter procedure PROC_SALDOCAIXAEMABERTO (
  IPKLOTEMOVIMENTOCAIXA integer)
returns (
  SALDOCAIXA numeric(18,2))
as
begin
  select coalesce(sum(iif(M.FK_TIPOMOVIMENTO in (1, 2, 4), M.VALOR, -M.VALOR)), 0)
  from MOVIMENTOCAIXA M
  where M.FK_LOTEMOVIMENTOCAIXA = :IPKLOTEMOVIMENTOCAIXA
    and coalesce(M.FK_TIPOPAGAMENTORECEBIMENTO, 1) in (1, 2)
  into :SALDOCAIXA;
  suspend;
end^

create or alter procedure PROC_SALDOCAIXAPORTIPORECBTO (
  IFK_LOTEMOVIMENTOCAIXA integer)
returns (
  FK_TIPOPAGAMENTORECEBIMENTO integer,
  FK_LOTEMOVIMENTOCAIXA integer,
  VALOR numeric(18,2))
as
begin
  for select M.FK_TIPOPAGAMENTORECEBIMENTO,
        coalesce(sum(iif(M.FK_TIPOMOVIMENTO in (1, 2, 4), M.VALOR, -M.VALOR)), 0)
      from MOVIMENTOCAIXA M
      where M.FK_LOTEMOVIMENTOCAIXA = :IFK_LOTEMOVIMENTOCAIXA
        and M.FK_TIPOPAGAMENTORECEBIMENTO is not null
      group by M.FK_TIPOPAGAMENTORECEBIMENTO
      order by M.FK_TIPOPAGAMENTORECEBIMENTO
      into :FK_TIPOPAGAMENTORECEBIMENTO, :VALOR do
  begin
    FK_LOTEMOVIMENTOCAIXA = IFK_LOTEMOVIMENTOCAIXA;
    suspend;
  end
end^

/* The settlements listed in SBAIXAS ("k;k;"): refused
   when one is in a closed batch or none in an open one, or when a cheque or
   card receipt of them left the desk; otherwise their movements, controls
   and settled installments are deleted with them. */
create or alter procedure P_DESFAZBAIXASCAIXA (
  SBAIXAS varchar(8191))
as
declare variable QTDEABERTO integer;
declare variable QTDEFECHADO integer;
begin
  select count(iif(exists(select 1 from MOVIMENTOCAIXA A where A.FK_LOTEMOVIMENTOCAIXA = M.FK_LOTEMOVIMENTOCAIXA
                            and A.FK_TIPOMOVIMENTO = 1)
                   and not exists(select 1 from MOVIMENTOCAIXA F where F.FK_LOTEMOVIMENTOCAIXA = M.FK_LOTEMOVIMENTOCAIXA
                            and F.FK_TIPOMOVIMENTO = 7), 1, null)),
         count(iif(exists(select 1 from MOVIMENTOCAIXA A where A.FK_LOTEMOVIMENTOCAIXA = M.FK_LOTEMOVIMENTOCAIXA
                            and A.FK_TIPOMOVIMENTO = 1)
                   and not exists(select 1 from MOVIMENTOCAIXA F where F.FK_LOTEMOVIMENTOCAIXA = M.FK_LOTEMOVIMENTOCAIXA
                            and F.FK_TIPOMOVIMENTO = 7), null, 1))
  from PROC_KV_STRINGTOARRAYINTEGER(:SBAIXAS) L
    join MOVIMENTOCAIXA M on M.FK_BAIXAPAGARRECEBER = L.IITEM
  into :QTDEABERTO, :QTDEFECHADO;
  if (QTDEABERTO = 0 or QTDEFECHADO > 0) then
    exception E_DESFAZVENDACAIXA 'Esta venda não pertence a um caixa em aberto.';
  if (exists(select 1 from PROC_KV_STRINGTOARRAYINTEGER(:SBAIXAS) L
               join CONTROLECHEQUE C on C.FK_BAIXAPAGARRECEBER = L.IITEM
             where coalesce((select IPKSTATUS from PROC_STATUSATUALCHEQUE(C.PK)), 0) <> 2)) then
    exception E_DESFAZVENDACAIXA 'Um cheque desta venda não está mais no caixa.';
  if (exists(select 1 from PROC_KV_STRINGTOARRAYINTEGER(:SBAIXAS) L
               join CONTROLECARTAO C on C.FK_BAIXAPAGARRECEBER = L.IITEM
             where C.EMCAIXA = 'N')) then
    exception E_DESFAZVENDACAIXA 'Um cartão desta venda não está mais no caixa.';
  delete from PEDIDOSPORMOVTOCAIXA P
    where P.FK_MOVIMENTOCAIXA in (select M.PK from MOVIMENTOCAIXA M
      join PROC_KV_STRINGTOARRAYINTEGER(:SBAIXAS) L on L.IITEM = M.FK_BAIXAPAGARRECEBER);
  delete from MOVIMENTOCAIXA M
    where M.FK_BAIXAPAGARRECEBER in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SBAIXAS) L);
  /* The controls, their histories and repasse installments and the settled
     installments go with their settlement. */
  delete from BAIXAPAGARRECEBER B
    where B.PK in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SBAIXAS) L);
end^

/* The invoices named by SNOTAS: refused when one carries an NF-e
   authorisation; otherwise their titles and sellers are deleted and they
   are marked cancelled. */
create or alter procedure P_CANCELANOTASCAIXA (
  SNOTAS varchar(8191))
as
begin
  if (exists(select 1 from PROC_KV_STRINGTOARRAYINTEGER(:SNOTAS) L
               join NOTAFISCALSAIDA N on N.PK = L.IITEM
             where coalesce(trim(N.PROTOCOLONFE), '') <> '')) then
    exception E_DESFAZVENDACAIXA 'Esta nota fiscal foi autorizada: cancele a NF-e em vez de desfazer a venda.';
  delete from TITULOPAGARRECEBER T
    where T.FK_NOTAFISCALSAIDA in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SNOTAS) L);
  delete from ITENSVENDEDORNOTA I
    where I.FK_VENDEDORNOTAFISCAL in (select V.PK from VENDEDORNOTAFISCAL V
      join PROC_KV_STRINGTOARRAYINTEGER(:SNOTAS) L on L.IITEM = V.FK_NOTAFISCALSAIDA);
  delete from VENDEDORNOTAFISCAL V
    where V.FK_NOTAFISCALSAIDA in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SNOTAS) L);
  update NOTAFISCALSAIDA N set N.STATUSNOTA = 'C'
    where N.PK in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SNOTAS) L);
end^

/* A counter sale: the invoice, the settlements of its titles' installments
   with their cash movements. */
create or alter procedure PROC_DESFAZVENDACAIXAPORNF (
  IFK_NOTAFISCALSAIDA integer)
as
declare variable BAIXAS varchar(8191) = '';
declare variable PKBAIXA integer;
begin
  if (not exists(select 1 from NOTAFISCALSAIDA N where N.PK = :IFK_NOTAFISCALSAIDA)) then
    exception E_DESFAZVENDACAIXA 'Nota fiscal não encontrada.';
  for select distinct PB.FK_BAIXAPAGARRECEBER
      from TITULOPAGARRECEBER T
        join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK
        join PARCELASPAGASBAIXA PB on PB.FK_PARCELAPAGARRECEBER = P.PK
      where T.FK_NOTAFISCALSAIDA = :IFK_NOTAFISCALSAIDA
      into :PKBAIXA do
    BAIXAS = BAIXAS || PKBAIXA || ';';
  execute procedure P_DESFAZBAIXASCAIXA(BAIXAS);
  execute procedure P_CANCELANOTASCAIXA(IFK_NOTAFISCALSAIDA || ';');
end^

/* An order's cash receipt: the movements that name the order, their
   settlements, the titles of the order they settled, the invoices generated
   for the order, and the order back to situation 2. */
create or alter procedure PROC_DESFAZVENDACAIXA (
  IFK_PEDIDOEXCLUIR integer)
as
declare variable BAIXAS varchar(8191) = '';
declare variable NOTAS varchar(8191) = '';
declare variable TITULOS varchar(8191) = '';
declare variable PK integer;
begin
  for select distinct M.FK_BAIXAPAGARRECEBER
      from PEDIDOSPORMOVTOCAIXA PM
        join MOVIMENTOCAIXA M on M.PK = PM.FK_MOVIMENTOCAIXA
      where PM.FK_PEDIDOVENDA = :IFK_PEDIDOEXCLUIR and M.FK_BAIXAPAGARRECEBER is not null
      into :PK do
    BAIXAS = BAIXAS || PK || ';';
  if (not exists(select 1 from PEDIDOSPORMOVTOCAIXA PM where PM.FK_PEDIDOVENDA = :IFK_PEDIDOEXCLUIR)) then
    exception E_DESFAZVENDACAIXA 'Este pedido não foi recebido no caixa.';
  for select distinct NP.FK_NOTAFISCALSAIDA
      from NOTASPEDIDOVENDA NP
        join NOTAFISCALSAIDA N on N.PK = NP.FK_NOTAFISCALSAIDA
      where NP.FK_PEDIDOVENDA = :IFK_PEDIDOEXCLUIR and coalesce(N.STATUSNOTA, '') <> 'C'
      into :PK do
    NOTAS = NOTAS || PK || ';';
  /* The titles of the order that these settlements paid. */
  for select distinct T.PK
      from TITULOPAGARRECEBER T
        join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK
        join PARCELASPAGASBAIXA PB on PB.FK_PARCELAPAGARRECEBER = P.PK
        join PROC_KV_STRINGTOARRAYINTEGER(:BAIXAS) L on L.IITEM = PB.FK_BAIXAPAGARRECEBER
      where T.FK_PEDIDOVENDA = :IFK_PEDIDOEXCLUIR
      into :PK do
    TITULOS = TITULOS || PK || ';';
  execute procedure P_DESFAZBAIXASCAIXA(BAIXAS);
  delete from TITULOPAGARRECEBER T
    where T.PK in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:TITULOS) L);
  execute procedure P_CANCELANOTASCAIXA(NOTAS);
  delete from PEDIDOSPORMOVTOCAIXA PM where PM.FK_PEDIDOVENDA = :IFK_PEDIDOEXCLUIR;
  update PEDIDOVENDA PV set PV.FK_SITUACAOPEDIDO = 2 where PV.PK = :IFK_PEDIDOEXCLUIR;
end^

set term ; ^
