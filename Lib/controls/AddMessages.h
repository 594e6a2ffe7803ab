#pragma once
// The key router: Tab, and for the controls registered with arrows Up and
// Down, reach the focused control before the platform treats them as dialog
// keys; the control marks the key handled to keep the platform out. And the
// focus navigation across pages, detail frames and toolbars.
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Forms.h"

class TAddMensagem : public TComponent {
  KV_CLASSE
public:
  TAddMensagem();
  ~TAddMensagem() override;
  // A combo box of the system registers its inner edit.
  void Registra(TWinControl* Controle, bool UsaSetas);
  void Remove(TWinControl* Controle);
  void MarcaTratada(TWinControl* Controle, bool Valor);
  bool Registrado(const TWinControl* Controle) const;

protected:
  void Notification(TComponent* Componente, TOperacao Operacao) override;

private:
  void Trata(TMensagemTecla& Mensagem, bool& Tratada);
  static TWinControl* Substituto(TWinControl* Controle);
  std::vector<std::pair<std::string, TWinControl*>> FControles;
  std::vector<std::string> FMarcas;  // "1" handled, "0" not, parallel to FControles
  std::vector<std::pair<std::string, TWinControl*>> FSetas;
  TMessageEvent FAnterior;
};

// The one instance, created on first use.
TAddMensagem& AddMensagem();

bool PodeReceberFoco(const TWinControl* Controle);
void MudaFoco(TWinControl* Controle, bool Avanca);
void MudaPagina(TWinControl* Candidato, TTabSheet* Folha, bool Avanca);
void MudaFocoForaDaBarra(TCustomForm* Form, bool Avanca);
bool FocaBarraDetalhe(TWinControl* Controle);
