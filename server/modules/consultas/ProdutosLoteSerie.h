#pragma once
// The variants the lot and serial-number queries list, over the variant G
// and its product P: products of the company :iFK_Empresas or of its group
// :iFK_GrupoEmpresas controlling lots or serial numbers (Controle, a column
// of P), active unless :sInativo is "S", and the type, brand, product group
// and supplier, each unless 0.
#include <string>

#include "server/modules/consultas/FiltrosConsulta.h"

inline std::string ProdutosLoteSerie(const std::string& Controle) {
  return "select G.Pk, G.FK_Produtos, G.CodigoProduto, G.Descricao\n"
         "from GradeProduto G\n"
         "  join Produtos P on P.Pk = G.FK_Produtos\n"
         "where (P.FK_Empresas = :iFK_Empresas or P.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
         "  and P." + Controle + " = 'S'\n"
         "  and (cast(:sInativo as varchar(1)) = 'S' or (P.Ativo = 'S' and G.Ativo = 'S'))\n"
         "  and " + SenaoZero("iFK_TipoProduto", "P.FK_TipoProduto = :iFK_TipoProduto") + "\n"
         "  and " + SenaoZero("iFK_Marcas", "P.FK_Marcas = :iFK_Marcas") + "\n"
         "  and " + FiltroGrupoProduto("iFK_GrupoProdutos", "P.Pk") + "\n"
         "  and " + FiltroFornecedor("P.Pk", "iFk_Entidades");
}

// The origin keys of a lot or serial-number movement row M.
inline constexpr const char* OrigensMovto =
    "M.FK_InsumosConsumidos, M.FK_ItensNotaEntrada, M.FK_ItensNotaFiscalSaida, M.FK_LancamentoEstoque,\n"
    "  M.FK_ApontamentoProducao, M.Fk_ItensPedidoManutencao";
