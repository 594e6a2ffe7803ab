#pragma once
// The installments of an order's or a quotation's payment definition: the
// generators that build them from the payment condition's plan text (pairs
// "days-percentage" joined by ";", as "30-50;60-50") or in equal parts, and
// the rows of the payment dialog with their arithmetic. Money is an exact
// decimal, each installment rounded once, half up, to the cent, and the last
// installment takes the rest.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "regras/financeiro/PlanoParcelamento.h"

class TClientDataSet;

// DataEntrega, or DataEmissao when the delivery date is the empty date (0).
TDateTime DataBaseParcelas(TDateTime DataEntrega, TDateTime DataEmissao);

// Rebuilds the installments after number KeepCount (0: all of them) so that
// the InstallmentCount installments add up to the header's ValorTotal; with
// StFirst or IpiFirst "S" installment 1 carries the whole StValue or IpiValue.
// The rows are left unsaved; a new row's key is the installments dataset's
// own insert handling.
void GeraParcelasPedido(int KeepCount, int InstallmentCount, TClientDataSet& Header, TDateTime BaseDate,
                        TClientDataSet& Installments, std::string Plan, const std::string& StFirst,
                        const TDecimal& StValue, const std::string& IpiFirst, const TDecimal& IpiValue);
// The same over a quotation's definition (TotalPagar, FK_Orcamento, QtdeDias,
// no due date); KeepCount is always 0, rows are inserted.
void GeraParcelasOrcamento(int KeepCount, int InstallmentCount, TClientDataSet& Header, TClientDataSet& Installments,
                           std::string Plan, const std::string& StFirst, const TDecimal& StValue,
                           const std::string& IpiFirst, const TDecimal& IpiValue);

// The installments following a new amount to pay, the definition's
// ValorTotal already set to it: each but the last (NumeroParcelas) is
// rescaled by (ValorTotal - ImpostosNovos) / ValorAnterior, installment 1
// without the taxes it carried (ImpostosAnteriores) and with the new ones
// added after the rescale; the last takes the rest. False, nothing changed,
// when ValorAnterior is 0: the plan is then built again instead.
bool ReescalaParcelas(TClientDataSet& Header, TClientDataSet& Installments, const TDecimal& ImpostosAnteriores,
                      const TDecimal& ValorAnterior, const TDecimal& ImpostosNovos);
// The same over a quotation's plan, the header's TotalPagar already the new amount.
bool ReescalaParcelasOrcamento(TClientDataSet& Header, TClientDataSet& Installments, const TDecimal& ImpostosAnteriores,
                               const TDecimal& ValorAnterior, const TDecimal& ImpostosNovos);

// The rows of the payment dialog: the installments typed against the total T.
class TParcelasDefinePagto {
public:
  struct TLinha {
    int Numero = 0;
    std::optional<int> Dias;        // empty on an added row until its days are typed
    std::optional<TDateTime> Data;  // base date + days
    TDecimal Valor;
  };

  TParcelasDefinePagto(const TDecimal& Total, TDateTime DataBase);

  // A row per installment, in the dataset's order; one row for the whole
  // total when there is none.
  void Carrega(TClientDataSet& Installments);
  const std::vector<TLinha>& Linhas() const { return FLinhas; }
  const TDecimal& Total() const { return FTotal; }

  // Edits of a row (Indice from 0); the exits below act on them.
  void DigitaDias(size_t Indice, int Dias);
  void DigitaValor(size_t Indice, const TDecimal& Valor);

  // A row with the next number and the rest of the total.
  void AdicionaParcela();
  // The row's and every later row's due date from their days.
  void DiasExit(size_t Indice);
  // A row's date typed Delta whole days later (earlier when negative): its
  // days grow by Delta and every later row's days and date move by Delta.
  void DataExit(size_t Indice, TDateTime Data);
  // A 0 removes the row; otherwise a total not reached or passed is spread
  // after the row, or a last row short of it gets a row for the rest.
  void ValorExit(size_t Indice);
  // Removes the row (the only one is reset to the total) and spreads the
  // total again; answers the row whose value edit takes the focus.
  size_t RemoveParcela(size_t Indice);
  // Spreads the rest of the total over the rows after the first Ate (0: all).
  void RedistribuiValores(size_t Ate);
  // The confirmation's check: the rows add up to the total.
  bool ValoresConferem() const;
  // The header's NumeroParcelas and one installment per row, located by its
  // number (appended when missing); installments numbered above the rows are
  // deleted.
  void GravaParcelas(TClientDataSet& Header, TClientDataSet& Installments) const;

  // The message of a confirmation whose rows do not add up to the total.
  static constexpr const char* MensagemValorDiferente =
      "Valor do Orçamento diferente do Valor definido para pagamento";

private:
  TDecimal Alocado() const;  // the values' sum to the cent
  TDecimal FTotal;
  TDateTime FDataBase;
  std::vector<TLinha> FLinhas;
};
