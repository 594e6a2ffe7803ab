/*
 * Holds the calculations and checks behind a production order: operations, schedule sums, dates,
 * statuses, employee postings and key lists. The functions keep no state and report through their
 * return values; a refusal is a message text, and an empty text means acceptance. The schedule
 * functions build on one another and bring quantities to the same number of decimals before
 * comparing or subtracting, so digits beyond that precision cannot cause a mismatch.
 */
#include "regras/producao/OrdemProducao.h"

#include <algorithm>
#include <charconv>

namespace OrdemProducao {

int QuantidadeOperacoes(const TDecimal& Quantidade, const TDecimal& PorOperacao) {
  // Also keeps a zero divisor away from the quotient below.
  if (Quantidade.EhZero() || PorOperacao.EhZero()) return 1;
  const TDecimal Inteiro = TDecimal::Quociente(Quantidade, PorOperacao, 0);
  // At scale 0 the units are the whole number itself. For 10 at 4 per operation, 2.5 rounds to 3,
  // steps back to 2 because 12 > 10, then returns to 3 because 8 < 10; for 8 at 4 it stays 2.
  int Operacoes = static_cast<int>(Inteiro.Unidades());
  // The quotient rounds half away from zero: step back when it went up, then
  // count a remainder as one more operation.
  if (TDecimal::Produto(Inteiro, PorOperacao, PorOperacao.Escala()) > Quantidade) --Operacoes;
  if (TDecimal::Produto(TDecimal(Operacoes, 0), PorOperacao, PorOperacao.Escala()) < Quantidade) ++Operacoes;
  return Operacoes;
}

TDecimal SomaProgramada(const std::vector<TDecimal>& Previstas, int Decimais) {
  TDecimal Soma(0, Decimais);
  for (const TDecimal& P : Previstas) Soma += P;
  return Soma.ComEscala(Decimais);
}

TDecimal QuantidadeNovaProgramacao(const TDecimal& Quantidade, const TDecimal& Soma, int Decimais) {
  TDecimal Resto = Quantidade.ComEscala(Decimais);
  Resto -= Soma.ComEscala(Decimais);
  return Resto;
}

bool ProgramacaoAtingiu(const TDecimal& Quantidade, const TDecimal& Soma, int Decimais) {
  // Tests equality, so RecusaProgramacao turns down a sum below the quantity and one above it
  // alike.
  return Soma.ComEscala(Decimais) == Quantidade.ComEscala(Decimais);
}

std::optional<TDecimal> PrevistaCorrigida(const TDecimal& Digitada, const TDecimal& SomaOutras,
                                          const TDecimal& Quantidade, int Decimais) {
  TDecimal Total = Digitada.ComEscala(Decimais);
  Total += SomaOutras.ComEscala(Decimais);
  // With an order of 100 and other rows at 70, a typed 40 makes 110 and is replaced by 30; a typed
  // 30 fits exactly and stays.
  if (Total <= Quantidade.ComEscala(Decimais)) return std::nullopt;
  return QuantidadeNovaProgramacao(Quantidade, SomaOutras, Decimais);
}

std::string RecusaProgramacao(const TDecimal& Quantidade, const TDecimal& Soma, int Decimais) {
  return ProgramacaoAtingiu(Quantidade, Soma, Decimais) ? std::string() : MensagemProgramacaoDifere;
}

std::string RecusaDataPrevista(TDateTime Prevista, TDateTime Emissao, TDateTime Limite) {
  if (Prevista == 0) return {};
  // Dates compare as full values, time of day included, and a forecast equal to either bound
  // passes. The issue date is tested first, so its message wins when both bounds are broken.
  if (Emissao != 0 && Prevista < Emissao) return MensagemPrevisaoAntesEmissao;
  if (Limite != 0 && Prevista > Limite) return MensagemPrevisaoDepoisLimite;
  return {};
}

int StatusOrdemPelaFase(int StatusFase) { return StatusFase == 4 ? 2 : StatusFase == 5 ? 3 : 1; }

bool BaixaInsumosNaoRealizada(int NovoStatus, bool InsumosDaFase, bool InsumosDaFase1) {
  return (NovoStatus == 2 || NovoStatus == 4) && !InsumosDaFase && InsumosDaFase1;
}

TDecimal QuantidadeFase(const TDecimal& Quantidade, const TDecimal& Fator, int Decimais) {
  // This branch also keeps zero and negative factors out of the division. At 2 decimals, 100 with
  // a factor of 12 gives 8.33.
  if (Fator <= TDecimal(1, 0)) return Quantidade.ComEscala(Decimais);
  return TDecimal::Quociente(Quantidade, Fator, Decimais);
}

TDecimal CustoFuncionario(std::optional<int> SegundosDecorridos, const TDecimal& CustoHora) {
  if (!SegundosDecorridos) return TDecimal(0, 2);
  // 5 400 seconds at 12.50 an hour give 18.75.
  return TDecimal::Proporcao(TDecimal(*SegundosDecorridos, 0), CustoHora, TDecimal(3600, 0), 2);
}

bool IntervaloJaLancado(const std::vector<TIntervalo>& Outros, std::optional<int> Inicio, std::optional<int> Termino) {
  const auto Dentro = [](const TIntervalo& I, std::optional<int> Hora) {
    // A time not typed never matches. As the bounds count, a start at the very second another
    // interval ends is already a match.
    return Hora && *Hora >= I.Inicio && *Hora <= I.Termino;
  };
  return std::any_of(Outros.begin(), Outros.end(),
                     [&](const TIntervalo& I) { return Dentro(I, Inicio) || Dentro(I, Termino); });
}

std::string NomesFuncionarios(const std::vector<std::string>& Nomes) {
  std::vector<std::string> Vistos;
  std::string Texto;
  for (const std::string& Nome : Nomes) {
    // Names are compared exactly, letter case included; the linear search keeps the order of first
    // appearance.
    if (Nome.empty() || std::find(Vistos.begin(), Vistos.end(), Nome) != Vistos.end()) continue;
    Vistos.push_back(Nome);
    Texto += (Texto.empty() ? "" : " / ") + Nome;
  }
  return Texto;
}

std::string NomesFuncionariosExibidos(const std::string& Nomes) {
  std::vector<std::string> Partes;
  size_t Inicio = 0;
  for (size_t Fim; (Fim = Nomes.find(';', Inicio)) != std::string::npos; Inicio = Fim + 1)
    Partes.push_back(Nomes.substr(Inicio, Fim - Inicio));
  // The text after the last separator is a piece too; when the list ends in ";" it is empty and is
  // dropped in the joining loop. Unlike NomesFuncionarios, repeated names are kept.
  Partes.push_back(Nomes.substr(Inicio));
  for (std::string& P : Partes) {
    const size_t A = P.find_first_not_of(' '), B = P.find_last_not_of(' ');
    // A piece of blanks alone has no first character to cut from, and substr would throw on npos.
    P = A == std::string::npos ? std::string() : P.substr(A, B - A + 1);
  }
  std::string Texto;
  for (const std::string& P : Partes)
    if (!P.empty()) Texto += (Texto.empty() ? "" : " / ") + P;
  return Texto;
}

std::string TextoOrigem(bool TemEntrega, bool TemItemNota) {
  return TemItemNota ? "NF Entrada" : TemEntrega ? "Ped.Venda" : "Manual";
}

std::string ListaDeChaves(const std::vector<int>& Chaves) {
  std::string Lista;
  for (int C : Chaves) Lista += std::to_string(C) + ";";
  return Lista;
}

std::vector<int> ChavesDaLista(const std::string& Lista) {
  std::vector<int> Chaves;
  size_t Inicio = 0;
  while (Inicio < Lista.size()) {
    size_t Fim = Lista.find(';', Inicio);
    // Lets a last key without its ";" be read; Inicio then moves past the end and the loop stops.
    if (Fim == std::string::npos) Fim = Lista.size();
    int Chave = 0;
    const char* A = Lista.data() + Inicio;
    const char* B = Lista.data() + Fim;
    const auto [Fim2, Erro] = std::from_chars(A, B, Chave);
    // The whole piece must be a number that fits an int: "12a", " 12" and an overflowing value are
    // skipped, so "12;x;15" gives 12 and 15.
    if (Erro == std::errc() && Fim2 == B) Chaves.push_back(Chave);
    Inicio = Fim + 1;
  }
  return Chaves;
}

}  // namespace OrdemProducao
