#pragma once
// "Gera Pedido pelo Orçamento": the current company's open quotations, sorted
// by the customer's name, marked by Space, a double click or all at once, the
// marked ones totalled; "&Confirma" has the server make their sales orders
// and hands their keys ("k1;k2;") to the caller. From the list the quotation
// opens, changes situation or header, and the marked ones print.
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TGeraPedidoOrcamento : public TTelaGenerica {
public:
  explicit TGeraPedidoOrcamento(TComponent* Dono);
  ~TGeraPedidoOrcamento() override;

  TKvSharedConnection ShCGeraPedidoOrcamento;
  TKvClientDataSet cdsSelecaoOrcamentos, cdsGeraPedidosOrcamento;
  TDataSource dsSelecaoOrcamentos;
  TKvDbGrid* DBGSelecaoOrcamentos;
  TKvEditNum* ENTotalOrcamento;
  TLabel* LbPesquisa;

  // The company's open quotations read again, sorted by "Nome Cliente".
  void Carrega();
  void MarcaDesmarca();
  void MarcaTodos(bool Marca);
  // The marked quotations' keys, "k;" each in the rows' order.
  std::string Marcados();
  // The list read again with the marks of the quotations still open, back
  // on the same quotation (else the first).
  void Atualiza();
  // The keys of the orders made, empty while none were.
  std::string PedidosGerados() const;
  const std::string& TextoPesquisa() const { return FPesquisa; }

private:
  void Marca(bool Valor);
  void Totaliza();
  void Confirma();
  void Teclas(uint16_t& Key, TShiftState Shift);
  void LimpaPesquisa();
  void Pesquisa();
  void PoeRotuloPesquisa(bool Numerico);
  int Atual() const;
  std::string FPesquisa;
};

// The generation from the quotations the user marks: true with the new
// orders' keys in Pedidos once the server made them; false (Pedidos as it
// was) when refused, cancelled or nothing was made.
bool AbreGeraPedidoOrcamento(TComponent* Dono, std::string& Pedidos);
