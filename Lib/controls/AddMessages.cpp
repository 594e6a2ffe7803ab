#include "Lib/controls/AddMessages.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomToolBar.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/base/Texto.h"

KV_DEFINE_CLASSE(TAddMensagem, TComponent, )

TAddMensagem::TAddMensagem() : TComponent(nullptr), FAnterior(Application().OnMessage) {
  Application().OnMessage = [this](TMensagemTecla& Mensagem, bool& Tratada) { Trata(Mensagem, Tratada); };
}

TAddMensagem::~TAddMensagem() {
  for (auto& [Nome, Controle] : FControles) Controle->RemoveFreeNotification(this);
  Application().OnMessage = FAnterior;
}

TAddMensagem& AddMensagem() {
  static const auto Instancia = std::make_unique<TAddMensagem>();
  return *Instancia;
}

TWinControl* TAddMensagem::Substituto(TWinControl* Controle) {
  if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(Controle)) return Combo->Edit();
  return Controle;
}

void TAddMensagem::Registra(TWinControl* Controle, bool UsaSetas) {
  Controle = Substituto(Controle);
  if (!Controle || Registrado(Controle)) return;
  FControles.emplace_back(Controle->Name(), Controle);
  FMarcas.push_back("0");
  if (UsaSetas) FSetas.emplace_back(Controle->Name(), Controle);
  Controle->FreeNotification(this);
}

void TAddMensagem::Remove(TWinControl* Controle) {
  Controle = Substituto(Controle);
  for (size_t I = 0; I < FControles.size(); ++I)
    if (FControles[I].second == Controle) {
      FControles.erase(FControles.begin() + I);
      FMarcas.erase(FMarcas.begin() + I);
      break;
    }
  FSetas.erase(std::remove_if(FSetas.begin(), FSetas.end(), [&](const auto& E) { return E.second == Controle; }),
               FSetas.end());
  if (Controle) Controle->RemoveFreeNotification(this);
}

void TAddMensagem::MarcaTratada(TWinControl* Controle, bool Valor) {
  for (size_t I = 0; I < FControles.size(); ++I)
    if (FControles[I].second == Controle) FMarcas[I] = Valor ? "1" : "0";
}

bool TAddMensagem::Registrado(const TWinControl* Controle) const {
  return std::any_of(FControles.begin(), FControles.end(), [&](const auto& E) { return E.second == Controle; });
}

void TAddMensagem::Notification(TComponent* Componente, TOperacao Operacao) {
  TComponent::Notification(Componente, Operacao);
  if (Operacao != TOperacao::opRemove) return;
  if (auto* W = dynamic_cast<TWinControl*>(Componente)) Remove(W);
}

void TAddMensagem::Trata(TMensagemTecla& Mensagem, bool& Tratada) {
  TWinControl* Janela = Mensagem.Controle;
  const auto Contem = [&](const auto& Lista) {
    return std::any_of(Lista.begin(), Lista.end(), [&](const auto& E) { return E.second == Janela; });
  };
  const bool Tab = Mensagem.Key == Teclas::VK_TAB && Contem(FControles);
  const bool Seta = (Mensagem.Key == Teclas::VK_UP || Mensagem.Key == Teclas::VK_DOWN) && Contem(FSetas);
  if (Janela && (Tab || Seta)) {
    uint16_t Key = Mensagem.Key;
    TApplication::EntregaTecla(*Janela, Key, Mensagem.Shift);
    // The entry may have gone while the control handled its key.
    for (size_t I = 0; I < FControles.size(); ++I) {
      TWinControl* C = FControles[I].second;
      const bool DoCombo = Janela->Parent() == C && dynamic_cast<TKvCustomComboBox1*>(C);
      if (C == Janela || DoCombo) {
        Tratada = FMarcas[I] == "1";
        break;
      }
    }
  }
  if (FAnterior) FAnterior(Mensagem, Tratada);
}

// Focus navigation

bool PodeReceberFoco(const TWinControl* Controle) {
  if (!Controle || Controle->InheritsFrom("TCustomGrid")) return false;
  if (!TemParadaTab(Controle) || !Controle->CanFocus() || !Controle->Enabled()) return false;
  // A radio group takes the focus (it hands it to a button); a plain group box does not.
  if (dynamic_cast<const TGroupBox*>(Controle)) return false;
  if (dynamic_cast<const TRadioButton*>(Controle) && Controle->Parent() &&
      Controle->Parent()->InheritsFrom("TKvCustomRadioGroup"))
    return false;
  return true;
}

namespace {

TTabSheet* FolhaDe(const TControl* Controle) {
  for (TControl* C = Controle ? Controle->Parent() : nullptr; C; C = C->Parent())
    if (auto* Folha = dynamic_cast<TTabSheet*>(C)) return Folha;
  return nullptr;
}

std::vector<TWinControl*> ListaDoForm(const TCustomForm* Form) {
  std::vector<TWinControl*> Lista;
  Form->GetTabOrderList(Lista);
  return Lista;
}

// From Controle in the direction, Controle itself first when asked.
void MudaFocoDe(TWinControl* Controle, bool Avanca, bool IncluiControle) {
  TCustomForm* Form = FormDono(Controle);
  if (!Form) return;
  Controle = Controle->ControleInteiro();
  if (!IncluiControle && FocaBarraDetalhe(Controle)) return;
  const auto Lista = ListaDoForm(Form);
  const auto It = std::find(Lista.begin(), Lista.end(), Controle);
  if (It == Lista.end()) return;
  TTabSheet* Folha = FolhaDe(Controle);
  const int Total = static_cast<int>(Lista.size()), Inicio = static_cast<int>(It - Lista.begin());
  for (int Passo = IncluiControle ? 0 : 1; Passo <= Total; ++Passo) {
    const int I = ((Inicio + (Avanca ? Passo : -Passo)) % Total + Total) % Total;
    TWinControl* Candidato = Lista[I];
    if (Passo == Total && Candidato == Controle && !IncluiControle) break;  // one full turn
    const bool NaFolha = !Folha || Folha->ContainsControl(Candidato);
    if (PodeReceberFoco(Candidato) && !dynamic_cast<TPageControl*>(Candidato) && NaFolha) {
      Candidato->SetFocus();
      // The exit of the control left locked the candidate: the search runs again over the new state.
      if (!PodeReceberFoco(Candidato) && Form->ActiveControl() == Candidato && Candidato != Controle)
        MudaFocoDe(Controle, Avanca, IncluiControle);
      return;
    }
    if (!NaFolha) return MudaPagina(Candidato, Folha, Avanca);
  }
}

}  // namespace

void MudaFoco(TWinControl* Controle, bool Avanca) { MudaFocoDe(Controle, Avanca, false); }

void MudaPagina(TWinControl* Candidato, TTabSheet* Folha, bool Avanca) {
  auto* Paginas = Folha ? dynamic_cast<TPageControl*>(Folha->Parent()) : nullptr;
  const int Ativa = Paginas ? Paginas->ActivePageIndex() : -1;
  const bool SemProxima = !Paginas || (Avanca ? Ativa >= Paginas->PageCount() - 1 : Ativa <= 0);
  if (SemProxima) {
    auto* FolhaCandidata = dynamic_cast<TTabSheet*>(Candidato);
    if (FolhaCandidata && FolhaCandidata != Folha && Ativa > 0) return MudaPagina(Candidato, FolhaCandidata, Avanca);
    return MudaFocoDe(Candidato, Avanca, true);
  }
  const int Ultima = Paginas->PageCount() - 1;
  TTabSheet* Pagina = nullptr;
  for (int I = Ativa + (Avanca ? 1 : -1); I >= 0 && I <= Ultima; I += Avanca ? 1 : -1)
    if (Paginas->Pages(I)->TabVisible() && Paginas->Pages(I)->Enabled()) {
      Pagina = Paginas->Pages(I);
      break;
    }
  if (!Pagina && Avanca) Pagina = Paginas->Pages(Ultima);
  if (!Pagina || !Pagina->TabVisible() || !Pagina->Enabled()) return MudaFocoDe(Candidato, Avanca, true);
  Paginas->SetActivePage(Pagina);
  if (TCustomForm* Form = GetParentForm(Pagina)) Form->FocusControl(Pagina);
  if (PrimeiroControleTab(Pagina) || Pagina->PageIndex() == Ultima) return MudaFocoDe(Candidato, Avanca, true);
  MudaPagina(Candidato, Pagina, Avanca);
}

void MudaFocoForaDaBarra(TCustomForm* Form, bool Avanca) {
  if (!Form || !Form->ActiveControl()) return;
  TWinControl* Ativo = Form->ActiveControl();
  auto* Barra = dynamic_cast<TKvCustomToolBar*>(Ativo->Parent());
  if (!Barra) return;
  const auto Lista = ListaDoForm(Form);
  const auto It = std::find(Lista.begin(), Lista.end(), Ativo);
  if (It == Lista.end()) return;
  TTabSheet* Folha = FolhaDe(Ativo);
  const int Total = static_cast<int>(Lista.size()), Inicio = static_cast<int>(It - Lista.begin());
  for (int Passo = 1; Passo < Total; ++Passo) {
    TWinControl* Candidato = Lista[((Inicio + (Avanca ? Passo : -Passo)) % Total + Total) % Total];
    if (Candidato->Parent() == Barra || !PodeReceberFoco(Candidato)) {
      if (Folha && !Folha->ContainsControl(Candidato)) return MudaPagina(Candidato, Folha, Avanca);
      continue;
    }
    if (auto* Outra = dynamic_cast<TKvCustomToolBar*>(Candidato->Parent())) {
      if (TWinControl* Primeiro = PrimeiroControleTab(Outra)) Primeiro->SetFocus();
      return;
    }
    Candidato->SetFocus();
    return;
  }
}

bool FocaBarraDetalhe(TWinControl* Controle) {
  if (!Controle || Controle->Name().empty()) return false;
  TCustomForm* Form = FormDono(Controle);
  if (!Form) return false;
  TCustomGroupBox* Quadro = nullptr;
  for (TComponent* C : Form->Components())
    if (auto* G = dynamic_cast<TCustomGroupBox*>(C))
      for (TControl* Filho : G->Controls())
        if (Utf8::IguaisSemCaixa(Filho->Name(), Controle->Name())) Quadro = G;
  if (!Quadro) return false;
  TKvCustomToolBar* Barra = nullptr;
  for (TControl* Filho : Quadro->Controls())
    if (auto* B = dynamic_cast<TKvCustomToolBar*>(Filho)) Barra = B;
  if (!Barra || UltimoControleTab(Quadro) != Controle) return false;
  for (TComponent* C : Form->Components())
    if (auto* W = dynamic_cast<TWinControl*>(C); W && Barra->ContainsControl(W) && W != Barra && W->CanFocus() &&
                                                  W->TabStop()) {
      W->SetFocus();
      return true;
    }
  return false;
}
