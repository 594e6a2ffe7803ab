#pragma once
// The details that an order item and a quotation item share: the serial
// numbers and the breakdown, read with the key as an expression, so that a
// row the client sends without a key takes it from the table's trigger.
#include <string>

// The serial numbers of an order or quotation item (Coluna: its link).
inline std::string SqlNumeroSerie(const std::string& Coluna) {
  return "select cast(M.Pk as integer) as Pk, M.FK_Empresas, M.FK_GradeProduto, M.FK_ItensNotaFiscalSaida,\n"
         "  M.FK_ItensNotaEntrada, M.FK_LancamentoEstoque, M." + Coluna + ", M.FK_NumeroSerieProduto,\n"
         "  NS.NumeroSerie, NS.Identificador\n"
         "from MovtoNumeroSerieProduto M\n"
         "  left outer join NumeroSerieProduto NS on NS.Pk = M.FK_NumeroSerieProduto\n"
         "where M." + Coluna + " = :Pk";
}

// The breakdown of an order or quotation item (Tabela and Coluna: its table
// and link).
inline std::string SqlDesmembro(const std::string& Tabela, const std::string& Coluna) {
  return "select cast(D.Pk as integer) as Pk, D.FK_GradeProduto, D." + Coluna + ", D.Descricao, D.Percentual,\n"
         "  D.ValorUnitarioBruto, D.ValorUnitario, D.ValorTotal, G.CodigoProduto\n"
         "from " + Tabela + " D\n"
         "  left outer join GradeProduto G on G.Pk = D.FK_GradeProduto\n"
         "where D." + Coluna + " = :Pk";
}
