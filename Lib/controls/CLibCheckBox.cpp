#include "Lib/controls/CLibCheckBox.h"

#include <algorithm>

#include "Lib/controls/CLibCustomRadioGroup.h"
#include "Lib/controls/LibMarca.h"
#include "platform/base/Texto.h"
#include "platform/ui/Forms.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TKvCustomCheckBox, TCheckBox, )
KV_DEFINE_CLASSE(TKvCheckBox, TKvCustomCheckBox, Objeto("Kovra", &TKvCheckBox::Kovra),
                 Logico("WordWrap", &TKvCheckBox::WordWrap, &TKvCheckBox::SetWordWrap))

namespace {
constexpr int LadoCaixa = 14;
constexpr TColor Vermelho = 255;
}  // namespace

TColor CorDeFundoDoPai(const TControl& Controle) {
  for (const TWinControl* Pai = Controle.Parent(); Pai; Pai = Pai->Parent()) {
    if (dynamic_cast<const TTabSheet*>(Pai) || dynamic_cast<const TPageControl*>(Pai)) continue;
    if (dynamic_cast<const TCustomForm*>(Pai) || dynamic_cast<const TCustomPanel*>(Pai) ||
        dynamic_cast<const TKvCustomRadioGroup*>(Pai) || dynamic_cast<const TCustomGroupBox*>(Pai))
      return ColorToRGB(Pai->Color());
    Mensagem("Erro de Conversao de cor na classe: " + Pai->ClassName(), 1, bmOk);
    return Vermelho;
  }
  return Vermelho;
}

TMolduraFoco MolduraFoco(const TWinControl& Controle, bool Radio, TColor CorFoco) {
  TMolduraFoco M;
  M.X = Controle.Left() - 2;
  M.Y = Radio ? (Controle.Height() - 15 - 1) / 2 + Controle.Top() : Controle.Top() - 2;
  M.Lado = 16;
  M.Cor = Controle.Focused() ? ColorToRGB(CorFoco) : CorDeFundoDoPai(Controle);
  return M;
}

int DireitaComLegenda(const TControl& Controle) {
  int Direita = Controle.Left() + Controle.Width();
  for (const TComponent* C : Controle.Components())
    if (const auto* R = dynamic_cast<const TRotuloCaixa*>(C); R && R->Parent() == Controle.Parent() && R->Visible())
      Direita = std::max(Direita, R->Left() + R->Width());
  return Direita;
}

TLegendaCaixa::TLegendaCaixa(TCustomCheckBox& Caixa, const TKovraProp& Kovra)
    : FCaixa(Caixa), FKovra(Kovra), FRotulo(new TRotuloCaixa(&Caixa, FArrumando)) {
  FRotulo->SetAutoSize(false);
  FRotulo->OnClick = [this](TComponent*) {
    if (!FCaixa.Enabled()) return;
    if (FCaixa.CanFocus()) FCaixa.SetFocus();
    FCaixa.Click();
  };
}

void TLegendaCaixa::PrimeiroTamanho() {
  if (!FPrimeiroTamanho) return;
  FPrimeiroTamanho = false;
  FCaption = FCaixa.Caption();
  FLargura = FCaixa.Width();
  FAltura = FCaixa.Height();
  FTopo = FCaixa.Top();
  FCorFonte = FCaixa.Font()->Color();
  FTopoCaixa = FTopo + (FAltura - LadoCaixa) / 2;
  AplicaLayoutCaption();
}

void TLegendaCaixa::MudaTopo(int Topo) {
  FTopo = Topo;
  FTopoCaixa = Topo + (FCaixa.Height() - LadoCaixa) / 2;
  AplicaLayoutCaption();
}

bool TLegendaCaixa::MudaCaption(const std::string& Valor) {
  if (FPrimeiroTamanho) return false;
  FCaption = Valor;
  AplicaLayoutCaption();
  return true;
}

void TLegendaCaixa::AplicaLayoutCaption() {
  TMarcaTemporaria Marca(FArrumando);
  if (!FKovra.UsaCorFoco()) {
    FRotulo->SetParent(nullptr);
    FCaixa.SetCaption(FCaption);
    FCaixa.SetBounds(FCaixa.Left(), FTopo, FLargura, FAltura);
    return;
  }
  FCaixa.SetCaption("");
  FCaixa.SetBounds(FCaixa.Left(), FTopoCaixa, LadoCaixa, LadoCaixa);
  FRotulo->SetCaption(Utf8::Apara(FCaption));
  FRotulo->SetParentFont(false);
  FRotulo->Font()->Assign(*FCaixa.Font());
  FRotulo->SetColor(FCaixa.Color());
  FRotulo->SetParent(FCaixa.Parent());
  FRotulo->SetBounds(FCaixa.Left() + 19, FTopo + 1, FLargura - 19, FAltura);
  FRotulo->SetWordWrap(FWordWrap);
  FRotulo->SetVisible(FCaixa.Visible());
}

void TLegendaCaixa::Entra() { FRotulo->Font()->SetColor(FKovra.CorLabel()); }

void TLegendaCaixa::Sai() { FRotulo->Font()->SetColor(FCorFonte); }
