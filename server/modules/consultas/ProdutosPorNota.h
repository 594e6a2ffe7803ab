#pragma once
// The invoice items of a grid item sold to a customer, shared by the
// products-by-customer and customers-by-product modules.
#include "server/modules/consultas/FiltrosConsulta.h"

// The items of :iFK_GradeProdutos in the invoices of :iFK_Entidades by the
// company :iFK_Empresas in the period, cancelled and denied ones left out.
inline std::string SqlProdutosPorNota() {
  return "select I.Pk, N.Pk as FK_NotaFiscalSaida, N.CodigoNota, N.DataEmissao, S.CodSerieNota, I.QuantidadeItem, I.ValorUnitario,\n"
         "  I.AliquotaIcms, I.AliquotaIpi, I.ValorIcms, I.ValorIpi, I.ValorTotal\n"
         "from NotaFiscalSaida N\n"
         "  join ItensNotaFiscalSaida I on I.FK_NotaFiscalSaida = N.Pk\n"
         "  left join SerieNota S on S.Pk = N.FK_SerieNota\n"
         "where N.FK_Empresas = :iFK_Empresas\n"
         "  and " + Periodo("N.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
         "  and I.FK_GradeProdutos = :iFK_GradeProdutos\n"
         "  and N.FK_Entidades = :iFK_Entidades\n"
         "  and " + NotaValida + "\n"
         "order by N.DataEmissao, N.CodigoNota, I.Pk";
}
