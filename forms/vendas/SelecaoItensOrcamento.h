#pragma once
// The items of an open quotation for a sales order ("Selecao dos do
// Orcamento"): a quotation of the company in situation 2 or 4 chosen,
// its items still to be ordered marked with their quantities (and grid
// quantities), then copied with the quotation's header, serial numbers,
// user fields, breakdown and installments into the caller's datasets.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

// The seven in-memory datasets an order form builds an order from.
struct TDadosOrcamentoPedido {
  TKvClientDataSet cdsDadosOrcamento, cdsDadosItensOrcamento, cdsNumeroSerieOrcamento, cdsDadosItensPorGrade,
      cdsDadosMD_ItensOrcamento, cdsDadosDesmembroItens, cdsDadosDefPagto;
  // Every dataset emptied and made again with its columns.
  void Recria();
};

class TSelecaoItensOrcamento : public TForm {
  KV_CLASSE
public:
  explicit TSelecaoItensOrcamento(TComponent* AOwner);
  ~TSelecaoItensOrcamento() override;

  TKvSharedConnection ShCPedidoVenda;
  TKvClientDataSet cdsItensOrcamento, cdsNumeroSerie, cdsMD_ItensOrcamento, cdsDesmembroItens, cdsDefPagtoOrcamento,
      cdsItensPorGrade;
  TDataSource dsItensOrcamento;
  TPanel *PSelecao, *PItens;
  TKvDbLookupComboBox* DBLCBOrcamento;
  TKvDbGrid* DBGItens;
  TButton *BtnPesquisa, *BtnCliente, *BtnMarca, *BtnMarcaTodos, *BtnDesmarcaTodos, *BtnAlteraQuantidade,
      *BtnQuantidadeGrade, *BtnConfirma, *BtnCancela, *BtnSair;

  void Pesquisa();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  void AlteraQuantidade();
  void QuantidadePorGrade();
  void Confirma();
  void Cancela();
  // The targets filled from the marked items; the absent ones skipped.
  void Preenche(TClientDataSet& Cabecalho, TClientDataSet& Itens, TClientDataSet* NumerosSerie,
                TClientDataSet* Grade, TClientDataSet* CamposUsuario, TClientDataSet* Desmembro,
                TClientDataSet& Pagamento);

private:
  void CriaSelecao();
  void CriaItens();
  void Tecla(uint16_t& Key, TShiftState Shift);
  bool ClienteAceito();
  void Marca(bool Valor);
  bool Marcado() const;
  bool ItemComGrade() const;
  void FiltraGrade();
  int FDecimais;
  bool FPorGrade;
};

// True when confirmed, the targets then filled.
bool AbreSelecaoItensOrcamento(TComponent* Dono, TClientDataSet& Cabecalho, TClientDataSet& Itens,
                               TClientDataSet* NumerosSerie, TClientDataSet* Grade, TClientDataSet* CamposUsuario,
                               TClientDataSet* Desmembro, TClientDataSet& Pagamento);
