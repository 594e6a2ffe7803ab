#pragma once
// The wait window: a modal "Processando" window with a text and
// "Aguarde ..." on the screen while a routine runs, so that the user cannot
// act during a long operation. The routine runs on the window's timer, 10 ms
// after the window shows, and the window closes when it ends or fails.
#include <functional>
#include <string>

#include "platform/ui/Forms.h"

using TProcedimentoAguardando = std::function<void()>;
using TFuncaoAguardando = std::function<bool()>;

class TLibAguardeProcessando : public TForm {
  KV_CLASSE
public:
  explicit TLibAguardeProcessando(TComponent* AOwner);

  TLabel* LblMsg;
  TLabel* LbAguarde;
  TImage* Imagem;
  TTimer* Timer;

  // Exactly one is used: the procedure when given, else the method, else the function.
  TProcedimentoAguardando Procedimento, Metodo;
  TFuncaoAguardando Funcao;
  bool Iniciado() const { return FIniciado; }
  bool Resultado() const { return FResultado; }
  // The text of an error raised by the routine; empty when none.
  const std::string& Erro() const { return FErro; }

  void TimerTimer(TComponent* Sender);
  // The routine, its result and error kept; the window is left as it is.
  void Executa();

protected:
  void DoShow() override;

private:
  bool FIniciado = false;
  bool FResultado = true;
  bool FDimensionado = false;
  std::string FErro;
};

// True, or the function's result when a function was given (true also when
// the routine failed, its error then shown). The routine always runs: when
// the window is refused (one of this owner is already open) it runs without
// a window of its own.
bool ExecutaAguardando(TComponent* Dono, const std::string& Texto, TProcedimentoAguardando Procedimento,
                       TProcedimentoAguardando Metodo, TFuncaoAguardando Funcao);
bool ExecutaAguardandoMetodo(TComponent* Dono, const std::string& Texto, TProcedimentoAguardando Metodo);
