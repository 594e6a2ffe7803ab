#pragma once
// A customer's credit profile, read only: status, blocking, rating, the
// returned cheques, the open receivables and the purchases by day of the
// last two years with their average.
#include <optional>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Currency.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TKvDbGrid;
class TKvSeguranca;

class TPerfilCliente : public TForm {
  KV_CLASSE
public:
  TPerfilCliente(TComponent* AOwner, int PkCliente);

  TKvSharedConnection ShCPerfil;
  TKvClientDataSet cdsPerfilCliente, cdsHistoricoCompras;
  TDataSource dsHistoricoCompras{&cdsHistoricoCompras};
  TKvSeguranca* Seguranca;

  TPanel *PnSelecao, *PnResultado;
  TKvDbLookupComboBox* DBLCCliente;
  TCheckBox* CkConsolidado;
  TEdit *EdSituacao, *EdDataCadastro, *EdData1aCompra, *EdTipoBloqueio, *EdDataBloqueio, *EdObservacaoBloqueio,
      *EdConceito, *EdObsConceito, *EdChequesDevolvidos, *EdChequesNaoQuitados, *EdValorChequesNaoQuitados,
      *EdTitulosPendentes, *EdValorTitulosPendentes, *EdMediaCompras;
  TKvDbGrid* GrdHistoricoCompras;
  TButton *BtnPesquisa, *BtnNovaPesquisa, *BtnSair;

  // The customer chosen required: its profile row and its purchases (the
  // current company, or its whole group with "Consolidado").
  void Pesquisa();
  void NovaPesquisa();
  // The average of the purchases shown; none without purchases.
  std::optional<Currency> MediaCompras() const { return FMedia; }

private:
  void MostraPerfil();
  std::optional<Currency> FMedia;
};

// The profile of the customer (0: chosen on the form), with the user's
// component rights applied.
void AbrePerfilCliente(TComponent* Dono, int PkCliente);
