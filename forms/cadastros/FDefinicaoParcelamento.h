#pragma once
// The plan dialog of payment terms: one row per installment with its days
// and percentage, the rest of 100 % shared after a percentage changes, and
// the plan text rebuilt on confirming.
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

class TKvEditNum;
class TScrollBox;

class TFDefinicaoParcelamento : public TForm {
  KV_CLASSE
public:
  TFDefinicaoParcelamento(TComponent* Dono, int NumeroParcelas, const std::string& Parcelamento);

  struct TLinha {
    TLabel* LbDias;
    TKvEditNum* EdDias;
    TLabel* LbPercentual;
    TKvEditNum* EdPercentual;
  };
  TScrollBox* SbParcelas;
  std::vector<TLinha> Linhas;  // by installment, from the first
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The plan the rows make, each text trimmed.
  std::string Plano() const;

private:
  // Each installment's days beyond the one before.
  void ConfereDias(size_t Indice, bool& Valido);
  // A changed percentage: the installments after it share the rest.
  void RepartePercentual(size_t Indice);
  void Confirma();
};

// With installments, the dialog over the plan; the plan replaced only when confirmed.
void AbreFDefinicaoParcelamento(int NumeroParcelas, std::string& Parcelamento);
