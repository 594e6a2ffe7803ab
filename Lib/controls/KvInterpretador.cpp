/*
 * Evaluates a formula by cutting its text into tokens, putting values in place of names and
 * shrinking the token list until one token is left. Each value stays text on the way: a number
 * with a decimal point, a quoted string, or true and false. Avalia runs the steps in order:
 * Tokeniza, the caller's resolver, then AvaliaLista, which hands one parenthesis or call at a time
 * to AvaliaNivel. That one chooses between the function table, NivelLogico and NivelAritmetico,
 * and the result goes back into the list as a single token. No state outlives a call, and errors
 * travel as exceptions.
 */
#include "Lib/controls/KvInterpretador.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Lib/controls/KvInterpretadorInterno.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace KvFormula {

namespace {

std::string Maiusculo(const std::string& Token) { return Utf8::Maiusculas(Utf8::Apara(Token)); }

bool EhComparacao(const std::string& T) {
  return T == ">" || T == "<" || T == ">=" || T == "<=" || T == "<>" || T == "=";
}

bool EhLogico(const std::string& T) {
  const std::string P = Maiusculo(T);
  return P == "NOT" || P == "AND" || P == "OR";
}

bool EhValorLogico(const std::string& T) {
  const std::string P = Maiusculo(T);
  return P == "TRUE" || P == "FALSE";
}

// These tokens end an arithmetic run in NivelLogico. True and false are left out because they are
// operands there, not operators.
bool EhOperadorDeNivelLogico(const std::string& T) { return EhComparacao(T) || EhLogico(T); }

// A token that fails this test counts as an identifier: Avalia sends it to the resolver, and
// ValidaIdentificadores and ListaIdentificadores report on it.
bool EhReservado(const std::string& T) {
  return TKvInterpretador::EhTextoEntreAspas(T) || TKvInterpretador::EhNumero(T, true) ||
         EhOperadorAritmetico(T) || ProcuraFuncao(T) || EhComparacao(T) || EhLogico(T) || EhValorLogico(T) ||
         T == "||" || T == "," || T == "(" || T == ")";
}

std::string Junta(const TLista& Lista, const std::string& Depois) {
  std::string R;
  for (const auto& T : Lista) R += T + Depois;
  return R;
}

// Puts the value of the tokens [Inicio, Fim] in place of them.
void Substitui(TLista& Lista, size_t Inicio, size_t Fim, std::string Valor) {
  // Both ends are inclusive, so [2, +, 3] with 0 and 2 becomes one token. With Inicio equal to Fim
  // nothing is erased and the token is just overwritten.
  Lista.erase(Lista.begin() + Inicio + 1, Lista.begin() + Fim + 1);
  Lista[Inicio] = std::move(Valor);
}

// Tokens of the formula; only blanks separate them, besides the operators.
TLista Tokeniza(const std::string& Formula) {
  // In UTF-32 one index is one code point, so an accented letter is tested whole instead of as
  // separate UTF-8 bytes.
  const std::u32string F = Utf8::ParaUtf32(RetiraEnter(Formula, " "));
  TLista Tokens;
  size_t I = 0;
  const auto Corta = [&](size_t Fim) {
    Tokens.push_back(Utf8::DeUtf32(F.substr(I, Fim - I)));
    I = Fim;
  };
  const auto FimDaSequencia = [&](auto Aceita) {
    size_t Fim = I;
    while (Fim < F.size() && Aceita(F[Fim])) ++Fim;
    return Fim;
  };
  while (I < F.size()) {
    const char32_t C = F[I];
    const std::u32string_view Dois = std::u32string_view(F).substr(I, 2);
    if (C == U' ') {
      // The two-character operators are tried before the single ones; otherwise "<=" would come
      // out as "<" and "=". On the last character Dois holds one character and matches none of
      // them.
      ++I;
    } else if (Dois == U"<=" || Dois == U">=" || Dois == U"<>" || Dois == U"||") {
      Corta(I + 2);
    } else if (C == U'"' || C == U'{') {
      // The token keeps its delimiters, which is how EhTextoEntreAspas later tells text from a
      // name. There is no escape: the next quote ends the text.
      const size_t Fecha = F.find(C == U'"' ? U'"' : U'}', I + 1);
      if (Fecha == std::u32string::npos)
        Falha(C == U'"' ? "Aspas iniciada e não finalizada." : "Chave de Data iniciada e não finalizada.");
      Corta(Fecha + 1);
    } else if (EhDigito(C)) {
      // A sign is not taken into the number: "-5" yields "-" and "5", and Aritmetica joins them
      // later.
      Corta(FimDaSequencia([](char32_t X) { return EhDigitoOuPonto(X, true); }));
    } else if (std::u32string_view(U"^*/+-=#<>(),").find(C) != std::u32string_view::npos) {
      Corta(I + 1);
    } else if (EhLetra(C, true)) {
      Corta(FimDaSequencia([](char32_t X) { return EhAlfanumerico(X, true); }));
    } else {
      std::string Caractere;
      Utf8::Acrescenta(Caractere, C);
      Falha("Caracter Inválido:" + Caractere);
    }
  }
  return Tokens;
}

// Declared ahead because it and ExpandePrimeiroIf call each other. The list comes by value, since
// evaluating it consumes it.
std::string AvaliaLista(TLista Lista);

// The first IF of a list evaluates only the branch its condition chooses.
void ExpandePrimeiroIf(TLista& Lista) {
  const auto Se = std::find_if(Lista.begin(), Lista.end(), [](const std::string& T) { return Maiusculo(T) == "IF"; });
  if (Se == Lista.end()) return;
  const size_t Inicio = Se - Lista.begin();
  // Zero stands for "not found"; a real closing parenthesis is at Inicio + 2 or later.
  size_t Fecha = 0;
  if (Inicio + 1 < Lista.size() && Lista[Inicio + 1] == "(") {
    int Nivel = 1;
    for (size_t K = Inicio + 2; K < Lista.size() && !Fecha; ++K) {
      if (Lista[K] == "(") ++Nivel;
      if (Lista[K] == ")" && --Nivel == 0) Fecha = K;
    }
  }
  if (!Fecha) Falha("Fim de IF( não encontrado.");
  std::vector<TLista> Argumentos(1);
  int Nivel = 0;
  for (size_t K = Inicio + 2; K < Fecha; ++K) {
    if (Lista[K] == "(") ++Nivel;
    if (Lista[K] == ")") --Nivel;
    // A comma separates arguments only outside inner parentheses, so the commas of a call nested
    // in an argument stay with that argument.
    if (Lista[K] == "," && Nivel == 0) Argumentos.emplace_back();
    else Argumentos.back().push_back(Lista[K]);
  }
  const TFuncao& If = *ProcuraFuncao("IF");
  if (Argumentos.size() > 3) Falha(std::string("Parametros excedidos em ") + If.RotuloExcesso);
  // The vector starts with one empty argument, so IF() and IF(A,,B) both end here.
  if (Argumentos.size() < 3 || std::any_of(Argumentos.begin(), Argumentos.end(), [](const TLista& A) { return A.empty(); }))
    Falha(std::string("Faltam parametros na função:") + If.RotuloFalta);
  // Anything but true, a number included, selects the third argument.
  const bool Condicao = EhVerdadeiro(AvaliaLista(Argumentos[0]));
  // The other branch is dropped unevaluated, so IF(B=0,0,A/B) does not divide when B is 0. Its
  // names have been resolved by then, though, because Avalia replaces names before evaluation
  // starts.
  Substitui(Lista, Inicio, Fecha, AvaliaLista(Argumentos[Condicao ? 1 : 2]));
}

// Parentheses and calls first, innermost first, until one value is left.
std::string AvaliaLista(TLista Lista) {
  // Has to come before the loop, which would reduce the parentheses inside both branches and could
  // fail in the one not chosen.
  ExpandePrimeiroIf(Lista);
  // Every round replaces at least two tokens with one, so the loop ends. A list of one token is
  // returned as it stands, without any conversion.
  while (Lista.size() > 1) {
    size_t Inicio = 0, Fim = Lista.size() - 1;
    const auto Fecha = std::find(Lista.begin(), Lista.end(), ")");
    if (Fecha == Lista.end()) {
      if (std::find(Lista.begin(), Lista.end(), "(") != Lista.end()) Falha("Erro no balanceamento dos parenteses.");
    } else {
      // The last "(" before the first ")" gives a pair with no other pair inside. base() points
      // one past the match, hence the - 1 below.
      const auto Abre = std::find(std::make_reverse_iterator(Fecha), Lista.rend(), "(");
      if (Abre == Lista.rend()) Falha("Erro no balanceamento dos parenteses.");
      Inicio = Abre.base() - 1 - Lista.begin();
      Fim = Fecha - Lista.begin();
      // Takes the function's name into the range. In 2 * F ( 3 ), Inicio goes from 3 to 2 and Fim
      // is 5, leaving 2 * and the result.
      if (Inicio > 0 && ProcuraFuncao(Lista[Inicio - 1])) --Inicio;
    }
    Substitui(Lista, Inicio, Fim, AvaliaNivel(TLista(Lista.begin() + Inicio, Lista.begin() + Fim + 1)));
  }
  if (Lista.empty()) FalhaIndice(0);
  return Lista[0];
}

bool ValorLogico(const std::string& T) {
  if (!EhValorLogico(T)) Falha("True/False esperado mas recebido:" + T);
  return EhVerdadeiro(T);
}

std::string TextoLogico(bool Valor) { return Valor ? "true" : "false"; }

std::string Compara(const std::string& Esquerda, const std::string& Operador, const std::string& Direita) {
  int Ordem = 0;
  // One numeric side makes the comparison numeric. A blank token does not trigger that, but counts
  // as 0 against a number; quoted text against a number is refused, even when it holds digits.
  if (TKvInterpretador::EhNumero(Esquerda, false) || TKvInterpretador::EhNumero(Direita, false)) {
    if (!TKvInterpretador::EhNumero(Esquerda, true) || !TKvInterpretador::EhNumero(Direita, true))
      Falha("Comparação de tipos incompatíveis.");
    const long double A = Real(TKvInterpretador::ConverteParaNumero(Esquerda));
    const long double B = Real(TKvInterpretador::ConverteParaNumero(Direita));
    Ordem = A < B ? -1 : A > B ? 1 : 0;
  } else {
    // Compares bytes, so upper and lower case differ.
    Ordem = Esquerda.compare(Direita);
  }
  if (Operador == "=") return TextoLogico(Ordem == 0);
  if (Operador == "<>") return TextoLogico(Ordem != 0);
  if (Operador == "<") return TextoLogico(Ordem < 0);
  if (Operador == "<=") return TextoLogico(Ordem <= 0);
  if (Operador == ">") return TextoLogico(Ordem > 0);
  return TextoLogico(Ordem >= 0);
}

// Each Operador from the left with its two neighbours.
void AplicaBinario(TLista& Lista, const char* Operador, bool (*Logica)(bool, bool)) {
  for (size_t I = 0; I < Lista.size();) {
    if (Maiusculo(Lista[I]) != Operador) {
      ++I;
      continue;
    }
    if (I == 0) FalhaIndice(-1);
    if (I + 1 >= Lista.size()) FalhaIndice(static_cast<long>(I) + 1);
    // Both sides are read before Logica runs, so a right side that is not true or false fails even
    // if the left one settles the result.
    const bool A = ValorLogico(Lista[I - 1]), B = ValorLogico(Lista[I + 1]);
    Substitui(Lista, I - 1, I + 1, TextoLogico(Logica(A, B)));
  }
}

// Each of the operators, from the left, on its two neighbours.
void AplicaAritmetico(TLista& Lista, std::initializer_list<const char*> Operadores) {
  // Operators given in one call have equal rank and run from the left: 10 - 4 - 3 is 3, and 2 ^ 3
  // ^ 2 is 64.
  for (size_t I = 0; I < Lista.size();) {
    const std::string Op = Lista[I];
    if (std::none_of(Operadores.begin(), Operadores.end(), [&](const char* O) { return Op == O; })) {
      ++I;
      continue;
    }
    if (I == 0) FalhaIndice(-1);
    if (I + 1 >= Lista.size()) FalhaIndice(static_cast<long>(I) + 1);
    const long double A = Real(Lista[I - 1]), B = Real(Lista[I + 1]);
    long double R = 0;
    if (Op == "^") R = std::pow(A, B);
    else if (Op == "*") R = A * B;
    else if (Op == "+") R = A + B;
    else if (Op == "-") R = A - B;
    else if (B == 0) throw std::domain_error("Divisão por zero.");
    else R = A / B;
    // Each partial result becomes text again through Numero, which rejects infinity and NaN, as
    // from a negative base with the exponent 0.5.
    Substitui(Lista, I - 1, I + 1, Numero(R));
  }
}

// Works on the text, so no digits are lost: "5" gives "-5", while "-5" gives "5" and "+5" gives
// "-5".
std::string Nega(const std::string& Numero) {
  if (Numero.starts_with("-")) return Numero.substr(1);
  return "-" + (Numero.starts_with("+") ? Numero.substr(1) : Numero);
}

// Replaces every maximal run of two or more tokens that Aceita by its value.
template <class Criterio, class Avaliacao>
void AvaliaSequencias(TLista& Lista, Criterio Aceita, Avaliacao Avalia) {
  for (size_t I = 0; I < Lista.size(); ++I) {
    size_t Fim = I;
    while (Fim < Lista.size() && Aceita(Lista[Fim])) ++Fim;
    // A run of one token is left untouched, so its value is not converted here. After a
    // replacement the scan goes on with the token that ended the run.
    if (Fim - I >= 2) Substitui(Lista, I, Fim - 1, Avalia(TLista(Lista.begin() + I, Lista.begin() + Fim)));
  }
}

}  // namespace

void Falha(const std::string& Mensagem) { throw EKvInterpretador(Mensagem); }

void FalhaIndice(long Indice) { Falha("Índice de lista fora dos limites (" + std::to_string(Indice) + ")"); }

std::string Aspas(const std::string& Conteudo) { return "\"" + Conteudo + "\""; }

bool EhOperadorAritmetico(const std::string& T) { return T == "^" || T == "*" || T == "/" || T == "+" || T == "-"; }

bool EhVerdadeiro(const std::string& Valor) { return Maiusculo(Valor) == "TRUE"; }

long double Real(const std::string& Texto) {
  const std::string T = Utf8::Apara(Texto);
  if (T.find(',') != std::string::npos) return StrToNumero(T);
  return T.empty() ? 0 : LeReal(T);
}

// Writes a decimal point because EhNumero must recognise the result when it is used as an operand
// again.
std::string Numero(long double Valor) {
  if (!std::isfinite(Valor)) Falha("Operação de ponto flutuante inválida.");
  return FloatToTextoPonto(Valor == 0 ? 0 : Valor);  // no "-0"
}

std::string AvaliaNivel(TLista Lista) {
  // Tested first because a call starts with its name, not with a parenthesis, and its argument
  // list must reach ExecutaFuncao whole.
  if (!Lista.empty() && ProcuraFuncao(Lista[0])) return ExecutaFuncao(Lista);
  if (Lista.size() >= 2 && Lista.front() == "(" && Lista.back() == ")") Lista = TLista(Lista.begin() + 1, Lista.end() - 1);
  if (std::any_of(Lista.begin(), Lista.end(), EhOperadorDeNivelLogico)) return NivelLogico(std::move(Lista));
  return NivelAritmetico(std::move(Lista));
}

// Arithmetic and concatenation, then comparisons, not, and, or.
std::string NivelLogico(TLista Lista) {
  // NOT 1 + 1 = 3 AND true becomes NOT 2 = 3 AND true, then NOT false AND true, then true AND
  // true, and ends as true. The order of the steps below is the precedence.
  AvaliaSequencias(Lista, [](const std::string& T) { return !EhOperadorDeNivelLogico(T); }, NivelAritmetico);
  for (;;) {
    const auto Op = std::find_if(Lista.begin(), Lista.end(), EhComparacao);
    // A comparison lacking a side ends the loop instead of indexing outside the list; the checks
    // below then raise the error.
    if (Op == Lista.end() || Op == Lista.begin() || Op + 1 == Lista.end()) break;
    const size_t I = Op - Lista.begin();
    Substitui(Lista, I - 1, I + 1, Compara(Lista[I - 1], Lista[I], Lista[I + 1]));
  }
  if (std::any_of(Lista.begin(), Lista.end(),
                  [](const std::string& T) { return !EhOperadorDeNivelLogico(T) && !EhValorLogico(T); }))
    Falha("Expressão lógica esperada mas recebida:" + Junta(Lista, "\r\n"));
  for (size_t I = 0; I < Lista.size(); ++I) {
    if (Maiusculo(Lista[I]) != "NOT") continue;
    if (I + 1 >= Lista.size()) FalhaIndice(static_cast<long>(I) + 1);
    Substitui(Lista, I, I + 1, TextoLogico(!ValorLogico(Lista[I + 1])));
  }
  // AND goes before OR, so true OR false AND false is true.
  AplicaBinario(Lista, "AND", [](bool A, bool B) { return A && B; });
  AplicaBinario(Lista, "OR", [](bool A, bool B) { return A || B; });
  if (Lista.size() > 1) Falha("Erro. Resultado lógico esperado mas recebido:" + Junta(Lista, ""));
  if (Lista.empty()) FalhaIndice(0);
  return Lista[0];
}

std::string NivelAritmetico(TLista Lista) {
  // Arithmetic is reduced before joining: "A" || 1 + 2 becomes "A" || 3 and then "A3". A lone
  // value such as true passes through unchanged.
  AvaliaSequencias(
      Lista, [](const std::string& T) { return TKvInterpretador::EhNumero(T, true) || EhOperadorAritmetico(T); },
      Aritmetica);
  if (std::find(Lista.begin(), Lista.end(), "||") == Lista.end()) {
    if (Lista.empty()) FalhaIndice(0);
    return Lista[0];
  }
  std::string Texto;
  for (size_t I = 0; I < Lista.size(); ++I) {
    const std::string& T = Lista[I];
    // Operands sit at even positions and "||" at odd ones.
    if (I % 2 == 1) {
      if (T != "||") Falha("|| esperado mas recebido: " + T);
    } else if (TKvInterpretador::EhTextoEntreAspas(T)) {
      Texto += TKvInterpretador::TiraAspas(T);
    } else if (TKvInterpretador::EhNumero(T, true)) {
      Texto += TKvInterpretador::ConverteParaNumero(T);
    } else {
      Falha("Expressão Invalida:" + T);
    }
  }
  // Quoted again so that later steps take it for text: 1 || 2 yields "12" in quotes, not the
  // number 12.
  return Aspas(Texto);
}

std::string Aritmetica(TLista Lista) {
  for (auto& T : Lista)
    if (!EhOperadorAritmetico(T)) T = TKvInterpretador::ConverteParaNumero(T);
  // A "-" that starts the run or follows an operator is a sign; from the
  // right, so that "5 * - - 2" is 10.
  for (size_t K = Lista.size(); K-- > 0;) {
    // A "-" after a number stays as subtraction. Signs are applied before any operator, powers
    // included, so -2 ^ 2 is 4.
    if (Lista[K] != "-" || (K > 0 && !EhOperadorAritmetico(Lista[K - 1]))) continue;
    if (K + 1 >= Lista.size() || EhOperadorAritmetico(Lista[K + 1])) FalhaIndice(static_cast<long>(K) + 1);
    Lista[K + 1] = Nega(Lista[K + 1]);
    Lista.erase(Lista.begin() + K);
  }
  // The order of these three calls is the precedence: 2 + 3 * 4 turns into 2 + 12 and then 14.
  AplicaAritmetico(Lista, {"^"});
  AplicaAritmetico(Lista, {"*", "/"});
  AplicaAritmetico(Lista, {"+", "-"});
  if (Lista.size() > 1) Falha("Erro. Resultado numerico esperado mas recebido:" + Junta(Lista, ""));
  if (Lista.empty()) FalhaIndice(0);
  return Lista[0];
}

}  // namespace KvFormula

using namespace KvFormula;

namespace {

std::string Avalia(const std::string& Formula, const TMacroMetodo& Resolve) {
  if (Utf8::Apara(Formula).empty()) return Aspas("");
  try {
    TLista Lista = Tokeniza(Formula);
    if (Resolve) {
      for (auto& T : Lista) {
        if (EhReservado(T)) continue;
        std::string Valor = Resolve(T);
        // An empty answer means the name is unknown, so a resolver must return empty text with its
        // quotes. The answer fills one token and is not tokenized again; an expression in it would
        // not be worked out.
        if (Valor.empty()) Falha("Impossível identificar: " + T);
        T = std::move(Valor);
      }
    }
    return AvaliaLista(std::move(Lista));
  } catch (const std::exception& E) {
    // Catches std::exception, so the division by zero, which is a domain_error, also reaches the
    // caller as EKvInterpretador with the formula in its message.
    throw EKvInterpretador("Interpretador - Erro em:" + Formula + "\r\n" + E.what());
  }
}

}  // namespace

std::string TKvInterpretador::AvaliaComMetodo(const std::string& Formula, const TMacroMetodo& Resolve) const {
  return Avalia(Formula, Resolve);
}

std::string TKvInterpretador::AvaliaComProcedimento(const std::string& Formula, TMacroProcedimento Resolve) const {
  // A null procedure gives an empty TMacroMetodo, and Avalia then leaves names unresolved.
  return Avalia(Formula, Resolve ? TMacroMetodo(Resolve) : TMacroMetodo());
}

// Evaluates nothing and stops at the first unknown name. A formula without tokens is valid. Errors
// from Tokeniza come out without the formula text that Avalia adds.
bool TKvInterpretador::ValidaIdentificadores(const std::string& Formula,
                                             const std::function<bool(const std::string& Nome)>& Conhece) const {
  const TLista Lista = Tokeniza(Formula);
  return std::all_of(Lista.begin(), Lista.end(), [&](const std::string& T) { return EhReservado(T) || Conhece(T); });
}

// Appends to Lista without clearing it, and a name used twice is added twice.
void TKvInterpretador::ListaIdentificadores(const std::string& Formula, std::vector<std::string>& Lista) const {
  for (const auto& T : Tokeniza(Formula))
    if (!EhReservado(T)) Lista.push_back(Utf8::Maiusculas(Utf8::Apara(T)));
}

// Compares whole tokens: AB is not found in ABC, and a word inside quoted text does not match.
bool TKvInterpretador::ContemToken(const std::string& Token, const std::string& Formula, bool IgnoraCaixa) const {
  const TLista Lista = Tokeniza(Formula);
  return std::any_of(Lista.begin(), Lista.end(), [&](const std::string& T) {
    return IgnoraCaixa ? Utf8::Maiusculas(T) == Utf8::Maiusculas(Token) : T == Token;
  });
}

bool TKvInterpretador::EhTextoEntreAspas(const std::string& Token) {
  // The size test keeps a single quote character from serving as both opening and closing quote.
  return Token.size() >= 2 && Token.front() == '"' && Token.back() == '"';
}

std::string TKvInterpretador::TiraAspas(const std::string& Token) {
  if (!EhTextoEntreAspas(Token)) Falha("Não é expressão caractere: " + Token);
  return Token.substr(1, Token.size() - 2);
}

// Quoted digits are not a number here, although ConverteParaNumero accepts them. BrancoEhZero
// decides whether a blank token counts as one.
bool TKvInterpretador::EhNumero(const std::string& Token, bool BrancoEhZero) {
  if (EhTextoEntreAspas(Token)) return false;
  const std::string T = Utf8::Apara(Token);
  return T.empty() ? BrancoEhZero : EhNumeroValido(T, ".");
}

std::string TKvInterpretador::ConverteParaNumero(const std::string& Token) {
  const std::string T = Utf8::Apara(EhTextoEntreAspas(Token) ? TiraAspas(Token) : Token);
  if (T.empty()) return "0";
  if (!EhNumeroValido(T, ".")) Falha("Erro de Cast para numérico:" + Token);
  return T;
}

// Returns false only when the field does not exist. For a type outside the listed ones it returns
// true and leaves Resposta as the caller passed it.
bool ValorCampoParaFormula(const std::string& Nome, const TClientDataSet& DataSet, std::string& Resposta) {
  const TField* Campo = DataSet.FindField(Nome);
  if (!Campo) return false;
  switch (Campo->DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    // A null number enters the formula as 0, so arithmetic on it still works.
    case TFieldType::ftBCD: Resposta = FloatToTextoPonto(Campo->IsNull() ? 0 : Campo->AsFloat()); break;
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftBlob:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    // The quotes make it a text token, so dates and times are compared as their display text.
    case TFieldType::ftDateTime: Resposta = "\"" + Campo->DisplayText() + "\""; break;
    default: break;
  }
  return true;
}
