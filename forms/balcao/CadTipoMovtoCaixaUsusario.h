#pragma once
// "Definição de Movimento de Caixa por Usuários": a user picked, then the cash
// movement kinds that user may perform listed and changed through a row
// toolbar that refuses a kind already listed, saved in one transaction by
// "&Confirma"; Esc with pending changes asks before dropping them.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"

class TCadTipoMovtoCaixaUsusario : public TTelaGenerica {
public:
  explicit TCadTipoMovtoCaixaUsusario(TComponent* Dono);
  ~TCadTipoMovtoCaixaUsusario() override;

  TKvSharedConnection ShTipoMovtoCaixaUsuario;
  TKvClientDataSet cdsTipoMovtoCaixaUsuario;
  TDataSource dsTipoMovtoCaixaUsuario;
  TPanel *PanelUsuario, *PanelTipos;
  TKvDbLookupComboBox* DBLCUsuario;
  TKvToolBarDetalhe* TBDTipoMovto;
  TKvDbLookupComboBox* DbLCBTipoMovimento;
  TKvDbGrid* DBGTipoMovto;
  TButton* BtnSelecao;

  // The chosen user's kinds, the user's panel locked.
  bool Pesquisa();
  // The kinds in one server transaction, back to the user's panel.
  void Confirma();
  // Esc and "C&ancela": the row being edited, else the user's changes after
  // asking, else the form.
  void Desiste();

private:
  void VoltaAoUsuario();
  void Tecla(uint16_t& Key, TShiftState Shift);
  int FPkUsuario = 0;
};
