#pragma once
// The purchase needs' filters shared by the needs selection and its report
// selection: the boxes and choices placed in rows, and the values they give
// to the needs procedure.
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "platform/base/Decimal.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

class TParams;

// What the filters chose, as the needs procedure takes it.
struct TParametrosNecessidade {
  int GradeProduto = 0, Grupo = 0, AtributoGrade = 0, Fornecedor = 0, Estoque = 0, Marca = 0, TipoProduto = 0;
  TDateTime Limite = 0;  // 0: none (the empty date)
  TDecimal Percentual;
  bool SoAbaixoMinimo = true, PedidoCompra = true, PedidoVenda = true, Requisicao = true, ReservaOP = true,
       Cotacao = true, OrdemProducao = true;
  std::string FabricacaoPropria = "N";  // "S", "N" or "T"
};

// The needs procedure's nineteen arguments in Params.
void PoeParametrosNecessidade(TParams& Params, const TParametrosNecessidade& P);

class TFiltrosNecessidadeCompra {
public:
  TKvDbLookupComboBox *DBLCProduto = nullptr, *DBLCGrupoProduto = nullptr, *DBLCTipoGrade = nullptr,
                      *DBLCAtributoGrade = nullptr, *DBLCFornecedor = nullptr, *DBLCEstoque = nullptr,
                      *DBLCMarca = nullptr, *DBLCTipoProduto = nullptr;
  TKvEditDate* EDDataLimite = nullptr;
  TKvEditNum* EDPercentual = nullptr;
  TKvCheckBox *CKAbaixoMinimo = nullptr, *CKPedidoCompra = nullptr, *CKPedidoVenda = nullptr,
              *CKRequisicao = nullptr, *CKReservaOP = nullptr, *CKCotacao = nullptr, *CKOrdemProducao = nullptr;
  TKvRadioGroup* RGFabricacaoPropria = nullptr;  // "Sim", "Não", "Todos"

  // The filters in rows of D over Painel; without grids the grid type and
  // attribute are neither shown nor placed. Fabricacao: the option checked.
  void CriaFiltros(TForm& Form, TDisposicao& D, TWinControl& Painel, int Fabricacao);
  TParametrosNecessidade ValoresFiltros();
};
