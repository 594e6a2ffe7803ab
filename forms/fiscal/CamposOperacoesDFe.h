#pragma once
// What the operation forms of the manifests and of the NF-e share.
#include <memory>
#include <string>

#include "forms/comum/TelaGenerica.h"

class TComponent;
class TWinControl;
struct DefinicaoTela;

// The edit of a text, number or date shown only, out of the tab order.
void MostraSoLeitura(TWinControl& Controle);

// The reason typed in "Justificativa", when there is one, refused below 15
// characters (told, false answered); the check on leaving its memo keeps
// the focus in it.
bool MotivoAceito(TTelaGenerica& Tela);
void ConfereMotivoCancelamento(TTelaGenerica& Tela);
// The reason memo MMObservacao of a parameters dialog (whose memo field has
// no size): at most the 100 characters the invoice and the voiding store,
// and Enter does not break its lines.
void LimitaMotivo(TTelaGenerica& Tela);

// A parameters dialog's open routine with a preset: built, opened (nothing
// shown without the right), Preenche given it, then shown modally.
template <class TPreenche>
int AbreOperacaoPreenchida(const DefinicaoTela& Definicao, TComponent* Dono, TPreenche&& Preenche) {
  std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(Dono, Definicao));
  if (!Tela->Abre(0)) return 0;
  Preenche(*Tela);
  Tela->ShowModal();
  return 0;
}

// The NF-e cancellation form opened on the series' invoice of that number
// (none: empty) with the justification typed, shown modally.
void AbreCancelaNFeJustificada(TComponent* Dono, int Serie, int Numero, const std::string& Justificativa);

// Limpa run after Executa, also when it raises.
template <class TExecuta, class TLimpa>
void ExecutaELimpa(TExecuta&& Executa, TLimpa&& Limpa) {
  try {
    Executa();
  } catch (...) {
    Limpa();
    throw;
  }
  Limpa();
}
