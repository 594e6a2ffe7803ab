#pragma once
// The supplier quotation's rules, without its form: the price row each
// supplier gets for an item, and when a quotation may still change.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Decimal.h"

namespace RegrasCotacao {

inline constexpr int StatusEmAberto = 1;
inline const char* const MensagemAlteracaoCotacao = "Existem Status de Itens diferente de \"Em aberto\"";
inline const char* const MensagemExclusaoCotacao = "Existem Status de Itens diferente de \"Em Aberto\"";

// What the supplier's registration for the product offers.
struct TCadastroFornecedor {
  TDecimal MinimoFornecido;
  std::optional<TDecimal> PrecoUltimaCompra;
  std::optional<TDecimal> AliquotaIpi;
};

struct TLinhaPreco {
  TDecimal Quantidade;                   // 6 decimals
  std::optional<TDecimal> ValorUnitario;  // none: left empty
  std::optional<TDecimal> AliquotaIpi;
  TDecimal ValorTotal;  // 2 decimals
};

// The price row of an item for one supplier: the item's quantity, raised to
// the registration's minimum; a new row takes the registration's last
// purchase price and IPI rate, an existing one keeps its own; the total is
// the price times the quantity, rounded once half-up to the cent.
TLinhaPreco MontaLinhaPreco(const TDecimal& QuantidadeItem, const std::optional<TCadastroFornecedor>& Cadastro,
                            const std::optional<TLinhaPreco>& Existente);

// A quotation changes only while every price row is open (status 1).
bool CotacaoEmAberto(const std::vector<int>& StatusDasLinhas);

// The approval of an item's offers: 1 and 2 await the supplier, 3 was
// offered, 4 was not, 5 approved, 6 not approved, 7 counted for the lowest
// price.
inline constexpr int StatusCotado = 3, StatusNaoCotado = 4, StatusAprovado = 5, StatusNaoAprovado = 6,
                     StatusMenorPreco = 7;
// An offer that "Aprova" takes.
bool OfertaAprovavel(int Status);
// An offer shown struck out: no offer yet, or none made.
bool OfertaRiscada(int Status);
// An offer that competes for the item's lowest price.
bool OfertaComPreco(int Status);
// What an offer becomes when another offer of its item is approved, and
// after "Volta Cotado": an offer not made keeps its status, the approved
// one too when another is approved.
int StatusAposAprovacaoDeOutra(int Status);
int StatusAoVoltarCotado(int Status);
// Which of "Aprova" and "Volta Cotado" the current item allows: neither while
// an offer of its quotation awaits its supplier, "Volta Cotado" once approved.
struct TBotoesAprovacao {
  bool Aprova = false, VoltaCotado = false;
  bool operator==(const TBotoesAprovacao&) const = default;
};
TBotoesAprovacao BotoesAprovacao(bool AguardaFornecedor, bool Aprovado);

// A supplier's answer, offer by offer: 2 awaits his quote, 3 was quoted,
// 4 was not.
inline constexpr int StatusAguardandoOrcamento = 2;
inline const char* const MensagemStatusLancamento = "Status deve ser Aguardando Orçamento ou Cotado.";
inline const char* const MensagemValidadeLancamento = "Data de Validade inferior a da Solicitacao de Orçamento.";
inline const char* const MensagemSemValorUnitario = "Valor Unitário não informado.";
inline const char* const MensagemSemQuantidade = "Quantidade não informada.";
inline const char* const MensagemSemQuantidadeCotada = "Quantidade Cotada não informada.";

// An offer's IPI, the rate of the quantity times the price, and its total
// with the IPI, each rounded once half-up to the cent.
struct TValoresOferta {
  TDecimal ValorIpi, ValorTotal;
};
TValoresOferta ValoresOferta(const TDecimal& Quantidade, const TDecimal& ValorUnitario, const TDecimal& AliquotaIpi);

// Only an offer awaiting the quote or quoted is typed; typing one that awaits makes it quoted.
bool OfertaLancavel(int Status);
int StatusAoLancar(int Status);
// A validity before the quotation's issue date (days since the epoch; none: empty) is refused.
bool ValidadeAceita(std::optional<int> Validade, int Emissao);
// Why a quoted offer cannot be saved, the price asked first; empty when it can.
std::string RecusaGravacaoOferta(int Status, const TDecimal& Quantidade, const TDecimal& ValorUnitario);
// "+": an offer not yet decided, with quantity and price, becomes quoted;
// "-": any up to not quoted goes back to awaiting.
int StatusAoMarcarCotado(int Status, const TDecimal& Quantidade, const TDecimal& ValorUnitario);
int StatusAoDesmarcarCotado(int Status);
// The toggle of the current offer, with the message when it stays.
struct TAlternaCotado {
  int Status = 0;
  std::string Mensagem;
  bool operator==(const TAlternaCotado&) const = default;
};
TAlternaCotado AlternaCotado(int Status, const TDecimal& Quantidade, const TDecimal& ValorUnitario);

}  // namespace RegrasCotacao
