/*
 * Decides from settings and flags passed as arguments, with no state kept between calls. The list
 * functions take the filter's on/off state apart from the saved filter, so its values survive
 * while it is off.
 */
#include "regras/vendas/PedidoVenda.h"

namespace RegrasPedidoVenda {

bool SituacaoPermiteMudanca(int Situacao) { return Situacao == 1 || Situacao == 2 || Situacao == 4; }

std::string MensagemNaoAltera(const std::string& DescricaoSituacao) {
  return "Pedido não pode ser alterado, pois sua situação é: \r\n" + DescricaoSituacao;
}

std::string MensagemNaoExclui(const std::string& DescricaoSituacao) {
  return "Pedido não pode ser excluido, pois sua situação é: \r\n" + DescricaoSituacao;
}

int TipoFretePadrao(int FK_TipoFreteVenda) { return FK_TipoFreteVenda == 0 ? 2 : FK_TipoFreteVenda; }

int TipoCalculoIcmsPadrao(const TClienteIcms& Cliente, const std::string& TipoEmpresa, int Padrao) {
  // This settles a contributor who is not a final consumer, even in an industry; the others go on
  // to the "I" test. With no customer chosen both tests fail and Padrao is returned.
  if (Cliente.Escolhido && !Cliente.ConsumidorFinal && Cliente.Contribuinte) return Padrao;
  if (Cliente.Escolhido && TipoEmpresa == "I") return 1;
  return Padrao;
}

bool TemFiltro(const TFiltroPedido& Filtro) {
  if (Filtro.UltimosDias != 0) return true;
  // With the setting on, the stored Vendedor is ignored: Vendedor 7 with VendedorDoUsuario 0 and
  // no days counts as unfiltered.
  if (!Filtro.FiltraVendasDoVendedor) return Filtro.Vendedor != 0;
  return Filtro.VendedorDoUsuario != 0;
}

int UltimosDiasDaLista(const TFiltroPedido& Filtro, bool Ativo) { return Ativo ? Filtro.UltimosDias : 0; }

int VendedorDaLista(const TFiltroPedido& Filtro, bool Ativo) {
  // Tested before Ativo, so switching the filter off does not lift the setting's seller.
  if (Filtro.FiltraVendasDoVendedor) return Filtro.VendedorDoUsuario;
  return Ativo ? Filtro.Vendedor : 0;
}

std::string ListaItensVendedor(const std::vector<TItemVendedor>& Itens) {
  std::string Lista;
  for (const TItemVendedor& I : Itens)
    if (I.Item != 0) Lista += std::to_string(I.Pk) + "|" + std::to_string(I.Item) + ";";
  return Lista;
}

bool GeraFinanceiro(bool TemDefinicaoPagamento, bool FinanceiroPeloPedido, bool GeraTituloAntecipacao) {
  return TemDefinicaoPagamento && (FinanceiroPeloPedido || GeraTituloAntecipacao);
}

// An empty or unknown value gives the reduced form here but the full one in TelaBotaoPedidoVenda,
// and "E" gives Reduzida here and Expressa there, so the two are not interchangeable.
TTelaPedido TelaPedidoVenda(const std::string& TipoTelaPedidoVenda) {
  return TipoTelaPedidoVenda == "N" ? TTelaPedido::Completa : TTelaPedido::Reduzida;
}

TTelaPedido TelaBotaoPedidoVenda(const std::string& TipoTelaPedidoVenda) {
  if (TipoTelaPedidoVenda == "R") return TTelaPedido::Reduzida;
  if (TipoTelaPedidoVenda == "E") return TTelaPedido::Expressa;
  return TTelaPedido::Completa;
}

std::string FaltaPadraoPedidoReduzido(int TabelaPreco, int TipoCalculoIcms, int OperacaoPedido) {
  if (TabelaPreco == 0) return "Tabela de Preço default não definida.";
  if (TipoCalculoIcms == 0) return "Tipo de calculo de Icms default não definido.";
  if (OperacaoPedido == 0) return "Tipo de Pedido default não definido.";
  return {};
}

}  // namespace RegrasPedidoVenda
