#pragma once
// The requisition control's rules, without its form: each item's history of
// control lines, one of which (situation key 1) holds what is not yet dealt
// with; the quantity, date and stock balance a line is refused by.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasControleRequisicao {

inline constexpr int SituacaoPendente = 1;       // the situation's key
inline constexpr int CodigoSituacaoEstoque = 4;  // the situation's code that takes a stock operation

inline const char* const MensagemQuantidadeMaior = "A Quantidade não deve ser maior que a Quantidade Requisitada";
inline const char* const MensagemDataAnterior = "A Data não deve ser inferior a data de Emissão";
inline const char* const MensagemLinhaPendente = "Este Item não pode ser excluido";

struct TLinhaControle {
  int Situacao = SituacaoPendente;  // key
  TDecimal Quantidade;
};

// The requested quantity less every line's that is not pending; negative
// when lines of other situations than the stock's exceed it.
TDecimal QuantidadePendente(const TDecimal& Requisitada, const std::vector<TLinhaControle>& Linhas);

// A line of the stock's situation takes at most what is pending, plus what
// the line held when the edit began if it was already counted (a line not
// pending); a line of any other situation is not limited.
bool QuantidadeAceita(int CodigoSituacao, const TDecimal& Quantidade, const TDecimal& Pendente,
                      std::optional<TDecimal> AnteriorNaoPendente);

// A date (days since the epoch) before the requisition's issue is refused.
bool DataAceita(int Data, int Emissao);

// A stock operation needs a positive balance that the line's quantity does not exceed.
bool SaldoPermite(const TDecimal& Saldo, const TDecimal& Quantidade);
// The refusal with the balance in 16 characters at the store's outgoing decimals.
std::string MensagemSaldoInsuficiente(const TDecimal& Saldo, int Decimais);

}  // namespace RegrasControleRequisicao
