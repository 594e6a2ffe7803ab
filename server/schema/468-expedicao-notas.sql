/* The dispatches of the outgoing invoices: the key of a dispatched invoice,
   the invoices a delivery receipt may still be posted for, and the rights
   rows of the dispatch registration, the delivery-receipt posting and the
   dispatch note. */

create sequence G_NOTASEXPEDIDAS;

set term ^ ;

/* The generator starts past the keys the table already holds. */
execute block
as
declare variable MAIOR integer;
begin
  select coalesce(max(PK), 0) from NOTASEXPEDIDAS into :MAIOR;
  execute statement 'alter sequence G_NOTASEXPEDIDAS restart with ' || MAIOR;
end^

set term ; ^

/* The dispatched invoices without a delivery date, by the company of their
   dispatch, with the invoice's number, series, issue date and customer. */
create view V_NOTASEXPEDIDASCANHOTO (PK, FK_EMPRESAS, CODIGONOTA, CODSERIENOTA, DATAEMISSAO, NOMECLIENTE) as
  select E.PK, X.FK_EMPRESAS, N.CODIGONOTA, S.CODSERIENOTA, N.DATAEMISSAO, N.NOMECLIENTE
  from NOTASEXPEDIDAS E
  join EXPEDICAONOTAFISCAL X on X.PK = E.FK_EXPEDICAONOTAFISCAL
  join NOTAFISCALSAIDA N on N.PK = E.FK_NOTAFISCALSAIDA
  left join SERIENOTA S on S.PK = N.FK_SERIENOTA
  where E.DATAENTREGA is null;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'S', 'Coleta/Expedição da Nota Fiscal', 'CadExpedicaoNotaFiscal' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Lançamento do Canhoto das Notas Fiscais Expedidas',
    'LancamentoCanhotoNotaFiscal' from FORMS;

insert into FORMS (PK, FK_SISTEMAS, FLAGCADASTRO, NOMEEXTERNO, NOMEINTERNO)
  select coalesce(max(PK), 0) + 1, 2, 'N', 'Impressão de Minuta de Despacho', 'SelImpressaoMinutaDespacho' from FORMS;
