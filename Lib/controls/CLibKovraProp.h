#pragma once
// The property object "Kovra" of every input control: focus colour, caption
// label colour, Enter and Down as Tab, the required check and the validation
// chain that runs before the focus may leave; and the pattern every concrete
// control follows to route its steps through it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Lib/controls/AddMessages.h"
#include "platform/ui/Controles.h"

// Sender and lValido (true on entry; false refuses the value).
using TValida = std::function<void(TComponent* Sender, bool& lValido)>;

// What a control of the system answers its property object about itself;
// each control overrides what applies to its kind.
class TControleKovra {
public:
  virtual ~TControleKovra() = default;
  // The kind's own check (dates, document numbers, lookups); shows its own message.
  virtual bool ValidaClasse() { return true; }
  // Whether a required control is filled; none: as its platform class says.
  virtual std::optional<bool> Preenchido() const { return std::nullopt; }
  // Selects the whole text after a refused value; false when the kind has none.
  virtual bool SelecionaTodoTexto() { return false; }
  // The text of the kind that leads the help line.
  virtual std::string DicaClasse() const { return {}; }
  // The control that receives the keys (a combo's inner edit); null: itself.
  virtual TWinControl* AlvoTeclas() { return nullptr; }
};

class TKovraProp : public TPersistent {
  KV_CLASSE
public:
  TKovraProp() = default;
  ~TKovraProp() override;
  TKovraProp(const TKovraProp&) = delete;
  TKovraProp& operator=(const TKovraProp&) = delete;

  TColor CorFoco() const { return FCorFoco; }
  void SetCorFoco(TColor Valor) { FCorFoco = Valor; }
  TColor CorLabel() const { return FCorLabel; }
  void SetCorLabel(TColor Valor) { FCorLabel = Valor; }
  TLabel* LabelAssociado() const { return FLabelAssociado; }
  void AtribuiLabelAssociado(TLabel* Label);
  bool TabEnter() const { return FTabEnter; }
  void SetTabEnter(bool Valor) { FTabEnter = Valor; }
  bool UsaCorFoco() const { return FUsaCorFoco; }
  void SetUsaCorFoco(bool Valor) { FUsaCorFoco = Valor; }
  bool Obrigatorio() const { return FObrigatorio; }
  void SetObrigatorio(bool Valor) { FObrigatorio = Valor; }

  // What the forms' definitions give nearly every control: focus colour
  // clInfoBk, label clBlue, and Enter moving on except in memos and rich edits.
  void AplicaPadroesForm();

  // Set once by the owning control.
  void DefineControle(TWinControl* Controle, TControleKovra* Recursos);
  TWinControl* Controle() const { return FControle; }
  TValida OnValida;
  TValida ValidacaoInterna;

  void Entra();
  void Sai();
  bool Valida(TComponent* Sender);
  bool VerificaObrigatorio();
  void SelecionaTexto();
  void ProcessaTecla(uint16_t& Key, TShiftState Shift);
  void Registra();
  void Notification(TComponent* Componente, TOperacao Operacao);
  // The kind's text, "  -  " and the control's Hint, for the status bar's message line.
  std::string LinhaAjuda() const;

  // Refused as empty and required: shown in CorCampoVazio until it is valid.
  bool MarcadoVazio() const { return FMarcado; }

private:
  bool FamiliaCheckBox() const;
  void MarcaVazio();
  void Desmarca();
  bool FMarcado = false;
  TColor FCorSemMarca = 0;
  TColor FCorFoco = 0, FCorLabel = 0;
  TLabel* FLabelAssociado = nullptr;
  bool FTabEnter = false, FUsaCorFoco = false, FObrigatorio = false;
  TColor FCorEntrada = 0, FCorFonteEntrada = 0;
  TWinControl* FControle = nullptr;
  TControleKovra* FRecursos = nullptr;
};

// The concrete control: Base with the property object and OnValida, its
// create, loaded, notification, enter, exit, key-down and set-focus steps
// routed through them.
template <class Base>
class TKvControle : public Base, public TControleKovra {
public:
  explicit TKvControle(TComponent* AOwner) : Base(AOwner), FKovra(std::make_unique<TKovraProp>()) {
    FKovra->DefineControle(this, this);
  }
  TKovraProp* Kovra() const { return FKovra.get(); }
  const TValida& OnValida() const { return FOnValida; }
  void SetOnValida(TValida Valor) {
    FOnValida = Valor;
    FKovra->OnValida = std::move(Valor);
  }

  void DoEnter() override {
    if (!EntraBasePrimeiro()) FKovra->Entra();
    Base::DoEnter();
    if (EntraBasePrimeiro()) FKovra->Entra();
    GuardaEntrada();
  }
  // A control disabled while it had the focus does not fire its OnExit.
  void DoExit() override {
    FKovra->Sai();
    if (this->Enabled()) Base::DoExit();
    GuardaEntrada();
  }
  void KeyDown(uint16_t& Key, TShiftState Shift) override {
    Base::KeyDown(Key, Shift);
    FKovra->ProcessaTecla(Key, Shift);
  }
  void SetFocus() override {
    if (this->Enabled()) return Base::SetFocus();
    if (TCustomForm* Form = GetParentForm(this); Form && Form->ActiveControl() == this) MudaFoco(this, true);
  }

protected:
  // Whether the base's entry handling (the form's OnEnter) runs before the hook.
  virtual bool EntraBasePrimeiro() const { return false; }
  // Records what the control holds on entry, and again after its exit.
  virtual void GuardaEntrada() {}
  void Loaded() override {
    Base::Loaded();
    FKovra->Registra();
  }
  void Notification(TComponent* Componente, TOperacao Operacao) override {
    Base::Notification(Componente, Operacao);
    if (FKovra) FKovra->Notification(Componente, Operacao);
  }

private:
  std::unique_ptr<TKovraProp> FKovra;
  TValida FOnValida;
};

// The property object "Kovra" of a control; null for a control without one.
TKovraProp* KovraDe(TControl& Controle);
