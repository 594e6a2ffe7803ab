#pragma once
// Radio buttons and the radio groups that forms place: the groups create,
// arrange and track buttons of their own, one per item, in columns.
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomRadioGroup.h"

// Registered with the key hook at once: group buttons are created by code.
class TKvCustomRadioButton : public TRadioButton {
  KV_CLASSE
public:
  explicit TKvCustomRadioButton(TComponent* AOwner);
};

class TKvRadioButton : public TKvControle<TKvCustomRadioButton> {
  KV_CLASSE
public:
  explicit TKvRadioButton(TComponent* AOwner);
  // The frame of the last paint.
  const TMolduraFoco& Moldura() const { return FMoldura; }
  void Paint() override;
  // Focus as the platform's: no move past a disabled control.
  void SetFocus() override { TKvCustomRadioButton::SetFocus(); }

protected:
  bool EntraBasePrimeiro() const override { return true; }
  void Loaded() override;

private:
  TMolduraFoco FMoldura;
  bool FPrimeiroTamanho = true, FPintando = false;
};

class TKvCustomRadioGroup1;

// A button that its group creates for one item.
class TKvGroupButton : public TKvRadioButton {
  KV_CLASSE
public:
  TKvGroupButton(TKvCustomRadioGroup1& Grupo, int Indice);
  ~TKvGroupButton() override;
  // Checks the button only when the group may be changed.
  void Click() override;
  void KeyPress(char32_t& Key) override;
  // The group's Kovra decides what Enter does: every key but Tab goes on to it.
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  bool QuerTecla(uint16_t Key) const override;
  // A focus going out of the group leaves the group too.
  void DoExit() override;

private:
  TKvCustomRadioGroup1* FGrupo;
  bool FClicando = false;
};

class TKvCustomRadioGroup1 : public TKvCustomRadioGroup {
  KV_CLASSE
public:
  explicit TKvCustomRadioGroup1(TComponent* AOwner);
  ~TKvCustomRadioGroup1() override;

  int Columns() const { return FColumns; }
  // From 1 to 16.
  void SetColumns(int Valor);
  const std::vector<std::string>& Items() const { return FItems; }
  virtual void SetItems(const std::vector<std::string>& Valor);
  int ContaBotoes() const { return static_cast<int>(FBotoes.size()); }
  TKvGroupButton* Botao(int Indice) const { return FBotoes[Indice]; }
  // The text of the selected item; empty when none.
  std::string LeTextoItemSelecionado() const;
  // Kept from -1 to the last button; the buttons follow.
  void AtribuiItemIndex(int Valor) override;
  // Whether the user may change the selection.
  virtual bool CanModify() { return true; }
  // While a control of the form is being left: whether the focus goes to the group or one of its buttons.
  bool FocoFicaNoGrupo() const;

  void SetEnabled(bool Valor) override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
  friend class TKvGroupButton;
  virtual void BotaoClicado(TKvGroupButton& Botao);
  // The focus left one of the buttons: the platform tells the group only
  // when the group itself had the focus.
  virtual void BotaoDeixado() {}
  void ItensAlterados();
  void FonteMudou() override;

private:
  void AtualizaBotoes();
  void ArrumaBotoes();
  std::vector<TKvGroupButton*> FBotoes;
  std::vector<std::string> FItems;
  int FColumns = 1;
  bool FAtualizando = false;
};

// What both radio groups that forms place do: no entry or exit hook of
// their own (their buttons colour the caption); SetFocus hands the focus
// on to a button.
template <class Base>
class TKvControleGrupo : public TKvControle<Base> {
public:
  using TKvControle<Base>::TKvControle;
  void SetFocus() override {
    FFocoProgramado = true;
    TKvControle<Base>::SetFocus();
  }
  void DoEnter() override {
    Base::DoEnter();
    PreparaBotoes();
    if (FFocoProgramado && this->ContaBotoes() > 0) this->Botao(BotaoDoFoco())->SetFocus();
    FFocoProgramado = false;
  }
  // The group is left when the focus leaves it and its buttons.
  void DoExit() override {
    if (this->Enabled() && !this->FocoFicaNoGrupo()) Base::DoExit();
  }

protected:
  virtual void PreparaBotoes() = 0;
  // The index of the button that takes the focus.
  virtual int BotaoDoFoco() const = 0;

private:
  bool FFocoProgramado = false;
};

class TKvRadioGroup : public TKvControleGrupo<TKvCustomRadioGroup1> {
  KV_CLASSE
public:
  explicit TKvRadioGroup(TComponent* AOwner);

protected:
  void PreparaBotoes() override;
  int BotaoDoFoco() const override { return ItemIndex() < 0 ? 0 : ItemIndex(); }
};
