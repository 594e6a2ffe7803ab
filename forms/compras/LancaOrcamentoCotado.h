#pragma once
// "Lança Valores de Orçamento Cotado": one supplier's answer to a purchase
// quotation, its header and, offer by offer, the quantity, price, IPI and
// total, and whether the item was quoted; "&Confirma" saves them in one
// server transaction.
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"

class TLancaOrcamentoCotado : public TTelaGenerica {
public:
  explicit TLancaOrcamentoCotado(TComponent* Dono);
  ~TLancaOrcamentoCotado() override;

  TKvSharedConnection ShLancaCotacao;
  TKvClientDataSet cdsFornecedorCotacao, cdsItensFornecedorCotacao;
  TDataSource dsFornecedorCotacao, dsItensFornecedorCotacao;
  TPanel *PSelecao = nullptr, *PDados = nullptr;
  TKvDbLookupComboBox *DBLCBCotacao = nullptr, *DBLCBFornecedor = nullptr, *DBLCBContato = nullptr;
  TEdit* EDEmissao = nullptr;
  TKvDbEditDate* DBEDDataValidade = nullptr;
  TKvToolBarDetalhe* TBDItens = nullptr;
  TKvDbEditNum *DBEDQuantidade = nullptr, *DBEDValorUnitario = nullptr, *DBEDAliquotaIpi = nullptr;
  TKvDbGrid* DBGItens = nullptr;

  // The supplier's answer of the selection, in edit, the selection locked.
  void Pesquisa();
  // The answer and its offers in one server transaction, back to the selection.
  void Confirma();
  // "C&ancela": the changes dropped after asking, back to the selection.
  void Cancela();
  bool RespostaAberta() const { return cdsFornecedorCotacao.Active(); }

private:
  void VoltaASelecao();
  void HabilitaBotoes(bool Habilita);
  void AntesDeAlterar();
  void AntesDeGravar();
  void RecalculaOferta();
  // "+" and "-": every offer's status as Novo gives it, the position kept.
  void MudaTodas(int (*Novo)(int Status, const TDecimal& Quantidade, const TDecimal& Valor));
  void AlternaAtual();
  void Tecla(uint16_t& Key, TShiftState Shift);
  int FEmissao = 0;  // the quotation's issue date, days since the epoch
};
