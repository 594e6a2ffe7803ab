#pragma once
// The user's rights as the server answers them: a form's five operation
// rights with the way out through another user's consent, the right to a
// company, and the component rights that TKvSeguranca applies to a form.
#include <memory>
#include <string>

#include "platform/data/Recusas.h"
#include "platform/ui/Forms.h"

class TClientDataSet;
class TDataSource;
class TKvClientDataSet;
class TKvDbGrid;

struct TDireitosForm {
  bool Acesso = false, Inclue = false, Altera = false, Exclue = false, Imprime = false;
  // The flag of the operation kind; false for a kind out of range.
  bool Operacao(int Tipo) const;
};

// The user's rights row of the form (dspDireitoForm). False, with the flags
// untouched, without a remote server or after showing the server's error.
bool LeDireitosForm(int Sistema, int PkUsuario, const std::string& NomeForm, TDireitosForm& Direitos);

// Whether the current user may perform the operation on the form; a refused
// one offers the no-right dialog, through which another user may consent.
bool VerificaDireito(const std::string& NomeForm, int TipoOperacao);

bool TemDireitoEmpresa(int Sistema, int PkUsuario, int PkEmpresa, bool MostraMensagem);

// The rows NomeInternoComponente, Habilitado and Visivel of the user for
// the form, copied into Destino; nothing without a remote server.
void LeDireitosComponentes(int Sistema, int PkUsuario, const std::string& NomeForm, TKvClientDataSet& Destino);

// Component routines on a form, by the component's name; a name the form
// does not hold is passed over.
void MostraComponente(TCustomForm& Form, const std::string& Nome, bool Mostra);
void DesabilitaComponente(TCustomForm& Form, const std::string& Nome);
void HabilitaComponente(TCustomForm& Form, const std::string& Nome);
void AtribuiHabilitado(TComponent* Componente, bool Habilitado);
void MostraLabelAssociado(TControl& Controle, bool Mostra);
void MostraEditLookup(TControl& Controle, bool Mostra);
// The columns of a data-aware control's field in the grids of the form that
// show its data source.
void MostraColunasControle(TControl& Controle, TCustomForm& Form, bool Mostra);
void MostraColunasCampo(TKvDbGrid& Grid, const TDataSource* DataSource, const std::string& Campo, bool Mostra);
// The rows walked from the first: a "Habilitado" or "Visivel" that is not "S"
// disables or hides; the Restaura routines undo that.
void AplicaHabilitado(TClientDataSet& Direitos, TCustomForm& Form);
void AplicaVisivel(TClientDataSet& Direitos, TCustomForm& Form);
void RestauraHabilitado(TClientDataSet& Direitos, TCustomForm& Form);
void RestauraVisivel(TClientDataSet& Direitos, TCustomForm& Form);

// Applies the current user's component rights to its owner form.
class TKvSeguranca : public TComponent {
  KV_CLASSE
public:
  explicit TKvSeguranca(TComponent* AOwner);
  ~TKvSeguranca() override;

  void AplicaDireitos();
  void AplicaHabilitacao();
  void AplicaVisibilidade();
  void CarregaDireitos();
  // Undoes the last application with the rows already loaded.
  void RestauraComponentes();
  // Disabling always; enabling unless a row of the control refuses it.
  void HabilitaControle(TControl& Controle, bool Habilita);
  // Hiding always; showing unless a row of the control refuses it.
  void MostraControle(TControl& Controle, bool Mostra);
  bool DetalheHabilitado(const TComponent& Detalhe);
  TKvClientDataSet& Direitos() const { return *FDireitos; }

private:
  // Moves to the row of the component's name (without regard to case).
  bool LocalizaComponente(const std::string& Nome);
  std::unique_ptr<TKvClientDataSet> FDireitos;
};
