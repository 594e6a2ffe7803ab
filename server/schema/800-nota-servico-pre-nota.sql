/* The service invoices of pre-invoices, made by one procedure in the
   caller's transaction: SFK_PRENOTAS the ";"-terminated keys of the
   pre-invoices, IFK_EMPRESAS the caller's company.

   Every pre-invoice is checked before anything is made (rows a selectable
   procedure has answered are not undone by a later error), and any one
   refused stops the call with E_NOTAFISCALSAIDA naming it, nothing made: one that does not exist or is
   of another company, one already invoiced, one cancelled; the company needs
   its service series (FK_SERIENOTASERVICO of its store settings).

   One service invoice per pre-invoice, in the order given (one listed twice
   is invoiced once): of the company's
   service series, numbered as the series numbers its invoices (inserted as a
   goods invoice without number for TNA_NOTAFISCALSAIDA, its kind given back
   afterwards); the pre-invoice's operation, else the store's service
   operation, with that operation's ISS situation; the pre-invoice's customer
   and name; issued on the company's billing date when it controls one, else
   today; status "N", not issued. Its values are the pre-invoice's as stored:
   services, ISS rate and value, where the service is rendered, the INSS, IR,
   PIS, COFINS, CSLL and the three together withheld, the discount percentage
   and value, and the total. Its items are the pre-invoice's (item number,
   service, description, quantity, unit value and total), each with the
   service's outgoing unit.

   The pre-invoice's receivable titles move to the invoice as they are: their
   installments keep their values, due dates and payments. The pre-invoice's
   FK_NOTAFISCALSAIDA names the invoice, so it is not offered again.

   Answers one IPKNOTA per invoice made. */

set term ^ ;

create or alter procedure P_GERANOTASSERVICOPORPRENOTA (
  SFK_PRENOTAS blob sub_type text,
  IFK_EMPRESAS integer)
returns (
  IPKNOTA integer)
as
declare variable PRENOTA integer;
declare variable EMPRESA integer;
declare variable CODIGO integer;
declare variable FATURADA integer;
declare variable CANCELADO varchar(1);
declare variable SERIE integer;
declare variable OPERACAO integer;
declare variable OPERACAOLOJA integer;
declare variable EMISSAO date;
begin
  select first 1 FK_SERIENOTASERVICO, FK_OPNOTAFISCALSERVICO from CONFIGURACAOLOJA where FK_EMPRESAS = :IFK_EMPRESAS
    into :SERIE, :OPERACAOLOJA;
  if (SERIE is null) then
    exception E_NOTAFISCALSAIDA 'Série de nota de serviço padrão não configurada.';

  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SFK_PRENOTAS) into :PRENOTA do
  begin
    EMPRESA = null;
    select FK_EMPRESAS, CODIGO, FK_NOTAFISCALSAIDA, CANCELADO from PRENOTA where PK = :PRENOTA
      into :EMPRESA, :CODIGO, :FATURADA, :CANCELADO;
    if (EMPRESA is distinct from IFK_EMPRESAS) then
      exception E_NOTAFISCALSAIDA 'Pré-nota ' || PRENOTA || ' não encontrada na empresa.';
    if (FATURADA is not null) then
      exception E_NOTAFISCALSAIDA 'Pré-nota ' || coalesce(CODIGO, PRENOTA) || ' já faturada.';
    if (CANCELADO = 'S') then
      exception E_NOTAFISCALSAIDA 'Pré-nota ' || coalesce(CODIGO, PRENOTA) || ' cancelada.';
  end

  EMISSAO = null;
  if (exists(select 1 from CONFIGURACAOFATURAMENTO where FK_EMPRESAS = :IFK_EMPRESAS
             and CONTROLADATAFATURAMENTO = 'S')) then
    select first 1 DATAFATURAMENTO from CONFIGURACAOLOJA where FK_EMPRESAS = :IFK_EMPRESAS into :EMISSAO;
  EMISSAO = coalesce(EMISSAO, current_date);

  for select IITEM from PROC_KV_STRINGTOARRAYINTEGER(:SFK_PRENOTAS) into :PRENOTA do
  begin
    select coalesce(FK_OPNOTAFISCAL, :OPERACAOLOJA), FK_NOTAFISCALSAIDA from PRENOTA where PK = :PRENOTA
      into :OPERACAO, :FATURADA;
    /* Listed again: invoiced once, by this call (the checks found none invoiced). */
    if (FATURADA is not null) then
      continue;
    IPKNOTA = next value for G_NOTAFISCALSAIDA;
    insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, FK_ENTIDADES, NOMECLIENTE,
        DATAEMISSAO, STATUSNOTA, NOTAEMITIDA, NOTASERVICO, ENTRADASAIDA, INIBELCTOESTOQUE, FK_SITUACAOTRIBUTARIAISS,
        SERVICONOMUNICIPIO, PERCENTUALISS, VALORSERVICO, VALORISS, VALORINSS, VALORIRRETIDO, VALORPISRETIDO,
        VALORCOFINSRETIDO, VALORCSLL, VALOROUTROSIMPSERV, PERCPRIMEIRODESCONT, VALORPRIMEIRODESC, VALORTOTALDESCONTO,
        TOTALNOTASAIDA)
      select :IPKNOTA, P.FK_EMPRESAS, :SERIE, :OPERACAO, P.FK_ENTIDADES, E.NOME, :EMISSAO, 'N', 'N', 'N', 'S', 'S',
          O.FK_SITUACAOTRIBUTARIAISS, coalesce(P.SERVICONOMUNICIPIO, 'S'), P.PERCENTUALISS, P.VALORSERVICO,
          P.VALORISS, P.VALORINSS, P.VALORIR, P.VALORPIS, P.VALORCOFINS, P.VALORCSLL, P.VALOROUTROSIMP,
          P.PERCENTUALDESCONTO, P.VALORDESCONTO, P.VALORDESCONTO, P.VALORTOTAL
        from PRENOTA P
          left join ENTIDADES E on E.PK = P.FK_ENTIDADES
          left join OPNOTAFISCAL O on O.PK = :OPERACAO
        where P.PK = :PRENOTA;
    update NOTAFISCALSAIDA set NOTASERVICO = 'S' where PK = :IPKNOTA;
    insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,
        DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL)
      select next value for G_ITENSNOTAFISCALSAIDA, :IPKNOTA, I.CODIGOITEM, I.FK_GRADEPRODUTOS, G.CODIGOPRODUTO,
          I.DESCRICAOPRODUTO, R.FK_UNIDADESAIDA, I.QUANTIDADE, I.VALORUNITARIO, I.VALORTOTAL
        from ITENSPRENOTA I
          left join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
          left join PRODUTOS R on R.PK = G.FK_PRODUTOS
        where I.FK_PRENOTA = :PRENOTA
        order by I.CODIGOITEM, I.PK;
    update TITULOPAGARRECEBER set FK_NOTAFISCALSAIDA = :IPKNOTA where FK_PRENOTA = :PRENOTA;
    update PRENOTA set FK_NOTAFISCALSAIDA = :IPKNOTA where PK = :PRENOTA;
    suspend;
  end
end^

set term ; ^
