#pragma once
// The formula language of calculated report columns, labels, printed forms,
// filters and user-defined fields. Every value is a text whose form tells
// its kind: a text between double quotes ("abc", quotes included), a number
// with "." as decimal point (12.5, -3, 1E20), the logical words true and
// false, or any other bare text (a date as the DATE function writes it).
// Names are answered by the caller's resolver; 57 built-in functions.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class TClientDataSet;

// Every failure of an evaluation: "Interpretador - Erro em:", the formula,
// CR LF and the reason.
struct EKvInterpretador : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Answers the value of a name, written as in the formula, in one of the
// forms above; an empty answer means the name is unknown.
using TMacroMetodo = std::function<std::string(const std::string& sNomeMacro)>;
using TMacroProcedimento = std::string (*)(const std::string& sNomeMacro);

class TKvInterpretador {
public:
  // Without a resolver the names stay as they are written. An empty formula
  // gives the empty text value.
  std::string AvaliaComMetodo(const std::string& Formula, const TMacroMetodo& Resolve = nullptr) const;
  std::string AvaliaComProcedimento(const std::string& Formula, TMacroProcedimento Resolve = nullptr) const;

  // Asks Conhece about every name of the formula, left to right; false at
  // the first refusal. Nothing is evaluated.
  bool ValidaIdentificadores(const std::string& Formula,
                             const std::function<bool(const std::string& Nome)>& Conhece) const;
  // Appends every name of the formula, trimmed and upper-cased, repeats kept.
  void ListaIdentificadores(const std::string& Formula, std::vector<std::string>& Lista) const;
  bool ContemToken(const std::string& Token, const std::string& Formula, bool IgnoraCaixa) const;

  static bool EhTextoEntreAspas(const std::string& Token);
  // Raises "Não é expressão caractere: " + token when it is not quoted.
  static std::string TiraAspas(const std::string& Token);
  static bool EhNumero(const std::string& Token, bool BrancoEhZero);
  // The number text of a token (quotes dropped, trimmed, blank "0"), as
  // written; raises "Erro de Cast para numérico:" + token otherwise.
  static std::string ConverteParaNumero(const std::string& Token);
};

// Answers a field of the dataset's current record as a formula value: numbers
// in the number form (null as 0), texts, memos, blobs, dates and times as
// their display text in double quotes. False, answer untouched, when the
// dataset has no such field; other kinds leave the answer untouched.
bool ValorCampoParaFormula(const std::string& Nome, const TClientDataSet& DataSet, std::string& Resposta);
