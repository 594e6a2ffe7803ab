#pragma once
// The installment dialog of a title: one row per installment with its due
// date, expected date and value; a moved due date moves the later ones, a
// changed value shares the rest among the later ones, and a cancel undoes
// every change made in it.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/ui/Forms.h"

class TKvClientDataSet;
class TKvEditDate;
class TKvEditNum;
class TScrollBox;

class TFParcelamentoFinanceiros : public TForm {
  KV_CLASSE
public:
  TFParcelamentoFinanceiros(TComponent* Dono, TKvClientDataSet& Parcelas, TDateTime DataEmissao);

  struct TLinha {
    int Numero;
    TKvEditNum* EnParcela;
    TKvEditDate* EdVencimento;
    TKvEditDate* EdPrevisao;
    TKvEditNum* EnValor;
  };
  TScrollBox* SbParcelas;
  std::vector<TLinha> Linhas;  // by installment number
  TButton* BtnConfirma;
  TButton* BtnCancela;

  // The change point of the installments when the dialog opened.
  int PontoSalvo() const { return FPontoSalvo; }

private:
  // The row of the current installment.
  TLinha CriaLinha(size_t Indice);
  // The installment of the row, in change mode.
  void EditaParcela(size_t Indice);
  // A date not before the issue date; a value not above the rest.
  bool DataAceita(const TKvEditDate& Edit) const;
  bool ValorAceito(size_t Indice) const;
  // The installments' total less those numbered before the row's.
  TDecimal Resto(size_t Indice) const;
  // Told, the focus kept in the edit being left.
  bool Recusa(const std::string& Texto);
  bool ConfereData(const TKvEditDate& Edit);
  bool ConfereValor(size_t Indice);
  void SaiVencimento(size_t Indice);
  void SaiPrevisao(size_t Indice);
  void SaiValor(size_t Indice);
  // The row's edits into its installment, posted.
  void GravaLinha(size_t Indice);
  void Confirma();

  TKvClientDataSet& FParcelas;
  TDateTime FDataEmissao;
  TDecimal FTotal;
  int FPontoSalvo = 0;
};

// With installments, the dialog over them; closed without confirming, the
// installments are as they were before it opened.
void AbreFParcelamentoFinanceiros(TKvClientDataSet& Parcelas, TDateTime DataEmissao);
