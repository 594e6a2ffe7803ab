#pragma once
// The stock valuation screen: its definition's behaviour beyond the
// generic screen, the spread over an issued invoice and the postings that
// follow the valuation's header and make up its value.
#include <functional>

#include "forms/comum/TelaGenerica.h"
#include "platform/base/Currency.h"

class TCadValorizacaoEstoque : public TTelaGenerica {
public:
  TCadValorizacaoEstoque(TComponent* Dono, const DefinicaoTela& Definicao);

  // The invoice chosen and the value typed; 0 when cancelled. The dialog by default.
  std::function<int(Currency& Valor)> SelecionaNota;

  TControl& BotaoPorNota();
  // "Por NF Emitida": a new valuation of the invoice's items, the value spread by their part.
  void PorNFEmitida();
  // VALOR is the breakdown's total.
  void Totaliza();
  // The valuation's date, document and operation in every posting.
  void CopiaCabecalho();
  void CopiaParaLancamento(TClientDataSet& L);

  bool FEspalhando = false;
};
