#include "fiscal/sped/MascaraNumero.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

bool EhAspa(char C) { return C == '"' || C == '\''; }

// Calls Faz(C, DentroDeAspas) for each character, the quotes themselves skipped.
template <class F>
void PercorreMascara(std::string_view Secao, F Faz) {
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
  Partes.push_back(Mascara.substr(Inicio));
  return Partes;
}

// The magnitude rounded half away from zero at Decimais (4 at most), in
// units of 10^-Decimais.
uint64_t Arredonda(Currency Valor, int Decimais) {
  const int64_t Unidades = Valor.Unidades();
  const uint64_t Absoluto = Unidades < 0 ? 0 - static_cast<uint64_t>(Unidades)
                                         : static_cast<uint64_t>(Unidades);
  // Constant divisors, made multiplications by the compiler.
  const auto Em = [Absoluto]<uint64_t Divisor>() {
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
  for (std::string_view Secao : Secoes(FTexto)) FSecoes.push_back(Analisa(Secao));
}

TMascaraNumero::TSecao TMascaraNumero::Analisa(std::string_view Secao) {
  TSecao S;
  S.Vazia = Secao.empty();
  int Inteiros = 0, PrimeiroZero = -1;
  bool Ponto = false, InteiraEscrita = false, FracaoEscrita = false;
  const auto Literal = [&](char C) { S.Pecas.push_back({TPeca::Literal, C}); };
  const auto EscreveInteira = [&] {
    if (!InteiraEscrita) S.Pecas.push_back({TPeca::Inteira, 0});
    InteiraEscrita = true;
  };
  PercorreMascara(Secao, [&](char C, bool EntreAspas) {
    if (EntreAspas) {
      Literal(C);
    } else if (C == '0' || C == '#') {
      if (!Ponto) {
        if (C == '0' && PrimeiroZero < 0) PrimeiroZero = Inteiros;
        ++Inteiros;
        EscreveInteira();
      } else {
        ++S.MaxDecimais;
        if (C == '0') S.MinDecimais = S.MaxDecimais;
        if (!FracaoEscrita) S.Pecas.push_back({TPeca::Fracao, 0});
        FracaoEscrita = true;
      }
    } else if (C == '.') {
      if (Ponto) return;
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
  // At most one piece of each kind, in this order.
  static constexpr TPeca::TTipo Ordem[] = {TPeca::Inteira, TPeca::Virgula, TPeca::Fracao};
  S.Simples = !S.Milhar && !S.Pecas.empty() && S.Pecas.size() <= 3 && S.MinInteiros <= 20 &&
              S.MinDecimais <= 24 &&
              std::equal(S.Pecas.begin(), S.Pecas.end(), std::begin(Ordem),
                         [](const TPeca& P, TPeca::TTipo T) { return P.Tipo == T; });
  return S;
}

// The integer digits go where the first integer placeholder stands, the
// decimals where the first decimal placeholder stands; literals stay put.
void TMascaraNumero::Escreve(const TSecao& S, Currency Valor, bool Sinal, std::string& Destino) {
  if (S.Simples) return EscreveSimples(S, Valor, Sinal, Destino);
  // An amount has 4 decimals: further ones are zeros.
  const int Casas = std::min(S.MaxDecimais, 4);
  const uint64_t Magnitude = Arredonda(Valor, Casas);
  // The significant digits, at least as many as the decimals (zeros before).
  char Digitos[24];
  char* Inicio = Digitos + Casas;
  char* const Fim = Magnitude == 0 ? Inicio : std::to_chars(Inicio, std::end(Digitos), Magnitude).ptr;
  for (int I = static_cast<int>(Fim - Inicio); I < Casas; ++I) *--Inicio = '0';
  const std::string_view Inteira(Inicio, static_cast<size_t>(Fim - Inicio - Casas));
  std::string_view Fracao(Fim - Casas, static_cast<size_t>(Casas));
  const size_t ZerosFinais = static_cast<size_t>(std::max(S.MinDecimais - Casas, 0));
  while (ZerosFinais == 0 && Fracao.size() > static_cast<size_t>(S.MinDecimais) &&
         Fracao.back() == '0')
    Fracao.remove_suffix(1);

  const size_t Zeros = Inteira.size() < static_cast<size_t>(S.MinInteiros)
                           ? S.MinInteiros - Inteira.size()
                           : 0;
  // The section's text is put together here and appended at once.
  const size_t Total = Zeros + Inteira.size();
  const size_t Limite = S.Pecas.size() + 2 + Total + Total / 3 + Fracao.size() + ZerosFinais;
  char Local[128];
  std::string Grande;
  char* Saida = Local;
  if (Limite > sizeof Local) {
    Grande.resize(Limite);
    Saida = Grande.data();
  }
  char* P = Saida;
  for (const TPeca& Peca : S.Pecas) {
    switch (Peca.Tipo) {
      case TPeca::Literal: *P++ = Peca.Caractere; break;
      case TPeca::Virgula:
        if (!Fracao.empty()) *P++ = ',';
        break;
      case TPeca::Fracao:
        // Byte loops: a few characters, cheaper than a library copy.
        for (char C : Fracao) *P++ = C;
        for (size_t I = 0; I < ZerosFinais; ++I) *P++ = '0';
        break;
      case TPeca::Inteira: {
        if (Sinal && Magnitude != 0) *P++ = '-';
        if (!S.Milhar) {
          for (size_t I = 0; I < Zeros; ++I) *P++ = '0';
          for (char C : Inteira) *P++ = C;
          break;
        }
        for (size_t I = 0; I < Total; ++I) {
          if (I > 0 && (Total - I) % 3 == 0) *P++ = '.';
          *P++ = I < Zeros ? '0' : Inteira[I - Zeros];
        }
        break;
      }
    }
  }
  Destino.append(Saida, static_cast<size_t>(P - Saida));
}

// What Escreve writes for such a section, put together from the end.
void TMascaraNumero::EscreveSimples(const TSecao& S, Currency Valor, bool Sinal,
                                    std::string& Destino) {
  const int Casas = std::min(S.MaxDecimais, 4);
  const uint64_t Magnitude = Arredonda(Valor, Casas);
  uint64_t Inteira = Magnitude, Fracao = 0;
  // Constant divisors, made multiplications by the compiler.
  const auto Separa = [&]<uint64_t Divisor>() {
    Inteira = Magnitude / Divisor;
    Fracao = Magnitude % Divisor;
  };
  switch (Casas) {
    case 1: Separa.operator()<10>(); break;
    case 2: Separa.operator()<100>(); break;
    case 3: Separa.operator()<1000>(); break;
    case 4: Separa.operator()<10000>(); break;
    default: break;
  }
  const int ZerosFinais = std::max(S.MinDecimais - Casas, 0);
  int Decimais = Casas;
  if (ZerosFinais == 0)
    for (; Decimais > S.MinDecimais && Fracao % 10 == 0; --Decimais) Fracao /= 10;
  // A sign, 20 digits, the comma, 4 decimals and 24 zeros; the zeros laid
  // down at once, a fixed width.
  char Texto[64];
  char* const Fim = std::end(Texto);
  std::memset(Fim - 24, '0', 24);
  char* P = Fim - ZerosFinais;
  // Digits two at a time from a table of the pairs 00 to 99.
  static constexpr auto Pares = [] {
    std::array<char, 200> T{};
    for (int I = 0; I < 100; ++I) {
      T[2 * I] = static_cast<char>('0' + I / 10);
      T[2 * I + 1] = static_cast<char>('0' + I % 10);
    }
    return T;
  }();
  const auto Par = [&P](uint64_t N) {
    P -= 2;
    std::memcpy(P, &Pares[2 * N], 2);
  };
  int Restantes = Decimais;
  for (; Restantes >= 2; Restantes -= 2, Fracao /= 100) Par(Fracao % 100);
  if (Restantes > 0) *--P = static_cast<char>('0' + Fracao % 10);
  if (Decimais + ZerosFinais > 0) *--P = ',';
  char* const FimInteira = P;
  for (; Inteira >= 100; Inteira /= 100) Par(Inteira % 100);
  if (Inteira >= 10)
    Par(Inteira);
  else if (Inteira > 0)
    *--P = static_cast<char>('0' + Inteira);
  for (int Digitos = static_cast<int>(FimInteira - P); Digitos < S.MinInteiros; ++Digitos)
    *--P = '0';
  if (Sinal && Magnitude != 0) *--P = '-';
  Destino.append(P, static_cast<size_t>(Fim - P));
}

void TMascaraNumero::Formata(Currency Valor, std::string& Destino) const {
  const bool Negativo = Valor < Currency();
  // One plain section, as most masks are.
  if (FSecoes.size() == 1 && FSecoes[0].Simples)
    return EscreveSimples(FSecoes[0], Valor, Negativo, Destino);
  const TSecao* Secao = &FSecoes[0];
  bool Sinal = Negativo;
  if (Negativo && FSecoes.size() > 1 && !FSecoes[1].Vazia) {
    Secao = &FSecoes[1];
    Sinal = false;
  }
  if (FSecoes.size() > 2 && !FSecoes[2].Vazia && Arredonda(Valor, std::min(Secao->MaxDecimais, 4)) == 0)
    return Escreve(FSecoes[2], Currency(), false, Destino);
  Escreve(*Secao, Valor, Sinal, Destino);
}

std::string FormataMascara(Currency Valor, std::string_view Mascara) {
  std::string Texto;
  TMascaraNumero(Mascara).Formata(Valor, Texto);
  return Texto;
}
