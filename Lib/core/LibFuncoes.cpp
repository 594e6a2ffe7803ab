#include "Lib/core/LibFuncoes.h"

#include <algorithm>
#include <cstdio>

#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/os/Programa.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/TreeView.h"

namespace {

bool DeAlgumaClasse(const TPersistent* Objeto, const std::vector<std::string>& Classes) {
  return std::any_of(Classes.begin(), Classes.end(), [&](const std::string& C) { return Objeto->InheritsFrom(C); });
}

bool EhGrade(const TPersistent* Objeto) { return Objeto->InheritsFrom("TCustomGrid"); }

bool EhFormulario(const TComponent* C) { return dynamic_cast<const TCustomForm*>(C) != nullptr; }

// System metrics of the window frame.
constexpr int BordaX = 1, BordaY = 1, AlturaTitulo = 23;

}  // namespace

// Forms and owners

int ExibeModal(TCustomForm& Form) {
  if (TelaJaAberta(Form.ClassName(), Form.Owner())) return mrNone;
  TCustomForm* Ativo = Screen().ActiveForm();
  if (!Ativo) return Form.ShowModal();
  const int Cursor = Ativo->Cursor();
  Ativo->SetCursor(crHourGlass);
  try {
    const int Resultado = Form.ShowModal();
    Ativo->SetCursor(Cursor);
    return Resultado;
  } catch (...) {
    Ativo->SetCursor(Cursor);
    throw;
  }
}

bool TelaJaAberta(const std::string& NomeClasse, TComponent* Form) {
  for (TComponent* C = Form; C && EhFormulario(C); C = C->Owner())
    if (C->ClassName() == NomeClasse) {
      Mensagem("Tela já encontra-se aberta.", 2, bmOk);
      return true;
    }
  return false;
}

TCustomForm* FormDono(TComponent* Componente, bool Reporta) {
  const std::string Origem = Componente ? Componente->Name() : std::string();
  for (TComponent* C = Componente; C; C = C->Owner()) {
    if (auto* Form = dynamic_cast<TCustomForm*>(C)) return Form;
    if (C != Componente && C->InheritsFrom("TDataModule")) {
      if (Reporta)
        ShowMessage("Erro...\nOwner: " + C->Name() + " é um DataModule.\nComponente Origem: " + Origem);
      return nullptr;
    }
  }
  if (Reporta) {
    GravaLogArquivo(PastaDoPrograma() + "Erros.Log",
                    FormatDateTime("dd/mm/yy", Now()) + "-" + FormatDateTime("hh:nn:ss", Now()) +
                        "-Owner é nil-Componente Origem: " + Origem,
                    false);
    ShowMessage("Erro...\nOwner é nil\nComponente Origem: " + Origem);
  }
  return nullptr;
}

TComponent* ProcuraComponenteClasse(const TComponent* Dono, const std::string& NomeClasse, const std::string& Nome) {
  if (!Dono) return nullptr;
  for (TComponent* C : Dono->Components())
    if (C->InheritsFrom(NomeClasse) && (Nome.empty() || Utf8::IguaisSemCaixa(C->Name(), Nome))) return C;
  return nullptr;
}

// Published properties

bool TemPropriedade(TPersistent* Componente, const std::string& Nome) {
  return Componente && ProcuraCaminhoPropriedade(*Componente, Nome).Propriedade;
}

bool VerificaPropriedade(const TCaminhoPropriedade& Propriedade, std::initializer_list<TTipoPropriedade> Aceitos,
                         const std::string& NomePropriedade, const std::string& NomeComponente, bool Reporta) {
  if (!Propriedade.Propriedade) {
    if (Reporta) Mensagem("Propriedade:" + NomePropriedade + " não existe em:" + NomeComponente, 1, bmOk);
    return false;
  }
  if (std::find(Aceitos.begin(), Aceitos.end(), Propriedade.Propriedade->Tipo) == Aceitos.end()) {
    if (Reporta)
      Mensagem("Propriedade:" + NomePropriedade + " de:" + NomeComponente + " não é do tipo compativel", 1, bmOk);
    return false;
  }
  return true;
}

namespace {
TCaminhoPropriedade Caminho(TPersistent* Objeto, const std::string& Nome) {
  return Objeto ? ProcuraCaminhoPropriedade(*Objeto, Nome) : TCaminhoPropriedade{};
}

std::string NomeDe(TPersistent* Objeto) {
  const auto* C = dynamic_cast<TComponent*>(Objeto);
  return C ? C->Name() : std::string();
}

constexpr std::initializer_list<TTipoPropriedade> Ordinais = {TTipoPropriedade::Logico, TTipoPropriedade::Inteiro,
                                                              TTipoPropriedade::Cor};

bool Grava(const TCaminhoPropriedade& P, const TValorPropriedade& Valor) {
  if (!P.Propriedade->Grava) return false;
  try {
    P.Propriedade->Grava(*P.Objeto, Valor);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}
}  // namespace

int64_t LePropriedadeOrdinal(TPersistent* Controle, const std::string& Nome, bool Reporta) {
  const auto P = Caminho(Controle, Nome);
  if (!VerificaPropriedade(P, Ordinais, Nome, NomeDe(Controle), Reporta)) return 0;
  const TValorPropriedade V = P.Propriedade->Le(*P.Objeto);
  if (const auto* B = std::get_if<bool>(&V)) return *B ? 1 : 0;
  return std::get<int64_t>(V);
}

bool GravaPropriedadeOrdinal(TPersistent* Controle, const std::string& Nome, int64_t Valor, bool Reporta) {
  const auto P = Caminho(Controle, Nome);
  if (!VerificaPropriedade(P, Ordinais, Nome, NomeDe(Controle), Reporta)) return false;
  if (P.Propriedade->Tipo == TTipoPropriedade::Logico) return Grava(P, Valor != 0);
  return Grava(P, Valor);
}

bool GravaPropriedadeVariante(TPersistent* Controle, const std::string& Nome, const TValorPropriedade& Valor,
                              bool Reporta) {
  const auto P = Caminho(Controle, Nome);
  if (!VerificaPropriedade(P, Ordinais, Nome, NomeDe(Controle), Reporta)) return false;
  if (const auto* Texto = std::get_if<std::string>(&Valor)) {
    if (P.Propriedade->Tipo != TTipoPropriedade::Cor) return false;
    try {
      return Grava(P, int64_t{StringToColor(*Texto)});
    } catch (const std::runtime_error&) {
      return false;
    }
  }
  return Grava(P, Valor);
}

bool LePropriedadeTexto(TPersistent* Componente, const std::string& Nome, std::string& Texto, bool Reporta) {
  Texto.clear();
  const auto P = Caminho(Componente, Nome);
  if (!VerificaPropriedade(P, {TTipoPropriedade::Texto}, Nome, NomeDe(Componente), Reporta)) return false;
  Texto = std::get<std::string>(P.Propriedade->Le(*P.Objeto));
  return true;
}

bool GravaPropriedadeTexto(TPersistent* Componente, const std::string& Nome, const std::string& Texto, bool Reporta) {
  const auto P = Caminho(Componente, Nome);
  if (!VerificaPropriedade(P, {TTipoPropriedade::Texto}, Nome, NomeDe(Componente), Reporta)) return false;
  return Grava(P, Texto);
}

// Controls, containers and tab order

bool EhControleFilho(const TControl* Controle, const TControl* Pai) {
  for (const TControl* C = Controle ? Controle->Parent() : nullptr; C; C = C->Parent())
    if (C == Pai) return true;
  return false;
}

bool ControleAcessivel(const TControl* Controle) {
  const TCustomForm* Form = GetParentForm(Controle);
  if (!Form || Controle == Form) return Form != nullptr;
  for (const TControl* C = Controle; C && C != Form; C = C->Parent()) {
    if (!C->Visible() || !C->Enabled()) {
      // A tab sheet off the active page is hidden but its tab still shows.
      const auto* Folha = dynamic_cast<const TTabSheet*>(C);
      if (!Folha || !C->Enabled() || !Folha->TabVisible()) return false;
    }
  }
  return true;
}

bool TemParadaTab(const TWinControl* Controle) {
  auto* C = const_cast<TWinControl*>(Controle);
  if (TemPropriedade(C, "TabStopLeitura")) return LePropriedadeOrdinal(C, "TabStopLeitura") != 0;
  return Controle->TabStop();
}

std::vector<TWinControl*> ListaControlesTabOrder(const TWinControl* Container, const std::vector<std::string>& Excluidas) {
  std::vector<TWinControl*> Lista;
  for (TWinControl* C : Container->TabList())
    if (!EhGrade(C) && !DeAlgumaClasse(C, Excluidas)) Lista.push_back(C);
  return Lista;
}

namespace {
bool EhPagina(const TWinControl* C) {
  return dynamic_cast<const TTabSheet*>(C) || dynamic_cast<const TPageControl*>(C);
}
}  // namespace

TWinControl* PrimeiroControleFocavel(const std::vector<TWinControl*>& Lista) {
  for (TWinControl* C : Lista) {
    if (ControleAcessivel(C) && TemParadaTab(C) && !EhPagina(C)) return C;
    if (TWinControl* Dentro = PrimeiroControleTab(C)) return Dentro;
  }
  return nullptr;
}

TWinControl* UltimoControleFocavel(const std::vector<TWinControl*>& Lista) {
  for (auto It = Lista.rbegin(); It != Lista.rend(); ++It) {
    if (ControleAcessivel(*It) && !EhPagina(*It)) return *It;
    if (TWinControl* Dentro = UltimoControleTab(*It)) return Dentro;
  }
  return nullptr;
}

TWinControl* PrimeiroControleTab(const TWinControl* Container, const std::vector<std::string>& Excluidas) {
  return PrimeiroControleFocavel(ListaControlesTabOrder(Container, Excluidas));
}

TWinControl* UltimoControleTab(const TWinControl* Container, const std::vector<std::string>& Excluidas) {
  return UltimoControleFocavel(ListaControlesTabOrder(Container, Excluidas));
}

namespace {
void MudaHabilitacao(TWinControl* Container, const std::vector<std::string>& Excluidas, bool GridsSoLeitura,
                     const std::vector<std::string>& Somente, bool Habilita) {
  // The classes by the registry's chain: cheaper than a cast, each child asked.
  const TClasse& Janela = TWinControl::ClasseEstatica();
  const TClasse& Folha = TTabSheet::ClasseEstatica();
  for (TControl* Filho : Container->Controls()) {
    const TClasse& Classe = Filho->Classe();
    if (!Classe.DerivaDe(Janela)) continue;
    auto* C = static_cast<TWinControl*>(Filho);
    const bool Tratado = !DeAlgumaClasse(C, Excluidas) && (Somente.empty() || DeAlgumaClasse(C, Somente));
    if (Tratado) {
      if (EhGrade(C) && (Habilita || GridsSoLeitura)) GravaPropriedadeOrdinal(C, "ReadOnly", !Habilita);
      else if (!Classe.DerivaDe(Folha)) C->SetEnabled(Habilita);
    }
    MudaHabilitacao(C, Excluidas, true, Somente, Habilita);
  }
}
}  // namespace

void DesabilitaControlesFilhos(TWinControl* Container, const std::vector<std::string>& Excluidas, bool GridsSoLeitura,
                               const std::vector<std::string>& Somente) {
  MudaHabilitacao(Container, Excluidas, GridsSoLeitura, Somente, false);
}

void HabilitaControlesFilhos(TWinControl* Container, const std::vector<std::string>& Excluidas,
                             const std::vector<std::string>& Somente) {
  MudaHabilitacao(Container, Excluidas, true, Somente, true);
}

void HabilitaEdicao(TControl* Controle, bool Editavel) {
  if (TemPropriedade(Controle, "TabStopLeitura")) GravaPropriedadeOrdinal(Controle, "TabStopLeitura", Editavel);
  else GravaPropriedadeOrdinal(Controle, "TabStop", Editavel);
  GravaPropriedadeOrdinal(Controle, "Color", Editavel ? clWindow : clBtnFace);
  GravaPropriedadeOrdinal(Controle, "ReadOnly", !Editavel);
  GravaPropriedadeOrdinal(Controle, "Kovra.UsaCorFoco", Editavel);
}

// Menus and colours

namespace {
void HabilitaItensMenu(TMenuItem* Item, bool Habilitado) {
  for (TMenuItem* Filho : Item->Items()) {
    Filho->SetEnabled(Habilitado);
    HabilitaItensMenu(Filho, Habilitado);
  }
}

void HabilitaItemEPais(TMenuItem* Item) {
  for (TMenuItem* I = Item; I; I = I->Parent()) I->SetEnabled(true);
}
}  // namespace

void HabilitaMenu(TMenu* Menu, bool Habilitado, const std::vector<TMenuItem*>& Mantidos) {
  if (!Menu) return;
  if (dynamic_cast<TPopupMenu*>(Menu))
    for (TMenuItem* Item : Menu->Items()->Items()) Item->SetEnabled(Habilitado);
  else
    HabilitaItensMenu(Menu->Items(), Habilitado);
  if (!Habilitado)
    for (TMenuItem* Item : Mantidos) HabilitaItemEPais(Item);
}

int LeftNaTela(const TControl* Controle) {
  int Total = 0;
  for (const TControl* C = Controle; C; C = C->Parent()) {
    Total += C->Left();
    if (dynamic_cast<const TCustomForm*>(C)) break;
  }
  return Total;
}

int TopNaTela(const TControl* Controle) {
  int Total = 0;
  for (const TControl* C = Controle; C; C = C->Parent()) {
    Total += C->Top();
    if (dynamic_cast<const TCustomForm*>(C)) break;
  }
  return Total;
}

void MostraMenuBotao(const TControl* Botao, TPopupMenu* Menu) {
  if (!Botao || !Menu) return;
  if (int X = 0, Y = 0; Exibidor().PosicaoNaTela(*Botao, X, Y)) return Menu->Popup(X, Y + Botao->Height());
  Menu->Popup(LeftNaTela(Botao) + BordaX + 3, TopNaTela(Botao) + Botao->Height() + BordaY + AlturaTitulo + 3);
}

void SelecionaNoArvore(TTreeView& Arvore, int Chave) {
  for (TTreeNode* No = Arvore.Items().GetFirstNode(); No; No = No->GetNext())
    if (Chave == 0 || No->Data() == Chave) return Arvore.SetSelected(No);
}

void ProcuraNoArvore(TTreeView& Arvore, const std::string& Texto, bool DepoisSelecionado) {
  if (Texto.empty()) return;
  const std::string Procurado = Utf8::Maiusculas(Texto);
  TTreeNode* No = DepoisSelecionado && Arvore.Selected() ? Arvore.Selected()->GetNext() : Arvore.Items().GetFirstNode();
  for (; No; No = No->GetNext())
    if (Utf8::Maiusculas(No->Text()).find(Procurado) != std::string::npos) return Arvore.SetSelected(No);
}

TColor CorParaRGB(TColor Cor) { return ColorToRGB(Cor); }
