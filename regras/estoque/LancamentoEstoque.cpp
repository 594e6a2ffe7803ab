/*
 * Derives a stock movement's texts, routines and providers from its origin keys, and controls the
 * quantities of its lot rows. Where several keys could be set, the first nonzero one in the
 * function's own order wins, and the keys considered differ between functions. For lots,
 * RestanteLotes gives what is missing, QuantidadeLoteEscolhido takes such a remainder to propose a
 * quantity, ConfereQuantidadeLote checks a typed one and MensagemRecusaLote words the refusal.
 */
#include "regras/estoque/LancamentoEstoque.h"

#include <algorithm>
#include <utility>

std::string TextoOrigem(const TOrigensLancamento& O) {
  const std::pair<int, const char*> Origens[] = {{O.ItensNotaEntrada, "Nota Fiscal de Entrada"},
                                                 {O.ValorizacaoEstoque, "Valorização de Estoque"},
                                                 {O.ItensNotaFiscalSaida, "Nota Fiscal de Saída"},
                                                 {O.ItensRequisicao, "Requisição"},
                                                 {O.ItensDevolucaoVenda, "Devolução de Venda"},
                                                 {O.LoteLancamentoEstoque, "Lançamento de Estoque em Lote"},
                                                 {O.InsumosConsumidos, "Insumos da Ordem de Produção"},
                                                 {O.ApontamentoProducao, "Apontamento da Produção"},
                                                 {O.ItensCupomFiscal, "Cupom Fiscal"},
                                                 {O.ItensPedidoManutencao, "Pedido de Manutenção"}};
  // The table's order is the priority, so moving an entry changes the text of a movement with two
  // keys set.
  for (const auto& [Chave, Texto] : Origens)
    if (Chave != 0) return Texto;
  return "Lançamento Manual";
}

std::string OrigemMovtoLoteSerie(const TOrigensLancamento& O) {
  // Fewer origins are named than in TextoOrigem: a movement with only ItensRequisicao set is
  // "Requisição" there but falls to the last text here.
  const std::pair<int, const char*> Origens[] = {{O.ItensNotaEntrada, "NF Entrada"},
                                                 {O.ItensNotaFiscalSaida, "NF Saida"},
                                                 {O.InsumosConsumidos, "OP-Insumos Consumidos"},
                                                 {O.ApontamentoProducao, "OP-Apontamento Produção"},
                                                 {O.ItensPedidoManutencao, "Insumo Ped.Manutenção"}};
  for (const auto& [Chave, Texto] : Origens)
    if (Chave != 0) return Texto;
  return "Lcto Estoque Avulso";
}

bool LancamentoGerado(const TOrigensLancamento& O) {
  // Production is recognised by the order's key, not by the input or posting keys.
  // ValorizacaoEstoque is not tested, so a movement with that key alone does not count as
  // generated, although TemOrigem accepts it.
  return O.ItensNotaEntrada || O.ItensNotaFiscalSaida || O.ItensRequisicao || O.ItensDevolucaoVenda ||
         O.LoteLancamentoEstoque || O.PkOrdemProducao || O.ItensCupomFiscal || O.ItensPedidoManutencao;
}

std::optional<TAberturaOrigem> AberturaOrigem(const TOrigensLancamento& O) {
  // The item key selects the document, but the routine receives the document's own key, so both
  // must be filled in beforehand.
  if (O.ItensNotaEntrada) return TAberturaOrigem{"AbreCadNotaFiscalEntrada", {O.PkNotaEntrada}};
  if (O.ValorizacaoEstoque) return TAberturaOrigem{"AbreCadValorizacaoEstoque", {O.ValorizacaoEstoque}};
  if (O.ItensNotaFiscalSaida) return TAberturaOrigem{"AbreCadNotaFiscalSaida", {O.PkNotaSaida, 0, 0}};
  if (O.ItensRequisicao) return TAberturaOrigem{"AbreCadRequisicao", {O.PkRequisicao}};
  // The values are positional: here the key goes second, after a 0, while the outgoing invoice
  // takes it first.
  if (O.ItensDevolucaoVenda) return TAberturaOrigem{"AbreCadDevolucaoVenda", {0, O.PkDevolucaoVenda}};
  if (O.LoteLancamentoEstoque) return TAberturaOrigem{"AbreCadLctoEstoqueLote", {O.LoteLancamentoEstoque, 0, 0, 0}};
  // One test serves both consumed inputs and production postings, since either is opened through
  // its order.
  if (O.PkOrdemProducao) return TAberturaOrigem{"AbreCadOrdemProducao", {O.PkOrdemProducao}};
  if (O.ItensPedidoManutencao) return TAberturaOrigem{"AbreCadPedidoManutencao", {O.PkPedidoManutencao}};
  if (O.PkCupomFiscal) return TAberturaOrigem{"AbreConCupomFiscal", {O.PkCupomFiscal}};
  return std::nullopt;
}

bool TemOrigem(const TOrigensLancamento& O) {
  // Tests the item keys, whereas AberturaOrigem looks at PkOrdemProducao and PkCupomFiscal for
  // production and coupons; the two agree only if those document keys are loaded along with the
  // item keys.
  return O.ItensNotaEntrada || O.ItensNotaFiscalSaida || O.ItensCupomFiscal || O.LoteLancamentoEstoque ||
         O.ItensRequisicao || O.ItensDevolucaoVenda || O.InsumosConsumidos || O.ApontamentoProducao ||
         O.ItensPedidoManutencao || O.ValorizacaoEstoque;
}

std::optional<TReprocessamentoOrigem> ReprocessamentoDaOrigem(const TOrigensLancamento& O) {
  // The provider gets the key of the whole document, not of the item; only the batch below passes
  // the very key it tested.
  if (O.ItensNotaEntrada) return TReprocessamentoOrigem{"dspReprocessaNFEntrada", O.PkNotaEntrada};
  if (O.ItensNotaFiscalSaida) return TReprocessamentoOrigem{"dspReprocessaNFSaida", O.PkNotaSaida};
  if (O.ItensCupomFiscal) return TReprocessamentoOrigem{"dspReprocessaCupomFiscal", O.PkCupomFiscal};
  if (O.LoteLancamentoEstoque) return TReprocessamentoOrigem{"dspReprocessaLctoLote", O.LoteLancamentoEstoque};
  return std::nullopt;
}

std::optional<TOrigemNumeroSerie> OrigemNumerosSerie(const TOrigensLancamento& O) {
  // Each column is paired with the key stored in it, so the two must be changed together.
  // Maintenance comes before production here, the reverse of OrigemMovtoLoteSerie.
  const std::pair<int, const char*> Origens[] = {{O.ItensNotaEntrada, "FK_ItensNotaEntrada"},
                                                 {O.ItensNotaFiscalSaida, "FK_ItensNotaFiscalSaida"},
                                                 {O.InsumosConsumidos, "FK_InsumosConsumidos"},
                                                 {O.ItensPedidoManutencao, "FK_ItensPedidoManutencao"},
                                                 {O.ApontamentoProducao, "FK_ApontamentoProducao"}};
  for (const auto& [Chave, Coluna] : Origens)
    if (Chave != 0) return TOrigemNumeroSerie{Coluna, Chave};
  return std::nullopt;
}

const TModoReprocessamento* ModoReprocessamento(char Modo) {
  // Static because the function returns a pointer into the table, which must outlive the call; the
  // caller does not own it. Letters match by exact case, so 'e' finds nothing.
  static const TModoReprocessamento Modos[] = {{'E', " NF Entrada", "dspReprocessaNFEntrada", true},
                                               {'S', " NF Saída", "dspReprocessaNFSaida", true},
                                               {'C', " Cupom Fiscal", "dspReprocessaCupomFiscal", true},
                                               {'L', " em Lote", "dspReprocessaLctoLote", true},
                                               {'Q', " - Quantidade", "dspReprocessaQtdeEstoque", false}};
  for (const TModoReprocessamento& M : Modos)
    if (M.Modo == Modo) return &M;
  return nullptr;
}

TDecimal RestanteLotes(const TDecimal& Quantidade, const TDecimal& TotalLotes) { return Quantidade - TotalLotes; }

TDecimal QuantidadeLoteEscolhido(bool Entrada, const TDecimal& Restante, const TDecimal& SaldoLote) {
  if (Entrada) return Restante;
  // Kept as a copy because std::max may return a reference to the temporary zero, which ends with
  // this statement. With 10 remaining, a balance of 4 proposes 4 and a balance of -3 proposes 0.
  const TDecimal Saldo = std::max(SaldoLote, TDecimal());
  return std::min(Restante, Saldo);
}

TRecusaLote ConfereQuantidadeLote(bool Entrada, const TDecimal& QuantidadeLancamento, const TDecimal& TotalLotes,
                                  const TDecimal& AnteriorDaLinha, const TDecimal& Digitada, const TDecimal& SaldoLote,
                                  const TDecimal& GravadaNoLote) {
  // The row's previous quantity is taken out before the typed one goes in. For a movement of 10
  // with lots totalling 9, a row going from 4 to 5 gives exactly 10 and passes; 6 gives 11 and is
  // refused. This test comes first, so it names the refusal when both limits are exceeded.
  if (TotalLotes - AnteriorDaLinha + Digitada > QuantidadeLancamento) return TRecusaLote::TotalMaior;
  // What the stored row took from this lot is added back to the balance: with 2 left and 4 stored,
  // up to 6 may be typed.
  if (!Entrada && Digitada > SaldoLote + GravadaNoLote) return TRecusaLote::SaldoMenor;
  return TRecusaLote::Nenhuma;
}

std::string MensagemRecusaLote(TRecusaLote Recusa) {
  switch (Recusa) {
    case TRecusaLote::TotalMaior: return "Quantidade Total do Lote maior que a quantidade do Lançamento de Estoque";
    case TRecusaLote::SaldoMenor: return "Quantidade maior que a Quantidade do Saldo do Lote";
    case TRecusaLote::Nenhuma: break;
  }
  return "";
}
