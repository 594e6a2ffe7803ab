#pragma once
// Weighted check digits: the characters of Numero are weighed from the right
// by a cycle of weights, and the sum becomes a digit by modulus 11 or 10.
#include <cstddef>
#include <cstdint>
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
  // Calcula prepared for texts of a fixed beginning followed by a number of
  // a fixed count of ASCII digits: the beginning's part of the sum under
  // the settings it was made with, so that each number is weighed alone.
  struct TInicio {
    int PesoInicial, PesoFinal, PesoAtual;
    TFormulaCalculo Formula;
    size_t Algarismos;
    int Soma = 0;
    // False when the settings or the count have no block form (the cycle
    // from 2 up to 7 or 9, modulus 11, 8 to 16 digits).
    bool Bloco = false;
    // The weights of the number's first eight and last eight bytes; a byte
    // that both hold weighs only in the second.
    alignas(16) int16_t Pesos[16] = {};
  };
  TInicio PreparaInicio(std::string_view Texto, size_t Algarismos) const;
  // Calcula over the beginning followed by Numero; false, with nothing done,
  // when Numero is not the beginning's count of ASCII digits, the settings
  // are not the beginning's, or they have no block form.
  bool CalculaComInicio(const TInicio& Inicio, std::string_view Numero);
  // The same over the beginning's count of bytes at Numero, under the
  // beginning's settings, which become the calculator's; the bytes are
  // copied to Copia, when given, which takes as many, as they are weighed.
  // False, with nothing done, when they are not ASCII digits or there is no
  // block form.
  bool CalculaCopiandoComInicio(const TInicio& Inicio, const char* Numero, char* Copia);

private:
  void Conclui();
};

// The modulus-11 digit of Numero with weights PesoInicial to PesoFinal.
std::string CalculaDigitoModulo11(std::string_view Numero, int PesoInicial, int PesoFinal);
