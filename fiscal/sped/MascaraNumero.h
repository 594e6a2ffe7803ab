#pragma once
// Amounts written through a number mask: "0" a digit always written, "#" a
// digit written when significant, "." the decimal separator's place, ","
// thousands grouping, ";" sections for positive, negative and zero values,
// text in quotes copied. The file's separators are "," for decimals and "."
// for thousands, whatever the locale.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Currency.h"

// A mask read once, for any number of values.
class TMascaraNumero {
public:
  explicit TMascaraNumero(std::string_view Mascara);
  const std::string& Texto() const { return FTexto; }
  // Rounds half away from zero at the mask's decimals; appends to Destino.
  void Formata(Currency Valor, std::string& Destino) const;

private:
  // What a section writes, in order: its literals and, where the first
  // placeholders stand, the integer digits, the decimal comma and the decimals.
  struct TPeca {
    enum TTipo : unsigned char { Literal, Inteira, Virgula, Fracao } Tipo;
    char Caractere;  // of a literal
  };
  struct TSecao {
    int MinInteiros = 0;
    int MinDecimais = 0;
    int MaxDecimais = 0;
    bool Milhar = false;
    bool Vazia = true;
    // Only the integer digits, then the comma and the decimals: written
    // straight from the digits, without walking the pieces.
    bool Simples = false;
    std::vector<TPeca> Pecas;
  };
  static TSecao Analisa(std::string_view Secao);
  static void Escreve(const TSecao& S, Currency Valor, bool Sinal, std::string& Destino);
  static void EscreveSimples(const TSecao& S, Currency Valor, bool Sinal, std::string& Destino);

  std::string FTexto;
  std::vector<TSecao> FSecoes;
};

std::string FormataMascara(Currency Valor, std::string_view Mascara);
