#pragma once
// The product data of the text export read from the server: one row per
// variant of the session's company and its group, with the filters chosen.
#include <string>

class TKvClientDataSet;

struct TFiltroDadosProdutos {
  int TabelaPreco = 0;  // 0: no row, only the columns
  int GrupoProduto = 0, Marca = 0, Unidade = 0;  // 0: any
  std::string Familia;  // the code's beginning
  bool SomenteComPreco = true, SomenteComSaldo = true, IncluiInativos = false;
};

// The dataset (on the export module) closed, its parameters set and opened.
void AbreDadosExportacaoProdutos(TKvClientDataSet& Dados, const TFiltroDadosProdutos& Filtro);
