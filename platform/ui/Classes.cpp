/*
 * Keeps the component tree and the run-time class records that let properties be reached by name.
 * Each class has one static TClasse linked to its base's, and lookups climb that chain. Components
 * are held by raw pointer in two relations: an owner's list, which decides who deletes them, and
 * free-notification links, which are registered on both sides. Insertion, removal and destruction
 * update these lists and report through Notification.
 */
#include "platform/ui/Classes.h"

#include <algorithm>

#include "platform/base/Texto.h"

TClasse::TClasse(const char* Nome, const TClasse* Base, std::vector<TPropriedade> Propriedades)
    : FNome(Nome), FBase(Base), FPropriedades(std::move(Propriedades)) {}

namespace {

bool Ascii(std::string_view Texto) {
  return std::all_of(Texto.begin(), Texto.end(), [](char C) { return (C & 0x80) == 0; });
}

}  // namespace

// Class and property names are ASCII: against an ASCII name, one of another
// length differs.
const TPropriedade* TClasse::Procura(const std::string& Nome) const {
  const bool SoAscii = Ascii(Nome);
  for (const TClasse* C = this; C; C = C->FBase)
    for (const auto& P : C->FPropriedades)
      if ((!SoAscii || P.Nome.size() == Nome.size()) && Utf8::IguaisSemCaixa(P.Nome, Nome)) return &P;
  return nullptr;
}

bool TClasse::DerivaDe(const std::string& NomeClasse) const {
  const bool SoAscii = Ascii(NomeClasse);
  for (const TClasse* C = this; C; C = C->FBase) {
    if (SoAscii && C->FNome.size() != NomeClasse.size()) continue;
    if (Utf8::IguaisSemCaixa(C->FNome, NomeClasse)) return true;
  }
  return false;
}

const TClasse& TPersistent::ClasseEstatica() {
  static const TClasse C("TPersistent", nullptr);
  return C;
}
const TClasse& TPersistent::Classe() const { return ClasseEstatica(); }

KV_DEFINE_CLASSE(TComponent, TPersistent, Texto("Name", &TComponent::Name, &TComponent::SetName),
                 Inteiro("Tag", &TComponent::Tag, &TComponent::SetTag))

TComponent::TComponent(TComponent* AOwner) {
  // At this point only the TComponent part exists and the name is still empty, so the owner's
  // Notification must not treat it as its derived class yet.
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Virtual calls on this object from here on reach TComponent's own Notification, as the derived
  // parts are already gone.
  FDestroying = true;
  DestroyComponents();
  // Those that asked are told while this object still answers its name.
  const auto Notificados = FNotificados;
  FNotificados.clear();
  for (TComponent* C : Notificados) {
    auto& Lista = C->FNotificados;
    Lista.erase(std::remove(Lista.begin(), Lista.end(), this), Lista.end());
    C->Notification(this, TOperacao::opRemove);
  }
  // Null when the owner itself is deleting this component, since DestroyComponents detaches it
  // first.
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* C = FComponents.back();
    RemoveComponent(C);
    delete C;
  }
}

void TComponent::ValidaNome(const std::string& Nome, const TComponent* Dono) const {
  if (Nome.empty() || !Dono) return;
  // Skipping this component lets it change only the case of its name, from "edit" to "Edit".
  for (const TComponent* C : Dono->FComponents)
    if (C != this && Utf8::IguaisSemCaixa(C->FName, Nome))
      throw EComponentError("Já existe um componente com o nome " + Nome);
}

void TComponent::SetName(const std::string& Valor) {
  if (Valor == FName) return;
  ValidaNome(Valor, FOwner);
  FName = Valor;
}

TComponent* TComponent::FindComponent(const std::string& Nome) const {
  if (Nome.empty()) return nullptr;
  for (TComponent* C : FComponents)
    if (Utf8::IguaisSemCaixa(C->FName, Nome)) return C;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* Componente) {
  // Checked before anything changes: a name clash throws with the old owner still in place.
  Componente->ValidaNome(Componente->FName, this);
  if (Componente->FOwner) Componente->FOwner->RemoveComponent(Componente);
  FComponents.push_back(Componente);
  Componente->FOwner = this;
  Notification(Componente, TOperacao::opInsert);
}

// Detaches without deleting, so the caller takes over the component's lifetime; one that isn't in
// the list is ignored and not reported.
void TComponent::RemoveComponent(TComponent* Componente) {
  const auto It = std::find(FComponents.begin(), FComponents.end(), Componente);
  if (It == FComponents.end()) return;
  FComponents.erase(It);
  Componente->FOwner = nullptr;
  Notification(Componente, TOperacao::opRemove);
}

// Links both components, so that either one can tell the other of its destruction. Repeated calls
// add no duplicates.
void TComponent::FreeNotification(TComponent* Componente) {
  if (!Componente || Componente == this) return;
  if (std::find(FNotificados.begin(), FNotificados.end(), Componente) == FNotificados.end())
    FNotificados.push_back(Componente);
  if (std::find(Componente->FNotificados.begin(), Componente->FNotificados.end(), this) ==
      Componente->FNotificados.end())
    Componente->FNotificados.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* Componente) {
  FNotificados.erase(std::remove(FNotificados.begin(), FNotificados.end(), Componente), FNotificados.end());
  if (Componente)
    Componente->FNotificados.erase(
        std::remove(Componente->FNotificados.begin(), Componente->FNotificados.end(), this),
        Componente->FNotificados.end());
}

void TComponent::Notification(TComponent* Componente, TOperacao Operacao) {
  if (Operacao == TOperacao::opRemove)
    FNotificados.erase(std::remove(FNotificados.begin(), FNotificados.end(), Componente), FNotificados.end());
}

void TComponent::FinalizaCarga() {
  // A copy, since a Loaded hook may insert components and invalidate the iteration.
  const auto Lista = FComponents;
  for (TComponent* C : Lista) C->FinalizaCarga();
  if (!FLoading) return;
  // Cleared first, so Loaded sees Loading() as false and a second call doesn't run it again.
  FLoading = false;
  Loaded();
}

// For "Kovra.UsaCorFoco" the first pass cuts at 5, fetches the Kovra object and moves Inicio to 6;
// the second finds no dot and returns that object with its UsaCorFoco property. A null object on
// the way ends the loop with an empty result.
TCaminhoPropriedade ProcuraCaminhoPropriedade(TPersistent& Objeto, const std::string& Caminho) {
  TPersistent* Atual = &Objeto;
  size_t Inicio = 0;
  while (Atual) {
    const size_t Ponto = Caminho.find('.', Inicio);
    const std::string Nome = Caminho.substr(Inicio, Ponto == std::string::npos ? std::string::npos : Ponto - Inicio);
    const TPropriedade* P = Atual->Classe().Procura(Nome);
    if (!P) return {};
    if (Ponto == std::string::npos) return {Atual, P};
    if (P->Tipo != TTipoPropriedade::Objeto) return {};
    Atual = P->Objeto(*Atual);
    Inicio = Ponto + 1;
  }
  return {};
}
