/*
 * Validates a state registration against the rule of its UF and chooses the mask that displays it.
 * The rules are data: a table holds per UF the size, the character pattern and the check digit
 * formula, at times with an alternative rule and a function that adjusts a copy of it. The check
 * cleans nothing itself; it takes the cleaned document, picks the rule, pads with zeros where
 * allowed, adjusts the rule and then compares size, shape and digits in that order. Formatting
 * uses the same table but only its masks, so it never rejects a registration.
 */
#include "fiscal/core/InscricaoEstadual.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <vector>

#include "fiscal/core/Formatacao.h"
#include "fiscal/core/Validador.h"
#include "platform/base/Texto.h"

namespace {

// Row by row, the weights of columns 1 to 14: column 1 weighs the last
// character of the registration padded to 14, column 14 its first.
constexpr int TabelaPesosIE[14][14] = {
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5},
    {2, 0, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6},
    {0, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0},
    {0, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9, 0, 0, 0},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5},
    {0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8},
    {0, 0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7},
    {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 0},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3, 0},
    {0, 0, 0, 0, 10, 8, 7, 6, 5, 4, 3, 1, 0, 0},
    {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 0, 0},
    {0, 0, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6, 7},
};

// How a registration is built and its check digits computed.
//
// Forma lists the pattern of each character from the first to the last:
// "DVX" a digit where the first check digit stands, "DVY" the second one,
// "0-9" or another range of two characters, a list such as "1,7,8,9", or one
// character; "6*0-9" stands for six "0-9".
//
// The letters of Tipo1 and Tipo2: "A" adds the tenths of every product to the
// sum, "B" multiplies the sum by 10, "C" adds 5 + 4 * ValorSe11, "E" makes the
// digit the modulus minus the remainder (else the digit is the remainder).
// Pesos1 and Pesos2 are rows of TabelaPesosIE counted from 1; 0 means no digit.
struct RegraIE {
  // Left at 0 when a UF has no rule, and ConfereRegra then refuses whatever is given. At most 14,
  // the width of the weight table.
  int Tamanho = 0;
  std::string_view Forma;
  // The defaults of the first digit (modulus 11, row 1, modulus minus remainder) serve the table
  // entries that give only a size and a form.
  std::string_view Tipo1 = "E";
  int Modulo1 = 11;
  int Pesos1 = 1;
  // The second digit is off by default: Pesos2 stays 0 and ConfereRegra skips it. A rule that sets
  // Pesos2 must set Modulo2 as well, because a modulus of 0 cannot divide.
  std::string_view Tipo2;
  int Modulo2 = 0;
  int Pesos2 = 0;
  int ValorSe10 = 0;  // digit put for a computed 10
  // Also feeds the constant of type "C": 0 adds 5 to the sum, 1 adds 9.
  int ValorSe11 = 0;  // digit put for a computed 11
};

using Mascara = std::array<std::string_view, 14>;  // entry 0 is the pattern of the last character

using Condicao = bool (*)(std::string_view Inscricao);

// One row of the table, covering both the check and the display. The alternative rule and the
// alternative mask have separate conditions, since the mask may also be asked for a registration
// that is still incomplete.
struct RegraUF {
  std::string_view UF;
  RegraIE Regra;
  // The rule taken instead when the cleaned registration meets the condition.
  Condicao UsaAlternativa = nullptr;
  // Read only when UsaAlternativa is set and holds, so the empty default is never applied.
  RegraIE Alternativa = {};
  // Registrations of these lengths are always left-padded with zeros to the rule's size.
  size_t CompletaDe = 0, CompletaAte = 0;
  // What the state decides from the registration's own digits.
  void (*Ajusta)(RegraIE& Regra, std::string_view Inscricao, std::string& Mensagem) = nullptr;
  // Both masks hold one "*" per character of the registration; the other characters are
  // separators.
  std::string_view MascaraExibicao;
  Condicao UsaMascaraAlternativa = nullptr;
  std::string_view MascaraAlternativa = {};
};

// The length is a template argument because Condicao is a plain function pointer, which could not
// carry a captured value.
template <size_t N>
bool TemTamanho(std::string_view Inscricao) {
  return Utf8::Tamanho(Inscricao) == N;
}

template <size_t N>
bool MaiorQue(std::string_view Inscricao) {
  return Utf8::Tamanho(Inscricao) > N;
}

bool ComecaComP(std::string_view Inscricao) { return Inscricao.starts_with('P'); }

bool ComecaCom7(std::string_view Inscricao) { return Inscricao.starts_with('7'); }

// Unlike ComecaComP, a lone "P" does not count yet and still gets the ordinary mask.
bool RuralSP(std::string_view Inscricao) {
  return Inscricao.starts_with('P') && Utf8::Tamanho(Inscricao) >= 2;
}

// A plain range test: the bytes of a multibyte character, which may be negative as char, simply
// count as no digit.
bool EhDigito(char C) { return C >= '0' && C <= '9'; }

// From 030170010 to 030190229 the constant is 9 and a computed 11 becomes 1;
// from 030190230 on nothing is added.
void AjustaAP(RegraIE& Regra, std::string_view Inscricao, std::string&) {
  // Text comparison orders like numbers only while both sides have nine digits. Another length may
  // land in either branch, but ConfereRegra then refuses it for its size.
  if (Inscricao >= "030170010" && Inscricao <= "030190229")
    Regra.ValorSe11 = 1;
  else if (Inscricao >= "030190230")
    Regra.Tipo1 = "E";
}

// The modulus follows the second digit (the first of an 8-digit registration).
void AjustaBA(RegraIE& Regra, std::string_view Inscricao, std::string&) {
  // Index 1 exists because CaracteresValidos demands two characters, and it is the right digit
  // because shorter registrations were padded to nine before this call: 12345663 becomes
  // 012345663, so its first digit 1 is read and gives modulus 10. Both check digits share the
  // modulus.
  const bool Modulo10 = std::string_view("0123458").find(Inscricao[1]) != std::string_view::npos;
  Regra.Modulo1 = Regra.Modulo2 = Modulo10 ? 10 : 11;
}

// The form of the table accepts any registration starting with 1 or 2; the narrower prefix range
// is enforced here through Mensagem.
void AjustaGO(RegraIE& Regra, std::string_view Inscricao, std::string& Mensagem) {
  // Inside this range a computed 10 is written as 1 instead of the default 0.
  if (Inscricao >= "101031050" && Inscricao <= "101199979") Regra.ValorSe10 = 1;
  // A leading "P" passes CaracteresValidos, so it must not enter the arithmetic; -1 falls outside
  // the accepted prefixes.
  const int Prefixo = EhDigito(Inscricao[0]) && EhDigito(Inscricao[1])
                          ? (Inscricao[0] - '0') * 10 + (Inscricao[1] - '0')
                          : -1;
  if (Prefixo != 10 && Prefixo != 11 && (Prefixo < 20 || Prefixo > 29))
    Mensagem = "Prefixo IE Inválido 10 ou 11 / 20 a 29";
}

// Designated initialisers must keep the declaration order of the fields. The weight row of a digit
// must hold 0 in that digit's own column, because the sum runs over the registration as typed,
// check digits included; the row of the first digit needs 0 under the second one too. In BA the
// second digit stands before the first, hence row 3, which weighs the last character by 2 and
// skips the one before it.
const RegraUF RegrasUF[] = {
    {.UF = "AC",
     .Regra = {.Tamanho = 13, .Forma = "0 1 9*0-9 DVX DVY", .Pesos1 = 2, .Tipo2 = "E",
               .Modulo2 = 11, .Pesos2 = 1},
     .UsaAlternativa = TemTamanho<9>,
     .Alternativa = {.Tamanho = 9, .Forma = "0 1 6*0-9 DVX"},
     .MascaraExibicao = "**.***.***/***-**"},
    {.UF = "AL",
     .Regra = {.Tamanho = 9, .Forma = "2 4 6*0-9 DVX", .Tipo1 = "BD"},
     .MascaraExibicao = "*********"},
    {.UF = "AP",
     .Regra = {.Tamanho = 9, .Forma = "0 3 6*0-9 DVX", .Tipo1 = "CE"},
     .Ajusta = AjustaAP,
     .MascaraExibicao = "*********"},
    {.UF = "AM", .Regra = {.Tamanho = 9, .Forma = "8*0-9 DVX"}, .MascaraExibicao = "**.***.***-*"},
    {.UF = "BA",
     .Regra = {.Tamanho = 9, .Forma = "7*0-9 DVY DVX", .Pesos1 = 2, .Tipo2 = "E", .Modulo2 = 11,
               .Pesos2 = 3},
     .CompletaDe = 1,
     .CompletaAte = 8,
     .Ajusta = AjustaBA,
     .MascaraExibicao = "*******-**"},
    {.UF = "CE", .Regra = {.Tamanho = 9, .Forma = "0 7*0-9 DVX"}, .MascaraExibicao = "********-*"},
    {.UF = "DF",
     .Regra = {.Tamanho = 13, .Forma = "0 7,8 9*0-9 DVX DVY", .Pesos1 = 2, .Tipo2 = "E",
               .Modulo2 = 11, .Pesos2 = 1},
     .MascaraExibicao = "***********-**"},
    {.UF = "ES", .Regra = {.Tamanho = 9, .Forma = "8*0-9 DVX"}, .MascaraExibicao = "*********"},
    {.UF = "GO",
     .Regra = {.Tamanho = 9, .Forma = "1,2 7*0-9 DVX"},
     .Ajusta = AjustaGO,
     .MascaraExibicao = "**.***.***-*"},
    {.UF = "MA", .Regra = {.Tamanho = 9, .Forma = "1 2 6*0-9 DVX"}, .MascaraExibicao = "*********"},
    {.UF = "MT",
     .Regra = {.Tamanho = 11, .Forma = "10*0-9 DVX"},
     .CompletaDe = 9,
     .CompletaAte = 9,
     .MascaraExibicao = "**********-*"},
    {.UF = "MS", .Regra = {.Tamanho = 9, .Forma = "2 8 6*0-9 DVX"}, .MascaraExibicao = "**.***.***-*"},
    {.UF = "MG",
     .Regra = {.Tamanho = 13, .Forma = "11*0-9 DVX DVY", .Tipo1 = "AE", .Modulo1 = 10,
               .Pesos1 = 10, .Tipo2 = "E", .Modulo2 = 11, .Pesos2 = 11},
     .MascaraExibicao = "***.***.***/****"},
    // Registrations issued from 07/10/2024 on begin with 75 to 79.
    {.UF = "PA",
     .Regra = {.Tamanho = 9, .Forma = "1 5 6*0-9 DVX"},
     .UsaAlternativa = ComecaCom7,
     .Alternativa = {.Tamanho = 9, .Forma = "7 5-9 6*0-9 DVX"},
     .MascaraExibicao = "**-******-*"},
    {.UF = "PB", .Regra = {.Tamanho = 9, .Forma = "8*0-9 DVX"}, .MascaraExibicao = "********-*"},
    {.UF = "PR",
     .Regra = {.Tamanho = 10, .Forma = "8*0-9 DVX DVY", .Pesos1 = 9, .Tipo2 = "E", .Modulo2 = 11,
               .Pesos2 = 8},
     .MascaraExibicao = "***.*****-**"},
    {.UF = "PE",
     .Regra = {.Tamanho = 9, .Forma = "7*0-9 DVX DVY", .Pesos1 = 14, .Tipo2 = "E", .Modulo2 = 11,
               .Pesos2 = 7},
     .UsaAlternativa = TemTamanho<14>,
     .Alternativa = {.Tamanho = 14, .Forma = "1 8 1-9 10*0-9 DVX", .Pesos1 = 7, .ValorSe11 = 1},
     .MascaraExibicao = "*******-**",
     .UsaMascaraAlternativa = MaiorQue<9>,
     .MascaraAlternativa = "**.*.***.*******-*"},
    {.UF = "PI", .Regra = {.Tamanho = 9, .Forma = "8*0-9 DVX"}, .MascaraExibicao = "*********"},
    {.UF = "RJ",
     .Regra = {.Tamanho = 8, .Forma = "1,7,8,9 6*0-9 DVX", .Pesos1 = 8},
     .MascaraExibicao = "**.***.**-*"},
    {.UF = "RN",
     .Regra = {.Tamanho = 10, .Forma = "2 0 7*0-9 DVX", .Tipo1 = "BD", .Pesos1 = 11},
     .UsaAlternativa = TemTamanho<9>,
     .Alternativa = {.Tamanho = 9, .Forma = "2 0 6*0-9 DVX", .Tipo1 = "BD"},
     .MascaraExibicao = "**.***.***-*",
     .UsaMascaraAlternativa = MaiorQue<9>,
     .MascaraAlternativa = "**.*.***.***-*"},
    {.UF = "RS", .Regra = {.Tamanho = 10, .Forma = "9*0-9 DVX"}, .MascaraExibicao = "***/*******"},
    {.UF = "RO",
     .Regra = {.Tamanho = 14, .Forma = "13*0-9 DVX", .ValorSe11 = 1},
     .UsaAlternativa = TemTamanho<9>,
     .Alternativa = {.Tamanho = 9, .Forma = "1-9 7*0-9 DVX", .Pesos1 = 4, .ValorSe11 = 1},
     .MascaraExibicao = "***.*****-*",
     .UsaMascaraAlternativa = MaiorQue<13>,
     .MascaraAlternativa = "*************-*"},
    {.UF = "RR",
     .Regra = {.Tamanho = 9, .Forma = "2 4 6*0-9 DVX", .Tipo1 = "D", .Modulo1 = 9, .Pesos1 = 5},
     .MascaraExibicao = "********-*"},
    {.UF = "SC", .Regra = {.Tamanho = 9, .Forma = "8*0-9 DVX"}, .MascaraExibicao = "***.***.***"},
    {.UF = "SE", .Regra = {.Tamanho = 9, .Forma = "8*0-9 DVX"}, .MascaraExibicao = "**.***.***-*"},
    {.UF = "SP",
     .Regra = {.Tamanho = 12, .Forma = "8*0-9 DVX 2*0-9 DVY", .Tipo1 = "D", .Pesos1 = 12,
               .Tipo2 = "D", .Modulo2 = 11, .Pesos2 = 13},
     .UsaAlternativa = ComecaComP,
     // The rural producer's: P0MMMSSSSD000.
     .Alternativa = {.Tamanho = 13, .Forma = "P 0 7*0-9 DVX 3*0-9", .Tipo1 = "D", .Pesos1 = 12},
     .MascaraExibicao = "***.***.***.***",
     .UsaMascaraAlternativa = RuralSP,
     .MascaraAlternativa = "*-********.*/***"},
    {.UF = "TO",
     .Regra = {.Tamanho = 9, .Forma = "8*0-9 DVX"},
     .UsaAlternativa = TemTamanho<11>,
     .Alternativa = {.Tamanho = 11, .Forma = "2 9 0,9 1,2,3,9 6*0-9 DVX", .Pesos1 = 6},
     .MascaraExibicao = "**.***.***-*",
     .UsaMascaraAlternativa = TemTamanho<11>,
     .MascaraAlternativa = "**.**.******-*"},
};

// The comparison is exact, so the UF must arrive in capitals. The result points into the static
// table and is null for a UF without a row.
const RegraUF* RegraDaUF(std::string_view UF) {
  for (const RegraUF& R : RegrasUF)
    if (R.UF == UF) return &R;
  return nullptr;
}

// Expands Forma into one pattern per character and stores them reversed, to line up with the
// columns of the weight table. The views point into the text of Forma, so that text must outlive
// the mask, as the literals of the table do.
Mascara MontaMascara(const RegraIE& Regra) {
  std::vector<std::string_view> Padroes;  // first character to last
  std::string_view Forma = Regra.Forma;
  while (!Forma.empty()) {
    // The last item has no space after it: find gives npos, which is cut to the remaining length,
    // and the prefix removal below is limited likewise.
    const size_t Fim = std::min(Forma.find(' '), Forma.size());
    std::string_view Item = Forma.substr(0, Fim);
    Forma.remove_prefix(std::min(Fim + 1, Forma.size()));

    int Repeticoes = 1;
    // "6*0-9" becomes six entries "0-9"; an item without a star is added once.
    if (const size_t Estrela = Item.find('*'); Estrela != std::string_view::npos) {
      std::from_chars(Item.data(), Item.data() + Estrela, Repeticoes);
      Item.remove_prefix(Estrela + 1);
    }
    Padroes.insert(Padroes.end(), Repeticoes, Item);
  }
  assert(Padroes.size() == static_cast<size_t>(Regra.Tamanho));

  Mascara M{};
  // With nine patterns the first goes to entry 8 and the last to entry 0. Entries 9 to 13 stay
  // empty and stand for the padding.
  for (size_t I = 0; I < Padroes.size(); ++I) M[Padroes.size() - 1 - I] = Padroes[I];
  return M;
}

// An empty pattern matches only the blank padding. Check digit places accept any digit here; their
// value is compared later.
bool Casa(std::string_view Padrao, char C) {
  if (Padrao.empty()) return C == ' ';
  if (Padrao == "DVX" || Padrao == "DVY") return EhDigito(C);
  if (Padrao.size() == 3 && Padrao[1] == '-') return C >= Padrao[0] && C <= Padrao[2];
  // Steps of two skip the commas: "0,9" tests 0 and 9. The range test above has already taken the
  // three-character patterns with a hyphen.
  for (size_t I = 0; I < Padrao.size(); I += 2)  // "1,7,8,9" or a single character
    if (Padrao[I] == C) return true;
  return false;
}

// Computes one check digit from the registration padded to 14. Example with type "E", modulus 11
// and row 1: 12345678 before the check digit gives 9+16+21+24+25+24+21+16 = 156, remainder 2,
// digit 11 - 2 = 9.
int DigitoIE(std::string_view Preenchida, std::string_view Tipo, int Modulo, int Pesos,
             const RegraIE& Regra) {
  assert(Modulo > 0 && Pesos >= 1 && Pesos <= 14);
  const auto Tem = [&](char Letra) { return Tipo.find(Letra) != std::string_view::npos; };
  int Soma = 0, Dezenas = 0;
  for (size_t I = 0; I < Preenchida.size(); ++I) {
    // Blanks and the leading "P" add nothing, but they keep their position, so the weights of the
    // other characters do not shift.
    if (!EhDigito(Preenchida[I])) continue;
    const int Produto = (Preenchida[I] - '0') * TabelaPesosIE[Pesos - 1][13 - I];
    Soma += Produto;
    Dezenas += Produto / 10;
  }
  // Only one of the three applies. Adding the tens makes a product of 18 count 19, which modulo 10
  // equals its digit sum 9. Multiplying by 10 modulo 11 yields the complement: 1560 leaves 9, the
  // same digit as 11 - 2.
  if (Tem('A'))
    Soma += Dezenas;
  else if (Tem('B'))
    Soma *= 10;
  else if (Tem('C'))
    Soma += 5 + 4 * Regra.ValorSe11;

  const int Resto = Soma % Modulo;
  // "D" is not tested; the remainder is used whenever "E" is missing. With "E" a remainder of 0
  // gives the modulus itself, so 10 and 11 need the replacements below.
  const int Digito = Tem('E') ? Modulo - Resto : Resto;
  if (Digito == 10) return Regra.ValorSe10;
  if (Digito == 11) return Regra.ValorSe11;
  return Digito;
}

// Size, shape and check digits; the message of the first failure, or empty.
std::string ConfereRegra(const RegraIE& Regra, const std::string& Inscricao,
                         bool ExibeDigitoCorreto, std::string& DigitoApurado) {
  // Must come first: the padding below subtracts the size from 14, and the mask expects exactly
  // Tamanho characters.
  if (Regra.Tamanho < 1 || Inscricao.size() != static_cast<size_t>(Regra.Tamanho))
    return "Tamanho inválido: Esperado " + std::to_string(Regra.Tamanho) +
           " caracteres, mas foram digitados somente " + std::to_string(Inscricao.size()) +
           " caracteres.";

  const std::string Preenchida = std::string(14 - Inscricao.size(), ' ') + Inscricao;
  const Mascara M = MontaMascara(Regra);
  // -1 never equals a computed digit, so a rule that weighs a digit its form does not place would
  // fail.
  int Informado1 = -1, Informado2 = -1;
  for (size_t I = 0; I < Preenchida.size(); ++I) {
    const size_t K = 13 - I;
    const char C = Preenchida[I];
    // K counts from the last character, the message from the first: size 9 and K 8 name digit 1.
    if (!Casa(M[K], C))
      return "Dígito " + std::to_string(Regra.Tamanho - static_cast<int>(K)) + " deveria ser " +
             std::string(M[K]) + " ";
    if (M[K] == "DVX") Informado1 = C - '0';
    if (M[K] == "DVY") Informado2 = C - '0';
  }

  // DigitoApurado is written on success as well as failure and ends up with the last digit
  // computed. After a size or shape error it keeps its earlier value.
  const auto Confere = [&](std::string_view Tipo, int Modulo, int Pesos, int Informado) {
    const int Digito = DigitoIE(Preenchida, Tipo, Modulo, Pesos, Regra);
    DigitoApurado = std::to_string(Digito);
    if (Digito == Informado) return std::string();
    std::string Erro = "Dígito verificador inválido.";
    if (ExibeDigitoCorreto) Erro += ".. Calculado: " + DigitoApurado;
    return Erro;
  };
  // The first digit is settled before the second, whose weights may include it; a wrong first
  // digit ends the check.
  if (Regra.Pesos1 > 0)
    if (std::string Erro = Confere(Regra.Tipo1, Regra.Modulo1, Regra.Pesos1, Informado1);
        !Erro.empty())
      return Erro;
  if (Regra.Pesos2 > 0) return Confere(Regra.Tipo2, Regra.Modulo2, Regra.Pesos2, Informado2);
  return {};
}

// Longer registrations are left as they are, for the size check to refuse.
void PreencheComZeros(std::string& Inscricao, int Tamanho) {
  if (Inscricao.size() < static_cast<size_t>(Tamanho))
    Inscricao.insert(0, Tamanho - Inscricao.size(), '0');
}

// Digits only, except a first "P"; at least two characters.
bool CaracteresValidos(std::string_view Inscricao) {
  // "P" is let through for every UF here; the form of the chosen rule decides whether it may
  // stand. The minimum of two protects the adjusting functions, which read the first two
  // characters.
  return Inscricao.size() >= 2 && (EhDigito(Inscricao[0]) || Inscricao[0] == 'P') &&
         std::all_of(Inscricao.begin() + 1, Inscricao.end(), EhDigito);
}

}  // namespace

// Success leaves FMsgErro untouched. An exempt registration is accepted before the UF is looked
// at, so it needs none.
void TVEZuValidador::VerificaInscEstadual() {
  // A reference, so the zeros added below remain in FDocumentoLimpo after the check.
  std::string& Inscricao = FDocumentoLimpo;
  if (Utf8::Maiusculas(Utf8::Apara(Inscricao)) == "ISENTO") return;
  if (FComplemento.empty()) {
    FMsgErro = "Informe a UF no campo Complemento";
    return;
  }
  if (!VerificaUF(FComplemento)) return;
  if (!CaracteresValidos(Inscricao)) {
    FMsgErro = "Caracteres inválidos na Inscrição Estadual";
    return;
  }

  RegraIE Regra;  // a UF without a rule (EX) expects size 0
  const RegraUF* UF = RegraDaUF(FComplemento);
  if (UF) {
    // Chosen before any padding, because conditions such as TemTamanho<9> look at the length as
    // given: nine digits for AC take the short rule, and padding to 13 first would hide them.
    // Regra is a copy, so adjusting it leaves the table intact.
    Regra = UF->UsaAlternativa && UF->UsaAlternativa(Inscricao) ? UF->Alternativa : UF->Regra;
    // Where a row sets no lengths both limits are 0, and no registration that got this far is that
    // short.
    if (Inscricao.size() >= UF->CompletaDe && Inscricao.size() <= UF->CompletaAte)
      PreencheComZeros(Inscricao, Regra.Tamanho);
  }
  if (AjustarTamanho) PreencheComZeros(Inscricao, Regra.Tamanho);

  std::string Mensagem;
  // Runs after the padding, since the adjustments count on digits at fixed positions.
  if (UF && UF->Ajusta) UF->Ajusta(Regra, Inscricao, Mensagem);
  // An error found here replaces the message of the adjustment, which therefore shows only when
  // size, shape and digits all agree.
  if (std::string Erro = ConfereRegra(Regra, Inscricao, ExibeDigitoCorreto, FDigitoApurado);
      !Erro.empty())
    Mensagem = Erro;
  if (!Mensagem.empty()) FMsgErro = "Insc.Estadual inválida para " + FComplemento + " " + Mensagem;
}

// An unknown UF gets one "*" per character, a mask without separators. The conditions measure the
// text as passed, so separators in it would count towards the length.
std::string ObtemMascaraInscricaoEstadual(std::string_view Inscricao, std::string_view UF) {
  const RegraUF* Regra = RegraDaUF(Utf8::Maiusculas(UF));
  if (!Regra) return std::string(Utf8::Tamanho(Inscricao), '*');
  if (Regra->UsaMascaraAlternativa && Regra->UsaMascaraAlternativa(Inscricao))
    return std::string(Regra->MascaraAlternativa);
  return std::string(Regra->MascaraExibicao);
}

// The exempt word returns exactly as given, spaces and letter case included. Otherwise separators
// are dropped first, because the choice of mask depends on the length: ten digits for RN take the
// longer mask, nine the shorter.
std::string FormataInscricaoEstadual(std::string_view Inscricao, std::string_view UF) {
  if (Utf8::Maiusculas(Utf8::Apara(Inscricao)) == "ISENTO") return std::string(Inscricao);
  std::string LetrasEDigitos;
  for (char C : Inscricao)
    if (EhDigito(C) || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) LetrasEDigitos += C;
  // The mask follows the characters that fill it, so a formatted registration
  // keeps its mask.
  return AplicaMascaraDinamica(LetrasEDigitos,
                               ObtemMascaraInscricaoEstadual(LetrasEDigitos, UF));
}
