#pragma once
// The quotation of a remote seller's file, built in the remote sales
// module's quotation packet for the customer the import read: the header in
// situation 2 with the file's seller, one item per item line with its
// product's fiscal data and taxes (no price table, formula, discount or
// sales multiple while reading), the totals over every item and the payment
// plan of the file's condition. A product changed on the review takes its
// table price through the price formula. The save writes the customer and
// the quotation in one server transaction.
#include <functional>
#include <optional>
#include <string>

#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/LeituraVendaExterna.h"
#include "platform/net/SocketConnection.h"
#include "regras/vendas/ArquivoVendaExterna.h"

class TClienteVendaExterna;

class TOrcamentoVendaExterna {
public:
  // The product of an item from the file's text, as typed into the product
  // lookup: FK_GRADEPRODUTO, CODIGOPRODUTO and DESCRICAOPRODUTO of the item
  // being edited, left empty when nothing matches.
  using TDigitaProduto = std::function<void(const std::string& Texto)>;

  // The quotation is read and saved on the customer's module, in its transaction.
  explicit TOrcamentoVendaExterna(TClienteVendaExterna& Cliente);
  TOrcamentoVendaExterna(const TOrcamentoVendaExterna&) = delete;
  TOrcamentoVendaExterna& operator=(const TOrcamentoVendaExterna&) = delete;

  // The duplicate rule: "Orçamento já Importado." when the seller's
  // quotation of the file exists; otherwise the packet is open and empty.
  std::optional<std::string> Abre(const VendaExterna::TArquivoVendaExterna& Arquivo);
  // The quotation of the file for the customer read, of the operation chosen.
  void Le(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal, const TDigitaProduto& DigitaProduto);
  // The current item took another product: its table price (with the price
  // formula), its taxes and total.
  void ProdutoAlterado();
  // The current item's quantity corrected: the product's sales multiple,
  // then its taxes and total.
  void QuantidadeAlterada();
  // The current item's gross price or discount corrected: the net price,
  // its taxes and total.
  void PrecoAlterado();
  // The payment condition corrected: its payment type and the plan again.
  void CondicaoAlterada();
  // The number of installments corrected: the plan again when no condition gives it.
  void NumeroParcelasAlterado();
  // The number of installments may be typed: no condition, and an operation
  // that makes receivables and defines the plan on the document.
  bool NumeroParcelasDigitavel();
  // "Campo de Preenchimento Obrigatório." for 0 installments when the
  // operation demands a plan and there is something to pay.
  std::optional<std::string> RecusaNumeroParcelas();
  // The payment type corrected from Anterior: its description, and the
  // installments of no type or of Anterior take it.
  void TipoPagamentoAlterado(const std::string& Anterior);
  // The totals over every item (after an item is saved on the review);
  // installments that exist follow a changed total by one factor, a total
  // that was 0 builds the plan.
  void CalculaTotais();
  // The header corrected (its issue date typed): posted.
  void CabecalhoRevisado();
  // The plan built again from the condition or the number of installments,
  // or none when there is nothing to build.
  void AtualizaParcelas();
  // The first refusal of the save: an item without a product.
  std::optional<std::string> RecusaGravacao();
  // The customer's new telephones, then customer and quotation in one
  // transaction; false, nothing saved, on a refusal of the server.
  bool Grava();
  void Fecha();

  TClienteVendaExterna& Cliente;

  TDocumentoVendaExterna Documento{VendaExterna::TDocumento::Orcamento};
  TKvClientDataSet& cdsOrcamento = Documento.cdsDocumento;
  TKvClientDataSet cdsItensOrcamento;
  TKvClientDataSet cdsDefinicaoPagamento;
  // The procedures module: the products' fiscal data and table prices.
  TKvSharedConnection ShCPrcedures;
  TKvClientDataSet cdsInformacoesProdutoNF;
  TKvClientDataSet cdsPrecoVendaProduto;

private:
  void LeOrcamento(const VendaExterna::TArquivoVendaExterna& Arquivo, int OpNotaFiscal);
  void LeItens(const VendaExterna::TArquivoVendaExterna& Arquivo, const TDigitaProduto& DigitaProduto);
  void PreencheInformacoesProduto();
  void CalculaIpiItem();
  void CalculaIcmsItem();
  void CalculaTotalItem();
  int TipoCalculoIcms() const;
  void BuscaPrecoProduto();
  void AplicaFormulaPreco();
  void CalculaValorUnitario();
  // The current item edited, corrected, its taxes and total again; it is saved by the review's toolbar.
  void CorrigeItem(const std::function<void()>& Correcao);
  // The customer as the taxes read it, from the packet being saved.
  LeiturasPedidoVenda::TClientePedido FCliente;
};
