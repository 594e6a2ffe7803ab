#pragma once
// The user-defined field definitions of one purpose: the purpose chosen and
// "Pesquisa" open the list; "Cadastro" opens the definition and the list is
// read again on return; "Sair" goes back to the purpose.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelCamposMD : public TForm {
  KV_CLASSE
public:
  explicit TSelCamposMD(TComponent* AOwner);
  ~TSelCamposMD() override;

  TKvSharedConnection ShCCamposMD;
  TKvClientDataSet cdsListaCamposMD;
  TDataSource dsListaCamposMD;

  TPanel* PnFinalidade;
  TKvDbLookupComboBox* DBLCFinalidade;
  TButton* BtnPesquisa;
  TPanel* PnLista;
  TKvDbGrid* DBGCampos;
  TDBMemo* DBMMFormula;
  TButton* BtnCadastro;
  TButton* BtnSair;

  // The purpose required; its definitions listed.
  void BtnPesquisaClick(TComponent* Sender);
  // The definition selected in its registration, with the list's purpose;
  // the list read again on the same key, else on its first row.
  void BtnCadastroClick(TComponent* Sender);
  void BtnSairClick(TComponent* Sender);
  // Esc leaves the list when it is open, the form otherwise.
  void FormKeyDown(TComponent* Sender, uint16_t& Key, TShiftState Shift);

private:
  void LeLista(int Pk);
  int FFinalidade = 0;
};

void AbreSelCamposMD(TComponent* Dono);
