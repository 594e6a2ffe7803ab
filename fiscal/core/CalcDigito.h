#pragma once
// Weighted check digits: the characters of Numero are weighed from the right
// by a cycle of weights, and the sum becomes a digit by modulus 11 or 10.
#include <string>
#include <string_view>

enum TFormulaCalculo { fcModulo11, fcModulo11Pis, fcModulo10 };

class TVEZuCalcDigito {
public:
  std::string Numero;  // a character that is not a digit weighs as 0
  int PesoInicial = 2;  // weight of the rightmost character
  int PesoFinal = 9;    // below PesoInicial the cycle runs downwards
  int PesoAtual = 0;    // starting weight, when it lies within an upward cycle
  TFormulaCalculo Formula = fcModulo11;

  int Soma = 0;
  int Resto = 0;
  int Digito = 0;

  // Weights and formula back to their defaults; Numero and the results stay.
  void ReiniciaParametros() {
    PesoInicial = 2;
    PesoFinal = 9;
    PesoAtual = 0;
    Formula = fcModulo11;
  }
  void Calcula() { Calcula(Numero); }
  // The same over Texto, Numero left as it is.
  void Calcula(std::string_view Texto) { Calcula({}, Texto); }
  // The same over Esquerda followed by Direita, as one text.
  void Calcula(std::string_view Esquerda, std::string_view Direita);
};

// The modulus-11 digit of Numero with weights PesoInicial to PesoFinal.
std::string CalculaDigitoModulo11(std::string_view Numero, int PesoInicial, int PesoFinal);
