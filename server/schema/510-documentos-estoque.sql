/* Documents posted to stock, batch balances, document reprocessing, zeroing
   and the transfer of a variant's movements.

   A document item posts one movement (LANCAMENTOESTOQUE) naming it by its
   origin key; the database turns the movement into its postings.

   | item                 | posts when                                      |
   |----------------------|-------------------------------------------------|
   | ITENSNOTAFISCALSAIDA | the invoice's INIBELCTOESTOQUE is not "S", its  |
   | ITENSNOTAENTRADA     | STATUSNOTA neither "C" nor "D", it has a date,  |
   |                      | the item's nature has a stock operation and its |
   |                      | product has CONTROLAESTOQUE "S"                 |
   | ITENSCUPOMFISCAL     | the receipt is not cancelled (STATUSCUPOM "C"   |
   |                      | or a cancellation date), it has a date, its     |
   |                      | company's CONFIGURACAOECF names the operation   |
   |                      | FK_OPFISICAESTOQUEECF and the product has       |
   |                      | CONTROLAESTOQUE "S"                             |

   The movement: the document's company; entity: the invoice's, for an
   incoming invoice FK_ENTIDADESESTOQUETERC when set; date: DATAEMISSAO, for
   an incoming invoice DATALANCAMENTO when set; DOCUMENTO the invoice's
   CODIGONOTA or the receipt's CODIGO; the operation; the variant; the
   item's QUANTIDADEESTOQUE in the product's stock unit, or when it is null
   its QUANTIDADEITEM (a receipt's QUANTIDADE) in the item's unit; VALORTOTAL
   and the item's ICMS, ST, IPI, PIS, COFINS, discount, freight and (outgoing)
   import tax and customs expenses; the unit value VALORTOTAL / quantity. No
   LANCAMENTO number, INVENTARIO "N".

   The item's triggers write, replace in place or delete its movement; a
   change of the header's status, date, entity, number or flag does the same
   for each of its items. A document that stops posting loses its movements
   and with them their postings. The reprocessing procedures run the same
   rule for the documents of a period or one document, forcing the postings
   to be rebuilt.

   Batch rows (MOVTOLOTEPRODUTO) of an invoice that does not post (flag "S",
   status "C" or "D") or of a cancelled receipt are left out of
   V_SALDOLOTEPRODUTO; LOTEPRODUTO.SALDO is kept equal to the batch's total
   in the view, by the batch rows' triggers and the headers' triggers. */

create exception E_ESTOQUEDOCUMENTO 'Operação de estoque recusada.';

set term ^ ;

/* True when an invoice with this flag and status posts to stock. */
create function KV_NOTAMOVIMENTAESTOQUE (SINIBELCTOESTOQUE varchar(1), SSTATUSNOTA varchar(1))
returns boolean
as
begin
  return coalesce(SINIBELCTOESTOQUE, '') <> 'S' and coalesce(SSTATUSNOTA, '') not in ('C', 'D');
end^

/* True when a receipt with this status and cancellation date is in force. */
create function KV_CUPOMMOVIMENTAESTOQUE (SSTATUSCUPOM varchar(1), DCANCELAMENTO date)
returns boolean
as
begin
  return coalesce(SSTATUSCUPOM, '') <> 'C' and DCANCELAMENTO is null;
end^

set term ; ^

create or alter view V_SALDOLOTEPRODUTO (FK_ESTOQUE, FK_LOTEPRODUTO, SALDO) as
select M.FK_ESTOQUE, M.FK_LOTEPRODUTO,
  cast(sum(case M.ENTRADASAIDA when 'E' then M.QUANTIDADE when 'S' then -M.QUANTIDADE else 0 end) as numeric(18,6))
from MOVTOLOTEPRODUTO M
left join ITENSNOTAFISCALSAIDA SI on SI.PK = M.FK_ITENSNOTAFISCALSAIDA
left join NOTAFISCALSAIDA NS on NS.PK = SI.FK_NOTAFISCALSAIDA
left join ITENSNOTAENTRADA IE on IE.PK = M.FK_ITENSNOTAENTRADA
left join NOTAFISCALENTRADA NE on NE.PK = IE.FK_NOTAFISCALENTRADA
left join ITENSCUPOMFISCAL IC on IC.PK = M.FK_ITENSCUPOMFISCAL
left join CUPOMFISCAL C on C.PK = IC.FK_CUPOMFISCAL
where M.FK_ESTOQUE is not null and M.FK_LOTEPRODUTO is not null
  and (NS.PK is null or KV_NOTAMOVIMENTAESTOQUE(NS.INIBELCTOESTOQUE, NS.STATUSNOTA))
  and (NE.PK is null or KV_NOTAMOVIMENTAESTOQUE(NE.INIBELCTOESTOQUE, NE.STATUSNOTA))
  and (C.PK is null or KV_CUPOMMOVIMENTAESTOQUE(C.STATUSCUPOM, C.DATACANCELAMENTO))
group by M.FK_ESTOQUE, M.FK_LOTEPRODUTO;

set term ^ ;

/* LOTEPRODUTO.SALDO of one batch: its total over the stocks of the view. */
create or alter procedure P_ATUALIZASALDOLOTE (
  IPKLOTEPRODUTO integer)
as
begin
  update LOTEPRODUTO set SALDO = coalesce((select sum(SALDO) from V_SALDOLOTEPRODUTO
                                           where FK_LOTEPRODUTO = :IPKLOTEPRODUTO), 0)
  where PK = :IPKLOTEPRODUTO;
end^

/* The movement of one document item by the table above: STIPO "S" an
   outgoing invoice item, "E" an incoming invoice item, "C" a receipt item.
   Written when missing, changed in place when it differs, deleted when the
   item does not post (or no longer exists). With SREFAZ "S" an unchanged
   movement has its postings rebuilt as well. */
create or alter procedure P_LANCAESTOQUEDOCUMENTO (
  STIPO varchar(1),
  IPKITEM integer,
  SREFAZ varchar(1))
as
declare variable MOVIMENTA boolean = false;
declare variable ITEMSAIDA integer;
declare variable ITEMENTRADA integer;
declare variable ITEMCUPOM integer;
declare variable LANCAMENTO integer;
declare variable EMPRESA integer;
declare variable ENTIDADE integer;
declare variable DATA date;
declare variable DOCUMENTO varchar(15);
declare variable OPERACAO integer;
declare variable GRADE integer;
declare variable UNIDADE integer;
declare variable QUANTIDADE numeric(18,6);
declare variable VALORTOTAL numeric(18,2);
declare variable VALORUNITARIO numeric(18,6);
declare variable VALORICMS numeric(18,2);
declare variable VALORICMSST numeric(18,2);
declare variable VALORIPI numeric(18,2);
declare variable VALORPIS numeric(18,2);
declare variable VALORCOFINS numeric(18,2);
declare variable VALORDESCONTO numeric(18,2);
declare variable VALORDESPTRANSP numeric(18,2);
declare variable VALORIMPIMPORTACAO numeric(18,2);
declare variable VALORDESPIMPORTACAO numeric(18,2);
begin
  if (STIPO = 'S') then
  begin
    ITEMSAIDA = IPKITEM;
    select coalesce(KV_NOTAMOVIMENTAESTOQUE(N.INIBELCTOESTOQUE, N.STATUSNOTA) and N.DATAEMISSAO is not null
                    and NF.FK_OPFISICAESTOQUE is not null and P.CONTROLAESTOQUE = 'S', false),
      N.FK_EMPRESAS, N.FK_ENTIDADES, N.DATAEMISSAO, N.CODIGONOTA, NF.FK_OPFISICAESTOQUE, I.FK_GRADEPRODUTOS,
      iif(I.QUANTIDADEESTOQUE is null, I.FK_UNIDADEMEDIDA, P.FK_UNIDADEESTOQUE),
      coalesce(I.QUANTIDADEESTOQUE, I.QUANTIDADEITEM), I.VALORTOTAL, I.VALORICMS, I.VALORICMSSUBSTTRIB,
      I.VALORIPI, I.VALORPIS, I.VALORCOFINS, I.DESCONTOPROPORCIONAL, I.FRETEPROPORCIONAL, I.VALORII,
      I.DESPESASADUANEIRAS
    from ITENSNOTAFISCALSAIDA I
    join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA
    left join NATUREZAFISCAL NF on NF.PK = I.FK_NATUREZAFISCAL
    left join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS
    left join PRODUTOS P on P.PK = G.FK_PRODUTOS
    where I.PK = :IPKITEM
    into :MOVIMENTA, :EMPRESA, :ENTIDADE, :DATA, :DOCUMENTO, :OPERACAO, :GRADE, :UNIDADE, :QUANTIDADE,
      :VALORTOTAL, :VALORICMS, :VALORICMSST, :VALORIPI, :VALORPIS, :VALORCOFINS, :VALORDESCONTO,
      :VALORDESPTRANSP, :VALORIMPIMPORTACAO, :VALORDESPIMPORTACAO;
  end
  else if (STIPO = 'E') then
  begin
    ITEMENTRADA = IPKITEM;
    select coalesce(KV_NOTAMOVIMENTAESTOQUE(N.INIBELCTOESTOQUE, N.STATUSNOTA)
                    and coalesce(N.DATALANCAMENTO, N.DATAEMISSAO) is not null
                    and NF.FK_OPFISICAESTOQUE is not null and P.CONTROLAESTOQUE = 'S', false),
      N.FK_EMPRESAS, coalesce(N.FK_ENTIDADESESTOQUETERC, N.FK_ENTIDADES), coalesce(N.DATALANCAMENTO, N.DATAEMISSAO),
      N.CODIGONOTA, NF.FK_OPFISICAESTOQUE, I.FK_GRADEPRODUTO,
      iif(I.QUANTIDADEESTOQUE is null, I.FK_UNIDADEMEDIDA, P.FK_UNIDADEESTOQUE),
      coalesce(I.QUANTIDADEESTOQUE, I.QUANTIDADEITEM), I.VALORTOTAL, I.VALORICMS, I.VALORICMSSUBSTTRIB,
      I.VALORIPI, I.VALORPIS, I.VALORCOFINS, I.DESCONTOPROPORCIONAL, I.FRETEPROPORCIONAL
    from ITENSNOTAENTRADA I
    join NOTAFISCALENTRADA N on N.PK = I.FK_NOTAFISCALENTRADA
    left join NATUREZAFISCAL NF on NF.PK = I.FK_NATUREZAFISCAL
    left join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO
    left join PRODUTOS P on P.PK = G.FK_PRODUTOS
    where I.PK = :IPKITEM
    into :MOVIMENTA, :EMPRESA, :ENTIDADE, :DATA, :DOCUMENTO, :OPERACAO, :GRADE, :UNIDADE, :QUANTIDADE,
      :VALORTOTAL, :VALORICMS, :VALORICMSST, :VALORIPI, :VALORPIS, :VALORCOFINS, :VALORDESCONTO,
      :VALORDESPTRANSP;
  end
  else if (STIPO = 'C') then
  begin
    ITEMCUPOM = IPKITEM;
    select O.FK_OPFISICAESTOQUEECF,
      coalesce(KV_CUPOMMOVIMENTAESTOQUE(C.STATUSCUPOM, C.DATACANCELAMENTO) and C.DATAEMISSAO is not null
               and O.FK_OPFISICAESTOQUEECF is not null and P.CONTROLAESTOQUE = 'S', false),
      C.FK_EMPRESAS, C.FK_ENTIDADES, C.DATAEMISSAO, C.CODIGO, I.FK_GRADEPRODUTO, I.FK_UNIDADEMEDIDA,
      I.QUANTIDADE, I.VALORTOTAL
    from ITENSCUPOMFISCAL I
    join CUPOMFISCAL C on C.PK = I.FK_CUPOMFISCAL
    left join CONFIGURACAOECF O on O.PK = (select min(PK) from CONFIGURACAOECF where FK_EMPRESAS = C.FK_EMPRESAS)
    left join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTO
    left join PRODUTOS P on P.PK = G.FK_PRODUTOS
    where I.PK = :IPKITEM
    into :OPERACAO, :MOVIMENTA, :EMPRESA, :ENTIDADE, :DATA, :DOCUMENTO, :GRADE, :UNIDADE, :QUANTIDADE,
      :VALORTOTAL;
  end
  else
    exception E_ESTOQUEDOCUMENTO 'Tipo de documento desconhecido: ' || coalesce(STIPO, '');

  select min(PK) from LANCAMENTOESTOQUE
  where FK_ITENSNOTAFISCALSAIDA = :ITEMSAIDA or FK_ITENSNOTAENTRADA = :ITEMENTRADA
     or FK_ITENSCUPOMFISCAL = :ITEMCUPOM
  into :LANCAMENTO;
  delete from LANCAMENTOESTOQUE
  where (FK_ITENSNOTAFISCALSAIDA = :ITEMSAIDA or FK_ITENSNOTAENTRADA = :ITEMENTRADA
         or FK_ITENSCUPOMFISCAL = :ITEMCUPOM)
    and (not :MOVIMENTA or PK <> :LANCAMENTO);
  if (not MOVIMENTA) then
    exit;

  VALORUNITARIO = iif(coalesce(QUANTIDADE, 0) = 0, null, F_DIVIDEVALOR(VALORTOTAL, QUANTIDADE));
  if (LANCAMENTO is null) then
    insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTOS, FK_ITENSNOTAFISCALSAIDA,
      FK_ITENSNOTAENTRADA, FK_ITENSCUPOMFISCAL, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA, DATALANCAMENTO, DOCUMENTO,
      INVENTARIO, QUANTIDADE, VALORTOTAL, VALORUNITARIO, VALORICMS, VALORICMSST, VALORIPI, VALORPIS, VALORCOFINS,
      VALORDESCONTO, VALORDESPTRANSP, VALORIMPIMPORTACAO, VALORDESPIMPORTACAO)
    values (:EMPRESA, :ENTIDADE, :GRADE, :ITEMSAIDA, :ITEMENTRADA, :ITEMCUPOM, :OPERACAO, :UNIDADE, :DATA,
      :DOCUMENTO, 'N', :QUANTIDADE, :VALORTOTAL, :VALORUNITARIO, :VALORICMS, :VALORICMSST, :VALORIPI, :VALORPIS,
      :VALORCOFINS, :VALORDESCONTO, :VALORDESPTRANSP, :VALORIMPIMPORTACAO, :VALORDESPIMPORTACAO);
  else
  begin
    update LANCAMENTOESTOQUE set FK_EMPRESAS = :EMPRESA, FK_ENTIDADES = :ENTIDADE, FK_GRADEPRODUTOS = :GRADE,
      FK_OPFISICAESTOQUE = :OPERACAO, FK_UNIDADEMEDIDA = :UNIDADE, DATALANCAMENTO = :DATA,
      DOCUMENTO = :DOCUMENTO, INVENTARIO = 'N', QUANTIDADE = :QUANTIDADE, VALORTOTAL = :VALORTOTAL,
      VALORUNITARIO = :VALORUNITARIO, VALORICMS = :VALORICMS, VALORICMSST = :VALORICMSST, VALORIPI = :VALORIPI,
      VALORPIS = :VALORPIS, VALORCOFINS = :VALORCOFINS, VALORDESCONTO = :VALORDESCONTO,
      VALORDESPTRANSP = :VALORDESPTRANSP, VALORIMPIMPORTACAO = :VALORIMPIMPORTACAO,
      VALORDESPIMPORTACAO = :VALORDESPIMPORTACAO
    where PK = :LANCAMENTO
      and (FK_EMPRESAS is distinct from :EMPRESA or FK_ENTIDADES is distinct from :ENTIDADE
           or FK_GRADEPRODUTOS is distinct from :GRADE or FK_OPFISICAESTOQUE is distinct from :OPERACAO
           or FK_UNIDADEMEDIDA is distinct from :UNIDADE or DATALANCAMENTO is distinct from :DATA
           or DOCUMENTO is distinct from :DOCUMENTO or INVENTARIO is distinct from 'N'
           or QUANTIDADE is distinct from :QUANTIDADE or VALORTOTAL is distinct from :VALORTOTAL
           or VALORUNITARIO is distinct from :VALORUNITARIO or VALORICMS is distinct from :VALORICMS
           or VALORICMSST is distinct from :VALORICMSST or VALORIPI is distinct from :VALORIPI
           or VALORPIS is distinct from :VALORPIS or VALORCOFINS is distinct from :VALORCOFINS
           or VALORDESCONTO is distinct from :VALORDESCONTO or VALORDESPTRANSP is distinct from :VALORDESPTRANSP
           or VALORIMPIMPORTACAO is distinct from :VALORIMPIMPORTACAO
           or VALORDESPIMPORTACAO is distinct from :VALORDESPIMPORTACAO);
    if (row_count = 0 and SREFAZ = 'S') then
      execute procedure P_POSTALANCAMENTOESTOQUE(:LANCAMENTO);
  end
end^

/* The batch balances of a document's batch rows (STIPO as above). */
create or alter procedure P_ATUALIZASALDOLOTESDOCUMENTO (
  STIPO varchar(1),
  IPKDOCUMENTO integer)
as
declare variable LOTE integer;
begin
  for select distinct M.FK_LOTEPRODUTO from MOVTOLOTEPRODUTO M
      left join ITENSNOTAFISCALSAIDA S on S.PK = M.FK_ITENSNOTAFISCALSAIDA and :STIPO = 'S'
      left join ITENSNOTAENTRADA E on E.PK = M.FK_ITENSNOTAENTRADA and :STIPO = 'E'
      left join ITENSCUPOMFISCAL C on C.PK = M.FK_ITENSCUPOMFISCAL and :STIPO = 'C'
      where S.FK_NOTAFISCALSAIDA = :IPKDOCUMENTO or E.FK_NOTAFISCALENTRADA = :IPKDOCUMENTO
         or C.FK_CUPOMFISCAL = :IPKDOCUMENTO
      into :LOTE do
    execute procedure P_ATUALIZASALDOLOTE(:LOTE);
end^

/* The movements of every item of one document (STIPO as above). */
create or alter procedure P_LANCAESTOQUEITENSDOCUMENTO (
  STIPO varchar(1),
  IPKDOCUMENTO integer,
  SREFAZ varchar(1))
as
declare variable ITEM integer;
begin
  for select PK from ITENSNOTAFISCALSAIDA where FK_NOTAFISCALSAIDA = :IPKDOCUMENTO and :STIPO = 'S'
      union all
      select PK from ITENSNOTAENTRADA where FK_NOTAFISCALENTRADA = :IPKDOCUMENTO and :STIPO = 'E'
      union all
      select PK from ITENSCUPOMFISCAL where FK_CUPOMFISCAL = :IPKDOCUMENTO and :STIPO = 'C'
      into :ITEM do
    execute procedure P_LANCAESTOQUEDOCUMENTO(:STIPO, :ITEM, :SREFAZ);
end^

create trigger T_ITENSNFSAIDA_ESTOQUE for ITENSNOTAFISCALSAIDA active after insert or update position 10
as
begin
  execute procedure P_LANCAESTOQUEDOCUMENTO('S', new.PK, 'N');
end^

create trigger T_ITENSNFSAIDA_EXCLUI for ITENSNOTAFISCALSAIDA active before delete position 10
as
begin
  delete from LANCAMENTOESTOQUE where FK_ITENSNOTAFISCALSAIDA = old.PK;
end^

create trigger T_ITENSNFENTRADA_ESTOQUE for ITENSNOTAENTRADA active after insert or update position 10
as
begin
  execute procedure P_LANCAESTOQUEDOCUMENTO('E', new.PK, 'N');
end^

create trigger T_ITENSNFENTRADA_EXCLUI for ITENSNOTAENTRADA active before delete position 10
as
begin
  delete from LANCAMENTOESTOQUE where FK_ITENSNOTAENTRADA = old.PK;
end^

create trigger T_ITENSCUPOM_ESTOQUE for ITENSCUPOMFISCAL active after insert or update position 10
as
begin
  execute procedure P_LANCAESTOQUEDOCUMENTO('C', new.PK, 'N');
end^

create trigger T_ITENSCUPOM_EXCLUI for ITENSCUPOMFISCAL active before delete position 10
as
begin
  delete from LANCAMENTOESTOQUE where FK_ITENSCUPOMFISCAL = old.PK;
end^

create trigger T_NFSAIDA_ESTOQUE for NOTAFISCALSAIDA active after update position 10
as
begin
  if (new.STATUSNOTA is distinct from old.STATUSNOTA or new.INIBELCTOESTOQUE is distinct from old.INIBELCTOESTOQUE
      or new.DATAEMISSAO is distinct from old.DATAEMISSAO or new.FK_ENTIDADES is distinct from old.FK_ENTIDADES
      or new.CODIGONOTA is distinct from old.CODIGONOTA or new.FK_EMPRESAS is distinct from old.FK_EMPRESAS) then
    execute procedure P_LANCAESTOQUEITENSDOCUMENTO('S', new.PK, 'N');
  if (new.STATUSNOTA is distinct from old.STATUSNOTA
      or new.INIBELCTOESTOQUE is distinct from old.INIBELCTOESTOQUE) then
    execute procedure P_ATUALIZASALDOLOTESDOCUMENTO('S', new.PK);
end^

create trigger T_NFENTRADA_ESTOQUE for NOTAFISCALENTRADA active after update position 10
as
begin
  if (new.STATUSNOTA is distinct from old.STATUSNOTA or new.INIBELCTOESTOQUE is distinct from old.INIBELCTOESTOQUE
      or new.DATAEMISSAO is distinct from old.DATAEMISSAO or new.DATALANCAMENTO is distinct from old.DATALANCAMENTO
      or new.FK_ENTIDADES is distinct from old.FK_ENTIDADES
      or new.FK_ENTIDADESESTOQUETERC is distinct from old.FK_ENTIDADESESTOQUETERC
      or new.CODIGONOTA is distinct from old.CODIGONOTA or new.FK_EMPRESAS is distinct from old.FK_EMPRESAS) then
    execute procedure P_LANCAESTOQUEITENSDOCUMENTO('E', new.PK, 'N');
  if (new.STATUSNOTA is distinct from old.STATUSNOTA
      or new.INIBELCTOESTOQUE is distinct from old.INIBELCTOESTOQUE) then
    execute procedure P_ATUALIZASALDOLOTESDOCUMENTO('E', new.PK);
end^

create trigger T_CUPOMFISCAL_ESTOQUE for CUPOMFISCAL active after update position 10
as
begin
  if (new.STATUSCUPOM is distinct from old.STATUSCUPOM or new.DATACANCELAMENTO is distinct from old.DATACANCELAMENTO
      or new.DATAEMISSAO is distinct from old.DATAEMISSAO or new.FK_ENTIDADES is distinct from old.FK_ENTIDADES
      or new.CODIGO is distinct from old.CODIGO or new.FK_EMPRESAS is distinct from old.FK_EMPRESAS) then
    execute procedure P_LANCAESTOQUEITENSDOCUMENTO('C', new.PK, 'N');
  if (new.STATUSCUPOM is distinct from old.STATUSCUPOM
      or new.DATACANCELAMENTO is distinct from old.DATACANCELAMENTO) then
    execute procedure P_ATUALIZASALDOLOTESDOCUMENTO('C', new.PK);
end^

create trigger T_MOVTOLOTEPRODUTO_SALDO for MOVTOLOTEPRODUTO active after insert or update or delete position 10
as
begin
  if (not deleting) then
    execute procedure P_ATUALIZASALDOLOTE(new.FK_LOTEPRODUTO);
  if (deleting or old.FK_LOTEPRODUTO is distinct from new.FK_LOTEPRODUTO) then
    execute procedure P_ATUALIZASALDOLOTE(old.FK_LOTEPRODUTO);
end^

/* The reprocessing of documents: the movements of the company IFK_EMPRESAS's
   documents of the kind dated from DINICIAL to DFINAL (an incoming
   invoice's DATALANCAMENTO, else its DATAEMISSAO), or of the one document
   IPKORIGEM of the company when it is not 0, rebuilt by the table above
   with their postings. IRESULT the documents reprocessed. */
create or alter procedure P_REPROCESSAESTOQUENFSAIDA (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date,
  IPKORIGEM integer)
returns (
  IRESULT integer)
as
declare variable DOCUMENTO integer;
begin
  IRESULT = 0;
  for select PK from NOTAFISCALSAIDA
      where FK_EMPRESAS = :IFK_EMPRESAS
        and (coalesce(:IPKORIGEM, 0) = 0 and DATAEMISSAO between :DINICIAL and :DFINAL or PK = :IPKORIGEM)
      into :DOCUMENTO do
  begin
    execute procedure P_LANCAESTOQUEITENSDOCUMENTO('S', :DOCUMENTO, 'S');
    IRESULT = IRESULT + 1;
  end
  suspend;
end^

create or alter procedure P_REPROCESSAESTOQUENFENTRADA (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date,
  IPKORIGEM integer)
returns (
  IRESULT integer)
as
declare variable DOCUMENTO integer;
begin
  IRESULT = 0;
  for select PK from NOTAFISCALENTRADA
      where FK_EMPRESAS = :IFK_EMPRESAS
        and (coalesce(:IPKORIGEM, 0) = 0 and coalesce(DATALANCAMENTO, DATAEMISSAO) between :DINICIAL and :DFINAL
             or PK = :IPKORIGEM)
      into :DOCUMENTO do
  begin
    execute procedure P_LANCAESTOQUEITENSDOCUMENTO('E', :DOCUMENTO, 'S');
    IRESULT = IRESULT + 1;
  end
  suspend;
end^

create or alter procedure P_REPROCESSAESTOQUECUPOM (
  IFK_EMPRESAS integer,
  DINICIAL date,
  DFINAL date,
  IPKORIGEM integer)
returns (
  IRESULT integer)
as
declare variable DOCUMENTO integer;
begin
  IRESULT = 0;
  for select PK from CUPOMFISCAL
      where FK_EMPRESAS = :IFK_EMPRESAS
        and (coalesce(:IPKORIGEM, 0) = 0 and DATAEMISSAO between :DINICIAL and :DFINAL or PK = :IPKORIGEM)
      into :DOCUMENTO do
  begin
    execute procedure P_LANCAESTOQUEITENSDOCUMENTO('C', :DOCUMENTO, 'S');
    IRESULT = IRESULT + 1;
  end
  suspend;
end^

/* The zeroing of stock IFK_ESTOQUE at DLANCAMENTO. The stock and the two
   operations must be the company's or its group's (IFK_GRUPOEMPRESAS, taken
   only when it is the company's). Products: those of the company or of
   its group, active
   (SPRODUTOSATIVOS "S"), inactive ("N") or all ("T"), whose code starts
   with SCODIGOFAMILIA, of the brand, type and product group when these are
   not 0. For each of their variants whose balance in the stock up to the
   date is not 0 (in a stock of type 2 or 3 its balance with the entity
   IFK_ENTIDADES), one inventory movement (INVENTARIO "S", DOCUMENTO
   "Zeramento", value 0) of the whole balance in the product's stock unit:
   an exit through IFK_OPFISICASAIDA for a positive balance, an entry
   through IFK_OPFISICAENTRADA for a negative one. Inventory movements are
   the last of their day, so the balance is 0 at the end of the date.
   IPK the key of the last movement created, 0 when none. */
create or alter procedure P_ZERAESTOQUE (
  IFK_EMPRESAS integer,
  IFK_GRUPOEMPRESAS integer,
  IFK_ENTIDADES integer,
  IFK_ESTOQUE integer,
  IFK_OPFISICAENTRADA integer,
  IFK_OPFISICASAIDA integer,
  IFK_MARCAS integer,
  IFK_TIPOPRODUTO integer,
  IFK_GRUPOPRODUTOS integer,
  DLANCAMENTO date,
  SCODIGOFAMILIA varchar(60),
  SPRODUTOSATIVOS varchar(1))
returns (
  IPK integer)
as
declare variable GRUPO integer;
declare variable TERCEIROS boolean;
declare variable ENTIDADE integer;
declare variable GRADE integer;
declare variable UNIDADE integer;
declare variable SALDO numeric(18,6);
begin
  IPK = 0;
  select FK_GRUPOEMPRESAS from EMPRESAS where PK = :IFK_EMPRESAS and FK_GRUPOEMPRESAS = :IFK_GRUPOEMPRESAS
  into :GRUPO;
  select coalesce(FK_TIPOESTOQUE, 1) in (2, 3) from ESTOQUE
  where PK = :IFK_ESTOQUE and (FK_EMPRESAS = :IFK_EMPRESAS or FK_GRUPOEMPRESAS = :GRUPO)
  into :TERCEIROS;
  if (TERCEIROS is null) then
    exception E_ESTOQUEDOCUMENTO 'Estoque não encontrado nesta empresa.';
  if (not exists(select 1 from OPFISICAESTOQUE where PK = :IFK_OPFISICAENTRADA
                 and (FK_EMPRESAS = :IFK_EMPRESAS or FK_GRUPOEMPRESAS = :GRUPO))
      or not exists(select 1 from OPFISICAESTOQUE where PK = :IFK_OPFISICASAIDA
                    and (FK_EMPRESAS = :IFK_EMPRESAS or FK_GRUPOEMPRESAS = :GRUPO))) then
    exception E_ESTOQUEDOCUMENTO 'Operação de estoque não encontrada nesta empresa.';
  ENTIDADE = iif(TERCEIROS, nullif(IFK_ENTIDADES, 0), null);
  if (TERCEIROS and ENTIDADE is null) then
    exception E_ESTOQUEDOCUMENTO 'Informe a entidade do estoque de terceiros.';

  for select G.PK, P.FK_UNIDADEESTOQUE from GRADEPRODUTO G
      join PRODUTOS P on P.PK = G.FK_PRODUTOS
      where (P.FK_EMPRESAS = :IFK_EMPRESAS or P.FK_GRUPOEMPRESAS = :GRUPO)
        and (:SPRODUTOSATIVOS = 'T' or :SPRODUTOSATIVOS = 'S' and P.ATIVO = 'S'
             or :SPRODUTOSATIVOS = 'N' and P.ATIVO is distinct from 'S')
        and P.CODIGOPRODUTO starting with coalesce(:SCODIGOFAMILIA, '')
        and (coalesce(:IFK_MARCAS, 0) = 0 or P.FK_MARCAS = :IFK_MARCAS)
        and (coalesce(:IFK_TIPOPRODUTO, 0) = 0 or P.FK_TIPOPRODUTO = :IFK_TIPOPRODUTO)
        and (coalesce(:IFK_GRUPOPRODUTOS, 0) = 0
             or exists(select 1 from GRUPOPORPRODUTO GP
                       where GP.FK_PRODUTOS = P.PK and GP.FK_GRUPOPRODUTOS = :IFK_GRUPOPRODUTOS))
      order by G.PK
      into :GRADE, :UNIDADE do
  begin
    select coalesce(sum(iif(TIPOENTRADASAIDA = 'E', QUANTIDADE, -QUANTIDADE)), 0) from MOVIMENTOESTOQUE
    where FK_EMPRESAS = :IFK_EMPRESAS and FK_ESTOQUE = :IFK_ESTOQUE and FK_GRADEPRODUTO = :GRADE
      and DATALANCAMENTO <= :DLANCAMENTO and FK_ENTIDADESTERCEIROS is not distinct from :ENTIDADE
    into :SALDO;
    if (SALDO <> 0) then
      insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_ENTIDADES, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE,
        FK_UNIDADEMEDIDA, DATALANCAMENTO, DOCUMENTO, INVENTARIO, QUANTIDADE, VALORTOTAL)
      values (:IFK_EMPRESAS, nullif(:IFK_ENTIDADES, 0), :GRADE, iif(:SALDO > 0, :IFK_OPFISICASAIDA, :IFK_OPFISICAENTRADA),
        :UNIDADE, :DLANCAMENTO, 'Zeramento', 'S', abs(:SALDO), 0)
      returning PK into :IPK;
  end
  suspend;
end^

/* The transfer of a variant's movements: every movement of the variant
   IPKPRODUTOORIGEM is made to name IPKPRODUTODESTINO (the postings of both
   are rebuilt by the movements' triggers). With SAPAGAORIGEM "S" the origin
   variant is then deleted in the same statement, so a variant still named
   elsewhere (an invoice item, a batch, an order) makes the whole transfer
   fail. Refused: an origin equal to the destination, or either missing.
   IRESULT the movements moved. */
create or alter procedure PROC_TRANSFEREMOVIMENTOPRODUTO (
  IPKPRODUTOORIGEM integer,
  IPKPRODUTODESTINO integer,
  SAPAGAORIGEM varchar(1))
returns (
  IRESULT integer)
as
begin
  if (IPKPRODUTOORIGEM is not distinct from IPKPRODUTODESTINO) then
    exception E_ESTOQUEDOCUMENTO 'Produto Origem igual ao Produto Destino';
  if (not exists(select 1 from GRADEPRODUTO where PK = :IPKPRODUTOORIGEM)) then
    exception E_ESTOQUEDOCUMENTO 'Produto de origem não encontrado.';
  if (not exists(select 1 from GRADEPRODUTO where PK = :IPKPRODUTODESTINO)) then
    exception E_ESTOQUEDOCUMENTO 'Produto de destino não encontrado.';

  update LANCAMENTOESTOQUE set FK_GRADEPRODUTOS = :IPKPRODUTODESTINO where FK_GRADEPRODUTOS = :IPKPRODUTOORIGEM;
  IRESULT = row_count;
  if (SAPAGAORIGEM = 'S') then
    delete from GRADEPRODUTO where PK = :IPKPRODUTOORIGEM;
  suspend;
end^

/* The purge of old invoices keeps, besides those a title refers to, those
   with an item that still has its stock movement: the item's movement
   would go with it and change the balances (the purge of old stock
   movements takes it first). */
create or alter procedure PROC_LIMPANOTASAIDA (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
begin
  for select N.PK from NOTAFISCALSAIDA N
      where N.FK_EMPRESAS = :IFK_EMPRESAS and N.DATAEMISSAO <= :DATALIMITE
        and not exists(select 1 from TITULOPAGARRECEBER T where T.FK_NOTAFISCALSAIDA = N.PK)
        and not exists(select 1 from ITENSNOTAFISCALSAIDA I
                       join LANCAMENTOESTOQUE L on L.FK_ITENSNOTAFISCALSAIDA = I.PK
                       where I.FK_NOTAFISCALSAIDA = N.PK)
      order by N.PK desc
      into :PK do
  begin
    delete from NOTAFISCALSAIDA where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

create or alter procedure PROC_LIMPANOTAENTRADA (
  DATALIMITE date,
  IFK_EMPRESAS integer)
as
declare variable PK integer;
begin
  for select N.PK from NOTAFISCALENTRADA N
      where N.FK_EMPRESAS = :IFK_EMPRESAS and N.DATAEMISSAO <= :DATALIMITE
        and not exists(select 1 from TITULOPAGARRECEBER T where T.FK_NOTAFISCALENTRADA = N.PK)
        and not exists(select 1 from ITENSNOTAENTRADA I
                       join LANCAMENTOESTOQUE L on L.FK_ITENSNOTAENTRADA = I.PK
                       where I.FK_NOTAFISCALENTRADA = N.PK)
      order by N.PK desc
      into :PK do
  begin
    delete from NOTAFISCALENTRADA where PK = :PK;
    when gdscode foreign_key do begin end
  end
end^

set term ; ^
