#pragma once
// "Situação Tributária": the ICMS and IPI tax situations with their taxation
// type, each tab's rows changed through a row toolbar without insert or
// delete, both saved in one transaction by "&Grava"; closing unsaved asks.
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"

class TManSituacaoTributaria : public TTelaGenerica {
public:
  explicit TManSituacaoTributaria(TComponent* Dono);
  ~TManSituacaoTributaria() override;

  TKvSharedConnection ShSituacaoTributaria;
  TKvClientDataSet cdsSituacaoTributariaIcms, cdsSituacaoTributariaIpi;
  TDataSource dsSituacaoTributariaIcms, dsSituacaoTributariaIpi;
  TPageControl* PgSituacoes;
  TKvToolBarDetalhe *TBDSTIcms, *TBDSTIpi;
  TKvDbGrid *DBGSTIcms, *DBGSTIpi;
  TKvDbComboBox *DbCBTipoTributacaoIcms, *DbCBTipoTributacaoIpi;
  TKvDbLookupComboBox* DbLCBSituacaoSimples;
  TControl *BtnGrava, *BtnCancela;

  // Both datasets in one server transaction; closes when saved.
  void Grava();

private:
  void Tecla(uint16_t& Key, TShiftState Shift);
  bool FGravou = false;
};
