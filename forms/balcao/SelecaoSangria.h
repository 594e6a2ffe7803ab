#pragma once
// The selections of a withdrawal: the cheques and the card vouchers that
// leave the desk, marked "X" in the caller's list, every row marked when the
// dialog opens; a dialog not confirmed puts the marks back as it found them.
#include <string>

#include "forms/comum/TelaGenerica.h"

class TKvClientDataSet;
class TKvDbGrid;
class TKvEditNum;

void AbreSelecaoChequesSangria(TComponent* Dono, TKvClientDataSet& Cheques);
// Tipo "D": the debit vouchers; any other: the credit ones.
void AbreSelecaoCartaoSangria(TComponent* Dono, TKvClientDataSet& Cartoes, const std::string& Tipo);

// Whether the list's current row leaves with the withdrawal.
bool MarcadoSangria(const TClientDataSet& Lista);
// The sum of Coluna over the rows marked, the position kept.
TDecimal TotalMarcadoSangria(TClientDataSet& Lista, const std::string& Coluna);

// The selection over the list of its definition, summing ColunaValor.
class TSelecaoSangria : public TTelaGenerica {
public:
  TSelecaoSangria(TComponent* Dono, const DefinicaoTela& Definicao, std::string ColunaValor);

  // Every row marked from the first, the total shown.
  void Inicia();
  void MarcaDesmarca();
  void MarcaTodos(bool Valor);

private:
  TClientDataSet& Lista();
  void Marca(bool Valor);
  void Totaliza();
  std::string FColunaValor;
  TKvDbGrid* FGrid = nullptr;
  TKvEditNum* ENTotalSelecionado = nullptr;
};

// The definition's dialog over the list, summing ColunaValor.
void AbreSelecaoSangria(DefinicaoTela Definicao, TComponent* Dono, TKvClientDataSet& Lista,
                        const std::string& ColunaValor);
// The events the two selections share.
std::vector<DefinicaoEvento> EventosSelecaoSangria(const std::string& Classe);
