#include "regras/exportacoes/ArquivoPedidosVenda.h"

#include "platform/funcoes/LibFuncoesTexto.h"
#include "regras/exportacoes/CamposFixos.h"

namespace {

std::string CampoPedido(const std::string& Texto) { return QuebrasComoBranco(Texto, ";") + ';'; }

// A CNPJ of 14 digits in its punctuated form; any other text as it is.
std::string CnpjPontuado(const std::string& Cnpj) {
  const std::string Formatado = FormataCnpj(Cnpj);
  return Formatado.empty() ? Cnpj : Formatado;
}

}  // namespace

std::string NomeArquivoPedidosVenda(long long CodigoVendedor, TDateTime Hoje) {
  return "Pedidos_Vend_" + InteiroOuCerquilhas(CodigoVendedor, 4) + "_" + FormatDateTime("yyyymmdd", Hoje) + ".txt";
}

std::string LinhaCabecalhoPedidos(const std::string& CnpjEmpresa1, const std::string& CnpjEmpresa2, TDateTime Hoje) {
  return "1;" + CampoPedido(CnpjPontuado(CnpjEmpresa1)) + CampoPedido(CnpjPontuado(CnpjEmpresa2)) +
         FormatDateTime("dd/mm/yyyy", Hoje) + ";";
}

std::string LinhaPedidoExportado(const TPedidoExportado& Pedido) {
  return "2;" + CampoPedido(Pedido.CodigoOrcamentoVendedor) +
         CampoPedido(Pedido.NotasFiscais.empty() ? std::to_string(Pedido.NumeroPedidoVenda) : Pedido.NotasFiscais) +
         FormatDateTime("dd/mm/yyyy", Pedido.DataEmissao) + ";" + CampoPedido(Pedido.NomeCliente) +
         CampoPedido(Pedido.CNPJ + Pedido.CPF);
}

std::string LinhaItemPedidoExportado(const TPedidoExportado& Pedido, const TItemPedidoExportado& Item) {
  return "3;" + CampoPedido(Pedido.CodigoOrcamentoVendedor) + CampoPedido(Item.CodigoProduto) +
         Item.Quantidade.ComEscala(2).ParaTexto() + ";";
}

std::vector<std::string> LinhasPedidosVenda(const std::string& CnpjEmpresa1, const std::string& CnpjEmpresa2,
                                            TDateTime Hoje, const std::vector<TPedidoExportado>& Pedidos) {
  std::vector<std::string> Linhas{LinhaCabecalhoPedidos(CnpjEmpresa1, CnpjEmpresa2, Hoje)};
  for (const TPedidoExportado& P : Pedidos) {
    Linhas.push_back(LinhaPedidoExportado(P));
    for (const TItemPedidoExportado& I : P.Itens) Linhas.push_back(LinhaItemPedidoExportado(P, I));
  }
  return Linhas;
}
