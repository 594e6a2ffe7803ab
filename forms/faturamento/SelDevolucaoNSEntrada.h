#pragma once
// "Devolução Nota Fiscal de Entrada" (SelDevolucaoNSEntrada.cpp): the
// incoming invoices of a supplier (or customer) given back, their items
// marked with the quantity to give back, written into the invoice form's
// selection of incoming items when confirmed and changed.
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;
class TKvDbLookupComboBox;

class TSelDevolucaoNSEntrada : public TTelaGenerica {
public:
  explicit TSelDevolucaoNSEntrada(TComponent* Dono);
  ~TSelDevolucaoNSEntrada() override;

  // Before the form is shown: the kind of entity ("C" customers, else
  // suppliers), the invoice form's selection and the invoice's key.
  void Prepara(const std::string& ClienteFornecedor, TKvClientDataSet& Selected, int PkNotaSaida);

  TKvSharedConnection ShCNotaFiscalEntrada;
  // The invoices given back (the lines) and, in memory, their items.
  TKvClientDataSet cdsNotasDevolvidas, cdsItensNotaEntrada, cdsLeItensNota;
  TDataSource dsNotasDevolvidas{&cdsNotasDevolvidas}, dsItensNotaEntrada{&cdsItensNotaEntrada};
  TKvDbLookupComboBox *DBLCBEntidade = nullptr, *DbLCBNota = nullptr;
  TKvDbGrid *DBGNotas = nullptr, *DBGItens = nullptr;
  TButton *BtnInclueNota = nullptr, *BtnAlteraNota = nullptr, *BtnExclueNota = nullptr, *BtnGravaNota = nullptr,
          *BtnCancelaNota = nullptr, *BtnMarcaDesmarcaItens = nullptr, *BtnMarcaTodosItens = nullptr,
          *BtnDesmarcaTodosItens = nullptr, *BtnAlteraQtdeItens = nullptr, *BtnConfirma = nullptr,
          *BtnCancela = nullptr;

  void InclueNota();
  void AlteraNota();
  void ExclueNota();
  void GravaNota();
  void CancelaNota();
  void MarcaDesmarcaItem();
  void MarcaTodosItens(bool Marca);
  void AlteraQuantidade();
  void Conforma();
  bool Confirmado() const { return FConfirmado; }
  bool Alterado() const { return FAlterado; }
  bool Marcado() const;
  bool EditandoLinha() const;
  // When confirmed and changed: the selection written again.
  bool GravaSelecao();

  // When shown: the entity, the lines and the selection marked over them.
  void MostraEntidade();

private:
  void CriaLinhas();
  void SaiEntidade();
  void SaiNota();
  void CarregaItensNota(int PkNota, bool Marcados);
  void FiltraItens();
  void ApagaItensDaNota(int PkNota);
  void ReconstroiSelecao();
  void HabilitaLinhas();
  // The invoices of the posted lines, as a line is begun.
  void ListaNotas();
  std::vector<int> FNotasListadas;
  int FNotaDaLinha = 0;
  void Tecla(uint16_t& Key, TShiftState Shift);
  std::string FClienteFornecedor = "F";
  TKvClientDataSet* FSelected = nullptr;
  int FPkNotaSaida = 0;
  int FEntidadeAoEntrar = 0;
  int FNotaAoEntrar = 0;
  bool FConfirmado = false, FAlterado = false;
};

// The dialog over the selection (emptied by the caller) for the invoice
// PkNotaSaida, after its access right; true when confirmed and changed, the
// selection then holding the marked items of every listed invoice.
bool AbreSelDevolucaoNSEntrada(TComponent* Dono, const std::string& ClienteFornecedor, TKvClientDataSet& Selected,
                               int PkNotaSaida);
