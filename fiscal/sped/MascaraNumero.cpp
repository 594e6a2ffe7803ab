/*
 * Turns a number mask into sections of pieces and writes amounts through them. The constructor
 * splits the mask at its semicolons, analyses each section, then picks one writer function for the
 * whole mask, from the fastest fixed form to the general walk over the pieces. Amounts are handled
 * as integers in ten-thousandths, so rounding never passes through floating point. The writers put
 * bytes straight into the caller's buffer and return the end, relying on the width computed with
 * the mask.
 */
#include "fiscal/sped/MascaraNumero.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/base/Algarismos.h"

namespace {

bool EhAspa(char C) { return C == '"' || C == '\''; }

// Calls Faz(C, DentroDeAspas) for each character, the quotes themselves skipped.
template <class F>
void PercorreMascara(std::string_view Secao, F Faz) {
  // Holds the quote that opened the text, so the other kind inside it is copied as a character; a
  // quote never closed runs to the end of the section.
  char Aspa = 0;
  for (char C : Secao) {
    if (Aspa) {
      if (C == Aspa)
        Aspa = 0;
      else
        Faz(C, true);
    } else if (EhAspa(C)) {
      Aspa = C;
    } else {
      Faz(C, false);
    }
  }
}

std::vector<std::string_view> Secoes(std::string_view Mascara) {
  std::vector<std::string_view> Partes;
  size_t Inicio = 0;
  // Quotes are followed by the same rule as in PercorreMascara, so that a semicolon in quoted text
  // does not split the mask.
  char Aspa = 0;
  for (size_t I = 0; I < Mascara.size(); ++I) {
    const char C = Mascara[I];
    if (Aspa) {
      if (C == Aspa) Aspa = 0;
    } else if (EhAspa(C)) {
      Aspa = C;
    } else if (C == ';') {
      Partes.push_back(Mascara.substr(Inicio, I - Inicio));
      Inicio = I + 1;
    }
  }
  // Pushed even when empty, so there is at least one section and the constructor may read
  // FSecoes[0].
  Partes.push_back(Mascara.substr(Inicio));
  return Partes;
}

// The magnitude rounded half away from zero at Decimais (4 at most), in
// units of 10^-Decimais.
uint64_t Arredonda(Currency Valor, int Decimais) {
  const int64_t Unidades = Valor.Unidades();
  // Negated as unsigned, since the lowest int64_t has no positive counterpart.
  const uint64_t Absoluto = Unidades < 0 ? 0 - static_cast<uint64_t>(Unidades)
                                         : static_cast<uint64_t>(Unidades);
  // Constant divisors, made multiplications by the compiler.
  const auto Em = [Absoluto]<uint64_t Divisor>() {
    // At two decimals the divisor is 100: 12350 units (1.2350) give 123 and a remainder of 50,
    // hence 124, while 12345 give 123.
    return Absoluto / Divisor + (Absoluto % Divisor >= (Divisor + 1) / 2);
  };
  switch (Decimais) {
    case 0: return Em.operator()<10000>();
    case 1: return Em.operator()<1000>();
    case 2: return Em.operator()<100>();
    case 3: return Em.operator()<10>();
    default: return Absoluto;
  }
}


}  // namespace

TMascaraNumero::TMascaraNumero(std::string_view Mascara) : FTexto(Mascara) {
  for (std::string_view Secao : Secoes(FTexto)) {
    FSecoes.push_back(Analisa(Secao));
    FLargura = std::max(FLargura, Largura(FSecoes.back()));
  }
  FEscreve = &EscreveSecoes;
  // A single simple section needs no choice by sign or zero, so its writer is fixed here by its
  // number of decimals.
  if (FSecoes.size() == 1 && FSecoes[0].Simples) switch (FSecoes[0].Casas) {
      case 0: FEscreve = &EscreveUnica<0>; break;
      case 1: FEscreve = &EscreveUnica<1>; break;
      case 2: FEscreve = &EscreveUnica<2>; break;
      case 3: FEscreve = &EscreveUnica<3>; break;
      default: FEscreve = &EscreveUnica<4>; break;
    }
  // A plain mask with all its decimals written and one integer zero.
  const TSecao& S = FSecoes[0];
  // "#0.00" and "0.00000" qualify; "00.00" asks for two integer digits and "#0.##" may drop
  // decimals, so both keep the writer chosen above.
  if (FSecoes.size() == 1 && S.Simples && S.MinInteiros == 1 && S.MaxDecimais >= 1 &&
      S.MinDecimais == S.MaxDecimais) {
    FZerosFinais = S.ZerosFinais;
    FCentavos = S.MaxDecimais == 2;
    switch (S.Casas) {
      case 1: FEscreve = &EscreveFixa<1>; break;
      case 2: FEscreve = &EscreveFixa<2>; break;
      case 3: FEscreve = &EscreveFixa<3>; break;
      default: FEscreve = &EscreveFixa<4>; break;
    }
  }
  // Comes last because the writer reads the sections and FZerosFinais; the text is made at full
  // width, then cut to what was written.
  FZero.resize(FLargura);
  FZero.resize(static_cast<size_t>(FEscreve(*this, Currency(), FZero.data()) - FZero.data()));
}

TMascaraNumero::TSecao TMascaraNumero::Analisa(std::string_view Secao) {
  TSecao S;
  S.Vazia = Secao.empty();
  int Inteiros = 0, PrimeiroZero = -1;
  bool Ponto = false, InteiraEscrita = false, FracaoEscrita = false;
  const auto Literal = [&](char C) { S.Pecas.push_back({TPeca::Literal, C}); };
  const auto EscreveInteira = [&] {
    // Later integer placeholders add no piece: they only raise the count.
    if (!InteiraEscrita) S.Pecas.push_back({TPeca::Inteira, 0});
    InteiraEscrita = true;
  };
  PercorreMascara(Secao, [&](char C, bool EntreAspas) {
    if (EntreAspas) {
      Literal(C);
    } else if (C == '0' || C == '#') {
      if (!Ponto) {
        // Placeholders from the first "0" on are all mandatory: "#0#0" has its first zero at 1 of
        // 4, so MinInteiros is 3.
        if (C == '0' && PrimeiroZero < 0) PrimeiroZero = Inteiros;
        ++Inteiros;
        EscreveInteira();
      } else {
        ++S.MaxDecimais;
        // The last "0" sets the minimum: "0.0#0#" has at least three decimals and at most four.
        if (C == '0') S.MinDecimais = S.MaxDecimais;
        if (!FracaoEscrita) S.Pecas.push_back({TPeca::Fracao, 0});
        FracaoEscrita = true;
      }
    } else if (C == '.') {
      if (Ponto) return;
      // A mask such as ".00" has no integer placeholder, yet the sign and integer digits still
      // need a place before the comma.
      EscreveInteira();
      Ponto = true;
      S.Pecas.push_back({TPeca::Virgula, 0});
    } else if (C == ',') {
      S.Milhar = true;
    } else {
      Literal(C);
    }
  });
  S.MinInteiros = PrimeiroZero < 0 ? 0 : Inteiros - PrimeiroZero;
  S.Casas = std::min(S.MaxDecimais, 4);
  S.ZerosFinais = std::max(S.MinDecimais - S.Casas, 0);
  // At most one piece of each kind, in this order.
  static constexpr TPeca::TTipo Ordem[] = {TPeca::Inteira, TPeca::Virgula, TPeca::Fracao};
  // The emptiness test matters because std::equal accepts an empty range, and the limit of three
  // keeps it from reading past Ordem.
  S.Simples = !S.Milhar && !S.Pecas.empty() && S.Pecas.size() <= 3 && S.MinInteiros <= 20 &&
              S.MinDecimais <= 24 &&
              std::equal(S.Pecas.begin(), S.Pecas.end(), std::begin(Ordem),
                         [](const TPeca& P, TPeca::TTipo T) { return P.Tipo == T; });
  return S;
}

// A sign, the integer digits with their separators, the comma, the decimals
// and the literals.
size_t TMascaraNumero::Largura(const TSecao& S) {
  // Twenty digits exceed what any amount needs. "#0.00" gives 3 pieces + 3 + 20 + 6 separators + 2
  // decimals = 34 bytes.
  const size_t Inteiros = static_cast<size_t>(std::max(S.MinInteiros, 20));
  return S.Pecas.size() + 3 + Inteiros + Inteiros / 3 + static_cast<size_t>(S.MaxDecimais);
}

// The integer digits go where the first integer placeholder stands, the
// decimals where the first decimal placeholder stands; literals stay put.
char* TMascaraNumero::Escreve(const TSecao& S, Currency Valor, bool Sinal, char* P) {
  if (S.Simples) switch (S.Casas) {
      case 0: return EscreveSimples<0>(S, Valor, Sinal, P);
      case 1: return EscreveSimples<1>(S, Valor, Sinal, P);
      case 2: return EscreveSimples<2>(S, Valor, Sinal, P);
      case 3: return EscreveSimples<3>(S, Valor, Sinal, P);
      default: return EscreveSimples<4>(S, Valor, Sinal, P);
    }
  const int Casas = S.Casas;
  const uint64_t Magnitude = Arredonda(Valor, Casas);
  // The significant digits, at least as many as the decimals (zeros before).
  char Digitos[24];
  // Starts Casas places in, leaving room for the zeros put before a short number; 4 places and 19
  // digits fit in the 24.
  char* Inicio = Digitos + Casas;
  // Zero gets no digit, because with no decimals the "0" of to_chars would be written even for a
  // lone "#".
  char* const Fim =
      Magnitude == 0 ? Inicio : std::to_chars(Inicio, std::end(Digitos), Magnitude).ptr;
  // With two decimals, magnitude 5 becomes "05": the integer part is then empty and the fraction
  // is "05".
  for (int I = static_cast<int>(Fim - Inicio); I < Casas; ++I) *--Inicio = '0';
  const std::string_view Inteira(Inicio, static_cast<size_t>(Fim - Inicio - Casas));
  std::string_view Fracao(Fim - Casas, static_cast<size_t>(Casas));
  const size_t ZerosFinais = static_cast<size_t>(S.ZerosFinais);
  // Optional decimals lose their trailing zeros: 1.50 through "#0.0#" keeps only "5".
  while (ZerosFinais == 0 && Fracao.size() > static_cast<size_t>(S.MinDecimais) &&
         Fracao.back() == '0')
    Fracao.remove_suffix(1);

  const size_t Zeros = Inteira.size() < static_cast<size_t>(S.MinInteiros)
                           ? S.MinInteiros - Inteira.size()
                           : 0;
  const size_t Total = Zeros + Inteira.size();
  for (const TPeca& Peca : S.Pecas) {
    switch (Peca.Tipo) {
      case TPeca::Literal: *P++ = Peca.Caractere; break;
      case TPeca::Virgula:
        // Nothing is left after the comma when the optional decimals are all dropped: 3 through
        // "#0.##" is "3".
        if (!Fracao.empty()) *P++ = ',';
        break;
      case TPeca::Fracao:
        // Byte loops: a few characters, cheaper than a library copy.
        for (char C : Fracao) *P++ = C;
        for (size_t I = 0; I < ZerosFinais; ++I) *P++ = '0';
        break;
      case TPeca::Inteira: {
        // The test is on the rounded magnitude, so -0.001 at two decimals shows no minus. The sign
        // stands beside the digits, after any literals before them.
        if (Sinal && Magnitude != 0) *P++ = '-';
        if (!S.Milhar) {
          for (size_t I = 0; I < Zeros; ++I) *P++ = '0';
          for (char C : Inteira) *P++ = C;
          break;
        }
        for (size_t I = 0; I < Total; ++I) {
          // Padding zeros are grouped too: 1234 through "000,000" has a Total of 6, and the
          // separator falls at I = 3, giving "001.234".
          if (I > 0 && (Total - I) % 3 == 0) *P++ = '.';
          *P++ = I < Zeros ? '0' : Inteira[I - Zeros];
        }
        break;
      }
    }
  }
  return P;
}

// What Escreve writes for such a section, from the left: the digits are
// counted first. Casas is the section's.
template <int Casas>
[[gnu::always_inline]] inline char* TMascaraNumero::EscreveSimples(const TSecao& S, Currency Valor,
                                                                   bool Sinal, char* P) {
  const int64_t Unidades = Valor.Unidades();
  const uint64_t Absoluto = Unidades < 0 ? 0 - static_cast<uint64_t>(Unidades)
                                         : static_cast<uint64_t>(Unidades);
  // Rounded half away from zero to Casas decimals, then split; constant
  // divisors, made multiplications by the compiler.
  constexpr uint64_t Unidade = PotenciasDe10[4 - Casas], Divisor = PotenciasDe10[Casas];
  // For 12345 units and two decimals, (12345 + 50) / 100 is 123, split into 1 and 23.
  const uint64_t Magnitude = (Absoluto + Unidade / 2) / Unidade;
  const uint64_t Inteira = Magnitude / Divisor;
  uint32_t Fracao = static_cast<uint32_t>(Magnitude % Divisor);
  int Decimais = Casas;
  if (S.ZerosFinais == 0)
    for (; Decimais > S.MinDecimais && Fracao % 10 == 0; --Decimais) Fracao /= 10;
  if (Sinal && Magnitude != 0) *P++ = '-';
  P = EscreveInteiros(P, Inteira, S.MinInteiros);
  if (Decimais + S.ZerosFinais > 0) {
    *P++ = ',';
    // P moves first because EscreveDigitos is given the end of the digits' place, not its start.
    P += Decimais;
    // All the decimals, as most masks write: a count the compiler knows.
    if (Decimais == Casas)
      EscreveDigitos<uint32_t>(P, Fracao, Casas);
    else
      EscreveDigitos<uint32_t>(P, Fracao, Decimais);
    for (int I = 0; I < S.ZerosFinais; ++I) *P++ = '0';
  }
  return P;
}

template <int Casas>
char* TMascaraNumero::EscreveUnica(const TMascaraNumero& M, Currency Valor, char* Destino) {
  // With no section for negatives, the minus has to come from the value itself.
  return EscreveSimples<Casas>(M.FSecoes[0], Valor, Valor < Currency(), Destino);
}

char* TMascaraNumero::EscreveSecoes(const TMascaraNumero& M, Currency Valor, char* Destino) {
  const bool Negativo = Valor < Currency();
  const TSecao* Secao = &M.FSecoes[0];
  bool Sinal = Negativo;
  // A negative section shows the sign by its own literals, so -5 through "0.00;(0.00)" is
  // "(5,00)"; an absent or empty one falls back to the first section with a minus.
  if (Negativo && M.FSecoes.size() > 1 && !M.FSecoes[1].Vazia) {
    Secao = &M.FSecoes[1];
    Sinal = false;
  }
  // Zero is judged after rounding at the chosen section's decimals: 0.004 at two decimals takes
  // the third section.
  if (M.FSecoes.size() > 2 && !M.FSecoes[2].Vazia && Arredonda(Valor, Secao->Casas) == 0)
    return Escreve(M.FSecoes[2], Currency(), false, Destino);
  return Escreve(*Secao, Valor, Sinal, Destino);
}

std::string FormataMascara(Currency Valor, std::string_view Mascara) {
  // The mask is analysed anew at each call; for many values, one TMascaraNumero kept by the caller
  // saves that work.
  const TMascaraNumero M(Mascara);
  std::string Texto(M.Largura(), '\0');
  Texto.resize(static_cast<size_t>(M.Escreve(Valor, Texto.data()) - Texto.data()));
  return Texto;
}
