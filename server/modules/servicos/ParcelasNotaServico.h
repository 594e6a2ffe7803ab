#pragma once
// The installments a service invoice's RPS cites.
#include <string>

// The installments of the invoice :Pk's own receivable titles and of those
// of the pre-invoices it bills, each once, with the latest settlement
// (status 11) as DataBaixa; Extras adds columns of alias P.
inline std::string SqlParcelasNotaServico(const std::string& Extras = "") {
  const std::string Colunas =
      "select T.QuantidadeParcelas, P.NumeroDaParcela" + Extras + ", P.ValorTotal, P.DataVencimento,\n"
      "  (select max(H.Data) from HistoricoParcPagarReceber H\n"
      "    where H.FK_ParcPagarReceber = P.Pk and H.FK_StatusParcPagarReceber = 11) as DataBaixa\n";
  return Colunas +
         "from TituloPagarReceber T\n"
         "  left outer join ParcPagarReceber P on P.FK_TituloPagarReceber = T.Pk\n"
         "where T.FK_NotaFiscalSaida = :Pk and T.PagarReceber = 'R'\n"
         "union\n" +
         Colunas +
         "from PreNota PN\n"
         "  left outer join TituloPagarReceber T on T.FK_PreNota = PN.Pk and T.PagarReceber = 'R'\n"
         "  left outer join ParcPagarReceber P on P.FK_TituloPagarReceber = T.Pk\n"
         "where PN.FK_NotaFiscalSaida = :Pk";
}
