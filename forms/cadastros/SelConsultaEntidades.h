#pragma once
// The selection before printing or exporting a list of customers, suppliers
// and expense creditors, carriers or all entities through a report layout
// of group 32: the role boxes, the person kind, the filters and the ranges
// handed to the report generator as parameter lines.
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "forms/faturamento/SelRelatoriosNotas.h"

class TSelConsultaEntidades : public TSelRelatorioNotas {
  KV_CLASSE
public:
  // Kind 0 customers, 1 suppliers and expense creditors, 2 carriers, 3 all.
  TSelConsultaEntidades(TComponent* AOwner, int Tipo, bool Exporta);

  TKvCheckBox *CkCliente, *CkFornecedor, *CkTransportadora, *CkDespesa;
  TKvRadioGroup* RGPessoa;
  TKvDbLookupComboBox *DBLCInicial, *DBLCFinal, *DBLCSituacao, *DBLCVendedor, *DBLCBloqueio, *DBLCConceito,
      *DBLCRegiao, *DBLCEstado, *DBLCGrupo, *DBLCPais, *DBLCCidade, *DBLCFormaConhecimento;
  TKvEditChar *EdCepInicial, *EdCepFinal;
  TKvEditDate *EdCadInicial, *EdCadFinal;

protected:
  bool ValidaSelecao() override;
  std::vector<std::string> Linhas() override;
  std::string Titulo() override;

private:
  int FTipo;
};

void AbreSelConsultaEntidades(TComponent* Dono, int Tipo, bool Exporta);

class TDisposicao;
// The municipalities of the postal-code database by name ("DBLCCidade" on a
// line of its own, "Todos as Cidades" while empty); the key is the IBGE code.
TKvDbLookupComboBox* CaixaCidadeCorreio(TForm& Form, TDisposicao& Disposicao);
// The IBGE code of the city chosen, 0 when none.
int CodigoMunicipio(TKvDbLookupComboBox& Caixa);
