#pragma once
// The dispatch registration's behaviour: the stamp of who asked for the
// pick-up and when, and the values a chosen invoice gives its row.
class TTelaGenerica;

namespace RegrasCadExpedicaoNotaFiscal {

// The current user, today and the time ("hh:nn") as the dispatch's request.
void CarimbaSolicitacao(TTelaGenerica& Tela);
// The invoice's number, customer, issue date, total, series and delivery
// address (type 4), its gross weight and volumes into the row being edited.
void CopiaDadosNota(TTelaGenerica& Tela);

}  // namespace RegrasCadExpedicaoNotaFiscal
