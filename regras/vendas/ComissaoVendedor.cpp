#include "regras/vendas/ComissaoVendedor.h"

namespace RegrasPedidoVenda {

bool ItemComissionavel(bool CalculaComissao, bool Faturamento) { return CalculaComissao && Faturamento; }

TDecimal ValorComissao(const TDecimal& Base, const TDecimal& Percentual) {
  return TDecimal::Percentual(Percentual, Base, 2);
}

TComissao ComissaoComPercentual(const TItemComissao& Item, const TDecimal& Percentual) {
  const TDecimal Base = Item.ValorTotal - Item.DescontoProporcional;
  return {Base, Percentual, ValorComissao(Base, Percentual)};
}

TComissao ComissaoItem(const TVendedorComissao& Vendedor, const TItemComissao& Item) {
  TDecimal Percentual = Vendedor.PercentualLinha.EhZero() ? Vendedor.PercentualCadastro : Vendedor.PercentualLinha;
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
