#pragma once
// The catalogue of the routines that open the system's forms: each by name,
// with its form, caption and the number of values it takes after the owner.
// A routine whose form is not built yet opens nothing and tells the user so.
#include <functional>
#include <string>
#include <vector>

#include "forms/comum/Rotinas.h"
#include "platform/base/DataHora.h"

class TComponent;
struct DefinicaoTela;

// One value passed to an open routine. The kinds after vaData are read at
// the moment of the call: the selected company's key, its group's key, or
// a company setting read as an integer.
struct TValorAbertura {
  enum TTipo { vaInteiro, vaTexto, vaData, vaEmpresaSelecionada, vaGrupoEmpresas, vaConfiguracaoInteira };
  TTipo Tipo = vaInteiro;
  int Inteiro = 0;
  std::string Texto;
  TDateTime Data = 0;

  TValorAbertura(int Valor) : Inteiro(Valor) {}
  static TValorAbertura DeTexto(std::string Valor);
  static TValorAbertura DeData(TDateTime Valor);
  static TValorAbertura EmpresaSelecionada();
  static TValorAbertura GrupoEmpresas();
  static TValorAbertura ConfiguracaoInteira(std::string Coluna);
};
using TValoresAbertura = std::vector<TValorAbertura>;

using TAbreForm = std::function<void(TComponent* Dono, const TValoresAbertura& Valores)>;
// An opener that answers a value (the key of what it created or picked).
using TAbreFormResposta = std::function<int(TComponent* Dono, const TValoresAbertura& Valores)>;
// An opener that answers several values: it puts them in the places it is given.
using TAbreFormValores = std::function<int(TComponent* Dono, TValoresAbertura& Valores)>;

struct TRotinaAbertura {
  const char* Nome;
  const char* Classe;
  const char* Caption;
  const char* Argumentos;  // what follows the owner, as the routine names it
  std::vector<size_t> Quantidades;  // the counts of values it accepts
  TAbreForm Abre;  // empty while the form is not built
  TAbreFormResposta Responde;  // set for a routine that answers a value
  TAbreFormValores DevolveValores;  // set for a routine that answers in its values
};

// The screens the areas list (forms/<area>/Telas.def), each opened by its routine.
const std::vector<const DefinicaoTela*>& TelasDasAreas();

// Every routine, by name.
const std::vector<TRotinaAbertura>& RotinasAbertura();
// The routine of that name; null when there is none.
const TRotinaAbertura* ProcuraRotinaAbertura(const std::string& Nome);
bool RotinaDisponivel(const std::string& Nome);
// The text shown for a form not built yet.
std::string TextoTelaIndisponivel(const TRotinaAbertura& Rotina);
// Opens the routine's form owned by Dono with the values already read; an
// unknown routine or a wrong count of values raises std::logic_error.
// Answers what a routine that answers returns, else 0.
int AbreRotina(const std::string& Nome, TComponent* Dono, const TValoresAbertura& Valores);
// The routine as the screens reach it by name (forms/comum/Rotinas.h): a
// listed screen opened with the key (and its other values, integers only)
// answers the key picked; another routine gets the key when it takes one
// value, or the values (texts among them) when it takes more, and answers
// what it answers (0 for a routine that answers nothing).
int AbreRotinaPorNome(const std::string& Nome, TComponent* Dono, const std::vector<TValorRotina>& Valores);
// A routine that answers in its values, by name (forms/comum/Rotinas.h):
// each value comes back, of the kind it was given, with what the routine put
// in its place; a form not built yet shows its box and answers 0; a routine
// that answers no values or a wrong count of values raises std::logic_error.
int AbreRotinaPorNomeValores(const std::string& Nome, TComponent* Dono, std::vector<TValorRotina>& Valores);
// The dialogs the document forms open over their own datasets, installed
// where the forms of other folders cannot include them: the outgoing
// invoice's batch, serial-number and grid-quantity dialogs.
void InstalaDialogosDocumentos();
