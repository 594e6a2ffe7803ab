#pragma once
// "Manutenção de Total Impostos por NCM / Estado": the IBPT totals of a state
// (every state when none is chosen), marked rows given the values of the
// dialog "Altera dados Impostos Totais" with their NCM rows' validity, key,
// version and source, and "&Confirma" saving both in one transaction.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/Forms.h"

// The dialog's values, in and out; dates as "dd/mm/yyyy" (empty: none).
struct TDadosTotaisImpostos {
  TDecimal FederalNacional, FederalImportado, Estadual, Municipal;
  std::string VigenciaInicio, VigenciaFim, Chave, Versao, Fonte;
};
// True, the values written back, when the dialog is confirmed.
bool AbreAlteraDadosTotaisImpostos(TComponent* Dono, TDadosTotaisImpostos& Dados);

// The state chosen is the screen's parameter field; "Pesquisa" reads its totals.
class TManPercTotalImpostosNCM : public TTelaGenerica {
public:
  explicit TManPercTotalImpostosNCM(TComponent* Dono);
  ~TManPercTotalImpostosNCM() override;

  TKvSharedConnection ShClassificaoFiscalIPI;
  TKvClientDataSet cdsCadNCM, cdsTotalTributosPorEstado;
  TDataSource dsTotalTributosPorEstado;
  TPanel* PnlDados;
  TKvDbLookupComboBox* DbLCBEstado;
  TKvDbGrid* DBGTotalTributosPorEstado;
  TEdit *EdDescricao, *EdFonte, *EdChave, *EdVersao;
  TControl *BtnPesquisa, *BtnFecha;
  TButton *BtnMarcaDesmarca, *BtnMarcaTodos, *BtnDesmarcaTodos, *BtnAlteraDados, *BtnGravaTotais, *BtnCancelaTotais;

  void Pesquisa();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void AlteraDados();
  // The values on every marked row and its NCM row.
  void AplicaDadosMarcados(const TDadosTotaisImpostos& Dados);
  void Confirma();
  void Cancela();

private:
  void Escolhendo(bool Sim);
  bool Marcado() const;
  void MostraAtual();
  void Tecla(uint16_t& Key, TShiftState Shift);
};
