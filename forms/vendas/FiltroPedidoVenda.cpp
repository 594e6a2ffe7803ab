/*
 * Sets up the shared company filter dialog for sales orders, supplying its names, its seller
 * lookup and the rule that may fix the seller.
 */
#include "forms/vendas/FiltroPedidoVenda.h"

#include <memory>
#include <optional>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/Field.h"

KV_DEFINE_CLASSE(TFiltroPedidoVenda, TFiltroListaEmpresa, )

namespace {

std::optional<int> VendedorDoUsuarioNoFiltro() {
  // An empty result leaves the seller to be picked, while a number fixes it. The 0 used without
  // the main data module is still a fixed value, not a free choice.
  if (CampoConfiguracaoLoja("FiltraVendasDoVendedor").AsString() != "S") return std::nullopt;
  return DMKovraLoja() ? DMKovraLoja()->VendedorDoUsuario() : 0;
}

}  // namespace

TFiltroPedidoVenda::TFiltroPedidoVenda(TComponent* AOwner, bool Ativo)
    : TFiltroListaEmpresa(AOwner, Ativo,
                          {"FiltroPedidoVenda", "Filtro da Tela de Pedido de Venda ", "FiltroPedidoVenda",
                           "iPkVendedor", "DBLCVendedor", "Vendedores", "Vendedor", VendedorDoUsuarioNoFiltro}) {}

bool AbreFiltroPedidoVenda(TComponent* Dono, bool& Ativo) {
  std::unique_ptr<TFiltroPedidoVenda> Dialogo(new TFiltroPedidoVenda(Dono, Ativo));
  return AbreFiltroListaEmpresa(*Dialogo, Ativo);
}
