#pragma once
// The batches a document line's quantity moves from or into, edited in the
// caller's batch rows of the line: each batch once, exits within the
// batch's balance in the stock, the total equal to the line's quantity
// (both rounded to the quantity decimals of the settings).
#include <string>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/produtos/ManMovimentoProduto.h"
#include "platform/base/Decimal.h"

class TManLoteProduto : public TManMovimentoProduto {
  KV_CLASSE
public:
  TManLoteProduto(TComponent* AOwner, bool SomenteLeitura, TKvClientDataSet& Lotes, long double Quantidade,
                  const std::string& EntradaSaida, int PkLinha, const std::string& CampoLigacao, int PkEstoque,
                  int PkGradeProduto);

  TKvDbLookupComboBox* DBLCLoteProduto;
  TKvDbEditNum* DBEQuantidade;
  // The line's quantity; the caller may change it while the rows stay.
  TDecimal Quantidade;
  // The quantity decimals (D).
  int Decimais;

  // The line's quantity less the rows' total, both rounded to D.
  TDecimal Restante() const;
  // The batch's balance in the stock, with the row's stored exit added back
  // when the stored batch is the one now chosen.
  TDecimal Saldo(int PkLote) const;
  // Leaving the batch field with another batch: its number, validity and
  // the quantity it can take.
  void LoteEscolhido();

protected:
  bool Completo() override;
  std::string MensagemIncompleto() const override;
  bool RecusaInclusao() override;
  bool ConfereLinha() override;
  void AntesDeAlterar() override;

private:
  // The rows' quantities, all or all but the current one (in browse).
  TDecimal TotalLinhas(bool SemAtual) const;
  // Rounded half up to D.
  TDecimal NasCasas(const TDecimal& Valor) const;
  std::string FEntradaSaida, FCampoLigacao;
  int FPkLinha, FPkEstoque, FPkGradeProduto;
  int FLoteAnterior = 0;
  // While a row is edited: the other rows' total.
  TDecimal FOutros;
};

// True when the user confirmed a complete distribution.
bool AbreManLoteProduto(TComponent* Dono, bool SomenteLeitura, TKvClientDataSet& Lotes, long double Quantidade,
                        const std::string& EntradaSaida, int PkLinha, const std::string& CampoLigacao, int PkEstoque,
                        int PkGradeProduto);
