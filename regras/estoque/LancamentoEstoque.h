#pragma once
// The rules of a stock movement that need no window: the document it came
// from (its text, the routine that opens it, the reprocessing that posts it
// again), the columns its serial rows copy, the reprocessing tool's modes and
// the lot rows' quantities.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

// A movement's origin keys and the keys of their documents; 0 is none.
struct TOrigensLancamento {
  int ItensNotaEntrada = 0, ValorizacaoEstoque = 0, ItensNotaFiscalSaida = 0, ItensRequisicao = 0,
      ItensDevolucaoVenda = 0, LoteLancamentoEstoque = 0, InsumosConsumidos = 0, ApontamentoProducao = 0,
      ItensCupomFiscal = 0, ItensPedidoManutencao = 0;
  int PkNotaEntrada = 0, PkNotaSaida = 0, PkDevolucaoVenda = 0, PkRequisicao = 0, PkOrdemProducao = 0,
      PkCupomFiscal = 0, PkPedidoManutencao = 0;
};

// "Nota Fiscal de Entrada" .. "Lançamento Manual": the first origin set.
std::string TextoOrigem(const TOrigensLancamento& O);

// The origin of a lot or serial-number movement row: "NF Entrada" ..
// "Insumo Ped.Manutenção", the first of its five document keys set, else
// "Lcto Estoque Avulso".
std::string OrigemMovtoLoteSerie(const TOrigensLancamento& O);

// Made by a document: its delete is refused and its main fields are locked.
bool LancamentoGerado(const TOrigensLancamento& O);
inline constexpr const char* MensagemExclusaoGerado =
    "Este Lançamento de Estoque foi gerado automaticamente, não podendo ser excluido";

// The routine that opens the movement's document and the values it takes
// after the owner; none for a manual movement.
struct TAberturaOrigem {
  std::string Rotina;
  std::vector<int> Valores;
  bool operator==(const TAberturaOrigem&) const = default;
};
std::optional<TAberturaOrigem> AberturaOrigem(const TOrigensLancamento& O);
// Whether the go-to-origin button may be used (in browse mode).
bool TemOrigem(const TOrigensLancamento& O);

// The provider that posts the movement's document to stock again, with its
// key; none when the origin is not one of the four reprocessed.
struct TReprocessamentoOrigem {
  std::string Provedor;
  int PkOrigem = 0;
  bool operator==(const TReprocessamentoOrigem&) const = default;
};
std::optional<TReprocessamentoOrigem> ReprocessamentoDaOrigem(const TOrigensLancamento& O);

// The origin column every serial row takes and its value: the first set of
// the incoming item, the outgoing item, the consumed input, the maintenance
// item and the production posting.
struct TOrigemNumeroSerie {
  std::string Coluna;
  int Valor = 0;
  bool operator==(const TOrigemNumeroSerie&) const = default;
};
std::optional<TOrigemNumeroSerie> OrigemNumerosSerie(const TOrigensLancamento& O);

// A mode of the reprocessing tool: its letter, the caption's suffix, its
// provider and whether the provider takes a document key.
struct TModoReprocessamento {
  char Modo;
  const char* Sufixo;
  const char* Provedor;
  bool ComOrigem;
};
// The mode of the letter; nullptr for an unknown one.
const TModoReprocessamento* ModoReprocessamento(char Modo);
inline constexpr const char* CaptionReprocessamento = "Reprocessa Lançamento Estoque";

// What the lot rows still lack of the movement's quantity.
TDecimal RestanteLotes(const TDecimal& Quantidade, const TDecimal& TotalLotes);
// The quantity a lot row takes when its lot is chosen: the remaining for an
// entry; for an exit the smaller of the remaining and the lot's balance, a
// negative balance counting as 0.
TDecimal QuantidadeLoteEscolhido(bool Entrada, const TDecimal& Restante, const TDecimal& SaldoLote);

enum class TRecusaLote { Nenhuma, TotalMaior, SaldoMenor };
// The check of a lot row's typed quantity: the lots' total with it in place
// of the row's previous quantity within the movement's; for an exit, within
// the lot's balance plus the row's stored quantity when the stored row is on
// that same lot (GravadaNoLote, else 0).
TRecusaLote ConfereQuantidadeLote(bool Entrada, const TDecimal& QuantidadeLancamento, const TDecimal& TotalLotes,
                                  const TDecimal& AnteriorDaLinha, const TDecimal& Digitada, const TDecimal& SaldoLote,
                                  const TDecimal& GravadaNoLote);
// The message of the refusal (empty for none).
std::string MensagemRecusaLote(TRecusaLote Recusa);

inline constexpr const char* MensagemLotesCompletos = "Total dos lotes é igual a quantidade do lançamento do estoque";
inline constexpr const char* MensagemSeriesCompletos =
    "Total dos Números de Série é igual a quantidade do lançamento do estoque";
