#pragma once
// What the production order forms decide without a window: the number of
// operations of a phase, the schedule's sum against the order quantity at
// the quantity decimals, the order status that follows a phase status and
// the consumed-input check of a phase put in production, a phase's
// quantity by its conversion factor, an employee's cost and interval on a
// posting, the posting's employee names as shown, the origin's text and
// the lists of keys "12;15;".
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

namespace OrdemProducao {

// The quantity q over p per operation rounded up; 1 when either is 0.
int QuantidadeOperacoes(const TDecimal& Quantidade, const TDecimal& PorOperacao);

inline const char* const MensagemProgramacaoAtingiu = "A Quantidade Prevista atingiu a Quantidade a ser Produzida.";
inline const char* const MensagemProgramacaoMaior =
    "A Quantidade Total Prevista é maior que a Quantidade a ser Produzida.";
inline const char* const MensagemProgramacaoDifere = "A Quantidade Prevista difere da Quantidade a ser Produzida.";
inline const char* const MensagemPrevisaoAntesEmissao =
    "A Data de Previsão de Produção não pode ser menor que a Data de Emissão.";
inline const char* const MensagemPrevisaoDepoisLimite =
    "A Data Previsão de Produção não pode ser maior que a Data Limite de Produção.";

// The planned quantities summed, rounded at the quantity decimals.
TDecimal SomaProgramada(const std::vector<TDecimal>& Previstas, int Decimais);
// What a new schedule row takes: the order quantity less the rows' sum.
TDecimal QuantidadeNovaProgramacao(const TDecimal& Quantidade, const TDecimal& Soma, int Decimais);
// Whether the sum already reached the order quantity (no new row).
bool ProgramacaoAtingiu(const TDecimal& Quantidade, const TDecimal& Soma, int Decimais);
// A typed planned quantity that with the other rows' sum passes the order
// quantity: what the row takes instead (the quantity less that sum); none
// when it fits.
std::optional<TDecimal> PrevistaCorrigida(const TDecimal& Digitada, const TDecimal& SomaOutras,
                                          const TDecimal& Quantidade, int Decimais);
// The save's refusal of a schedule that does not add up to the order
// quantity; empty when it does.
std::string RecusaProgramacao(const TDecimal& Quantidade, const TDecimal& Soma, int Decimais);
// The refusal of a forecast start date (0: none) before the issue date or
// after the limit date (0: none); empty when none.
std::string RecusaDataPrevista(TDateTime Prevista, TDateTime Emissao, TDateTime Limite);

// The order status that a phase status gives: 4 finished gives 2, 5
// cancelled gives 3, any other 1.
int StatusOrdemPelaFase(int StatusFase);
inline const char* const MensagemBaixaInsumos = "Baixa de Insumos não realizada.";
// A phase put in production or finished (2 or 4) without consumed inputs
// while the order's phase 1 has some is refused.
bool BaixaInsumosNaoRealizada(int NovoStatus, bool InsumosDaFase, bool InsumosDaFase1);

// The phase's quantity: the order quantity over the conversion factor, a
// factor of 1 or less counting as 1.
TDecimal QuantidadeFase(const TDecimal& Quantidade, const TDecimal& Fator, int Decimais);

// An employee's cost on a posting: the elapsed seconds as hours times the
// hourly cost, to the cent; none (0) when a time is missing.
TDecimal CustoFuncionario(std::optional<int> SegundosDecorridos, const TDecimal& CustoHora);

// An employee's interval on a date, seconds of the day.
struct TIntervalo {
  int Inicio = 0, Termino = 0;
};
inline const char* const MensagemIntervaloLancado = "Intervalo de apontamento já lançado.";
// Whether the typed start or end (when typed) falls within one of the
// employee's other intervals of that date, bounds included.
bool IntervaloJaLancado(const std::vector<TIntervalo>& Outros, std::optional<int> Inicio, std::optional<int> Termino);

// The employee names of a posting as shown: the names in order, each once,
// joined by " / ".
std::string NomesFuncionarios(const std::vector<std::string>& Nomes);
// The names the database answers ("ANA;BRUNO;") as shown ("ANA / BRUNO").
std::string NomesFuncionariosExibidos(const std::string& Nomes);

// "Ped.Venda" for a delivery, "NF Entrada" for an incoming invoice item
// (also when both), else "Manual".
std::string TextoOrigem(bool TemEntrega, bool TemItemNota);

// "12;15;" from the keys and back; an empty or non-numeric piece is skipped.
std::string ListaDeChaves(const std::vector<int>& Chaves);
std::vector<int> ChavesDaLista(const std::string& Lista);

}  // namespace OrdemProducao
