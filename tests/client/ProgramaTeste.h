#pragma once
// The client program run in a child process against the test server: the
// start runs once per process (it keeps the single-instance lock and the
// closing flag for the whole run), so each run is made in a fork, which
// writes back what the user saw.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

// The headless driver where time flies: every enabled timer fires each time
// the application processes its messages.
class TDriverComTimers : public TDriverSemJanela {
public:
  void TimerMudou(TTimer& Timer) override;
  void ProcessaMensagens() override;

private:
  std::set<TTimer*> FTimers;
};

// What the child's user saw: the forms shown modally, in order, the texts
// of the message boxes, in order, and the lines the run's body noted.
struct TVisto {
  std::vector<std::string> Forms, Mensagens, Notas;
  bool Finalizando = false;
  int PkUsuario = 0;
};

// A line for the parent to check, noted in the child.
void AnotaNoFilho(const std::string& Linha);
void ExecutaInicio();
// The program's run (or Corpo) in a child process: Prepara queues what the user does.
TVisto ExecutaPrograma(const std::function<void(TDriverComTimers&, TRoteiroInteracao&)>& Prepara,
                       const std::function<void()>& Corpo = ExecutaInicio);
// Types into a character edit as the user would, after clearing it.
void DigitaEm(TCustomForm& Form, const char* Nome, const std::string& Texto);
void Confirma(TCustomForm& Form, const char* Botao);
// One try of the login form.
void TentaLogin(TCustomForm& Form, const std::string& Usuario, const std::string& Senha);
// The main form is left through Esc and its question.
void SaiDoPrograma(TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro);
