/* What the purchase orders still have to receive of a grid item. */

set term ^ ;

/* P_SALDOCARTEIRACOMPRAPRODUTO: for the grid item IPKGRADEPRODUTO, the sum
   over the items of the purchase orders in situation 1, 2 or 6 of the
   company IPKEMPRESA (with SCONSOLIDADO 'S', of every company of its group)
   issued on or before DLIMITE (null or the empty date: any day) of what each
   item still has to receive: its QUANTIDADE less the QUANTIDADEENTREGUE of
   its deliveries made, when above 0, converted from the item's unit to the
   stock unit by P_CONVERTEUNIDADEESTOQUE; 0 when nothing is due. */
create or alter procedure P_SALDOCARTEIRACOMPRAPRODUTO (
  IPKEMPRESA integer,
  IPKGRADEPRODUTO integer,
  SCONSOLIDADO varchar(1),
  DLIMITE date)
returns (
  NSALDOCARTEIRA numeric(18,6))
as
declare variable GRUPO integer;
begin
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IPKEMPRESA into :GRUPO;
  select coalesce(sum(C.NQUANTIDADECONVERTIDA), 0)
  from (select I.FK_UNIDADEMEDIDA, I.QUANTIDADE - coalesce((select sum(R.QUANTIDADEENTREGUE)
          from ENTREGAPEDCOMPRAREALIZADO R where R.FK_ITENSPEDIDOCOMPRA = I.PK), 0) as FALTA
        from PEDIDOCOMPRA PC
        join EMPRESAS EM on EM.PK = PC.FK_EMPRESAS
        join ITENSPEDIDOCOMPRA I on I.FK_PEDIDOCOMPRA = PC.PK
        where I.FK_GRADEPRODUTOS = :IPKGRADEPRODUTO and PC.FK_SITUACAOPEDIDO in (1, 2, 6)
          and (EM.PK = :IPKEMPRESA or (:SCONSOLIDADO = 'S' and EM.FK_GRUPOEMPRESAS = :GRUPO))
          and (coalesce(:DLIMITE, date '1899-12-30') = date '1899-12-30' or PC.DATAEMISSAO <= :DLIMITE)) F
  left join P_CONVERTEUNIDADEESTOQUE(F.FK_UNIDADEMEDIDA, :IPKGRADEPRODUTO, F.FALTA, 0) C on 1 = 1
  where F.FALTA > 0
  into :NSALDOCARTEIRA;
  suspend;
end^

set term ; ^
