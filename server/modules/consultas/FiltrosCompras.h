#pragma once
// The purchase order selection the order queries share, as SQL over bound
// parameters.
#include <string>
#include <utility>
#include <vector>

#include "server/modules/consultas/FiltrosConsulta.h"

// The item keys of the order book and the delivery schedule over the
// purchase order item I: the grid product :iFK_GradeProdutos, the product
// :iFK_Produtos (its every grid product) and the cost centre.
inline std::vector<std::pair<std::string, std::string>> ChavesItemCarteiraCompra(const std::string& I) {
  return {{"iFK_GradeProdutos", I + ".FK_GradeProdutos"},
          {"iFK_Produtos", "(select GI.FK_Produtos from GradeProduto GI where GI.Pk = " + I + ".FK_GradeProdutos)"},
          {"iFK_CentroCusto", I + ".FK_CentroCusto"}};
}

// The purchase orders P of the company :iFK_Empresas (or of its group when
// consolidated) over the company alias EM, issued within :dDataIni and
// :dDataFim, of the order, situation, supplier and operation asked for, of
// the supplier's order number, each with an item IP that passes the item
// filter with the item keys given (parameter and column of IP).
inline std::string PedidosCompraDaConsulta(const std::vector<std::pair<std::string, std::string>>& ChavesItem) {
  return "  and " + EmpresaOuGrupo("EM") + "\n"
         "  and " + PeriodoPeloIndice("P.DataEmissao", "dDataIni", "dDataFim") + "\n"
         "  and " + SenaoZero("iFK_PedidoCompra", "P.Pk = :iFK_PedidoCompra") + "\n"
         "  and " + SenaoZero("iFK_SituacaoPedido", "P.FK_SituacaoPedido = :iFK_SituacaoPedido") + "\n"
         "  and " + SenaoZero("iFK_Entidades", "P.FK_Entidades = :iFK_Entidades") + "\n"
         "  and " + SenaoZero("iFk_OpNotaFiscal", "P.FK_OpNotaFiscal = :iFk_OpNotaFiscal") + "\n"
         "  and " + PedidoDoFornecedor("P.PedidoFornecedor") + "\n"
         "  and exists(select 1 from ItensPedidoCompra IP where IP.FK_PedidoCompra = P.Pk\n"
         "    and " + ItemDescritoComChaves("IP.DescricaoProduto", ChavesItem) + ")";
}
