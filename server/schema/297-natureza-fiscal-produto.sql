/* The fiscal nature of a product's line under an operation. */

set term ^ ;

/* P_NATUREZAFISCALPRODUTO: the nature of the grid item IPKGRADEPRODUTO's
   line when the company IPKEMPRESA deals with the entity IPKENTIDADE under
   the operation IPKOPNOTA.
   - Source: the nature columns of the product's OPNOTAPRODUTO row for the
     operation (the first by key) when there is one, else the operation's.
   - Chosen, the first that applies: an entity abroad FK_NATUREZAINTERNACIONAL;
     an exit to a customer with INSCRICAOSUFRAMA filled FK_NATUREZAZFM; a
     final consumer (CLIENTES.CONSUMIDORFINAL 'S') FK_NATUREZACONSUMIDOR;
     an ICMS situation collected by substitution (keys 2, 4, 9, 10: CST 10,
     30, 60, 70) FK_NATUREZAESTADUALSTRIB inside the state or
     FK_NATUREZAINTERESTADUALSTRIB between states; otherwise
     FK_NATUREZALOCAL or FK_NATUREZAINTERESTADUAL. The situation is
     IPKSITUACAOTRIBUTARIAICMS when not 0, else that of
     P_SITTRIBUTICMSPORESTADO; the states those of PROC_ESTADOSOPERACAO.
   - A chosen column left empty falls back to FK_NATUREZALOCAL inside the
     state or FK_NATUREZAINTERESTADUAL otherwise (abroad included).
   - An unknown operation answers no row. */
create or alter procedure P_NATUREZAFISCALPRODUTO (
  IPKEMPRESA integer,
  IPKENTIDADE integer,
  IPKGRADEPRODUTO integer,
  IPKOPNOTA integer,
  IPKSITUACAOTRIBUTARIAICMS integer)
returns (
  IFK_NATUREZAFISCAL integer)
as
declare variable PRODUTO integer;
declare variable LOCAL integer;
declare variable INTERESTADUAL integer;
declare variable ESTADUALSTRIB integer;
declare variable INTERESTADUALSTRIB integer;
declare variable INTERNACIONAL integer;
declare variable ZFM integer;
declare variable CONSUMIDOR integer;
declare variable ORIGEM integer;
declare variable DESTINO integer;
declare variable EXTERIOR varchar(1);
declare variable ENTRADA varchar(1);
declare variable SUFRAMA integer;
declare variable CONSUMIDORFINAL varchar(1);
declare variable SITUACAO integer;
declare variable PLANA integer;
begin
  select FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUALSTRIB,
         FK_NATUREZAINTERNACIONAL, FK_NATUREZAZFM, FK_NATUREZACONSUMIDOR
  from OPNOTAFISCAL where PK = :IPKOPNOTA
  into :LOCAL, :INTERESTADUAL, :ESTADUALSTRIB, :INTERESTADUALSTRIB, :INTERNACIONAL, :ZFM, :CONSUMIDOR;
  if (row_count = 0) then
    exit;

  select FK_PRODUTOS from GRADEPRODUTO where PK = :IPKGRADEPRODUTO into :PRODUTO;
  select first 1 FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUALSTRIB,
         FK_NATUREZAINTERNACIONAL, FK_NATUREZAZFM, FK_NATUREZACONSUMIDOR
  from OPNOTAPRODUTO where FK_OPNOTAFISCAL = :IPKOPNOTA and FK_PRODUTOS = :PRODUTO
  order by PK
  into :LOCAL, :INTERESTADUAL, :ESTADUALSTRIB, :INTERESTADUALSTRIB, :INTERNACIONAL, :ZFM, :CONSUMIDOR;

  select IESTADOORIGEM, IESTADODESTINO, SEXTERIOR, SENTRADA
  from PROC_ESTADOSOPERACAO(:IPKEMPRESA, :IPKOPNOTA, :IPKENTIDADE)
  into :ORIGEM, :DESTINO, :EXTERIOR, :ENTRADA;
  select first 1 INSCRICAOSUFRAMA, CONSUMIDORFINAL from CLIENTES
  where FK_ENTIDADES = :IPKENTIDADE order by PK
  into :SUFRAMA, :CONSUMIDORFINAL;

  SITUACAO = nullif(IPKSITUACAOTRIBUTARIAICMS, 0);
  if (SITUACAO is null) then
    select ISITUACAOTRIBUTARIAICMS
    from P_SITTRIBUTICMSPORESTADO(:IPKEMPRESA, :IPKOPNOTA, :IPKENTIDADE, :IPKGRADEPRODUTO)
    into :SITUACAO;

  PLANA = case when EXTERIOR = 'N' and ORIGEM = DESTINO then LOCAL else INTERESTADUAL end;
  if (EXTERIOR = 'S') then
    IFK_NATUREZAFISCAL = INTERNACIONAL;
  else if (ENTRADA = 'N' and coalesce(SUFRAMA, 0) <> 0) then
    IFK_NATUREZAFISCAL = ZFM;
  else if (CONSUMIDORFINAL = 'S') then
    IFK_NATUREZAFISCAL = CONSUMIDOR;
  else if (SITUACAO in (2, 4, 9, 10)) then
    IFK_NATUREZAFISCAL = case when ORIGEM = DESTINO then ESTADUALSTRIB else INTERESTADUALSTRIB end;
  else
    IFK_NATUREZAFISCAL = PLANA;
  IFK_NATUREZAFISCAL = coalesce(IFK_NATUREZAFISCAL, PLANA);
  suspend;
end^

set term ; ^
