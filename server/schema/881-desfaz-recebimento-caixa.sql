/* An order's cash receipt undone whole: the cash register receives several
   orders in one receipt (one receipt number on every order's row of its
   movements), so the receipt's every order goes back together. Its
   movements (with or without settlement), their settlements, the titles
   those settled, the invoices generated for its orders, and its orders back
   to situation 2. */
set term ^ ;

create or alter procedure PROC_DESFAZVENDACAIXA (
  IFK_PEDIDOEXCLUIR integer)
as
declare variable PEDIDOS varchar(8191) = '';
declare variable BAIXAS varchar(8191) = '';
declare variable NOTAS varchar(8191) = '';
declare variable TITULOS varchar(8191) = '';
declare variable PK integer;
begin
  if (not exists(select 1 from PEDIDOSPORMOVTOCAIXA PM where PM.FK_PEDIDOVENDA = :IFK_PEDIDOEXCLUIR)) then
    exception E_DESFAZVENDACAIXA 'Este pedido não foi recebido no caixa.';
  /* The order and the orders received with it. */
  for select distinct R.FK_PEDIDOVENDA
      from PEDIDOSPORMOVTOCAIXA R
      where R.FK_PEDIDOVENDA = :IFK_PEDIDOEXCLUIR
         or R.NUMERORECEBIMENTO in (select PM.NUMERORECEBIMENTO from PEDIDOSPORMOVTOCAIXA PM
                                    where PM.FK_PEDIDOVENDA = :IFK_PEDIDOEXCLUIR)
      into :PK do
    PEDIDOS = PEDIDOS || PK || ';';
  for select distinct M.FK_BAIXAPAGARRECEBER
      from PROC_KV_STRINGTOARRAYINTEGER(:PEDIDOS) L
        join PEDIDOSPORMOVTOCAIXA PM on PM.FK_PEDIDOVENDA = L.IITEM
        join MOVIMENTOCAIXA M on M.PK = PM.FK_MOVIMENTOCAIXA
      where M.FK_BAIXAPAGARRECEBER is not null
      into :PK do
    BAIXAS = BAIXAS || PK || ';';
  for select distinct NP.FK_NOTAFISCALSAIDA
      from PROC_KV_STRINGTOARRAYINTEGER(:PEDIDOS) L
        join NOTASPEDIDOVENDA NP on NP.FK_PEDIDOVENDA = L.IITEM
        join NOTAFISCALSAIDA N on N.PK = NP.FK_NOTAFISCALSAIDA
      where coalesce(N.STATUSNOTA, '') <> 'C'
      into :PK do
    NOTAS = NOTAS || PK || ';';
  /* The titles these settlements paid: the receipt wrote them. */
  for select distinct P.FK_TITULOPAGARRECEBER
      from PROC_KV_STRINGTOARRAYINTEGER(:BAIXAS) L
        join PARCELASPAGASBAIXA PB on PB.FK_BAIXAPAGARRECEBER = L.IITEM
        join PARCPAGARRECEBER P on P.PK = PB.FK_PARCELAPAGARRECEBER
      into :PK do
    TITULOS = TITULOS || PK || ';';
  execute procedure P_DESFAZBAIXASCAIXA(BAIXAS);
  /* The receipt's movements without settlement (boleto, pending). */
  delete from MOVIMENTOCAIXA M
    where M.FK_BAIXAPAGARRECEBER is null
      and M.PK in (select PM.FK_MOVIMENTOCAIXA from PEDIDOSPORMOVTOCAIXA PM
                   join PROC_KV_STRINGTOARRAYINTEGER(:PEDIDOS) L on L.IITEM = PM.FK_PEDIDOVENDA);
  delete from TITULOPAGARRECEBER T
    where T.PK in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:TITULOS) L);
  execute procedure P_CANCELANOTASCAIXA(NOTAS);
  delete from PEDIDOSPORMOVTOCAIXA PM
    where PM.FK_PEDIDOVENDA in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:PEDIDOS) L);
  update PEDIDOVENDA PV set PV.FK_SITUACAOPEDIDO = 2
    where PV.PK in (select L.IITEM from PROC_KV_STRINGTOARRAYINTEGER(:PEDIDOS) L);
end^

set term ; ^
