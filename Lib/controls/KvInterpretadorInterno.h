#pragma once
// What the evaluator and the built-in functions of the formula language
// share. Private to Lib/controls.
#include <string>
#include <vector>

namespace KvFormula {

using TLista = std::vector<std::string>;

[[noreturn]] void Falha(const std::string& Mensagem);
// The index error of an operator without an operand.
[[noreturn]] void FalhaIndice(long Indice);

std::string Aspas(const std::string& Conteudo);
bool EhOperadorAritmetico(const std::string& Token);
// TRUE in any case.
bool EhVerdadeiro(const std::string& Valor);
// A number text (or, with a comma, a number in Brazilian notation) as a value; blank is 0.
long double Real(const std::string& Texto);
// A value as number text; raises on infinities and undefined results.
std::string Numero(long double Valor);

// The levels of the evaluation: a level that may be a call, a logical level
// and an arithmetic and text level, and an arithmetic run.
std::string AvaliaNivel(TLista Lista);
std::string NivelLogico(TLista Lista);
std::string NivelAritmetico(TLista Lista);
std::string Aritmetica(TLista Lista);

// A built-in function: its name in upper case, one letter per parameter
// (T text, N number, Q quoted text, A arithmetic, L logical, V any value;
// "*" takes no parameters and ignores what is written), the labels of the
// missing and excess argument messages, and its work on the evaluated
// arguments (contents for T and Q, number texts for N and A).
struct TFuncao {
  const char* Nome;
  const char* Parametros;
  const char* RotuloFalta;
  const char* RotuloExcesso;
  std::string (*Executa)(const TLista& Argumentos);
};

const TFuncao* ProcuraFuncao(const std::string& Nome);
// The call of a list that begins with a function name.
std::string ExecutaFuncao(const TLista& Lista);

}  // namespace KvFormula
