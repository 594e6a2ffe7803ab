#pragma once
// The filters of the fiscal-coupon report (report group 15) printed by the
// report generator with the layout chosen.
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "platform/ui/Forms.h"

using TImprimeLayout = std::function<void(TComponent* Dono, int PkLayout, const std::string& Titulo,
                                          const std::vector<std::string>& Parametros)>;

class TKvSeguranca;

class TSelRelatorioCuponsFiscais : public TForm {
  KV_CLASSE
public:
  explicit TSelRelatorioCuponsFiscais(TComponent* AOwner);

  // The user's component rights, applied on opening.
  TKvSeguranca* Seguranca;

  TKvEditDate* EDInicial;
  TKvEditDate* EDFinal;
  TKvDbLookupComboBox* DBLCCliente;
  TKvDbLookupComboBox* DBLCVendedor;
  TKvDbLookupComboBox* DBLCProduto;
  TKvDbLookupComboBox* DBLCConfiguracao;
  TButton* BtnImprime;
  TButton* BtnCancela;
  // ImprimeLayoutCustomizado; tests record the call instead.
  TImprimeLayout Imprime;

  // The required inputs, then the lines and the title to the generator.
  void ImprimeSelecao();
};

void AbreSelRelatorioCuponsFiscais(TComponent* Dono);
