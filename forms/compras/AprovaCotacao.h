#pragma once
// "Aprovação da  Cotação": the items of the company's quotations (one or
// all, the approved ones too when asked) with each supplier's offer, the
// cheapest first; "Aprova" on an offer takes its quantity and turns the
// item's other undecided offers down, "Volta Cotado" undoes the decision,
// and "&Confirma" saves the items and offers in one server transaction.
#include <map>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"

class TAprovaCotacao : public TTelaGenerica {
public:
  explicit TAprovaCotacao(TComponent* Dono);
  ~TAprovaCotacao() override;

  TKvSharedConnection ShAprovacaoCotacao;
  TKvClientDataSet cdsItensCotacoes, cdsFornecedoresCotacao;
  TDataSource dsItensCotacoes, dsFornecedoresCotacao;
  TPanel *PSelecao = nullptr, *PDados = nullptr;
  TKvDbLookupComboBox* DBLCBCotacao = nullptr;
  TKvCheckBox* CkExibeAprovados = nullptr;
  TKvDbGrid *DBGItensCotacao = nullptr, *DBGFornecedoresCotacao = nullptr;
  TKvToolBarDetalhe* TBDFornecedores = nullptr;
  TKvDbEditNum* DBEDQuantidadeAprovada = nullptr;
  TButton* BtnVoltaCotado = nullptr;

  // The items and offers of the selection, the selection locked.
  void Pesquisa();
  // The changes in one server transaction, back to the selection.
  void Confirma();
  // "C&ancela": the changes dropped after asking, back to the selection;
  // without a list the form closes.
  void Cancela();
  void VoltaCotado();
  // The offer of the cheapest price of the current item, 0 when none.
  int MenorOferta() const;

private:
  void VoltaASelecao();
  void AtualizaBotoes();
  void AntesDeAprovar();
  void AoAprovar();
  void AposGravarOferta();
  void Tecla(uint16_t& Key, TShiftState Shift);
  bool ListaAberta() const { return cdsItensCotacoes.Active(); }
  // The cheapest offer of each item, by the item's key.
  std::map<int, int> FMenores;
};
