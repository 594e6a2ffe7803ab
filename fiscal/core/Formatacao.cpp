/*
 * Reduces document numbers, postal codes and phones to the characters that count, pads or cuts
 * most of them to a fixed width and lays them into a mask of "*". The masks are filled in UTF-32,
 * where one index is one character, and the result goes back to UTF-8. No state is kept between
 * calls.
 */
#include "fiscal/core/Formatacao.h"

#include "platform/base/Texto.h"

namespace {

std::u32string Digitos(std::string_view Texto) {
  std::u32string R;
  for (char C : Texto)
    if (C >= '0' && C <= '9') R += static_cast<char32_t>(C);
  return R;
}

// Left-padded with "0" to Tamanho characters; a longer text keeps its first Tamanho.
std::u32string Preenche(std::u32string Texto, size_t Tamanho) {
  if (Texto.size() >= Tamanho) return Texto.substr(0, Tamanho);
  return std::u32string(Tamanho - Texto.size(), U'0') + Texto;
}

// Empty when there is nothing but zeros, which FormataTelefonePorTamanho takes as no phone.
std::u32string SemZerosAEsquerda(const std::u32string& Texto) {
  const size_t Primeiro = Texto.find_first_not_of(U'0');
  return Primeiro == std::u32string::npos ? std::u32string() : Texto.substr(Primeiro);
}

// The mask filled from its end, "*" by "*", with the characters of Valor from its end.
std::string Encaixa(const std::u32string& Valor, std::string_view Mascara) {
  const std::u32string M = Utf8::ParaUtf32(Mascara);
  std::u32string R(M.size(), U' ');
  size_t Restantes = Valor.size();
  // The index is tested before it is decremented, so position 0 is filled too and the unsigned
  // counter never wraps inside the body.
  for (size_t I = M.size(); I-- > 0;) {
    if (M[I] != U'*')
      R[I] = M[I];
    else
      R[I] = Restantes > 0 ? Valor[--Restantes] : U'0';
  }
  return Utf8::DeUtf32(R);
}

}  // namespace

std::string AplicaMascaraDinamica(std::string_view Valor, std::string_view Mascara) {
  return Encaixa(Utf8::ParaUtf32(Utf8::Apara(Valor)), Mascara);
}

// No digit at all gives "000.000.000-00"; beyond eleven, the first eleven stay.
std::string FormataCpfPreenchido(std::string_view Cpf) {
  return Encaixa(Preenche(Digitos(Cpf), 11), "***.***.***-**");
}

std::string FormataCnpjPreenchido(std::string_view Cnpj) {
  const std::string Alfanumerico = CaracteresCnpj(Cnpj);
  const std::u32string Caracteres = FormaDeCnpj(Alfanumerico) ? Utf8::ParaUtf32(Alfanumerico) : Digitos(Cnpj);
  return Encaixa(Preenche(Caracteres, 14), "**.***.***/****-**");
}

std::string FormataCaepf(std::string_view Caepf) {
  return Encaixa(Preenche(Digitos(Caepf), 14), "***.***.***/***-**");
}

std::string FormataCnpjOuCpf(std::string_view Documento) {
  const std::u32string D = Digitos(Documento);
  // Without this an empty document would print as a CPF of zeros.
  if (D.empty()) return {};
  // A CNPJ with letters has fewer than 14 digits, so the count alone would send it to the CPF
  // mask.
  if (D.size() == 14 || CnpjConfere(CaracteresCnpj(Documento))) return FormataCnpjPreenchido(Documento);
  return FormataCpfPreenchido(Documento);
}

std::string FormataNumeroCheque(std::string_view Numero) {
  return Encaixa(Preenche(Utf8::ParaUtf32(Utf8::Apara(Numero)), 7), "******-*");
}

std::string FormataCepPreenchido(std::string_view Cep) {
  std::u32string D = Digitos(Cep);
  // Up to five digits are the front of the code: "1310" becomes "01310", then "01310-000". Six or
  // more lack only leading zeros: "1310100" becomes "01310-100".
  if (D.size() < 5) D = Preenche(D, 5);
  if (D.size() == 5)
    D += U"000";
  else
    D = Preenche(D, 8);
  return Encaixa(D, "*****-***");
}

std::string FormataCepNumerico(long long Cep) { return FormataCepPreenchido(std::to_string(Cep)); }

std::string FormataPlaca(std::string_view Placa) {
  const std::string P = Utf8::Maiusculas(Utf8::Apara(Placa));
  return Utf8::Copia(P, 0, 3) + "-" + Utf8::Copia(P, 3, 4);
}

std::string FormataSuframa(std::string_view Suframa) { return std::string(Suframa); }

std::string FormataTelefonePorTamanho(std::string_view Telefone, std::string_view DDD) {
  std::u32string D = Digitos(Telefone);
  const bool ComecavaComZero = !D.empty() && D[0] == U'0';
  D = SemZerosAEsquerda(D);
  if (D.empty()) return {};  // nothing but zeros

  size_t Quantidade = D.size();
  if (Quantidade <= 9 && !DDD.empty()) {
    D = Utf8::ParaUtf32(Utf8::Copia(DDD, 0, 2)) + D;
    Quantidade += 2;
  }
  // Drops the zero dialled before the area code, after a two-digit country code: "55011987654321"
  // becomes "5511987654321", written "+55(11)98765-4321".
  if (Quantidade >= 13) {
    D = D.substr(0, 2) + SemZerosAEsquerda(D.substr(2));
    Quantidade = D.size();
  }

  // The mask for "0800" numbers has eleven places for ten digits, so the fill puts back the zero
  // stripped above: "08001234567" becomes "8001234567", then "0800-123-4567".
  std::string_view Mascara;
  if (Quantidade < 9)
    Mascara = "****-****";
  else if (Quantidade == 9)
    Mascara = "*****-****";
  else if (Quantidade == 10)
    Mascara = ComecavaComZero && D.substr(1, 2) == U"00" ? "****-***-****" : "(**)****-****";
  else if (Quantidade == 11)
    Mascara = "(**)*****-****";
  else if (Quantidade == 12)
    Mascara = "+**(**)****-****";
  else
    Mascara = "+**(**)*****-****";
  return AplicaMascaraDinamica(Utf8::DeUtf32(D), Mascara);
}

std::string FormataDataHora(TDateTime Valor) {
  return Valor == 0 ? std::string() : FormatDateTime("dd/mm/yyyy hh:nn:ss", Valor);
}
