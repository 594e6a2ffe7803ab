/* What a rental item has moved: the quantities of the invoice items tied to
   it through ITENSNOTASITENSLOCACAO, summed by the column that ties them:
   shipped by outgoing invoices (FK_ITENSNOTAREMESSA), brought back by the
   company's own return invoices (FK_ITENSNOTARETORNOPROPRIA) and by the
   customer's incoming invoices (FK_ITENSNOTARETORNOCLIENTE). Outgoing
   invoices cancelled or denied (status "C" or "D") moved nothing and are
   left out. Each sum is 0 when nothing is tied. */

set term ^ ;

create or alter procedure P_QTIDESREMESSARETORNO (
  IPKITENSLOCACAO integer)
returns (
  NQTDREMESSA double precision,
  NQTDRETORNONFPROPRIA double precision,
  NQTDRETORNONFCLIENTE double precision)
as
begin
  select coalesce(sum(I.QUANTIDADEITEM), 0) from ITENSNOTASITENSLOCACAO L
      join ITENSNOTAFISCALSAIDA I on I.PK = L.FK_ITENSNOTAREMESSA
      join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA
    where L.FK_ITENSLOCACAO = :IPKITENSLOCACAO and coalesce(N.STATUSNOTA, '') not in ('C', 'D')
    into :NQTDREMESSA;
  select coalesce(sum(I.QUANTIDADEITEM), 0) from ITENSNOTASITENSLOCACAO L
      join ITENSNOTAFISCALSAIDA I on I.PK = L.FK_ITENSNOTARETORNOPROPRIA
      join NOTAFISCALSAIDA N on N.PK = I.FK_NOTAFISCALSAIDA
    where L.FK_ITENSLOCACAO = :IPKITENSLOCACAO and coalesce(N.STATUSNOTA, '') not in ('C', 'D')
    into :NQTDRETORNONFPROPRIA;
  select coalesce(sum(I.QUANTIDADEITEM), 0) from ITENSNOTASITENSLOCACAO L
      join ITENSNOTAENTRADA I on I.PK = L.FK_ITENSNOTARETORNOCLIENTE
    where L.FK_ITENSLOCACAO = :IPKITENSLOCACAO
    into :NQTDRETORNONFCLIENTE;
  suspend;
end^

set term ; ^
