#pragma once
// A graphic layout of outgoing invoices for the print tests over the real
// form-printing module.
#include <string>
#include <vector>

#include "tests/forms/LayoutGraficoTeste.h"

// The statements of graphic layout Pk of company Empresa, for series Serie:
// "NOTA" and the invoice's number, its goods and invoice totals, and per item
// its code, description, quantity and total.
inline std::vector<std::string> LayoutGraficoNotaTeste(int Pk, int Empresa, int Serie) {
  const std::string Valor = "INTEIROS = 6, DECIMAIS = 2";
  std::vector<std::string> R = LayoutGraficoTeste(Pk, Empresa, 4, "NOTA GRAFICA",
                                                  {{1, "", "NOTA", 20, 20},
                                                   {1, "N.CODIGONOTA", "", 20, 60},
                                                   {1, "", "MERCADORIAS", 30, 20},
                                                   {1, "N.TOTALMERCADORIAS", "", 30, 60, Valor},
                                                   {1, "", "TOTAL", 40, 20},
                                                   {1, "N.TOTALNOTASAIDA", "", 40, 60, Valor},
                                                   {2, "I.CODIGOPRODUTO", "", 0, 20},
                                                   {2, "I.DESCRICAOPRODUTO", "", 0, 45},
                                                   {2, "I.QUANTIDADEITEM", "", 0, 90, "INTEIROS = 4, DECIMAIS = 2"},
                                                   {2, "I.VALORTOTAL", "", 0, 120, Valor}});
  R.push_back("update SERIENOTA set FK_CONFIGURACAOFORMULARIOS = " + std::to_string(Pk) +
              " where PK = " + std::to_string(Serie));
  return R;
}
