#pragma once
// The order filter of the production by phase and production cost queries.
#include <string>

#include "server/modules/consultas/FiltrosConsulta.h"

// Over the order alias OP: the company, the order, the emission and limit
// dates, the variant, and (unless both are 0) an origin on a delivery of the
// sales order :iFK_PedidoVenda whose origin entity is :iFK_Entidades (each
// unless 0).
inline std::string FiltroOrdensProducao(const std::string& OP) {
  return OP + ".FK_Empresas = :iFK_Empresas\n"
         "  and " + SenaoZero("iFK_OrdemProducao", OP + ".Pk = :iFK_OrdemProducao") + "\n"
         "  and " + Periodo(OP + ".DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
         "  and " + Periodo(OP + ".DataLimiteProducao", "dLimiteInicial", "dLimiteFinal") + "\n"
         "  and " + SenaoZero("iFK_GradeProduto", OP + ".FK_GradeProduto = :iFK_GradeProduto") + "\n"
         "  and ((cast(:iFK_Entidades as integer) = 0 and cast(:iFK_PedidoVenda as integer) = 0)\n"
         "    or exists(select 1 from OrigemProducao R\n"
         "      join EntregaPedidoVenda EP on EP.Pk = R.FK_EntregaPedidoVenda\n"
         "      join ItensPedidoVenda IP on IP.Pk = EP.FK_ItensPedidoVenda\n"
         "      join PedidoVenda PV on PV.Pk = IP.FK_PedidoVenda\n"
         "      where R.FK_OrdemProducao = " + OP + ".Pk\n"
         "        and " + SenaoZero("iFK_PedidoVenda", "PV.Pk = :iFK_PedidoVenda") + "\n"
         "        and " + SenaoZero("iFK_Entidades", "coalesce(R.FK_Entidades, PV.FK_Entidades) = :iFK_Entidades") +
         "))";
}
