#pragma once
// Behaviour of the CRM screens: the event form and its tasks, the status
// dialogs, the families of events as trees and the operations screen.
#include <string>
#include <vector>

#include "platform/ui/Cores.h"
#include "platform/ui/Tabela.h"

class TComponent;
class TKvDbLookupComboBox;
class TTelaGenerica;

namespace RegrasCRM {

// Status keys of an event.
constexpr int StatusAExecutar = 1, StatusEmExecucao = 2, StatusCancelado = 3, StatusConcluido = 4;

// The colour of the status field of the event form; clWindow for none.
TColor CorStatusEvento(int Status);

// The entity lookup of the CRM: also found by its CNPJ or CPF as stored,
// the list read after two typed characters.
void BuscaEntidadeCRM(TKvDbLookupComboBox& Combo);

// The event form.
void NovoEvento(TTelaGenerica& Tela);
void LigaEvento(TTelaGenerica& Tela);
void MostraStatus(TTelaGenerica& Tela);
void AtualInicio(TTelaGenerica& Tela);
void AtualFim(TTelaGenerica& Tela);
void HoraInicialVazia(TTelaGenerica& Tela);
void HoraFinalVazia(TTelaGenerica& Tela);
void GuardaEntidade(TTelaGenerica& Tela);
void ConfereTrocaEntidade(TTelaGenerica& Tela);
void GuardaContato(TTelaGenerica& Tela);
void ConfereTrocaContato(TTelaGenerica& Tela);
void UltimoEvento(TTelaGenerica& Tela);
void HabilitaUltimo(TTelaGenerica& Tela);
void ConfereGravacao(TTelaGenerica& Tela);
// "Seta como padrão": the lookup's key into the key of section "CRM".
void GravaPadrao(TTelaGenerica& Tela, const std::string& Campo, const std::string& Chave);

// The tasks.
void NovaTarefa(TTelaGenerica& Tela);
void DescricoesTarefa(TTelaGenerica& Tela);
void CalculaDias(TTelaGenerica& Tela);
void AplicaDias(TTelaGenerica& Tela);
void ConfereRetorno(TTelaGenerica& Tela);
void ConfereRetornoAoGravar(TTelaGenerica& Tela);
void TarefasPadrao(TTelaGenerica& Tela);
void VaiParaTarefa(TTelaGenerica& Tela);
void EventosRelacionados(TTelaGenerica& Tela);

// The status dialogs: the question, and on Yes the event's status set in one
// server transaction (a failure rolls back and is shown). True on Yes.
bool AbreSetaEventoCRMAExecutar(TComponent* Dono, int Pk);
bool AbreSetaEventoCRMCancelado(TComponent* Dono, int Pk);

// A row of an event family, as the tree dialogs keep it.
struct TLinhaFamilia {
  int Pk = 0, FkEventosCRM = 0, Status = 0, NivelPrioridade = 0;
  std::string DescricaoStatus, DescricaoPrioridade, DescricaoTipo, Data, DataRetorno;
  int Ordem = 0, Nivel = 0;
  std::string Texto;  // the node's
};

// The family of the event Pk: from its root (Sobe) or from itself, in tree
// order (depth first, Ordem 1, 2..), each type description indented by three
// blanks per level. Empty with the message in Erro when it cannot be built.
std::vector<TLinhaFamilia> MontaFamilia(int Pk, bool Sobe, std::string& Erro);

// The colours of the families and lists of events: a node (and a row of the
// structure) by status; the status cell by status and the return cell of an
// event to be done, each white on a strong ground when selected.
TColor CorNoEvento(int Status);
void FormataStatusEvento(int Status, bool Selecionada, TFormatoCelula& Formato);
void FormataRetornoEvento(int Status, bool TemRetorno, bool Selecionada, TFormatoCelula& Formato);

// The tree dialogs; Escolhido the event the user closed on (0 none). Result 0.
int AbreEventosRelacionados(TComponent* Dono, int Pk, int& Escolhido);
int AbreEstruturaEventos(TComponent* Dono, int Pk, int& Escolhido);
// The standard tasks of an event type as a tree: the types it generates,
// theirs below, a type met twice on one branch not expanded again.
void AbreEstruturaTipoEvento(TComponent* Dono, int PkTipo);

}  // namespace RegrasCRM
