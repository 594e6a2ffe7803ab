#pragma once
// The release or reversal of the company's billing date: the current date
// and the new one, saved in the company's store settings row through the
// server module DMDataFaturamento.
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TDataFaturamento : public TForm {
  KV_CLASSE
public:
  // Liberacao: a release (the date moves forward), else a reversal.
  TDataFaturamento(TComponent* AOwner, bool Liberacao);
  ~TDataFaturamento() override;

  TKvSharedConnection ShCDataFaturamento;
  TKvClientDataSet cdsDataFaturamento;
  TDataSource DSDataFaturamento;

  TLabel* LbDataAtual;
  TKvEditDate* EDDataAtual;
  TLabel* LbNovaData;
  TKvDbEditDate* DBEDNovaData;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  bool Liberacao() const { return FLiberacao; }
  bool Confirmado() const { return FConfirmado; }
  // Opens the company's row (a company without one gets it on saving).
  void AbreDataFaturamento();

  void DBEDNovaDataValida(TComponent* Sender, bool& lValido);
  void BtnConfirmaClick(TComponent* Sender);
  void BtnCancelaClick(TComponent* Sender);

protected:
  void DoShow() override;

private:
  bool FLiberacao;
  bool FConfirmado = false;
};

// Whether the user confirmed a new billing date.
bool AbreDataFaturamento(TComponent* Dono, bool Liberacao);
