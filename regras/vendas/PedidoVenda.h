#pragma once
// The sales order's rules that need no window: when an order may be changed
// or deleted, what a new order and a saved one get, the saved filter of the
// order lists, the save's seller-item list and which order form opens.
#include <string>
#include <vector>

namespace RegrasPedidoVenda {

// The situation of every new order and of a changed one once saved.
constexpr int SituacaoEmAberto = 1;
inline const char* const DescricaoEmAberto = "Em Aberto";

// An order may be changed or deleted in situation 1, 2 or 4 only.
bool SituacaoPermiteMudanca(int Situacao);
// The refusals, the situation's description after the line break.
std::string MensagemNaoAltera(const std::string& DescricaoSituacao);
std::string MensagemNaoExclui(const std::string& DescricaoSituacao);

// A new order's freight type: the setting, 2 when it is 0.
int TipoFretePadrao(int FK_TipoFreteVenda);

// What the default ICMS calculation type reads of the customer, when one is chosen.
struct TClienteIcms {
  bool Escolhido = false;
  bool ConsumidorFinal = false;
  bool Contribuinte = false;
};
// A customer neither final consumer nor non-contributor gets the setting's
// default; another customer of an industry ("I") gets 1; else the default.
int TipoCalculoIcmsPadrao(const TClienteIcms& Cliente, const std::string& TipoEmpresa, int Padrao);

// The saved filter of the order lists (iUltimosDias, iPkVendedor) and the
// store setting FiltraVendasDoVendedor with the user's seller.
struct TFiltroPedido {
  int UltimosDias = 0;
  int Vendedor = 0;
  bool FiltraVendasDoVendedor = false;
  int VendedorDoUsuario = 0;
};
// The filter button counts as filtered: days set, else a stored seller
// (setting off) or the user's seller (setting on).
bool TemFiltro(const TFiltroPedido& Filtro);
// The list's parameters: days only with the filter on; the seller fixed
// by the setting, else the stored one with the filter on; 0 is none.
int UltimosDiasDaLista(const TFiltroPedido& Filtro, bool Ativo);
int VendedorDaLista(const TFiltroPedido& Filtro, bool Ativo);

// A seller's item commission row: its key and its item's (0 when none).
struct TItemVendedor {
  int Pk = 0;
  int Item = 0;
};
// "Pk|Item;" for each row that names an item, as "17|5;18|6;".
std::string ListaItensVendedor(const std::vector<TItemVendedor>& Itens);

// The receivable titles are made on saving when the order has a payment
// definition and either setting is "S".
bool GeraFinanceiro(bool TemDefinicaoPagamento, bool FinanceiroPeloPedido, bool GeraTituloAntecipacao);

// The order forms: the full one, the reduced one, the counter-sale's express order.
enum class TTelaPedido { Completa, Reduzida, Expressa };
// What opens an order (TipoTelaPedidoVenda): "N" the full form, any other the reduced one.
TTelaPedido TelaPedidoVenda(const std::string& TipoTelaPedidoVenda);
// The main window's order button: "R" the reduced form, "E" the express order, any other the full form.
TTelaPedido TelaBotaoPedidoVenda(const std::string& TipoTelaPedidoVenda);

// The reduced order form's defaults checked in order (the station's price
// table, FK_TipoCalculoIcmsDefault, FK_OpNotaFiscalOrcamento): the message of
// the first one at 0, empty when all are set.
std::string FaltaPadraoPedidoReduzido(int TabelaPreco, int TipoCalculoIcms, int OperacaoPedido);

}  // namespace RegrasPedidoVenda
