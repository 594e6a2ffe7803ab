#include "tests/forms/ConfereDisposicao.h"

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScrollBox.h"

namespace {

struct TRetangulo {
  int Esquerda, Topo, Direita, Fundo;
  bool Cruza(const TRetangulo& O) const {
    return Esquerda < O.Direita && O.Esquerda < Direita && Topo < O.Fundo && O.Topo < Fundo;
  }
};

TRetangulo Retangulo(const TControl& C) { return {C.Left(), C.Top(), C.Left() + C.Width(), C.Top() + C.Height()}; }

std::string Nome(const TControl& C) { return C.Name().empty() ? C.ClassName() + std::string(" ") + C.Caption() : C.Name(); }

int LarguraTexto(const TControl& C, const std::string& Texto) {
  int Largura = 0, Altura = 0;
  Exibidor().MedeTexto(*C.Font(), Texto, 0, Largura, Altura);
  return Largura;
}

// The longest text an edit shows, by its kind: empty when it has none.
std::string ValorMaisLongo(const TControl& C) {
  if (dynamic_cast<const TKvDbEditDate*>(&C)) return "29/12/2026";
  return {};
}

// Shown when the form is: every container up to the form visible, a page that is not
// the active one counting while its tab does.
bool Mostrado(const TControl& C) {
  for (const TControl* P = &C; P && P->Parent(); P = P->Parent()) {
    if (auto* Folha = dynamic_cast<const TTabSheet*>(P); Folha && Folha->PageControl()) {
      if (!Folha->TabVisible()) return false;
    } else if (!P->Visible()) {
      return false;
    }
  }
  return true;
}

// The faults of the controls inside Pai, and of theirs.
void ConfereContainer(const TWinControl& Pai, std::vector<std::string>& Falhas) {
  std::vector<const TControl*> Soltos;  // placed by coordinates, not aligned
  for (const TControl* C : Pai.Controls()) {
    if (!Mostrado(*C)) continue;
    if (auto* W = dynamic_cast<const TWinControl*>(C)) ConfereContainer(*W, Falhas);
    if (dynamic_cast<const TTabSheet*>(C)) continue;
    if (C->Align() != alNone) continue;
    const TRetangulo R = Retangulo(*C);
    // A page's size is its page control's, on the display.
    if (!dynamic_cast<const TScrollBox*>(&Pai) && !dynamic_cast<const TTabSheet*>(&Pai) && (R.Esquerda < 0 || R.Topo < 0 || R.Direita > Pai.ClientWidth() ||
                                                    R.Fundo > Pai.ClientHeight()))
      Falhas.push_back(Nome(*C) + " sai de " + Nome(Pai) + ": " + std::to_string(R.Direita) + " x " +
                       std::to_string(R.Fundo) + " em " + std::to_string(Pai.ClientWidth()) + " x " +
                       std::to_string(Pai.ClientHeight()));
    if (dynamic_cast<const TLabel*>(C) && LarguraTexto(*C, C->Caption()) > C->Width())
      Falhas.push_back(Nome(*C) + " corta \"" + C->Caption() + "\": " + std::to_string(C->Width()) + " < " +
                       std::to_string(LarguraTexto(*C, C->Caption())));
    if (const std::string Valor = ValorMaisLongo(*C); !Valor.empty() && LarguraTexto(*C, Valor) + 8 > C->Width())
      Falhas.push_back(Nome(*C) + " corta " + Valor + ": " + std::to_string(C->Width()) + " < " +
                       std::to_string(LarguraTexto(*C, Valor) + 8));
    for (const TControl* Outro : Soltos)
      if (Outro->Parent() == C->Parent() && Retangulo(*Outro).Cruza(R))
        Falhas.push_back(Nome(*C) + " cobre " + Nome(*Outro));
    Soltos.push_back(C);
  }
}

// Aligned controls placed as the screen places them when it builds the window.
void AlinhaComoNaTela(TWinControl& Pai) {
  Pai.AlinhaControles();
  for (TControl* C : Pai.Controls())
    if (auto* W = dynamic_cast<TWinControl*>(C)) AlinhaComoNaTela(*W);
}

}  // namespace

std::vector<std::string> FalhasDisposicao(TWinControl& Form) {
  std::vector<std::string> Falhas;
  AlinhaComoNaTela(Form);
  ConfereContainer(Form, Falhas);
  return Falhas;
}
