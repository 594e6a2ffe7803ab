#pragma once
// The printing of outgoing invoices on the pre-printed form of their series:
// a series of the company with its print-form configuration, a range of
// its invoices by number, and "&Imprime" handing their keys in number order
// to the form-printing module with the series' configuration and copies.
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TSelEmissaoNotaSaida : public TForm {
  KV_CLASSE
public:
  TSelEmissaoNotaSaida(TComponent* AOwner, int PkSerie, int PkNotaInicial, int PkNotaFinal);

  TKvSharedConnection ShCEmissao;
  TKvClientDataSet cdsNotasSelecionadas;
  TKvDbLookupComboBox *DbLCBSerieNota, *DbLCBNotaInicial, *DbLCBNotaFinal;
  TEdit *ECSerieNota, *ECNotaInicial, *ECNotaFinal;
  TKvCheckBox *CBFormularioGrafico, *CBEmiteSequencia;
  TButton *BtnImprime, *BtnCancela;

  // The keys of the range's invoices in number order.
  std::vector<std::string> Chaves();
  // "Nota Fiscal Saida " and the number, or the first, " a " and the last.
  std::string Titulo();
  void Imprime();

private:
  void Mostra();
  // The chosen series refused without a print-form configuration (and cleared).
  bool ConfereSerie();
  int ConfiguracaoSerie();
  std::string NumeroNota(TKvDbLookupComboBox& Caixa);
  int FPkSerie, FPkNotaInicial, FPkNotaFinal;
  std::string FSerieAoEntrar;
};

// Opens the dialog on the series PkSerie with the range of the invoices
// PkNotaInicial to PkNotaFinal (keys; a first key of 0 leaves it empty).
void AbreSelEmissaoNotaSaida(TComponent* Dono, int PkSerie, int PkNotaInicial, int PkNotaFinal);
