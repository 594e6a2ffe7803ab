#pragma once
// The behaviour of the full order form's shell (CadPedidoVenda.cpp):
// opening the orders, a new order's defaults, the change and delete rules,
// the cancel, the attachment, the store settings and the keys.
#include "forms/comum/DefinicaoTela.h"

class TTelaGenerica;

namespace RegrasCadPedidoVenda {

// The seller of the logged-in user; 0 when none.
int VendedorDoUsuario();

// The record toolbar of both order forms.
DefinicaoBarra BarraPedido();

// cdsPedidoVenda's parameters: the company, the days and the seller.
void AtribuiParametros(TTelaGenerica& Tela);
// The filter button counts as filtered (the stored filter and the user's seller).
bool TemFiltro();
// The new order's defaults that need no key; those that do, once the
// toolbar has keyed it: the user's seller row and the extra-data row.
void NovoPedido(TTelaGenerica& Tela);
// The reduced form's: those without the company group and the marketplace integrator.
void NovoPedidoReduzido(TTelaGenerica& Tela);
void NovoPedidoComChave(TTelaGenerica& Tela);
// A new extra-data row: the order's, each value lookup on the value of code "1".
void NovoMD_PedidoVenda(TTelaGenerica& Tela);
// The registration kind 6 (sales orders) shared within the company's group.
bool PedidoCompartilhadoNoGrupo();
// "Altera" and "Exclue" by the order's situation; a change accepted is in situation 1.
void ConfereAlteracao(TTelaGenerica& Tela);
void AlteracaoAceita(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);
// Leaving the order number or the seller's order number: a number of another
// order of the company is refused and the focus stays.
void ConfereNumero(TTelaGenerica& Tela);
void IniciaInclusao(TTelaGenerica& Tela);
void IniciaCancelamento(TTelaGenerica& Tela);
void TerminaCancelamento(TTelaGenerica& Tela);
// "Localizar Arquivo" and "Visualizar Arquivo" (also a double click on the path).
void LocalizaArquivo(TTelaGenerica& Tela);
void VisualizaArquivo(TTelaGenerica& Tela);
// F12: the stock button.
void PressionaEstoque(TTelaGenerica& Tela);
// The store settings on the header's controls.
void AplicaConfiguracoes(TTelaGenerica& Tela);

// The reduced form's settings on its header: the price table and the issue
// date editable by their settings, the captions; without VendaPorMarca the
// brand and the customer order number hidden, answering true.
bool AplicaConfiguracoesReduzido(TTelaGenerica& Tela);

}  // namespace RegrasCadPedidoVenda
