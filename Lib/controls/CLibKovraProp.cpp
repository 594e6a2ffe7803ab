/*
 * Gives an input control its focus colours, its key handling and its validation. Entra saves the
 * colours it replaces and Sai puts them back, so the two must run in pairs. ProcessaTecla turns
 * Enter, Down, Up and Tab into focus moves, and a forward move happens only after Valida accepts
 * the value. What differs from one kind of control to another is asked of FRecursos, which may be
 * null.
 */
#include "Lib/controls/CLibKovraProp.h"

#include "Lib/controls/CLibStatusBar.h"

#include <algorithm>

#include "Lib/core/LibFuncoes.h"
#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Forms.h"
#include "platform/ui/RotuloControle.h"

KV_DEFINE_CLASSE(TKovraProp, TPersistent, Cor("CorFoco", &TKovraProp::CorFoco, &TKovraProp::SetCorFoco),
                 Cor("CorLabel", &TKovraProp::CorLabel, &TKovraProp::SetCorLabel),
                 Objeto("LabelAssociado", &TKovraProp::LabelAssociado),
                 Logico("TabEnter", &TKovraProp::TabEnter, &TKovraProp::SetTabEnter),
                 Logico("UsaCorFoco", &TKovraProp::UsaCorFoco, &TKovraProp::SetUsaCorFoco),
                 Logico("Obrigatorio", &TKovraProp::Obrigatorio, &TKovraProp::SetObrigatorio))

namespace {
// Compares by class name, so descendants match too; C must not be null.
bool DeClasse(const TPersistent* C, std::initializer_list<const char*> Classes) {
  for (const char* Nome : Classes)
    if (C->InheritsFrom(Nome)) return true;
  return false;
}

// Down stays theirs: it moves inside the control.
bool SetasProprias(const TPersistent* C) {
  return DeClasse(C, {"TMemo", "TRichEdit", "TListBox", "TRadioGroup", "TDBMemo"});
}

// Accepts null because the callers pass an Owner, which a control may lack.
bool RadioGroupDoSistema(const TPersistent* C) { return C && C->InheritsFrom("TKvCustomRadioGroup"); }

// A light red.
constexpr TColor CorCampoVazio = 0xC0C0FF;
}  // namespace

TKovraProp::~TKovraProp() {
  // The registry holds the control's pointer, so it has to be taken out before the control is
  // gone.
  if (FControle) AddMensagem().Remove(FControle);
}

void TKovraProp::DefineControle(TWinControl* Controle, TControleKovra* Recursos) {
  FControle = Controle;
  FRecursos = Recursos;
}

void TKovraProp::AplicaPadroesForm() {
  FCorFoco = clInfoBk;
  FCorLabel = clBlue;
  FUsaCorFoco = true;
  FTabEnter = !DeClasse(FControle, {"TMemo", "TRichEdit", "TDBMemo"});
}

bool TKovraProp::FamiliaCheckBox() const {
  return DeClasse(FControle, {"TCustomCheckBox", "TDBCheckBox", "TRadioButton", "TCustomGroupBox"});
}

// FCorFonteEntrada serves both branches: it holds the control's own font colour for the check box
// family and the label's for the others. A radio button also colours the group that owns it.
void TKovraProp::Entra() {
  if (FamiliaCheckBox()) {
    FCorFonteEntrada = static_cast<TColor>(LePropriedadeOrdinal(FControle, "Font.Color"));
    GravaPropriedadeOrdinal(FControle, "Font.Color", FCorLabel);
    if (RadioGroupDoSistema(FControle->Owner()))
      GravaPropriedadeOrdinal(FControle->Owner(), "Font.Color", FCorLabel);
  } else {
    if (FUsaCorFoco && LePropriedadeOrdinal(FControle, "ReadOnly") == 0) {
      FCorEntrada = FControle->Color();
      FControle->SetColor(FCorFoco);
    }
    if (FLabelAssociado) {
      FCorFonteEntrada = FLabelAssociado->Font()->Color();
      FLabelAssociado->Font()->SetColor(FCorLabel);
    }
  }
  MostraMensagemStatus(LinhaAjuda(), FControle);
}

void TKovraProp::Sai() {
  if (FamiliaCheckBox()) {
    GravaPropriedadeOrdinal(FControle, "Font.Color", FCorFonteEntrada);
    if (RadioGroupDoSistema(FControle->Owner()))
      GravaPropriedadeOrdinal(FControle->Owner(), "Font.Color", FCorFonteEntrada);
  } else {
    if (FLabelAssociado) FLabelAssociado->Font()->SetColor(FCorFonteEntrada);
    if (FUsaCorFoco && LePropriedadeOrdinal(FControle, "ReadOnly") == 0) FControle->SetColor(FCorEntrada);
  }
  MostraMensagemStatus("", FControle);
}

std::string TKovraProp::LinhaAjuda() const {
  std::string Extra = FRecursos ? FRecursos->DicaClasse() : std::string();
  if (Extra.empty() && DeClasse(FControle, {"TMemo", "TDBMemo"}) && LePropriedadeOrdinal(FControle, "WantReturns"))
    Extra = "Ctrl + Enter: Quebra de Linha";
  const std::string& Hint = FControle->Hint();
  if (Hint.empty()) return Extra;
  return Extra.empty() ? Hint : Extra + "  -  " + Hint;
}

// The checks run from the kind's own to the required check, OnValida and ValidacaoInterna, and the
// first refusal stops the chain. A disabled or hidden control passes, since the user could not
// correct it.
bool TKovraProp::Valida(TComponent* Sender) {
  if (!FControle || !FControle->Enabled() || !FControle->Visible()) return true;
  bool Valido = !FRecursos || FRecursos->ValidaClasse();
  if (Valido && FObrigatorio) Valido = VerificaObrigatorio();
  if (Valido && OnValida) OnValida(Sender, Valido);
  if (Valido && ValidacaoInterna) ValidacaoInterna(Sender, Valido);
  if (Valido) {
    Desmarca();
    return true;
  }
  SelecionaTexto();
  return false;
}

// The status bar names the field by its caption.
void TKovraProp::MarcaVazio() {
  // The colour is saved on the first refusal only; a second one would save the light red itself.
  // If the control has the focus colour, that is what Desmarca restores, and Sai then restores the
  // entry colour.
  if (!FMarcado) FCorSemMarca = FControle->Color();
  FMarcado = true;
  FControle->SetColor(CorCampoVazio);
  const TLabel* Rotulo = FLabelAssociado ? FLabelAssociado : RotuloDoControle(*FControle);
  std::string Nome = Rotulo ? Rotulo->Caption() : FControle->Name();
  // "&Nome:" is shown as "Nome".
  Nome.erase(std::remove(Nome.begin(), Nome.end(), '&'), Nome.end());
  Nome = Utf8::Apara(Nome);
  if (!Nome.empty() && Nome.back() == ':') Nome.pop_back();
  MostraMensagemStatus("Campo de preenchimento Obrigatório: " + Nome, FControle);
}

void TKovraProp::Desmarca() {
  if (!FMarcado) return;
  FMarcado = false;
  FControle->SetColor(FCorSemMarca);
}

bool TKovraProp::VerificaObrigatorio() {
  // The control's own answer comes first. Without one, an edit holding only spaces counts as
  // empty, a radio group needs a checked item, and any other kind counts as filled.
  std::optional<bool> Preenchido = FRecursos ? FRecursos->Preenchido() : std::nullopt;
  if (!Preenchido) {
    if (const auto* Edit = dynamic_cast<const TCustomEdit*>(FControle)) Preenchido = !Utf8::Apara(Edit->Text()).empty();
    else if (RadioGroupDoSistema(FControle)) Preenchido = LePropriedadeOrdinal(FControle, "ItemIndex") != -1;
    else Preenchido = true;
  }
  if (*Preenchido) return true;
  MarcaVazio();
  Mensagem("Campo de preenchimento Obrigatório.", 1, bmOk);
  return false;
}

void TKovraProp::SelecionaTexto() {
  if (FRecursos) FRecursos->SelecionaTodoTexto();
}

void TKovraProp::ProcessaTecla(uint16_t& Key, TShiftState Shift) {
  TWinControl* Alvo = FRecursos && FRecursos->AlvoTeclas() ? FRecursos->AlvoTeclas() : FControle;
  AddMensagem().MarcaTratada(Alvo, false);
  const bool SistemaRadio = RadioGroupDoSistema(FControle);
  switch (Key) {
    case Teclas::VK_RETURN:
    case Teclas::VK_DOWN:
      // With TabEnter off, or with Shift, Ctrl or Alt held, Enter and Down keep their meaning in
      // the control.
      if (!FTabEnter || Shift != 0) return;
      if (Key == Teclas::VK_DOWN) {
        if (SetasProprias(FControle)) return;
        if (!SistemaRadio) AddMensagem().MarcaTratada(Alvo, true);
      }
      if (Valida(FControle)) MudaFoco(Alvo, true);
      return;
    case Teclas::VK_UP:
      if (SetasProprias(FControle)) return;
      if (!SistemaRadio) AddMensagem().MarcaTratada(Alvo, true);
      // Going back does not validate, so the user can leave a refused field upwards or with
      // Shift+Tab.
      MudaFoco(FControle, false);
      return;
    case Teclas::VK_TAB:
      if (Shift & ssCtrl) return;
      // Marked before Valida runs, so a refused Tab counts as handled too.
      AddMensagem().MarcaTratada(Alvo, true);
      if (Shift & ssShift) MudaFoco(FControle, false);
      else if (Valida(FControle)) MudaFoco(Alvo, true);
      return;
    default:
      return;
  }
}

void TKovraProp::Registra() {
  if (FControle) AddMensagem().Registra(FControle, false);
}

void TKovraProp::AtribuiLabelAssociado(TLabel* Label) {
  // These kinds are coloured through their own font, so Entra would never use a label.
  if (Label && DeClasse(FControle, {"TCustomCheckBox", "TDBCheckBox", "TRadioButton"})) {
    Mensagem("LabelAssociado desativado para este componente", 2, bmOk);
    return;
  }
  // The old label is released before the pointer changes, otherwise its notification could no
  // longer be withdrawn.
  if (FLabelAssociado && FControle) FLabelAssociado->RemoveFreeNotification(FControle);
  FLabelAssociado = Label;
  if (!Label) return;
  Label->SetParentFont(false);
  if (FControle) Label->FreeNotification(FControle);
}

void TKovraProp::Notification(TComponent* Componente, TOperacao Operacao) {
  // Without this, Entra and Sai would colour a label that has been destroyed.
  if (Operacao == TOperacao::opRemove && Componente == FLabelAssociado) FLabelAssociado = nullptr;
}

TKovraProp* KovraDe(TControl& Controle) {
  const TCaminhoPropriedade P = ProcuraCaminhoPropriedade(Controle, "Kovra");
  // A path that is missing or that does not lead to an object gives null, as does an object of
  // another class.
  if (!P.Propriedade || P.Propriedade->Tipo != TTipoPropriedade::Objeto) return nullptr;
  return dynamic_cast<TKovraProp*>(P.Propriedade->Objeto(*P.Objeto));
}
