#pragma once
// The contract report selection (report group 28): the contract code range,
// the start and end of term, the base date of the items' values, the due
// day, customer, indexes, payment type, product, group of rental objects
// and billing form handed to the report generator with the layout chosen.
#include <string>
#include <vector>

#include "forms/estoque/SelecaoRelatorioTela.h"

class TKvEditDate;
class TKvEditNum;
class TKvRadioGroup;

class TSelRelContratos : public TSelecaoRelatorioTela {
public:
  explicit TSelRelContratos(TComponent* Dono);

  TKvDbLookupComboBox *DBLCBContratoInicial, *DBLCBContratoFinal, *DBLCBCliente, *DBLCBMoedaReajuste,
      *DBLCBMoedaCobranca, *DbLCBTipoPagamento, *DbLCBProduto, *DBLCBGrupoObjetos;
  TKvEditDate *EDInicioVigenciaInicial, *EDInicioVigenciaFinal, *EDTerminoVigenciaInicial, *EDTerminoVigenciaFinal,
      *EDDataBase;
  TKvEditNum* ENDiaVencimento;
  TKvRadioGroup* RGFormaCobranca;

  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelContratos(TComponent* Dono);
