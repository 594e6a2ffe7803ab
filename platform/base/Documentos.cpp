/*
 * Reduces typed document numbers to their significant characters and computes or checks the
 * modulus 11 digits of CNPJ, CPF and PIS. CNPJ and CPF share one routine that differs only in the
 * highest weight, while PIS has its own table. The checking functions expect text already stripped
 * of punctuation, and test its shape before computing, since the digit functions only assert the
 * length.
 */
#include "platform/base/Documentos.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "platform/base/Algarismos.h"

std::string SoDigitos(std::string_view Texto) {
  std::string R;
  for (char C : Texto)
    if (C >= '0' && C <= '9') R += C;
  return R;
}

std::string SomenteDigitos(std::string_view Texto) { return SoDigitos(Texto); }

bool VerificaSomenteDigitos(std::string_view Texto) {
  // Eight bytes at a time.
  const auto Digitos = [](uint64_t Oito) { return PalavraDeDigitos(Oito); };
  const auto Digito = [](char C) { return C >= '0' && C <= '9'; };
  const size_t N = Texto.size();
  // An empty text is not accepted as digits.
  if (N < 8) return N > 0 && std::all_of(Texto.begin(), Texto.end(), Digito);
  uint64_t Oito;
  for (size_t Pos = 0; Pos + 8 <= N; Pos += 8) {
    std::memcpy(&Oito, Texto.data() + Pos, 8);
    if (!Digitos(Oito)) return false;
  }
  // The last eight bytes, which may overlap those already read.
  std::memcpy(&Oito, Texto.data() + N - 8, 8);
  return Digitos(Oito);
}

namespace {

bool DigitoOuMaiuscula(char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z'); }

// Modulus 11 of the characters' values (code minus 48), weights 2 up to
// PesoMaximo from the right and again; remainders 0 and 1 give 0.
char DigitoDeControle(std::string_view Caracteres, int PesoMaximo) {
  int Soma = 0, Peso = 2;
  for (auto C = Caracteres.rbegin(); C != Caracteres.rend(); ++C) {
    // Letters count by their code as well: 'A' is 65 - 48 = 17.
    Soma += (*C - '0') * Peso;
    Peso = Peso == PesoMaximo ? 2 : Peso + 1;
  }
  const int Resto = Soma % 11;
  // For remainders 0 and 1 the subtraction would give 11 and 10, which are not single digits.
  return static_cast<char>('0' + (Resto < 2 ? 0 : 11 - Resto));
}

// The two check digits of Base, the second over Base and the first.
std::string DigitosDeControle(std::string_view Base, int PesoMaximo) {
  // The first digit joins the text before the second is computed, moving each weight one place:
  // 111444777 sums 162, remainder 8, digit 3; then 204, remainder 6, digit 5.
  std::string Numero(Base);
  Numero += DigitoDeControle(Numero, PesoMaximo);
  Numero += DigitoDeControle(Numero, PesoMaximo);
  return Numero.substr(Base.size());
}

}  // namespace

std::string CaracteresCnpj(std::string_view Texto) {
  std::string R;
  for (char C : Texto) {
    const char Maiuscula = C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
    if (DigitoOuMaiuscula(Maiuscula)) R += Maiuscula;
  }
  return R;
}

char DigitoCaracteres(std::string_view Caracteres) { return DigitoDeControle(Caracteres, 9); }

std::string DigitosCnpj(std::string_view Base) {
  assert(Base.size() >= 12);
  // Characters past the twelfth are ignored, so CnpjConfere can pass the whole number.
  return DigitosDeControle(Base.substr(0, 12), 9);
}

bool FormaDeCnpj(std::string_view Cnpj) {
  // The size is tested first, as the iterator and substr need at least 12 characters.
  return Cnpj.size() == 14 && std::all_of(Cnpj.begin(), Cnpj.begin() + 12, DigitoOuMaiuscula) &&
         VerificaSomenteDigitos(Cnpj.substr(12));
}

bool CnpjConfere(std::string_view Cnpj) {
  // Fourteen zeros would pass the digit check, since a sum of 0 gives 0 twice.
  return FormaDeCnpj(Cnpj) && Cnpj != "00000000000000" && Cnpj.substr(12) == DigitosCnpj(Cnpj);
}

std::string CaracteresCpfCnpj(std::string_view Documento) {
  std::string Caracteres = CaracteresCnpj(Documento);
  // Text without the CNPJ shape keeps only its digits, so its letters are lost.
  return FormaDeCnpj(Caracteres) ? Caracteres : SoDigitos(Documento);
}

std::string DigitosCpf(std::string_view Base) {
  assert(Base.size() >= 9);
  return DigitosDeControle(Base.substr(0, 9), 11);
}

bool CpfConfere(std::string_view Cpf) {
  // Repeated digits are refused because their check digits match: nine 1s sum 54, remainder 10,
  // digit 1, and the second is 1 too.
  if (Cpf.size() != 11 || !VerificaSomenteDigitos(Cpf) ||
      Cpf.find_first_not_of(Cpf.front()) == std::string_view::npos)
    return false;
  return Cpf.substr(9) == DigitosCpf(Cpf);
}

int DigitoPis(std::string_view Digitos) {
  assert(Digitos.size() >= 10);
  constexpr int Pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int Soma = 0;
  for (size_t I = 0; I < 10; ++I) Soma += (Digitos[I] - '0') * Pesos[I];
  const int Resto = Soma % 11;
  return Resto < 2 ? 0 : 11 - Resto;
}

std::string FormataPis(std::string_view Pis) {
  std::string D = SoDigitos(Pis);
  // Shorter numbers gain zeros on the left, an empty one becoming "000.00000.00-0"; digits past
  // the eleventh are dropped.
  if (D.size() < 11) D.insert(0, 11 - D.size(), '0');
  return D.substr(0, 3) + "." + D.substr(3, 5) + "." + D.substr(8, 2) + "-" + D.substr(10, 1);
}
