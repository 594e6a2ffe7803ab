/*
 * Answers small questions about a purchase order's header from the values passed in, keeping no
 * state between calls.
 */
#include "regras/compras/PedidoCompra.h"

#include "platform/base/Texto.h"

namespace RegrasPedidoCompra {

bool SituacaoPermiteMudanca(int Situacao) { return Situacao == 1 || Situacao == 2; }

std::string MensagemSituacao(const std::string& DescricaoSituacao) {
  return "Pedido não pode ser alterado, pois sua situação é: \r\n" + DescricaoSituacao;
}

int TipoCalculoIcmsNovo(const std::string& TipoEmpresa) { return TipoEmpresa == "I" ? 1 : 2; }

// The code is compared as text, so "01" does not count as type 1.
bool FreteDigitado(const std::string& CodigoTipoFrete) { return Utf8::Apara(CodigoTipoFrete) == "1"; }

TDecimal DescontoPeloPercentual(const TDecimal& TotalBruto, const TDecimal& Percentual) {
  return TDecimal::Percentual(Percentual, TotalBruto, 2);
}

}  // namespace RegrasPedidoCompra
