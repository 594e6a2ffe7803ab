#pragma once
// The stock movement register: a manual movement typed, any movement
// inspected with its document, its postings, its lots and serial numbers.
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "platform/base/Decimal.h"
#include "regras/estoque/LancamentoEstoque.h"

class TCadLancamentoEstoque : public TTelaGenerica {
public:
  TCadLancamentoEstoque(TComponent* Dono, const DefinicaoTela& Definicao);

  // The current movement's origin keys.
  TOrigensLancamento Origens();
  // The operation's first posting ("E" or "S") and first stock (0: none).
  std::string PrimeiroLancamento();
  int EstoqueLcto1();
  // Whether the product's column of PRODUTOS holds "S".
  bool ProdutoControla(const char* Coluna);
  // The lot's balance in the operation's first stock, as its lookup read it.
  TDecimal SaldoLote(int PkLote);
  // The lots' total; SemAtual leaves out the row being edited.
  TDecimal TotalLotes(bool SemAtual);
  TDecimal Quantidade();
  int QuantidadeSeries();

  // The quantity and value edits typed, and the datasets shown, at the company's decimals.
  void MascarasDecimais();
  // The quantities, balances and average prices of the dataset shown at the company's decimals.
  static void FormatosDecimais(TClientDataSet& D);
  // The go-to-origin and reprocess buttons, by mode and origin.
  void AtualizaBotoes();
  // A generated movement's fields disabled in edit mode.
  void TravaGerado();
  void OperacaoEscolhida();
  void ReestampaLotes();
  void ProdutoEscolhido();
  void UnidadePadrao();
  void ConfereTrocaProduto();
  void Totaliza();
  bool RecusaNovoLote();
  void NovoLote();
  void LoteEscolhido();
  bool RecusaNovaSerie();
  void NovaSerie();
  void SerieEscolhida();
  // The save's checks in order; false stops it.
  bool ConfereGravacao();
  bool RecusaExclusao();
  void IrParaOrigem();
  void Reprocessa();

private:
  // The product's text on entering its lookup.
  std::string ProdutoAnterior;
  // The lot's text on entering its lookup.
  std::string LoteAnterior;
};
