/*
 * Feeds the sales status dialog, TMudaStatusVenda, with a table of form, provider, field and
 * control names, so that the inherited code works on a purchase order. The constructor and the
 * opening function both read that one table.
 */
#include "forms/compras/MudaStatusPedidoCompra.h"

#include <memory>

KV_DEFINE_CLASSE(TMudaStatusPedidoCompra, TMudaStatusVenda, )

namespace {

// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// for the base class and for AbreMudaStatus alike.
const TDocumentoSituacao& DocumentoPedidoCompra() {
  static const TDocumentoSituacao D{
      .Form = "MudaStatusPedidoCompra",
      .Caption = "Muda Situação Pedido Compra",
      .Modulo = "DMMudaStatusPedidoCompra",
      .Provedor = "dspMudaStatusPedidoCompra",
      .Parametro = "FK_PEDIDOCOMPRA",
      .RotuloDocumento = "Pedido ",
      .NomeDocumento = "DbLCBPedidoCompra",
      .NomeEditDocumento = "ECPedidoCompra",
      .LookupDocumentos = "PedidosCompraSituacao",
      .DescricaoDocumento = "NOME",
      .CampoSituacao = "FK_SITUACAOPEDIDO",
      .CampoDescricaoSituacao = "SITUACAOPEDIDO",
      .CampoValor = "TOTALLIQUIDO",
      .RotuloSituacaoAtual = "Situação Pedido",
      .NomeSituacaoAtual = "DBECSituacaoAtual",
      .NomeNovaSituacao = "DBLCBSituacaoPedido",
      .NomeEditNovaSituacao = "ECSituacaoPedido",
      .LookupSituacao = "SituacaoPedido",
      .SituacaoQuestionada = 6,
      .Questao = "Pedido já faturado parcialmente. Deseja cancelar assim mesmo ?",
      .MotivoCancelamento = false,
  };
  return D;
}

}  // namespace

TMudaStatusPedidoCompra::TMudaStatusPedidoCompra(TComponent* AOwner)
    : TMudaStatusVenda(AOwner, DocumentoPedidoCompra()) {}

void AbreMudaStatusPedidoCompra(TComponent* Dono, int PkPedido) {
  // The form name comes from the same table that configures the dialog, so the two cannot drift
  // apart.
  AbreMudaStatus(std::make_unique<TMudaStatusPedidoCompra>(Dono), DocumentoPedidoCompra().Form, PkPedido);
}
