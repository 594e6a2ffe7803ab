#include "fiscal/sped/MascaraNumero.h"

#include <algorithm>
#include <cstdint>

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

// The magnitude rounded half away from zero at Decimais, in units of 10^-Decimais.
unsigned __int128 Arredonda(Currency Valor, int Decimais) {
  const int64_t Unidades = Valor.Unidades();
  const uint64_t Absoluto = Unidades < 0 ? 0 - static_cast<uint64_t>(Unidades)
                                         : static_cast<uint64_t>(Unidades);
  if (Decimais >= 4) {
    unsigned __int128 Magnitude = Absoluto;
    for (int Casas = 4; Casas < Decimais; ++Casas) Magnitude *= 10;
    return Magnitude;
  }
  uint64_t Divisor = 1;
  for (int Casas = Decimais; Casas < 4; ++Casas) Divisor *= 10;
  return (Absoluto + Divisor / 2) / Divisor;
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
  const auto Literal = [&](char C) {
    S.Pecas.push_back({TPeca::Literal, C});
    ++S.Literais;
  };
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
  return S;
}

// The integer digits go where the first integer placeholder stands, the
// decimals where the first decimal placeholder stands; literals stay put.
void TMascaraNumero::Escreve(const TSecao& S, Currency Valor, bool Sinal, std::string& Destino) {
  const unsigned __int128 Magnitude = Arredonda(Valor, S.MaxDecimais);
  char Digitos[48];
  char* const Fim = Digitos + sizeof Digitos;
  char* Inicio = Fim;
  if (Magnitude <= UINT64_MAX) {
    for (uint64_t M = static_cast<uint64_t>(Magnitude); M > 0; M /= 10)
      *--Inicio = static_cast<char>('0' + M % 10);
  } else {
    for (unsigned __int128 M = Magnitude; M > 0; M /= 10)
      *--Inicio = static_cast<char>('0' + static_cast<int>(M % 10));
  }
  while (Fim - Inicio < S.MaxDecimais) *--Inicio = '0';
  const std::string_view Inteira(Inicio, static_cast<size_t>(Fim - Inicio - S.MaxDecimais));
  std::string_view Fracao(Fim - S.MaxDecimais, static_cast<size_t>(S.MaxDecimais));
  while (Fracao.size() > static_cast<size_t>(S.MinDecimais) && Fracao.back() == '0')
    Fracao.remove_suffix(1);

  // Written in place at the end of Destino, within a size made for the worst case.
  const size_t Zeros = Inteira.size() < static_cast<size_t>(S.MinInteiros)
                           ? S.MinInteiros - Inteira.size()
                           : 0;
  const size_t Total = Zeros + Inteira.size();
  const size_t Antes = Destino.size();
  Destino.resize(Antes + static_cast<size_t>(S.Literais) + 2 + Total + Total / 3 + Fracao.size());
  char* Saida = Destino.data() + Antes;
  for (const TPeca& P : S.Pecas) {
    switch (P.Tipo) {
      case TPeca::Literal: *Saida++ = P.Caractere; break;
      case TPeca::Virgula:
        if (!Fracao.empty()) *Saida++ = ',';
        break;
      case TPeca::Fracao: Saida = std::copy(Fracao.begin(), Fracao.end(), Saida); break;
      case TPeca::Inteira: {
        if (Sinal && Magnitude != 0) *Saida++ = '-';
        if (!S.Milhar) {
          Saida = std::fill_n(Saida, Zeros, '0');
          Saida = std::copy(Inteira.begin(), Inteira.end(), Saida);
          break;
        }
        for (size_t I = 0; I < Total; ++I) {
          if (I > 0 && (Total - I) % 3 == 0) *Saida++ = '.';
          *Saida++ = I < Zeros ? '0' : Inteira[I - Zeros];
        }
        break;
      }
    }
  }
  Destino.resize(static_cast<size_t>(Saida - Destino.data()));
}

void TMascaraNumero::Formata(Currency Valor, std::string& Destino) const {
  const bool Negativo = Valor < Currency();
  const TSecao* Secao = &FSecoes[0];
  bool Sinal = Negativo;
  if (Negativo && FSecoes.size() > 1 && !FSecoes[1].Vazia) {
    Secao = &FSecoes[1];
    Sinal = false;
  }
  if (FSecoes.size() > 2 && !FSecoes[2].Vazia && Arredonda(Valor, Secao->MaxDecimais) == 0)
    return Escreve(FSecoes[2], Currency(), false, Destino);
  Escreve(*Secao, Valor, Sinal, Destino);
}

std::string FormataMascara(Currency Valor, std::string_view Mascara) {
  std::string Texto;
  TMascaraNumero(Mascara).Formata(Valor, Texto);
  return Texto;
}
