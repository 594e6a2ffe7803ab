#pragma once
// The filters of the cash-movement report (report group 25) printed by the
// report generator with the layout chosen.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "forms/faturamento/SelRelatorioCuponsFiscais.h"
#include "platform/ui/Forms.h"

class TSelRelMovimentoCaixa : public TForm {
  KV_CLASSE
public:
  explicit TSelRelMovimentoCaixa(TComponent* AOwner);

  TKvDbLookupComboBox* DBLCCaixa;
  TKvDbLookupComboBox* DBLCTipoMovimento;
  TKvDbLookupComboBox* DBLCFormaRecebimento;
  TKvEditDate* EDInicial;
  TKvEditDate* EDFinal;
  TKvDbLookupComboBox* DBLCUsuario;
  // The company's batches with an opening, of the desk and user chosen.
  TKvDbLookupComboBox* DBLCLote;
  TLabel* LbDadosLote;
  TKvDbLookupComboBox* DBLCConfiguracao;
  TButton* BtnImprime;
  TButton* BtnCancela;
  TImprimeLayout Imprime;

  void ImprimeSelecao();

private:
  void MostraLote();
};

void AbreSelRelMovimentoCaixa(TComponent* Dono);
