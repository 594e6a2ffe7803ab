#pragma once
// The status bar at the bottom of a form: company, user and period panels,
// the message line and a progress gauge. The bars of the forms shown one over
// another form a stack; only the bar in front shows its labels enabled.
#include <string>

#include "platform/ui/Controles.h"

class TKvStatusBar : public TPanel {
  KV_CLASSE
public:
  explicit TKvStatusBar(TComponent* AOwner);
  ~TKvStatusBar() override;

  std::string Empresa() const;
  void SetEmpresa(const std::string& Valor);
  std::string Usuario() const;
  void SetUsuario(const std::string& Valor);
  std::string Periodo() const;
  void SetPeriodo(const std::string& Valor);
  std::string Mensagem() const;
  void SetMensagem(const std::string& Valor);
  bool ControleFoco() const { return FControleFoco; }
  void SetControleFoco(bool Valor) { FControleFoco = Valor; }
  // The width of the period panel: 80 for a period by year, 100 by month, 0 when not shown.
  int LarguraPeriodo() const { return FLarguraPeriodo; }
  void AtribuiLarguraPeriodo(int Valor);

  // Company, user and period of the environment record.
  void MostraSessao();

  void MostraProgresso();
  void EscondeProgresso();
  // Kept within the gauge's bounds; lets pending window messages run.
  void AtualizaProgresso(int Valor);
  void AtribuiMinimoProgresso(int Valor);
  void AtribuiMaximoProgresso(int Valor);

  TPanel *PnlEmpresa, *PnlUsuario, *PnlPeriodo, *PnlMensagem;
  TLabel *LblMensagem, *LblTituloEmpresa, *LblTituloUsuario, *LblTituloPeriodo, *LblEmpresa, *LblUsuario,
      *LblPeriodo;
  TGauge* Progresso;

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  // The first paint places panels and labels and joins the stack.
  void Paint() override;

private:
  void Dispoe();
  void HabilitaRotulos(bool Habilita);
  bool FControleFoco = false;
  bool FPrimeiraPintura = true;
  bool FPaineisCriados = false;
  int FLarguraPeriodo = 0;
};

// Texto in the first status bar of the form that owns Controle, when that
// form has one; a control without a form is reported as FormDono reports it.
void MostraMensagemStatus(const std::string& Texto, TComponent* Controle);
