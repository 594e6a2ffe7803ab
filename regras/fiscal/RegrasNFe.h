#pragma once
// The business rules the authority applies to an NF-e or NFC-e before it
// authorises it, over the note as written: each broken rule answers the
// authority's rejection code and text, and a note that breaks any is not
// signed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Currency.h"

class TNFe;
class NotaFiscal;
class TNotasFiscais;

// An ST situation (CST 10, 30, 70, CSOSN 201 to 203) without an ST base and
// value, which the authority's table gives no code of its own.
inline constexpr std::string_view MotivoSituacaoSTSemValor =
    "Situação tributária com substituição tributária sem base e valor do ICMS-ST";

struct TRecusaNFe {
  int Codigo = 0;      // 0 for MotivoSituacaoSTSemValor
  std::string Motivo;  // "Rejeição: ..."
  friend bool operator==(const TRecusaNFe&, const TRecusaNFe&) = default;
};

// The tax reform's rates in force in the note's year, in percent, as the
// caller's table of rates gives them; a rate no act has fixed yet is empty.
struct TAliquotasReforma {
  std::optional<Currency> IBSUF, IBSMun, CBS;
};

// The total the layout's rule W16-10 makes of the note's own totals:
// products less discount and relief, plus ST, FCP-ST, freight, insurance,
// other expenses, II, IPI, returned IPI and the services' value.
Currency SomaTotalNFe(const TNFe& NFe);

// Every rule the note breaks, in the layout's order. The issue window is
// checked only against a moment of receipt (seconds since 1970-01-01 UTC):
// dhEmi at most 5 minutes after it; a normal emission at most 30 days before
// it, an NFC-e at most 5 minutes. With Aliquotas, the rates of each item's
// IBS and CBS on a note of the reform's layout are checked against them:
// rejections 1026 (IBS of the state, 2026), 1027 (IBS of the state, later
// years), 1036 (IBS of the municipality) and 1037 (CBS); an item with regular
// taxation carries zero rates. A rate the year lacks is refused by name
// (code 0). On that layout each item's IBS and CBS values are checked
// against its base and rates within 0,01: the deferrals (1031, 1045,
// 1062), the effective rates after reduction and a government purchase's
// reducer at 4 decimals (1035, 1047, 1064), the values less deferral and
// returned tax (1041, 1052, 1069), the item's IBS as the sum of its shares
// when it has no presumed credit (1150) and the regular taxation's values
// (1040, 1051, 1068). An NF-e of version 4.00 numbers its installments "001", "002"
// and so on (852), each due neither before the day of issue, nor before the
// day of Recebimento in the offset (898), nor before the previous
// one (850). Its payments sum to vNF, any excess being the change (865, 866,
// 869); an adjustment or return NF-e is without payment (871), an NFC-e
// never is (899).
std::vector<TRecusaNFe> RecusasNFe(const TNFe& NFe, std::optional<int64_t> Recebimento = std::nullopt,
                                   const TAliquotasReforma* Aliquotas = nullptr);

// The refusals one a line, "610 - Rejeição: ...", after the note's number.
std::string MensagemRecusasNFe(const TNFe& NFe, const std::vector<TRecusaNFe>& Recusas);

// Raises EVEZuNFeException with MensagemRecusasNFe when the note breaks a rule.
void ExigeRegrasNFe(const TNFe& NFe, std::optional<int64_t> Recebimento = std::nullopt,
                    const TAliquotasReforma* Aliquotas = nullptr);
// ExigeRegrasNFe of every note of the collection.
void ExigeRegrasTodasNFe(const TNotasFiscais& Notas, std::optional<int64_t> Recebimento);
