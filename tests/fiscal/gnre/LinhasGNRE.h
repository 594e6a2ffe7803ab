#pragma once
// Positional lines of the GNRE lot result and guide files, built in the
// tests from the layout's positions.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/Texto.h"

class TLinhaTeste {
public:
  explicit TLinhaTeste(size_t Tamanho) : FTexto(Tamanho, U' ') {}
  // Texto written from the character position Inicio (from 1) on.
  TLinhaTeste& Poe(size_t Inicio, std::string_view Texto) {
    const std::u32string Caracteres = Utf8::ParaUtf32(Texto);
    FTexto.replace(Inicio - 1, Caracteres.size(), Caracteres);
    return *this;
  }
  std::string Texto() const { return Utf8::DeUtf32(FTexto); }

private:
  std::u32string FTexto;
};

// A header line "0" for a CNPJ, of the given situation.
inline std::string LinhaCabecalho(char Situacao) {
  return TLinhaTeste(27).Poe(1, "02").Poe(3, "12345678000195").Poe(17, "0000012345")
      .Poe(27, std::string(1, Situacao)).Texto();
}

// A guide line "1" with every field filled: issuer a CNPJ padded with two
// blanks, recipient a CPF; the typeable line and the barcode from Semente.
inline TLinhaTeste LinhaGuia(int Sequencial, char Situacao, char Semente = '1') {
  char Seq[5];
  std::snprintf(Seq, sizeof Seq, "%04d", Sequencial);
  return TLinhaTeste(1224)
      .Poe(1, "1").Poe(2, Seq).Poe(6, std::string(1, Situacao)).Poe(7, "PE").Poe(9, "100099")
      .Poe(15, "2").Poe(16, "  12345678000195").Poe(32, "JOÃO & FILHOS LTDA")
      .Poe(92, "RUA DAS FLORES, 100").Poe(152, "RECIFE").Poe(202, "PE").Poe(204, "50010000")
      .Poe(212, "8133334444").Poe(223, "1").Poe(224, "     52998224725").Poe(240, "SÃO PAULO")
      .Poe(290, "Peças para veículos").Poe(545, "000000000000001234").Poe(563, "Conv. 110/2007")
      .Poe(593, "Nota fiscal 1234").Poe(893, "10062024").Poe(901, "00000000").Poe(909, "0")
      .Poe(910, "052024").Poe(916, "001").Poe(919, "000000000015000").Poe(934, "000000000000100")
      .Poe(949, "000000000000250").Poe(964, "000000000001000")
      .Poe(979, std::string(48, Semente)).Poe(1027, std::string(44, Semente)).Poe(1071, "0")
      .Poe(1088, "0000004321").Poe(1072, "0000000001234567").Poe(1098, "0")
      .Poe(1099, "Complemento");
}

// Lines as they stand inside the result element of an answer.
inline std::string EscapaLinhas(std::string_view Linhas) {
  std::string Texto;
  for (const char C : Linhas) {
    if (C == '&') Texto += "&amp;";
    else if (C == '<') Texto += "&lt;";
    else if (C == '>') Texto += "&gt;";
    else Texto += C;
  }
  return Texto;
}

inline std::string LinhaRejeicao(int Sequencial, std::string_view Campo, std::string_view Codigo,
                                 std::string_view Descricao) {
  char Seq[5];
  std::snprintf(Seq, sizeof Seq, "%04d", Sequencial);
  return TLinhaTeste(393).Poe(1, "2").Poe(2, Seq).Poe(6, Campo).Poe(36, Codigo).Poe(39, Descricao)
      .Texto();
}
