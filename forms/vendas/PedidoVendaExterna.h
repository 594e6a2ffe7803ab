#pragma once
// The sales order of a remote seller's file, built in the remote sales
// module's order packet for the customer the import read: the header, one
// item per item line with its product's invoice data, weights and taxes,
// the seller marked external with the commission of every item, the totals
// and the payment plan of the file's condition. The taxes and totals are
// the order form's (forms/vendas/CalculoPedidoVenda.h); the save writes the
// customer and the order in one server transaction.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/LeituraVendaExterna.h"
#include "platform/base/Decimal.h"
#include "platform/net/SocketConnection.h"
#include "regras/vendas/ArquivoVendaExterna.h"

class TClienteVendaExterna;

class TPedidoVendaExterna {
public:
  // The product of an item from the file's text, as typed into the product
  // lookup: FK_GRADEPRODUTOS and CODIGOPRODUTO of the item being edited,
  // left empty when nothing matches.
  using TDigitaProduto = std::function<void(const std::string& Texto)>;

  // The order is read and saved on the customer's module, in its transaction.
  explicit TPedidoVendaExterna(TClienteVendaExterna& Cliente);
  TPedidoVendaExterna(const TPedidoVendaExterna&) = delete;
  TPedidoVendaExterna& operator=(const TPedidoVendaExterna&) = delete;

  // The duplicate rule: "Pedido já Importado." when the seller's order of
  // the file exists; otherwise the order packet is open and empty.
  std::optional<std::string> Abre(const VendaExterna::TArquivoVendaExterna& Arquivo);
  // The order of the file for the customer read, of the operation chosen.
  void Le(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal, const TDigitaProduto& DigitaProduto);
  // The current item's total and taxes again (an item corrected on the review).
  void ItemAlterado();
  // The item saved on the review: the order's totals, the seller's
  // commissions, then the order's weights that were not typed by hand.
  void ItemGravado();
  // The order's header corrected (its issue date or weights typed): posted.
  void PedidoRevisado();
  // The definition's flag "Parcelas a partir da emissão do pedido" corrected: posted.
  void DefinicaoRevisada();
  // The current item took another product: its invoice data and weights, then as ItemAlterado.
  void ProdutoAlterado();
  // The current item's quantity corrected: the product's sales multiple and
  // weights; when the quantity may be typed (EditaQuantidadeItem), its
  // delivery schedule, then as ItemAlterado, and, when the price may not be
  // typed (EditaValorUnitarioItem), the item tax dialog run without asking
  // (shown by the store setting) and the total again.
  void QuantidadeAlterada(TComponent* Dono);
  // The current item's gross price or discount corrected: the net price, then as ItemAlterado.
  void PrecoAlterado();
  // The totals again; the payment plan is built again when the net total changed.
  void CalculaTotais();
  // The installment definition, created empty (the operation's financial
  // classification) when the order has none.
  void CriaDefinicao();
  // The payment condition corrected: its payment type and the plan again.
  void CondicaoAlterada();
  // The number of installments corrected: the plan again when no condition gives it.
  void NumeroParcelasAlterado();
  // The number of installments may be typed: no condition, and an operation
  // that makes receivables and defines the plan on the order.
  bool NumeroParcelasDigitavel();
  // "Campo de Preenchimento Obrigatório." for 0 installments when the
  // operation demands a plan and there is something to pay.
  std::optional<std::string> RecusaNumeroParcelas();
  // The payment type corrected from Anterior: the installments of no type or of Anterior take it.
  void TipoPagamentoAlterado(const std::string& Anterior);
  // The definition's financial classification is a group heading.
  bool ClassificacaoDeGrupo();
  // The installment's days corrected: its due date from the plan's base date.
  void DiasParcelaAlterados();
  // The installment saved on the review: when its value is no longer
  // Anterior, the later installments share the rest.
  void ParcelaGravada(double Anterior);
  // The payment plan from the definition's condition or number of
  // installments, or no definition when there is nothing to build.
  void AtualizaParcelas();
  // The plan built again keeping the installments up to Mantidas (0: none).
  void GeraParcelas(int Mantidas);
  // The item tax dialog on the current item, shown when Exibe or by the store setting.
  void Tributacao(TComponent* Dono, bool Exibe);
  // The installment dialog on the order's plan, when it has a definition.
  void Parcelamento(TComponent* Dono);
  // The first refusal of the save: an item without a product, else a year
  // without a rate of the reform's taxes, which the items and totals get.
  std::optional<std::string> RecusaGravacao();
  // The customer's new telephones, then customer and order in one
  // transaction with the seller-item rows linked; false, nothing saved, on
  // a refusal of the server.
  bool Grava();
  void Fecha();

  TClienteVendaExterna& Cliente;

  TDocumentoVendaExterna Documento{VendaExterna::TDocumento::Pedido};
  TKvClientDataSet& cdsPedidoVenda = Documento.cdsDocumento;
  TKvClientDataSet cdsItensPedidoVenda;
  TKvClientDataSet cdsEntregaItens;
  TKvClientDataSet cdsVendedores;
  TKvClientDataSet cdsItensPorVendedor;
  TKvClientDataSet cdsDefTituloPedido;
  TKvClientDataSet cdsDefParcelasPedido;
  TKvClientDataSet cdsAjustaItensVendedorPedido;
  // The procedures module: the products' invoice data.
  TKvSharedConnection ShCPrcedures;
  TKvClientDataSet cdsInformacoesProdutoNF;

private:
  void LePedido(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal);
  void LeItens(const VendaExterna::TArquivoVendaExterna& Arquivo, const TDigitaProduto& DigitaProduto);
  void PreencheInformacoesProduto();
  void CalculaPesosItem();
  void CalculaTotalItem();
  void CalculaImpostosItem();
  void LeVendedor(int Vendedor);
  void CalculaComissoes();
  void LeCondicaoPagamento(int Condicao);
  // The definition edited takes its condition's payment type, when it has one.
  void TipoPagamentoDaCondicao();
  // Each of the order's weights the items' sum, unless typed by hand.
  void AtualizaPesos();
  // The customer as the taxes and totals read it, from the packet being saved.
  LeiturasPedidoVenda::TClientePedido FCliente;
  // The items' weights last computed.
  std::pair<TDecimal, TDecimal> FPesos;
};
