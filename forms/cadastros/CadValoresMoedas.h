#pragma once
// The values of a currency or index over time: one per month of a year for
// a monthly one (stored on the month's last day), one per day of a month
// for a daily one, read into twelve or 31 edits and written back in one
// server transaction.
#include <array>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TCadValoresMoedas : public TForm {
  KV_CLASSE
public:
  explicit TCadValoresMoedas(TComponent* AOwner);
  ~TCadValoresMoedas() override;

  // Opened on that currency and the period of that date, searched at once;
  // the form then closes after the first confirmation or cancellation.
  void AbreComMoeda(int PkMoeda, TDateTime Data);

  TKvSharedConnection ShCMoedas;
  TKvClientDataSet cdsValoresMoedas;
  TPanel* PanelFiltro;
  TKvDbLookupComboBox* DBLCMoeda;
  TCheckBox* CkBValorMensal;
  TKvEditChar* EdPeriodo;  // "mm/aaaa" for a daily currency, "aaaa" for a monthly one
  TButton* BtnPesquisa;
  TPanel* PanelMensal;
  TPanel* PanelDiario;
  std::array<TKvEditNum*, 12> EdMeses{};
  std::array<TKvEditNum*, 31> EdDias{};
  TPanel* PanelRodape;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The chosen currency's kind of period, and today in it.
  void EscolheMoeda();
  // The values of the period into the edits; false, after the message, for
  // a filter left incomplete.
  bool Pesquisa();
  // Each edit's value written over its date's row, applied in one server
  // transaction; a failure leaves the values on the screen.
  void Confirma();
  // Back to the filter (or closed, when opened on a currency).
  void Cancela();

private:
  void FormKeyDown(uint16_t& Key);
  bool Mensal() const { return CkBValorMensal->Checked(); }
  // The date of the edit's value; 0 for a day past the month's end.
  TDateTime DataDoValor(int Indice) const;
  int FPkMoeda = 0;
  int FAno = 0, FMes = 0;
  bool FFechaAoTerminar = false;
};

// AbreCadValoresMoedas: the owner, a currency's key (0 none) and a date.
void AbreCadValoresMoedas(TComponent* Dono, int PkMoeda, TDateTime Data);
