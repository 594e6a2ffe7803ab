#include "fiscal/sped/MascaraNumero.h"

#include <cstdint>
#include <vector>

namespace {

struct TFormato {
  int MinInteiros = 0;
  int MinDecimais = 0;
  int MaxDecimais = 0;
  bool Milhar = false;
};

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

TFormato Analisa(std::string_view Secao) {
  TFormato F;
  int Inteiros = 0, PrimeiroZero = -1;
  bool Ponto = false;
  PercorreMascara(Secao, [&](char C, bool Literal) {
    if (Literal) return;
    if (C == '0' || C == '#') {
      if (!Ponto) {
        if (C == '0' && PrimeiroZero < 0) PrimeiroZero = Inteiros;
        ++Inteiros;
      } else {
        ++F.MaxDecimais;
        if (C == '0') F.MinDecimais = F.MaxDecimais;
      }
    } else if (C == '.') {
      Ponto = true;
    } else if (C == ',') {
      F.Milhar = true;
    }
  });
  F.MinInteiros = PrimeiroZero < 0 ? 0 : Inteiros - PrimeiroZero;
  return F;
}

struct TNumero {
  std::string Inteira;  // without leading zeros; empty for 0
  std::string Fracao;   // exactly the mask's decimals
  bool Zero = true;
};

TNumero Arredonda(Currency Valor, int Decimais) {
  unsigned __int128 Magnitude = Valor.Unidades() < 0
                                    ? -static_cast<__int128>(Valor.Unidades())
                                    : static_cast<__int128>(Valor.Unidades());
  unsigned __int128 Divisor = 1;
  for (int Casas = Decimais; Casas < 4; ++Casas) Divisor *= 10;
  Magnitude = (Magnitude + Divisor / 2) / Divisor;
  for (int Casas = 4; Casas < Decimais; ++Casas) Magnitude *= 10;
  std::string Digitos;
  for (unsigned __int128 M = Magnitude; M > 0; M /= 10)
    Digitos.insert(Digitos.begin(), static_cast<char>('0' + static_cast<int>(M % 10)));
  if (Digitos.size() < static_cast<size_t>(Decimais))
    Digitos.insert(0, Decimais - Digitos.size(), '0');
  TNumero N;
  N.Zero = Magnitude == 0;
  N.Inteira = Digitos.substr(0, Digitos.size() - Decimais);
  N.Fracao = Digitos.substr(Digitos.size() - Decimais);
  return N;
}

std::string Formata(Currency Valor, std::string_view Secao, bool Sinal) {
  const TFormato F = Analisa(Secao);
  const TNumero N = Arredonda(Valor, F.MaxDecimais);
  std::string Inteira = N.Inteira;
  if (Inteira.size() < static_cast<size_t>(F.MinInteiros))
    Inteira.insert(0, F.MinInteiros - Inteira.size(), '0');
  if (F.Milhar)
    for (int I = static_cast<int>(Inteira.size()) - 3; I > 0; I -= 3) Inteira.insert(I, ".");
  if (Sinal && !N.Zero) Inteira.insert(0, "-");
  std::string Fracao = N.Fracao;
  while (Fracao.size() > static_cast<size_t>(F.MinDecimais) && Fracao.back() == '0')
    Fracao.pop_back();

  // The integer digits go where the first integer placeholder stands, the
  // decimals where the first decimal placeholder stands; literals stay put.
  std::string Texto;
  bool Ponto = false, InteiraEscrita = false, FracaoEscrita = false;
  const auto EscreveInteira = [&] {
    if (!InteiraEscrita) Texto += Inteira;
    InteiraEscrita = true;
  };
  PercorreMascara(Secao, [&](char C, bool Literal) {
    if (Literal) {
      Texto += C;
    } else if (C == '0' || C == '#') {
      if (!Ponto) {
        EscreveInteira();
      } else if (!FracaoEscrita) {
        Texto += Fracao;
        FracaoEscrita = true;
      }
    } else if (C == '.') {
      if (Ponto) return;
      EscreveInteira();
      Ponto = true;
      if (!Fracao.empty()) Texto += ',';
    } else if (C != ',') {
      Texto += C;
    }
  });
  return Texto;
}

}  // namespace

std::string FormataMascara(Currency Valor, std::string_view Mascara) {
  const std::vector<std::string_view> Partes = Secoes(Mascara);
  const bool Negativo = Valor < Currency();
  std::string_view Secao = Partes[0];
  bool Sinal = Negativo;
  if (Negativo && Partes.size() > 1 && !Partes[1].empty()) {
    Secao = Partes[1];
    Sinal = false;
  }
  if (Partes.size() > 2 && !Partes[2].empty() && Arredonda(Valor, Analisa(Secao).MaxDecimais).Zero)
    return Formata(Currency(), Partes[2], false);
  return Formata(Valor, Secao, Sinal);
}
