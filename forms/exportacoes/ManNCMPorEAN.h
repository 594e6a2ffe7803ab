#pragma once
// "Alteração de Produtos em Lote": the selected products, each barcode
// looked up in the reference table of barcodes (regras/exportacoes/NCMPorEAN):
// a product without NCM takes the table's, a missing registration added
// once; every found product marked and showing "NCM EAN"; an NCM edited on
// one row; "&Grava" saving the new registrations and the products in one
// transaction.
#include <map>
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/MudancaCampo.h"
#include "platform/data/Valor.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TManNCMPorEAN : public TForm {
  KV_CLASSE
public:
  explicit TManNCMPorEAN(TComponent* AOwner);
  ~TManNCMPorEAN() override;

  TKvSharedConnection ShCCadProdutos;
  TKvClientDataSet cdsAlteraNCMPorEAN, cdsClassificacaoFiscal, cdsNCMPorEAN13;
  TDataSource dsAlteraNCMPorEAN;
  TKvDbGrid* DBGProdutos;
  TPanel *PControle, *PEdicao;
  TKvDbLookupComboBox* DbLCBClassFiscal;
  TButton *BtnMarca, *BtnMarcaTodos, *BtnDesmarcaTodos, *BtnAltera, *BtnConfirma, *BtnCancelaEdicao, *BtnGrava,
      *BtnCancela;

  // The products of the selection's parameters (the company's are added).
  void Abre(const std::map<std::string, TValor>& Filtros);
  // The three row sets read again and the table's NCM applied.
  void CarregaDados();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void Altera();
  void Confirma();
  void CancelaEdicao();
  void Grava();
  bool Gravado() const { return FGravado; }

private:
  void AplicaNCMPorEAN();
  void Editando(bool Sim);
  bool Marcado() const;
  void Tecla(uint16_t& Key, TShiftState Shift);

  std::unique_ptr<TMudancaCampo> FMudancaNCM;
  bool FGravado = false;
};

void AbreManNCMPorEAN(TComponent* Dono, const std::map<std::string, TValor>& Filtros);
