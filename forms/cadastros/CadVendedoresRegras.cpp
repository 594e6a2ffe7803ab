/*
 * Keeps the seller form consistent while a record is edited: the commission kind and the
 * representative flag decide which commission fields may hold values, the person kind decides
 * which documents may, and the postal code and the state fill the fields derived from them. The
 * rules read the form's dataset, clear what no longer applies and then set the controls to match.
 * LigaBarra chains three of them to the toolbar's edit event, so that the controls fit the loaded
 * values at once. GuardaCep has to run before ConfereCep, which compares against the code it
 * stored.
 */
#include "forms/cadastros/CadVendedoresRegras.h"

#include <string>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace RegrasVendedores {

namespace {

std::string FCepNaEntrada;

bool Editando(const TClientDataSet& D) { return D.State() != TDataSetState::dsBrowse; }

// The form's component rights (the record toolbar's).
TKvSeguranca* Seguranca(TTelaGenerica& Tela) {
  for (TComponent* C : Tela.Components())
    if (auto* S = dynamic_cast<TKvSeguranca*>(C)) return S;
  return nullptr;
}

void Habilita(TTelaGenerica& Tela, const char* Campo, bool Habilitado) {
  TWinControl* C = Tela.ControleDoCampo(Campo);
  if (!C) return;
  // Disabling acts on the control directly, while enabling passes through the rights component
  // when the form has one, so that a rule does not by itself override the user's rights.
  if (!Habilitado) return C->SetEnabled(false);
  if (TKvSeguranca* S = Seguranca(Tela)) S->HabilitaControle(*C, true);
  else C->SetEnabled(true);
}

bool SemComissao(TKvClientDataSet& D) {
  const TField& Tipo = D.FieldByName("FK_TipoComissao");
  if (Tipo.IsNull()) return false;
  const TValor Codigo = ValorCampoPorPk("TIPOCOMISSAO", "CODIGO", Tipo.AsInteger());
  return Codigo.EhInteiro() && Codigo.ComoInteiro() == 1;
}

}  // namespace

void TipoComissao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  const bool Sem = SemComissao(D);
  if (Sem) {
    D.FieldByName("PercentualComissao").SetAsFloat(0);
    if (!D.FieldByName("FK_Entidades").IsNull()) D.FieldByName("FK_Entidades").Clear();
    D.FieldByName("Representante").SetAsString("N");
  }
  for (const char* Campo : {"PercentualComissao", "Representante"}) Habilita(Tela, Campo, !Sem);
  // Read after the block above, which may just have set "Representante" to "N"; the supplier needs
  // both a paying kind and the flag.
  Habilita(Tela, "FK_Entidades", !Sem && D.FieldByName("Representante").AsString() == "S");
}

void Representante(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  const bool Marcado = D.FieldByName("Representante").AsString() == "S";
  if (!Marcado && !D.FieldByName("FK_Entidades").IsNull()) D.FieldByName("FK_Entidades").Clear();
  Habilita(Tela, "FK_Entidades", Marcado && !SemComissao(D));
}

void LigaBarra(TTelaGenerica& Tela) {
  TKvToolBar& Barra = Tela.Barra();
  Barra.OnAfterModoEdicao = [&Tela, Anterior = Barra.OnAfterModoEdicao](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    TipoComissao(Tela);
    Representante(Tela);
    TrocaPessoa(Tela);
  };
}

void TrocaPessoa(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const bool Edita = Editando(D);
  const bool Juridica = D.FieldByName("PessoaJuridica").AsString() == "S";
  const std::vector<const char*> Fisica{"CPF", "RG"}, Empresa{"CNPJ", "InscricaoEstadual", "InscricaoCCM"};
  // Clears the group that does not apply: with "S" the CPF and RG go, otherwise the three company
  // fields.
  if (Edita)
    for (const char* Campo : Juridica ? Fisica : Empresa)
      if (!D.FieldByName(Campo).IsNull()) D.FieldByName(Campo).Clear();
  for (const char* Campo : Empresa)
    if (TWinControl* C = Tela.ControleDoCampo(Campo)) C->SetEnabled(Edita && Juridica);
  for (const char* Campo : Fisica)
    if (TWinControl* C = Tela.ControleDoCampo(Campo)) C->SetEnabled(Edita && !Juridica);
}

void GuardaCep(TTelaGenerica& Tela) { FCepNaEntrada = Tela.DataSet().FieldByName("CEP").AsString(); }

void ConfereCep(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  const std::string Cep = D.FieldByName("CEP").AsString();
  if (Cep == FCepNaEntrada || Cep.find_first_of("0123456789") == std::string::npos) return;
  // Remembered before filling, so that leaving the field again with the same code does not
  // overwrite an address corrected by hand.
  FCepNaEntrada = Cep;
  PreencheEnderecoCep(Cep, D, "Endereco", "Bairro", "Cidade", "", Tela.ControleDoCampo("FK_Estados"));
}

void SiglaEstado(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  const TField& Estado = D.FieldByName("FK_Estados");
  TField& Sigla = D.FieldByName("SiglaEstados");
  if (Estado.IsNull()) return Sigla.Clear();
  const TValor Letras = ValorCampoPorPk("ESTADOS", "SIGLAESTADOS", Estado.AsInteger());
  if (Letras.EhNulo()) return Sigla.Clear();
  Sigla.SetAsString(Letras.ComoTexto());
}

}  // namespace RegrasVendedores
