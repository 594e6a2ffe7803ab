#pragma once
// What the stock queries share: the product box whose text is the family,
// the period's check, the "S"/"N" of a box, the balances per stock with
// their totals, and the formats of quantities and values.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposCalculados.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

// The product box of a selection: a code typed need not be a product's, as
// its text up to the first blank is the family.
TKvDbLookupComboBox* CaixaFamiliaProduto(TForm& Form, TDisposicao& Disposicao, const std::string& Vazio,
                                         const std::string& Lookup = "ProdutosAtivos");
// The box's text up to its first blank.
std::string FamiliaDaCaixa(TKvDbLookupComboBox& Caixa);
// The product's code in the box, for a selection opened on a product.
void PreencheProdutoFamilia(TKvDbLookupComboBox& Caixa, int PkProduto);

// "Data Final menor que Data Inicial" (focus on the final date) when both
// are given and the final one is earlier; true when they pass.
bool ConfereDatasConsulta(TKvEditDate& Inicial, TKvEditDate& Final);
// "Consolidado" shown only for a company of a group.
void MostraConsolidadoConsulta(TKvCheckBox& Caixa);
// "S" when the box is shown and ticked, else "N".
std::string MarcadoConsulta(const TKvCheckBox& Caixa);

// The balances per stock of the stock queries: the calculated reserved
// quantity (physical less net) and the three totals in Ed<Nome>.
class TSaldosPorEstoque {
public:
  TSaldosPorEstoque(TForm& Form, TKvClientDataSet& Saldos);
  TSaldosPorEstoque(const TSaldosPorEstoque&) = delete;
  TSaldosPorEstoque& operator=(const TSaldosPorEstoque&) = delete;
  // The totals' row under the grid.
  void PoeTotais(TDisposicao& Disposicao);

private:
  std::vector<DefinicaoTotal> FDefinicoes;
  std::vector<std::unique_ptr<TTotalGrade>> FTotais;
  TForm& FForm;
  TKvClientDataSet& FSaldos;
};

// The quantity and value formats of the stores' decimals.
std::string FormatoQuantidadeConsulta();
std::string FormatoValorConsulta();
