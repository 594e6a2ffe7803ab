#pragma once
// "Lançamento de Preço por Markup": a purchase order's products with their
// new cost (the item's net unit price plus its unit taxes and expenses and
// the other costs typed) and their sale prices in every table, each from
// the cost by its margin or from its main table by its difference; the
// tables without a price listed; "&Confirma" saves costs and prices in one
// server transaction.
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"
#include "regras/compras/PrecoMarkup.h"

class TLancaPrecoMarkup : public TTelaGenerica {
public:
  explicit TLancaPrecoMarkup(TComponent* Dono);
  ~TLancaPrecoMarkup() override;

  TKvSharedConnection ShPrecoMarkup;
  TKvClientDataSet cdsItens, cdsPrecosProduto, cdsTabelasPreco, cdsTabelasSemPreco;
  TDataSource dsItens, dsPrecosProduto, dsTabelasSemPreco;
  TPanel *PSelecao = nullptr, *PDados = nullptr;
  TKvDbLookupComboBox *DBLCBPedidoCompra = nullptr, *DBLCBTabelaPreco = nullptr;
  TKvToolBarDetalhe *TBDItens = nullptr, *TBDPrecos = nullptr;
  TKvDbEditNum *DBEDOutrosCustos = nullptr, *DBEDPrecoCusto = nullptr, *DBEDMargemLucro = nullptr,
               *DBEDValor = nullptr;
  TKvDbGrid *DBGItens = nullptr, *DBGPrecos = nullptr, *DBGTabelasSemPreco = nullptr;
  int PkPedidoInicial = 0;  // the order the form shows chosen

  // The order's products with their new cost, the selection locked.
  void Pesquisa();
  // The current product's prices from its cost; false on a cycle of tables.
  bool RecalculaItem();
  void RecalculaTodos();
  void Confirma();
  // "C&ancela": the changes dropped after asking; without a list the form closes.
  void Cancela();

private:
  int Casas() const { return FCasas; }
  TDecimal NovoCustoItem();
  std::vector<RegrasPrecoMarkup::TTabelaPreco> Tabelas();
  void AplicaPrecos(const std::vector<RegrasPrecoMarkup::TPrecoTabela>& Precos);
  std::vector<RegrasPrecoMarkup::TPrecoTabela> PrecosDoItem();
  void PerguntaRecalculo();
  void AposGravarItem();
  void AposGravarPreco();
  void AoSairDaMargem();
  void VoltaASelecao();
  void Tecla(uint16_t& Key, TShiftState Shift);
  bool ListaAberta() const { return cdsItens.Active(); }
  int FCasas = 2;
  bool FRecalcular = false;
  TDecimal FOutrosAoEntrar, FCustoAoEntrar, FMargemAoEntrar;
};

// The order's key presets its lookup; opened with the right to change.
int AbreLancaPrecoMarkup(TComponent* Dono, int PkPedido);
