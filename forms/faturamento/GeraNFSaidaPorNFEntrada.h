#pragma once
// "Gera Nota Fiscal por Nota Fiscal de Entrada" (GeraNFSaidaPorNFEntrada.cpp):
// the incoming invoices of an issuer listed as lines, their items marked with
// the quantity to give back, written with the operation and the recipient
// into the invoice form's selection of incoming items when confirmed and
// changed.
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"

class TKvDbGrid;
class TKvDbLookupComboBox;

class TGeraNFSaidaPorNFEntrada : public TTelaGenerica {
public:
  explicit TGeraNFSaidaPorNFEntrada(TComponent* Dono);
  ~TGeraNFSaidaPorNFEntrada() override;

  TKvSharedConnection ShCNotaFiscalEntrada;
  TKvClientDataSet cdsNotasDevolvidas, cdsItensNotaEntrada, cdsLeItensNota;
  TDataSource dsNotasDevolvidas{&cdsNotasDevolvidas}, dsItensNotaEntrada{&cdsItensNotaEntrada};
  TKvDbLookupComboBox *DbLCBOpNotaFiscal = nullptr, *DBLCBEmitenteNFEntrada = nullptr, *DBLCBEntidade = nullptr,
                      *DbLCBNota = nullptr;
  TKvDbGrid *DBGNotas = nullptr, *DBGItens = nullptr;
  TCheckBox *CBAtribuiDocReferenciados = nullptr, *CBMantemValorOriginal = nullptr, *CBSomenteSaldoDisponivel = nullptr,
            *CBCopiaPesoVolumes = nullptr;
  TButton *BtnInclueNota = nullptr, *BtnAlteraNota = nullptr, *BtnExclueNota = nullptr, *BtnGravaNota = nullptr,
          *BtnCancelaNota = nullptr, *BtnMarcaDesmarcaItens = nullptr, *BtnMarcaTodosItens = nullptr,
          *BtnDesmarcaTodosItens = nullptr, *BtnAlteraQtdeItens = nullptr, *BtnConfirma = nullptr,
          *BtnCancela = nullptr;

  // Before the form is shown: the selection and the invoice's key.
  void Prepara(TKvClientDataSet& Selecao, int PkNotaSaida);
  // When shown: the lookups preset from the selection, the lines rebuilt.
  void MostraSelecao();

  void InclueNota();
  void AlteraNota();
  void ExclueNota();
  void GravaNota();
  void CancelaNota();
  void MarcaItem(bool Marca);
  void MarcaTodosItens(bool Marca);
  void AlteraQuantidade();
  void Conforma();
  bool Marcado() const;
  bool EditandoLinha() const;
  bool Confirmado() const { return FConfirmado; }
  bool SelecaoAlterada() const { return FSelecaoAlterada; }
  // The value of "Valor Total Mercadorias da NF a gerar".
  TDecimal TotalMercadorias();
  // The marked items of every line written into the selection.
  void GravaSelecao();

private:
  void CriaLinhas();
  void CarregaSelecao();
  void CarregaItensNotaEntrada(int PkNota, bool Marca);
  void GravaSelecaoNota();
  void SaiNota();
  void ExibeOperacao();
  // The chosen operation's SolicitaClienteFornecedor ("" without one).
  std::string ClienteFornecedor() const;
  void FiltraItens();
  void ApagaItensDaNota(int PkNota);
  void HabilitaLinhas();
  void ListaNotas();
  void Tecla(uint16_t& Key, TShiftState Shift);
  std::vector<int> FNotasListadas;
  int FNotaDaLinha = 0, FNotaAoEntrar = 0;
  TKvClientDataSet* FSelecao = nullptr;
  int FPkNotaSaida = 0;
  bool FConfirmado = false, FSelecaoAlterada = false;
};

// The dialog over the selection for the invoice PkNotaSaida, after its access
// right; true when confirmed and changed, Total then holding the goods total
// typed (0 keeps the incoming values) and the selection the marked items.
bool AbreGeraNFSaidaPorNFEntrada(TComponent* Dono, TDecimal& Total, TKvClientDataSet& Selecao, int PkNotaSaida);
