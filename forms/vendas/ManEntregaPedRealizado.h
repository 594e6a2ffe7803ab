#pragma once
// Which order items an invoice delivered, one screen for the outgoing
// invoices and sales orders ("Manutenção das Entregas do Pedido de Venda
// Realizadas") and for the incoming invoices and purchase orders ("... de
// Compra Realizadas"), whose differences are a row of data. "&Pesquisa" reads
// the invoice's items, the entries of each item go through the detail
// toolbar, "Confirma" saves them in one server transaction and, just before
// its commit, runs the orders' status procedure over every order of the
// entries and every order whose entry was deleted.
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TKvDbEditChar;
class TKvDbEditDate;
class TKvDbEditNum;
class TKvDbGrid;
class TKvDbLookupComboBox;
class TKvToolBarDetalhe;

// What the twins differ in.
struct TEntregaRealizadaDados {
  const char* Modulo;            // DMManEntregaPedVendaRealizado
  const char* ProvedorItens;     // dspItensNotaSaida
  const char* ProvedorStatus;    // dspStatusPedidoNotaSaida
  const char* ItemNota;          // the entry's invoice-item column
  const char* Pedido;            // the entry's order column
  const char* ItemPedido;        // the entry's order-item column
  const char* NumeroPedido;      // the order's number
  const char* PedidoParte;       // the party's number of the order
  const char* TituloParte;       // "Pedido Cliente"
  const char* ColunaGrade;       // the invoice item's grid product
  const char* CaixaPedido;       // DbLCBPedidoVenda
  const char* LookupPedidos;     // orders with an item of the product
  const char* LookupItens;       // the order's items of the product
  const char* CasasDecimais;     // "CasasDecimaisQtdeSaida"
  bool Venda;                    // series then invoice; else supplier then invoice
};

class TManEntregaPedRealizado : public TTelaGenerica {
public:
  TManEntregaPedRealizado(TComponent* Dono, const DefinicaoTela& Definicao, const TEntregaRealizadaDados& Dados);
  ~TManEntregaPedRealizado() override;

  TKvSharedConnection ShEntrega;
  TKvClientDataSet cdsItensNF, cdsEntrega, cdsMudaStatusPedido;
  TDataSource dsItensNF{&cdsItensNF}, dsEntrega{&cdsEntrega};
  TPanel *PSelecao, *PDados;
  // The series (sales) or the supplier (purchases), then the invoice.
  TKvDbLookupComboBox *DbLCBPrimeiro, *DbLCBNF;
  TKvDbLookupComboBox *DbLCBPedido, *DBLCBItensPedido;
  TKvDbEditNum* DBENQuantidade;
  TKvDbEditDate* DbEDataEmissao;
  TKvDbEditChar* DbECPedidoParte;
  TKvToolBarDetalhe* TBDEntregas;
  TKvDbGrid *DBGItensNF, *DBGEntregas;
  TButton *BtnPesquisa, *BtnSair, *BtnConfirma, *BtnCancela;

  // The invoice's items and their entries read, the data panel unlocked.
  void Pesquisa();
  // The entries saved with the orders' statuses in one server transaction.
  void Confirma();
  // "Deseja cancelar operação ?": Sim drops the unsaved entries.
  void Cancela();
  // Back to choosing the invoice, nothing saved.
  void Selecao();
  // The orders whose entries were deleted, each once.
  const std::vector<int>& PedidosTocados() const { return FTocados; }
  // Every order of the entries once, in item and entry order, then the
  // touched ones, each key followed by ";".
  std::string PedidosDaGravacao();

private:
  void CriaSelecao(int Largura);
  void CriaItens(int Largura);
  void CriaEntregas(int Largura);
  void LigaEventos();
  void Tecla(uint16_t& Key, TShiftState Shift);
  const TEntregaRealizadaDados& FDados;
  int FDecimais = 0;
  std::vector<int> FTocados;
};

void AbreManEntregaPedVendaRealizado(TComponent* Dono);
void AbreManEntregaPedCompraRealizado(TComponent* Dono);
