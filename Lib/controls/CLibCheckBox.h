#pragma once
// The check boxes that forms place: the caption may stand in a label of its
// own beside the 14 x 14 box, which takes the label colour and wraps words;
// a frame in the focus colour marks the box that has the focus.
#include <string>

#include "Lib/controls/CLibKovraProp.h"
#include "platform/ui/Controles.h"

// The square drawn around the box of a check box or radio button on its
// parent: in the focus colour while focused, in the parent's colour after.
struct TMolduraFoco {
  int X = 0, Y = 0, Lado = 0;
  TColor Cor = clNone;
  bool operator==(const TMolduraFoco&) const = default;
};

// The background of the nearest parent that has one (pages are passed
// over), as an RGB value; an unknown kind of parent shows its class name
// and answers red.
TColor CorDeFundoDoPai(const TControl& Controle);
// The frame around the box: at (left - 2, top - 2) for a check box, centred
// in the height for a radio button.
TMolduraFoco MolduraFoco(const TWinControl& Controle, bool Radio, TColor CorFoco);

// The caption label of a check box: it moves only with its box, so that code
// moving a row's controls does not move it twice.
class TRotuloCaixa : public TLabel {
public:
  TRotuloCaixa(TComponent* AOwner, const bool& Arrumando) : TLabel(AOwner), FArrumando(Arrumando) {}
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override {
    if (FArrumando) TLabel::SetBounds(ALeft, ATop, AWidth, AHeight);
  }

private:
  const bool& FArrumando;
};

// The right edge of a control with its caption label beside it, when it has one.
int DireitaComLegenda(const TControl& Controle);

// The caption label of a check box and its layout.
class TLegendaCaixa {
public:
  TLegendaCaixa(TCustomCheckBox& Caixa, const TKovraProp& Kovra);
  TLabel* Rotulo() const { return FRotulo; }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Valor) { FWordWrap = Valor; }
  bool Arrumando() const { return FArrumando; }
  bool AntesDoPrimeiroTamanho() const { return FPrimeiroTamanho; }
  // Remembers caption, size, top and font colour, and lays out at run time.
  void PrimeiroTamanho();
  // A new place of the box moves the label along.
  void MudaTopo(int Topo);
  // A caption set after the first sizing replaces the remembered one.
  bool MudaCaption(const std::string& Valor);
  void AplicaLayoutCaption();
  void Entra();
  void Sai();

private:
  TCustomCheckBox& FCaixa;
  const TKovraProp& FKovra;
  TLabel* FRotulo;
  std::string FCaption;
  int FLargura = 0, FAltura = 0, FTopo = 0, FTopoCaixa = 0;
  TColor FCorFonte = clWindowText;
  bool FPrimeiroTamanho = true, FArrumando = false, FWordWrap = false;
};

template <class Base>
class TKvControleCaixa : public TKvControle<Base> {
public:
  TKvControleCaixa(TComponent* AOwner, bool LayoutAoPintar)
      : TKvControle<Base>(AOwner), FLegenda(*this, *this->Kovra()), FLayoutAoPintar(LayoutAoPintar) {}
  TLabel* Rotulo() const { return FLegenda.Rotulo(); }
  bool WordWrap() const { return FLegenda.WordWrap(); }
  void SetWordWrap(bool Valor) { FLegenda.SetWordWrap(Valor); }
  // The frame of the last paint.
  const TMolduraFoco& Moldura() const { return FMoldura; }

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override {
    const bool Move = (ATop != this->Top() || ALeft != this->Left()) && !FLegenda.Arrumando() &&
                      !FLegenda.AntesDoPrimeiroTamanho();
    Base::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Move) FLegenda.MudaTopo(ATop);
  }
  void SetVisible(bool Valor) override {
    Base::SetVisible(Valor);
    FLegenda.Rotulo()->SetVisible(Valor);
  }
  void SetCaption(const std::string& Valor) override {
    if (!FLegenda.Arrumando() && FLegenda.MudaCaption(Valor)) return;
    Base::SetCaption(Valor);
  }
  void Paint() override {
    Base::Paint();
    if (FLegenda.AntesDoPrimeiroTamanho()) return;
    if (this->Kovra()->UsaCorFoco()) FMoldura = MolduraFoco(*this, false, this->Kovra()->CorFoco());
    if (FLayoutAoPintar) FLegenda.AplicaLayoutCaption();
  }
  void DoEnter() override {
    FLegenda.Entra();
    TKvControle<Base>::DoEnter();
  }
  void DoExit() override {
    FLegenda.Sai();
    TKvControle<Base>::DoExit();
  }

protected:
  bool EntraBasePrimeiro() const override { return true; }
  // The first sizing: the control has its place on the form.
  void Loaded() override {
    TKvControle<Base>::Loaded();
    FLegenda.PrimeiroTamanho();
  }

private:
  TLegendaCaixa FLegenda;
  bool FLayoutAoPintar;
  TMolduraFoco FMoldura;
};

class TKvCustomCheckBox : public TCheckBox {
  KV_CLASSE
public:
  explicit TKvCustomCheckBox(TComponent* AOwner) : TCheckBox(AOwner) {}
};

// The plain check box; its layout is applied again on every paint.
class TKvCheckBox : public TKvControleCaixa<TKvCustomCheckBox> {
  KV_CLASSE
public:
  explicit TKvCheckBox(TComponent* AOwner) : TKvControleCaixa(AOwner, true) {}
};
