/*
 * Builds two texts for an invoice from orders, with no state between calls.
 */
#include "regras/faturamento/FaseExternaNota.h"

#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace RegrasFaseExternaNota {

std::string InfAdicionaisPedido(const std::string& CodigoOP, double Quantidade, int Volumes) {
  return "Codigo OP.: " + CodigoOP + "\r\nQuantidade: " + Utf8::Apara(StrCurrency(0, true, Quantidade)) +
         "\r\nVolumes...: " + std::to_string(Volumes);
}

std::string PedidosDaNota(const std::vector<int>& Codigos) {
  std::string Texto;
  // The separator is added only after a first code: 12 and 15 give "12/15", and an empty list
  // gives an empty text.
  for (const int C : Codigos) Texto += (Texto.empty() ? "" : "/") + std::to_string(C);
  return Texto;
}

}  // namespace RegrasFaseExternaNota
