#pragma once
// The CRM operations: the company's events filtered by dates, user, entity,
// type and status, with their status changed, opened or shown as a family.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;

class TOperacoesCRM : public TForm {
  KV_CLASSE
public:
  explicit TOperacoesCRM(TComponent* AOwner);

  TKvSharedConnection ShCEventos;
  TKvClientDataSet cdsOperacoes;
  TDataSource dsOperacoes{&cdsOperacoes};

  TPanel *PnFiltro, *PnOperacoes;
  TKvEditDate *EdDataInicial, *EdDataFinal, *EdRetornoInicial, *EdRetornoFinal;
  TKvDbLookupComboBox *DBLCUsuario, *DBLCEntidade, *DBLCTipoEvento;
  TCheckBox *CkAExecutar, *CkEmExecucao, *CkCancelado, *CkConcluido;
  TKvDbGrid* GrdOperacoes;
  TButton *BtnPesquisa, *BtnNovoFiltro, *BtnAExecutar, *BtnCancelar, *BtnEventoCRM, *BtnArvore;

  // The filter checked, then the list read with it and the operations enabled.
  void Pesquisa();
  void NovoFiltro();

private:
  bool ConfereDatas();
  void Carrega();
  // The list read again and positioned on the event (0: at its top).
  void Recarrega(int Pk);
  int Atual() const;
  void MudaStatus(bool Cancela);
  void AbreEvento();
  void MostraArvore();
};

void AbreOperacoesCRM(TComponent* Dono);
