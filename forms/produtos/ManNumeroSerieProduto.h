#pragma once
// The serial numbers of a document line, one row per unit in the caller's
// serial rows of the line: active serials of the grid item, each once, as
// many as the line's quantity.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/produtos/ManMovimentoProduto.h"

class TManNumeroSerieProduto : public TManMovimentoProduto {
  KV_CLASSE
public:
  TManNumeroSerieProduto(TComponent* AOwner, bool SomenteLeitura, TKvClientDataSet& Series, long double Quantidade,
                         int PkLinha, const std::string& CampoLigacao, int PkGradeProduto);

  TKvDbLookupComboBox* DBLCNumeroSerie;
  TEdit* EdTotal;
  long double Quantidade;

protected:
  bool Completo() override;
  std::string MensagemIncompleto() const override;
  bool RecusaInclusao() override;

private:
  void MostraTotal();
  std::string FCampoLigacao;
  int FPkLinha, FPkGradeProduto;
};

// True when the user confirmed.
bool AbreManNumeroSerieProduto(TComponent* Dono, bool SomenteLeitura, TKvClientDataSet& Series,
                               long double Quantidade, int PkLinha, const std::string& CampoLigacao,
                               int PkGradeProduto);
