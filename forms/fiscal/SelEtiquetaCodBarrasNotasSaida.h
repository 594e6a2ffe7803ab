#pragma once
// Labels by outgoing invoice: the invoices found by customer, series,
// number and issue period, each marked with its number of labels, handed to
// the label generator on a layout of the invoice kind (type 4).
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TSelEtiquetaCodBarrasNotasSaida : public TTelaGenerica {
public:
  explicit TSelEtiquetaCodBarrasNotasSaida(TComponent* Dono);
  ~TSelEtiquetaCodBarrasNotasSaida() override;

  TKvClientDataSet cdsNotas;
  TDataSource dsNotas;
  TPanel* PLista;
  TKvDbGrid* DBGNotas;
  TControl *BtnPesquisa, *BtnCancela, *BtnImprime;

  // "&Pesquisa": the invoices listed, each at 1 label, none marked.
  void Pesquisa();
  void MarcaNota();
  void MarcaTodasNotas(bool Marca);
  bool NotaMarcada() const;
  // "[ ENTER ] Altera Quantidade": the current invoice's number of labels asked.
  void AlteraQuantidade();
  // "&Imprime": the marked invoices' labels to the generator.
  void Imprime();
  // "C&ancela" with the list open: the list closed, the filters again.
  void FechaLista();

private:
  void AdicionaEtiquetas(bool ImprimePorNota);
};
