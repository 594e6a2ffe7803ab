// A record written field by field as the file's bytes holds what the file
// makes of the same record written as a line: Windows-1252, with the ASCII
// letters in capitals, the Latin-1 ones too, or the letters as they are,
// whatever the fields hold; the records it cannot
// write so are told apart, and a remittance of them still has the bytes of
// its lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "boleto/ArquivoCnab.h"
#include "boleto/BancoClass.h"
#include "boleto/Boleto.h"
#include "boleto/FuncoesBoleto.h"
#include "boleto/RegistroCnab.h"
#include "fiscal/core/CaixaAscii.h"
#include "platform/base/Codificacao.h"
#include "tests/boleto/CamposAquiDeTeste.h"
#include "tests/boleto/Cnab.h"

namespace {

// Texts of every kind a field may hold: plain, accented (capitals and not),
// outside the code page, a tag character, control characters, bytes that
// are no UTF-8, characters cut at either end.
const std::vector<std::string> Textos = {
    "",
    "a",
    "rua são joão, nº 12",
    "açaí ÿ À é ü",
    "abcdefghijklmnopqrstuvwxyz0123456789 abcdefghijklmnopqrstuvwxyz",
    "x€y 漢字 z",
    "\xF3\xA0\x81\x81tag",
    "linha\r\noutra",
    "tab\there",
    "x\xC3y \xFFz \xC1\xA1",
    "\xC2\x80\xC2\x81\xC2\x9F\xC2\xA0",
    "fim em \xE2\x82",
    "\xAC continua",
    "\x82\xAC",
    "fim \xC3",
    "\xA9 depois",
    "ponto \xF0\x9F",
    "\x98\x80 riso",
    // Letters where sixteen bytes end, in the rest after them, and in a row.
    "0123456789abcdeé fim",
    "abcdefghijklmnopqrstuvwxyzçãé ÿ",
    "éééééééééééééééééé",
    "abcdefghijklmno\xC3",
    "abcdefghij\xC3\xC3xyz0123456",
    "ÀÁÂÃ ãõç ñ",
    // Short ones, for fields of one or two positions.
    "é",
    "ab",
    "xé",
    "\tx",
    "\x7F",
};

struct TCampo {
  int Largura;
  char32_t Caractere;
  bool AEsquerda;
};

// A record of a number, the first text, the second text right after it and
// a date.
void Escreve(TVEZuRegistroCnab& Registro, const std::string& Primeiro, const std::string& Segundo,
             TCampo Campo) {
  Registro.Zeros(42, 3);
  if (Campo.AEsquerda) {
    Registro.Esquerda(Primeiro, Campo.Largura, Campo.Caractere);
    Registro.Esquerda(Segundo, Campo.Largura, Campo.Caractere);
  } else {
    Registro.Direita(Primeiro, Campo.Largura, Campo.Caractere);
    Registro.Direita(Segundo, Campo.Largura, Campo.Caractere);
  }
  Registro.Texto(Segundo);
  Registro.Digitos(Primeiro, 4);
  Registro.Data(EncodeDate(2025, 3, 10));
}

bool SoAsciiOuLatino(const std::string& Texto) {
  for (size_t I = 0; I < Texto.size(); ++I) {
    const unsigned char C = static_cast<unsigned char>(Texto[I]);
    if (C < 0x20) return false;
    if (C < 0x80) continue;
    if (C != 0xC3 || I + 1 == Texto.size()) return false;
    ++I;
  }
  return true;
}

TEST(RegistroCnab, BytesDoArquivoComoALinhaConvertida) {
  const TCampo Campos[] = {
      {0, U' ', false}, {1, U' ', false}, {2, U'0', true},  {3, U' ', false},
      {7, U'0', true},  {8, U' ', false}, {12, U'ª', false}, {12, U'x', true},
      {16, U' ', true}, {20, U' ', false}, {40, U'0', true}, {70, U' ', false},
  };
  // Each writing of the file's bytes, and what the file makes of a line so.
  const struct {
    TVEZuRegistroCnab::TEscrita Escrita;
    const char* Nome;
    std::string (*Converte)(const std::string&);
  } Escritas[] = {
      {TVEZuRegistroCnab::Windows1252, "como estão", [](const std::string& B) { return B; }},
      {TVEZuRegistroCnab::Windows1252Maiusculas, "maiúsculas", [](const std::string& B) { return MaiusculasAscii(B); }},
      {TVEZuRegistroCnab::Windows1252MaiusculasLatinas, "maiúsculas latinas",
       [](const std::string& B) {
         std::string Maiusculas = B;
         MaiusculasWindows1252(Maiusculas.data(), Maiusculas.size());
         return Maiusculas;
       }},
  };
  for (const auto& E : Escritas) {
    size_t Irregulares = 0;
    for (const TCampo& Campo : Campos)
      for (const std::string& Primeiro : Textos)
        for (const std::string& Segundo : Textos) {
          SCOPED_TRACE(Primeiro + " | " + Segundo + " | " + std::to_string(Campo.Largura) + " | " + E.Nome);
          std::string Linha = "antes";
          {
            TVEZuRegistroCnab Registro(Linha);
            Escreve(Registro, Primeiro, Segundo, Campo);
          }
          std::string Bytes = "antes";
          bool Irregular;
          {
            TVEZuRegistroCnab Registro(Bytes, E.Escrita, 100);
            Escreve(Registro, Primeiro, Segundo, Campo);
            Irregular = Registro.Irregular();
          }
          if (Irregular) {
            ++Irregulares;
            // Only fields that a conversion of the whole line could read otherwise.
            EXPECT_FALSE(SoAsciiOuLatino(Primeiro) && SoAsciiOuLatino(Segundo));
            continue;
          }
          EXPECT_EQ(Bytes, "antes" + E.Converte(Utf8ParaWindows1252(Linha.substr(5))));
        }
    EXPECT_GT(Irregulares, 0u);
  }
}

// As a line, a field keeps the first characters of its text, whatever their
// bytes, and fills the positions left.
TEST(RegistroCnab, LinhaContaPosicoesPorCaractere) {
  const struct {
    std::string Texto;
    int Largura;
    bool AEsquerda;
    std::string Linha;
  } Casos[] = {
      {"0123456789abcdeé fim", 18, false, "0123456789abcdeé f"},
      {"abcdefghijklmnoé", 20, true, "0000abcdefghijklmnoé"},
      {"ΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩ", 17, false, "ΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩΩ"},
      {"éééééééééééééééééé", 16, true, "éééééééééééééééé"},
      {"abcdefghijklmnopqrstuvwxyzçãé ÿ", 28, false, "abcdefghijklmnopqrstuvwxyzçã"},
      {"x€yçz", 20, false, "x€yçz" + std::string(15, ' ')},
      {"abc\xC3", 20, false, "abc\xC3" + std::string(16, ' ')},
      {"abcdefghij\xC3\xC3xyz0123456", 16, false, "abcdefghij\xC3\xC3xyz0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    std::string Linha;
    {
      TVEZuRegistroCnab Registro(Linha);
      if (C.AEsquerda)
        Registro.Esquerda(C.Texto, C.Largura);
      else
        Registro.Direita(C.Texto, C.Largura);
    }
    EXPECT_EQ(Linha, C.Linha);
  }
}

std::string ConteudoRegistroCnab(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  return {std::istreambuf_iterator<char>(Arquivo), std::istreambuf_iterator<char>()};
}

// The remittance of the titles written into a file as it is built is the
// one written from its list of lines; the last record, when it has
// characters the code page has (UltimaLida), reads back as its line.
void EscreveComoALista(TVEZuBoleto& Boleto, bool UltimaLida) {
  const PastaTemporaria Pasta;
  std::vector<std::string> Linhas;
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const auto Detalhes = [&](TVEZuRemessa Remessa) {
    Banco.MontaCabecalhoRemessa400(1, Remessa);
    for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
      Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
  };
  Detalhes(Linhas);
  Banco.MontaRodapeRemessa400(Linhas);
  GravaArquivoRemessa(Boleto, Pasta.Arquivo("lista.rem"), Linhas);
  TVEZuArquivoRemessa Arquivo(Boleto, Pasta.Arquivo("fluxo.rem"));
  Detalhes(Arquivo);
  if (UltimaLida) {
    EXPECT_EQ(Arquivo.Ultima(), Linhas[Linhas.size() - 2]);
  }
  Banco.MontaRodapeRemessa400(Arquivo);
  Arquivo.Conclui();
  EXPECT_EQ(ConteudoRegistroCnab(Pasta.Arquivo("fluxo.rem")),
            ConteudoRegistroCnab(Pasta.Arquivo("lista.rem")));
}

// Bradesco's records written into the file as its bytes, and those with
// fields the file's conversion would join or a line break, as lines: the
// same file as the one written from the list of lines.
TEST(RegistroCnab, RemessaComCamposIrregularesComoADasLinhas) {
  TVEZuBoleto Boleto;
  PreparaCedente(Boleto, cobBradesco);
  for (size_t I = 0; I < Textos.size() * Textos.size(); ++I) {
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira("9");
    T.AtribuiNossoNumero(std::to_string(I + 1));
    T.NumeroDocumento = std::to_string(100000 + I);
    T.AtribuiVencimento(EncodeDate(2025, 3, 10));
    T.AtribuiValorDocumento(Currency::DeUnidades(1000000 + static_cast<int64_t>(I) * 100));
    // The name fills its 40 positions, so the address starts right after it.
    std::string Nome = Textos[I % Textos.size()];
    while (Utf8::Tamanho(Nome) < 40) Nome = "n" + Nome;
    T.Sacado.NomeSacado = Nome;
    T.Sacado.Logradouro = Textos[I / Textos.size()];
    T.SeuNumero = Textos[I / Textos.size()];
    T.Mensagem = {Textos[I % Textos.size()]};
  }
  EscreveComoALista(Boleto, true);
}

// Bradesco's account digit of any kind, with a nosso número of eleven
// digits and a shorter one: the file written as its bytes is the one
// written from the lines.
TEST(RegistroCnab, DigitoDaContaComoADasLinhas) {
  std::vector<std::string> Digitos = Textos;
  Digitos.insert(Digitos.end(), {"7", "x", "P", "\t", "\x7F", "é", "\xFF", " 7", "~"});
  for (const std::string& Digito : Digitos) {
    SCOPED_TRACE(Digito);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, cobBradesco);
    Boleto.Cedente.ContaDigito = Digito;
    for (const char* Nosso : {"12345678901", "77"}) {
      TVEZuTitulo& T = Boleto.CriaTituloNaLista();
      T.AtribuiCarteira("9");
      T.AtribuiNossoNumero(Nosso);
      T.AtribuiVencimento(EncodeDate(2025, 3, 10));
      T.AtribuiValorDocumento(Currency::DeUnidades(1000000));
      T.Sacado.NomeSacado = "Pagador";
    }
    EscreveComoALista(Boleto, false);
  }
}

}  // namespace


// The digits of a text right-aligned over zeros, the first ones kept when
// more than fit: runs that cross or fill the words read, the bytes where
// short texts are read twice, bytes next to the digits and outside ASCII.
TEST(RegistroCnab, DigitosDoTexto) {
  const struct {
    std::string Texto;
    int Largura;
    std::string Campo;
  } Casos[] = {
      {"", 3, "000"},
      {"7", 3, "007"},
      {"a1b", 4, "0001"},
      {"12-4", 4, "0124"},
      {"01310-100", 8, "01310100"},
      {"12345678", 8, "12345678"},
      {"123.456.789-09", 14, "00012345678909"},
      {"12.345.678/0001-90", 14, "12345678000190"},
      {"1234567890123456789", 5, "12345"},
      {"abcdefg1", 2, "01"},
      {"1abcdefghijklmn2", 3, "012"},
      {"1234567890123456", 14, "12345678901234"},
      {"1-2-3-4-5-6-7-8-", 9, "012345678"},
      {"9abcdefghijklmno7", 3, "097"},
      {"\x80" "1\xB9" "2\xFF" "3/:", 4, "0123"},
      {"1abcdefgh2", 3, "012"},
      {"/:09:/", 4, "0009"},
      {"--.--.--/--", 5, "00000"},
      {"Ã©" "5¹°" "6ÿ" "7", 4, "0567"},
      {"12 34", 0, ""},
      {"a1b2c3d4", 8, "00001234"},
      {"12345678", 3, "123"},
      {"1234567890abcdef", 16, "0000001234567890"},
      {"1234567890123456", 16, "1234567890123456"},
      {"12345678901234567", 16, "1234567890123456"},
      {"x1x2x3x4x5x6x7x8x9x0x1x2x3x4x5x6", 16, "1234567890123456"},
      {"x1x2x3x4x5x6x7x8x9x0x1x2x3x4x5x6x", 16, "1234567890123456"},
      {"1.2.3.4.5.6.7.8.9", 17, "00000000123456789"},
      {"123456789012345678", 17, "12345678901234567"},
  };
  for (const auto& C : Casos)
    for (const auto Escrita : {TVEZuRegistroCnab::Utf8, TVEZuRegistroCnab::Windows1252Maiusculas}) {
      SCOPED_TRACE(C.Texto);
      std::string Linha = "x";
      TVEZuRegistroCnab(Linha, Escrita).Digitos(C.Texto, C.Largura);
      EXPECT_EQ(Linha, "x" + C.Campo);
    }
}

// A stretch writes what the record's own fields write, whatever room it
// makes at once: none, less than its fields take, with fields written
// through the record in more or fewer positions than given, or more than
// enough; into a text or a block, in either writing.
TEST(RegistroCnab, TrechoComoOsCamposDoRegistro) {
  const auto Campos = [](auto& R, const std::string& Texto) {
    R.Fixo("AB");
    R.Pronto("0123456789-P");
    R.Direita(Texto, 12);
    R.Direita(Texto, 62);
    R.Esquerda(Texto, 5, U'ª');
    R.Digitos(Texto + "123.456", 9);
    R.Zeros(-42, 4);
    R.Centavos(Currency::DeUnidades(1234567), 13);
    R.Data(EncodeDate(2025, 3, 10), true);
    R.Data(EncodeDate(2025, 3, 10) + 0.5);
  };
  const std::string Textos[] = {"",
                                "abc",
                                "rua são joão, nº 12",
                                "x€y 漢字 z",
                                "fim \xC3",
                                "tab\there",
                                "ação é ÚTIL",
                                "éééééé",
                                "ééééééé",
                                "ábcdefghijklmnoé",
                                "abcdefghijklmnopqrstuvwxyzabcdé",
                                "àbcdefghijklmnopqrstuvwxyzàbcdefghijklmnopqrstuvwxyzàbcdefgh",
                                "àbcdefghijklmnopqrstuvwxyzàbcdefghijklmnopqrstuvwxyzàbcdefg\xC3"};
  for (const auto Escrita : {TVEZuRegistroCnab::Utf8, TVEZuRegistroCnab::Windows1252Maiusculas})
    for (const std::string& Texto : Textos)
      for (const size_t Posicoes : {size_t{0}, size_t{3}, size_t{40}, size_t{1000}})
        for (const size_t Dados : {size_t{0}, size_t{5}, size_t{30}}) {
          SCOPED_TRACE(Texto + " | " + std::to_string(Posicoes) + " | " + std::to_string(Dados));
          std::string Linha = "antes";
          bool Irregular;
          {
            TVEZuRegistroCnab Registro(Linha, Escrita);
            Campos(Registro, Texto);
            Registro.Direita(Texto, 20);
            Campos(Registro, Texto);
            Irregular = Registro.Irregular();
          }
          std::string Saida = "antes";
          TBlocoCnab Bloco{"antes", 5};
          for (const bool EmBloco : {false, true}) {
            std::optional<TVEZuRegistroCnab> Registro;
            if (EmBloco)
              Registro.emplace(Bloco, Escrita, 0);
            else
              Registro.emplace(Saida, Escrita);
            {
              TTrechoCnab Trecho(*Registro, Posicoes);
              Campos(Trecho, Texto);
              Trecho.PeloRegistro(Dados, [&](TVEZuRegistroCnab& R) { R.Direita(Texto, 20); });
              Campos(Trecho, Texto);
            }
            EXPECT_EQ(Registro->Irregular(), Irregular);
          }
          EXPECT_EQ(Saida, Linha);
          EXPECT_EQ(Bloco.Bytes.substr(0, Bloco.Usado), Linha);
        }
}

// Texts joined into a field are written as Direita writes their join, a
// blank between each, in either writing, by the record or in a stretch
// with room past the field or not: short and long texts, some stored in a larger buffer, joins
// that end at, before or past the width, accents and control characters
// before or past it.
TEST(RegistroCnab, JuntosComoODaJuncao) {
  std::vector<std::vector<std::string>> Casos = {
      {"", "", "", ""},
      {"Avenida Paulista", "1234", "", ""},
      {"abc", "rua b", "conj. 5", "bela vista"},
      {"abcdefghijklmno", "0123456789abcdef", "abcdefghijklmnopq", "x"},
      {std::string(37, 'r'), "12", "", ""},
      {std::string(38, 'r'), "12", "sala", "centro"},
      {std::string(39, 'r'), "12", "", ""},
      {std::string(40, 'r'), "12", "", ""},
      {std::string(200, 'r'), "12", "", "fim"},
      {"rua são joão", "12", "", "sé"},
      {std::string(39, 'r'), "é", "", ""},
      {std::string(41, 'r'), "é", "\t", "\xFF"},
      {"rua", "\t12", "", ""},
      {"rua", "1", "", "fim \xC3"},
      {"\x7F{|}~`", "_", "", "@"},
  };
  // Written by the record itself, not a stretch of it.
  constexpr size_t PeloRegistro = ~size_t{0};
  // Short texts in a buffer larger than a string's own.
  Casos[2][0].reserve(30);
  Casos[2][1].reserve(100);
  for (const auto Escrita : {TVEZuRegistroCnab::Utf8, TVEZuRegistroCnab::Windows1252Maiusculas})
    for (const auto& Textos : Casos)
      for (const int Largura : {40, 15, 16, 60})
        for (const size_t Posicoes : {size_t{0}, size_t{200}, PeloRegistro}) {
          SCOPED_TRACE(Textos[0] + "|" + Textos[1] + "|" + Textos[2] + "|" + Textos[3] + " " +
                       std::to_string(Largura) + " " + std::to_string(Posicoes));
          const std::string Junto = Textos[0] + " " + Textos[1] + " " + Textos[2] + " " + Textos[3];
          std::string Esperado = "antes", Linha = "antes";
          bool Irregular;
          {
            TVEZuRegistroCnab Registro(Esperado, Escrita);
            Registro.Direita(Junto, Largura);
            Registro.Zeros(7, 3);
            Irregular = Registro.Irregular();
          }
          {
            TVEZuRegistroCnab Registro(Linha, Escrita);
            const std::string* const Juntos[] = {&Textos[0], &Textos[1], &Textos[2], &Textos[3]};
            if (Posicoes == PeloRegistro) {
              Registro.Juntos(Juntos, Largura);
              Registro.Zeros(7, 3);
            } else {
              TTrechoCnab Trecho(Registro, Posicoes);
              Trecho.Juntos(Juntos, Largura);
              Trecho.Zeros(7, 3);
            }
            EXPECT_EQ(Registro.Irregular(), Irregular);
          }
          EXPECT_EQ(Linha, Esperado);
        }
}

// A field written through the record that makes it more room, moving it,
// and then fails leaves the record ending after what that field wrote.
TEST(RegistroCnab, TrechoComFalhaNoRegistro) {
  std::string Linha = "antes";
  EXPECT_THROW(
      {
        TVEZuRegistroCnab Registro(Linha);
        TTrechoCnab Trecho(Registro, 2);
        Trecho.Fixo("AB");
        Trecho.PeloRegistro(1, [](TVEZuRegistroCnab& R) {
          R.Direita("x", 5000);
          throw std::runtime_error("falha");
        });
      },
      std::runtime_error);
  EXPECT_EQ(Linha, "antesABx" + std::string(4999, ' '));
}

// Written into a block, a record has the bytes it has at the end of a text,
// in either writing, whatever room the block has after what it holds; the
// block keeps the room it had when that was enough.
TEST(RegistroCnab, BlocoComoTexto) {
  const TCampo Campo{20, U' ', false};
  const std::string Textos[] = {"", "rua são joão, nº 12", "x€y 漢字 z", "fim \xC3",
                                "abcdefghijklmnopqrstuvwxyz0123456789 abcdefghijklmnopqrstuvwxyz"};
  for (const auto Escrita : {TVEZuRegistroCnab::Utf8, TVEZuRegistroCnab::Windows1252Maiusculas})
    for (const size_t Folga : {size_t{0}, size_t{5}, size_t{100}, size_t{1000}})
      for (const std::string& Texto : Textos) {
        SCOPED_TRACE(Texto + " | " + std::to_string(Folga));
        std::string Linha = "antes";
        bool Irregular;
        {
          TVEZuRegistroCnab Registro(Linha, Escrita, 100);
          Escreve(Registro, Texto, Texto, Campo);
          Irregular = Registro.Irregular();
        }
        TBlocoCnab Bloco{"antes" + std::string(Folga, '#'), 5};
        {
          TVEZuRegistroCnab Registro(Bloco, Escrita, 100);
          Escreve(Registro, Texto, Texto, Campo);
          EXPECT_EQ(Registro.Irregular(), Irregular);
        }
        EXPECT_EQ(Bloco.Bytes.substr(0, Bloco.Usado), Linha);
        if (Folga >= Linha.size() - 5) {
          EXPECT_EQ(Bloco.Bytes.size(), 5 + Folga);
        }
      }
}

// Amounts in cents right-aligned over zeros, in either writing: no amount,
// those that round to none or to an even cent, more digits than fit, and
// negative ones.
TEST(RegistroCnab, CentavosSobreZeros) {
  const struct {
    int64_t Unidades;
    int Largura;
    std::string Campo;
  } Casos[] = {
      {0, 0, ""},
      {0, 1, "0"},
      {0, 13, "0000000000000"},
      {0, 20, "00000000000000000000"},
      {49, 3, "000"},
      {50, 3, "000"},
      {150, 3, "002"},
      {250, 13, "0000000000002"},
      {12345678, 3, "123"},
      {12345678, 13, "0000000123457"},
      {-150, 3, "0-2"},
      {-12345678, 13, "000000-123457"},
      {99999999999, 20, "00000000001000000000"},
  };
  for (const auto& C : Casos)
    for (const auto Escrita : {TVEZuRegistroCnab::Utf8, TVEZuRegistroCnab::Windows1252Maiusculas}) {
      SCOPED_TRACE(std::to_string(C.Unidades) + " | " + std::to_string(C.Largura));
      std::string Linha = "x";
      TVEZuRegistroCnab(Linha, Escrita).Centavos(Currency::DeUnidades(C.Unidades), C.Largura);
      EXPECT_EQ(Linha, "x" + C.Campo);
    }
}

// A date, a time of day with it or not, as FormatDateTime writes it: a time
// that rounds to a whole day is the next day's, and dates before day 0 or
// outside four-digit years too.
TEST(RegistroCnab, DataComoAFormatada) {
  const TDateTime Dia = EncodeDate(2025, 3, 10);
  for (const TDateTime Data : {Dia, Dia + 0.5, Dia + 0.9999999999, Dia - 0.0000000001, TDateTime(0), TDateTime(-1.5),
                               TDateTime(-693594.0), EncodeDate(9999, 12, 31) + 0.99999999999})
    for (const bool AnoCompleto : {false, true}) {
      SCOPED_TRACE(std::to_string(Data) + (AnoCompleto ? " | ddmmyyyy" : ""));
      std::string Linha;
      TVEZuRegistroCnab(Linha).Data(Data, AnoCompleto);
      EXPECT_EQ(Linha, FormatDateTime(AnoCompleto ? "ddmmyyyy" : "ddmmyy", Data));
    }
}

// As the file's bytes, a control character in a field's text or as its
// fill marks the record, even a fill with no room left; plain text does not.
TEST(RegistroCnab, ControleMarcaORegistro) {
  const struct {
    std::string Texto;
    int Largura;
    char32_t Caractere;
    std::string Bytes;
    bool Irregular;
  } Casos[] = {
      {"abc", 3, U'\t', "ABC", true},
      {"abc", 5, U'\t', "ABC\t\t", true},
      {"a\tb", 5, U' ', "A\tB  ", true},
      {"abc", 5, U' ', "ABC  ", false},
      // Texts of sixteen bytes or more, the control character in the block
      // read over the one before, or the last byte of the second.
      {"abcdefghijklmnopq\tr", 20, U' ', "ABCDEFGHIJKLMNOPQ\tR ", true},
      {"abcdefghijklmnopqrstuvwxyz01234\x1F", 32, U' ', "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234\x1F",
       true},
      {"abcdefghijklmnopqrstuvwxyz", 30, U' ', "ABCDEFGHIJKLMNOPQRSTUVWXYZ    ", false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto + " | " + std::to_string(C.Largura));
    std::string Bytes;
    bool Irregular;
    {
      TVEZuRegistroCnab Registro(Bytes, TVEZuRegistroCnab::Windows1252Maiusculas);
      Registro.Direita(C.Texto, C.Largura, C.Caractere);
      Irregular = Registro.Irregular();
    }
    EXPECT_EQ(Bytes, C.Bytes);
    EXPECT_EQ(Irregular, C.Irregular);
  }
}

// Each format of a record's fields writes its value in its width, as the
// record's own fields write it.
TEST(RegistroCnab, CamposPorFormato) {
  using enum TFormatoCnab;
  const struct {
    TCampoCnab Campo;
    std::string Esperado;
  } Casos[] = {
      {{1, 6, Alfa, "ação"}, "ação  "},
      {{1, 3, Alfa, "abcdef"}, "abc"},
      {{1, 4, Alfa}, "    "},
      {{1, 5, Alfa, "12", U'0'}, "12000"},
      {{1, 6, Numerico, "12a"}, "00012a"},
      {{1, 2, Numerico, "123"}, "12"},
      {{1, 4, Numerico, "7", U' '}, "   7"},
      {{1, 8, Digitos, "01310-100"}, "01310100"},
      {{1, 4, Digitos, "1.2"}, "0012"},
      {{1, 5, Inteiro, 42}, "00042"},
      {{1, 4, Inteiro, int64_t{-42}}, "0-42"},
      {{1, 13, Valor, Currency::DeUnidades(1234567)}, "0000000012346"},
      {{1, 6, Data, EncodeDate(2025, 3, 10)}, "100325"},
      {{1, 8, DataLonga, EncodeDate(2025, 3, 10)}, "10032025"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Esperado);
    const size_t Tamanho = static_cast<size_t>(C.Campo.Largura);
    EXPECT_EQ(MontaRegistroCnab(Tamanho, {C.Campo}), C.Esperado);
    std::string Bytes;
    {
      TVEZuRegistroCnab Registro(Bytes, TVEZuRegistroCnab::Windows1252Maiusculas);
      EscreveCampos(Registro, Tamanho, {C.Campo});
    }
    EXPECT_EQ(Bytes, MaiusculasAscii(Utf8ParaWindows1252(C.Esperado)));
  }
  EXPECT_EQ(MontaRegistroCnab(10, {{1, 1, Alfa, "1"}, {2, 2, Inteiro, 2}, {4, 7, Alfa, "fim"}}),
            "102fim    ");
  // The first fields apart, as several records share them.
  const TCampoCnab Primeiros[] = {{1, 2, Alfa, "ab"}};
  EXPECT_EQ(MontaRegistroCnab(4, Primeiros, {{3, 2, Inteiro, 7}}), "ab07");
  EXPECT_THROW(MontaRegistroCnab(4, Primeiros, {{2, 3, Inteiro, 7}}), std::logic_error);
  // And the fields of one of two forms of the record after them.
  const TCampoCnab Curta[] = {{3, 1, Alfa, "c"}, {4, 2, Alfa}};
  const TCampoCnab Longa[] = {{3, 3, Numerico, "c"}};
  EXPECT_EQ(MontaRegistroCnab(7, Primeiros, Curta, {{6, 2, Inteiro, 7}}), "abc  07");
  EXPECT_EQ(MontaRegistroCnab(7, Primeiros, Longa, {{6, 2, Inteiro, 7}}), "ab00c07");
  EXPECT_THROW(MontaRegistroCnab(7, Primeiros, Longa, {{5, 3, Inteiro, 7}}), std::logic_error);
  EXPECT_THROW(MontaRegistroCnab(7, Curta, Primeiros, {{6, 2, Inteiro, 7}}), std::logic_error);
  // Texts joined by a blank, as the join written as Alfa.
  const std::string Rua = "rua são joão", Numero = "12", Vazio;
  EXPECT_EQ(MontaRegistroCnab(20, {{1, 20, Juntos, {&Rua, &Numero, &Vazio}}}), "rua são joão 12     ");
  EXPECT_EQ(MontaRegistroCnab(6, {{1, 6, Juntos, {&Numero, &Rua}}}), "12 rua");
}

// A record of fields known as it is compiled has the bytes of the same
// rows, field kind by field kind, for texts of every kind, in either
// writing and with the same mark of the records the file's bytes cannot
// hold; after rows or a tuple of such fields, and after the lines an entry
// holds already.
TEST(RegistroCnab, CamposAquiComoAsLinhas) {
  using enum TFormatoCnab;
  const std::string Numero = "12";
  for (const std::string& Texto : Textos) {
    SCOPED_TRACE(Texto);
    for (const auto Escrita : {TVEZuRegistroCnab::Utf8, TVEZuRegistroCnab::Windows1252Maiusculas,
                               TVEZuRegistroCnab::Windows1252MaiusculasLatinas, TVEZuRegistroCnab::Windows1252}) {
      std::string Esperado, Bytes;
      bool Irregular;
      {
        TVEZuRegistroCnab Registro(Esperado, Escrita);
        EscreveLinhasDeTeste(Registro, Texto);
        Irregular = Registro.Irregular();
      }
      {
        TVEZuRegistroCnab Registro(Bytes, Escrita);
        EscreveCamposAquiDeTeste(Registro, Texto);
        EXPECT_EQ(Registro.Irregular(), Irregular);
      }
      EXPECT_EQ(Bytes, Esperado);
    }
  }
  // After the first rows, or fields of the same kind in a tuple, and after
  // the lines of the entry.
  const TCampoCnab Primeiros[] = {{1, 2, Alfa, "ab"}};
  std::string Linhas;
  TEntradaCnab Entrada(Linhas);
  Entrada.Acrescenta<4>(Primeiros, std::tuple{CampoCnab<3, 2, Inteiro>(7)});
  Entrada.Acrescenta<4>(std::tuple{CampoCnab<1, 1, Alfa>("c"), CampoCnab<2, 1, Alfa>()},
                        std::tuple{CampoCnab<3, 2, Numerico>(Numero)});
  EXPECT_EQ(Linhas, "ab07\r\nc 12");
  EXPECT_EQ(Entrada.Registros(), 2u);
  // As the file's bytes, the letters as they are, after what the block holds.
  TBlocoCnab Bloco{"antes", 5};
  TEntradaCnab Bytes(Bloco);
  Bytes.Acrescenta<4>(Primeiros, std::tuple{CampoCnab<3, 2, Alfa>("é")});
  Bytes.Acrescenta<4>(Primeiros, std::tuple{CampoCnab<3, 2, Inteiro>(7)});
  EXPECT_EQ(Bloco.Bytes.substr(0, Bloco.Usado), "antesab\xE9 \r\nab07");
  EXPECT_FALSE(Bytes.Irregular());
  Bytes.Acrescenta<4>(Primeiros, std::tuple{CampoCnab<3, 2, Alfa>("\t")});
  EXPECT_TRUE(Bytes.Irregular());
  std::string Segmento;
  TEntradaCnab(Segmento).Acrescenta<20>(CamposInicioSegmento240(104, 3, "P", "01"),
                                        std::tuple{CampoCnab<18, 3, Alfa>("fim")});
  EXPECT_EQ(Segmento, MontaRegistroCnab(20, InicioSegmento240(104, 3, "P", "01"), {{18, 3, Alfa, "fim"}}));
  // Rows that end elsewhere than where the fields take up.
  EXPECT_THROW(Entrada.Acrescenta<4>(Primeiros, std::tuple{CampoCnab<2, 3, Inteiro>(7)}), std::logic_error);
}

// A field that does not start where the one before ends, a record that ends
// before or after its size, and a value of another kind than its format
// are mistakes of the layout's table.
TEST(RegistroCnab, CamposForaDeOrdemRecusados) {
  using enum TFormatoCnab;
  const struct {
    const char* Caso;
    size_t Tamanho;
    std::initializer_list<TCampoCnab> Campos;
  } Casos[] = {
      {"lacuna", 5, {{1, 2, Alfa}, {4, 2, Alfa}}},
      {"sobreposto", 3, {{1, 2, Alfa}, {2, 2, Alfa}}},
      {"não começa em 1", 2, {{2, 2, Alfa}}},
      {"curto", 5, {{1, 2, Alfa}, {3, 2, Alfa}}},
      {"longo", 3, {{1, 2, Alfa}, {3, 2, Alfa}}},
      {"largura 0", 2, {{1, 0, Alfa}, {1, 2, Alfa}}},
      {"texto como número", 2, {{1, 2, Inteiro, "12"}}},
      {"número como texto", 2, {{1, 2, Alfa, 12}}},
      {"data como valor", 6, {{1, 6, Valor, EncodeDate(2025, 3, 10)}}},
      {"data de 7", 7, {{1, 7, Data, EncodeDate(2025, 3, 10)}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_THROW(MontaRegistroCnab(C.Tamanho, C.Campos), std::logic_error);
  }
}
