#include "regras/vendas/ComissaoVendedor.h"

#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasPedidoVenda {

bool ItemComissionavel(bool CalculaComissao, bool Faturamento) { return CalculaComissao && Faturamento; }

double ValorComissao(double Base, double Percentual) {
  return static_cast<double>(Arredonda(2, Base * Percentual / 100));
}

TComissao ComissaoComPercentual(const TItemComissao& Item, double Percentual) {
  const double Base = Item.ValorTotal - Item.DescontoProporcional;
  return {Base, Percentual, ValorComissao(Base, Percentual)};
}

TComissao ComissaoItem(const TVendedorComissao& Vendedor, const TItemComissao& Item) {
  double Percentual = Vendedor.PercentualLinha != 0 ? Vendedor.PercentualLinha : Vendedor.PercentualCadastro;
  if (Vendedor.SomaPercComissaoProduto) Percentual += Item.PercentualComissao;
  return ComissaoComPercentual(Item, Percentual);
}

TTotaisVendedor TotaisVendedor(const std::vector<TComissao>& Itens) {
  TTotaisVendedor T;
  for (const TComissao& C : Itens) {
    T.BaseComissao += C.Base;
    T.ValorComissao += C.Valor;
  }
  return T;
}

}  // namespace RegrasPedidoVenda
