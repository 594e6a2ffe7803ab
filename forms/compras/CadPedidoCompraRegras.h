#pragma once
// The purchase order form's toolbar and header rules (CadPedidoCompraRegras.cpp):
// the new order, alteration and deletion only in situations 1 and 2, the
// number within the company, the item-insert guard, the save's steps, the
// advance title before the commit and the menus.
class TTelaGenerica;
class TCadPedidoCompra;

namespace RegrasCadPedidoCompra {

void AtribuiParametros(TTelaGenerica& Tela);
// The chosen contact's name into CONTATO.
void CopiaContato(TTelaGenerica& Tela);
void MudaTipoFrete(TTelaGenerica& Tela);
void MudaSubstTribPorTotais(TTelaGenerica& Tela);
// The order's totals again while it is edited.
void RecalculaTotais(TTelaGenerica& Tela);
void NovoPedido(TTelaGenerica& Tela);
void ConfereAlteracao(TTelaGenerica& Tela);
// An order taken into alteration is open again.
void AlteracaoAceita(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);
void ConfereNumero(TTelaGenerica& Tela);
void ConfereInclusaoItem(TTelaGenerica& Tela);
void ConfereGravacao(TTelaGenerica& Tela);
// After a new order is saved the print dialog opens for it when the store asks.
void PedidoGravado(TTelaGenerica& Tela);
// P_FinanceiroPedidoCompra in the save's transaction: its refusal rolls the save back.
void FinanceiroAntesDaConfirmacao(TCadPedidoCompra& Tela);
// The current order read again, then its print dialog.
void ImprimePedido(TCadPedidoCompra& Tela);
void GeraPedido(TTelaGenerica& Tela);
void OutrasOpcoes(TTelaGenerica& Tela);
void ModoEdicao(TCadPedidoCompra& Tela);
void ModoConsulta(TCadPedidoCompra& Tela);

}  // namespace RegrasCadPedidoCompra
