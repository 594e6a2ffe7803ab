#pragma once
// The report selections of incoming invoices, printed by the report
// generator with the layout chosen: the invoices (report group 13, also
// exported) and their products by cost centre (report 124, or 57 by level).
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditChar.h"
#include "platform/ui/Disposicao.h"
#include "forms/faturamento/SelRelatoriosNotas.h"

class TSelRelNotasEntrada : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TSelRelNotasEntrada(TComponent* AOwner, bool Exporta);

  TKvDbLookupComboBox *DBLCTipoNota, *DBLCFornecedor, *DBLCNota, *DBLCCentroCusto, *DBLCGrupoFornecedor,
      *DBLCGrupoProduto, *DBLCMarca, *DBLCProduto, *DBLCOrdemProducao;
  TKvEditDate *EDEmissaoInicial, *EDEmissaoFinal, *EDEntradaInicial, *EDEntradaFinal;
  TKvEditChar* EdPedidoFornecedor;


protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// Mode "S": by level, with "Inclui Último Nível"; mode "N" without it.
class TSelRelNotasEntradaCentroCusto : public TSelRelatorioNotas {
  KV_CLASSE
public:
  TSelRelNotasEntradaCentroCusto(TComponent* AOwner, const std::string& Modo);

  TKvDbLookupComboBox *DBLCTipoNota, *DBLCFornecedor, *DBLCProduto, *DBLCCentroCusto;
  TKvEditDate *EDInicial, *EDFinal;
  TKvCheckBox* CKIncluiUltimoNivel;
  bool PorNivel;

protected:
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

// "Pedido do Fornecedor" in its own row, as typed.
TKvEditChar* EditPedidoFornecedor(TForm& Form, TDisposicao& Disposicao);
// "sPedidoFornecedor=" and the typed text as an SQL literal.
std::string LinhaPedidoFornecedor(const TKvEditChar& Edit);

void AbreSelRelNotasEntrada(TComponent* Dono, bool Exporta);
void AbreSelRelNotasEntradaCentroCusto(TComponent* Dono, const std::string& Modo);
