#include "Lib/controls/LibFuncoesSeguranca.h"

#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/LibMsgSemDireito.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// A dataset on a provider of the environment's remote server with its parameters.
std::unique_ptr<TKvClientDataSet> DataSetDireitos(const std::string& Provedor) {
  auto D = std::make_unique<TKvClientDataSet>();
  D->RemoteServer = KvAmbiente().RemoteServer;
  D->ProviderName = Provedor;
  D->FetchParams();
  return D;
}

void AtribuiParam(TKvClientDataSet& D, const char* Nome, TValor Valor) {
  if (TParam* P = D.Params.FindParam(Nome)) P->Value = std::move(Valor);
}

bool EhSim(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.FindField(Campo);
  return F && F->AsString() == "S";
}

// Runs Acao with each row's component name whose field is not "S".
template <class F>
void PercorreRecusados(TClientDataSet& Direitos, const char* Campo, F&& Acao) {
  if (!Direitos.Active()) return;
  Direitos.First();
  while (!Direitos.Eof()) {
    if (!EhSim(Direitos, Campo)) Acao(Direitos.FieldByName("NomeInternoComponente").AsString());
    Direitos.Next();
  }
}

// The data source and field of a data-aware control; no source for any other control.
template <class C>
bool VinculoDe(const TControl& Controle, const TDataSource*& Fonte, std::string& Campo) {
  const auto* V = dynamic_cast<const C*>(&Controle);
  if (!V) return false;
  Fonte = V->DataSource();
  Campo = V->DataField();
  return true;
}

bool VinculoDoControle(const TControl& Controle, const TDataSource*& Fonte, std::string& Campo) {
  return VinculoDe<TKvVinculoCampo<TKvCustomEditChar>>(Controle, Fonte, Campo) ||
      VinculoDe<TKvVinculoCampo<TKvCustomEditNum>>(Controle, Fonte, Campo) ||
      VinculoDe<TKvVinculoCampo<TKvCustomEditDate>>(Controle, Fonte, Campo) ||
      VinculoDe<TKvCustomDbComboBox1>(Controle, Fonte, Campo);
}

}  // namespace

bool TDireitosForm::Operacao(int Tipo) const {
  switch (Tipo) {
    case TipoDireito::Inclui: return Inclue;
    case TipoDireito::Altera: return Altera;
    case TipoDireito::Acesso: return Acesso;
    case TipoDireito::Exclui: return Exclue;
    case TipoDireito::Imprime: return Imprime;
    default: return false;
  }
}

bool LeDireitosForm(int Sistema, int PkUsuario, const std::string& NomeForm, TDireitosForm& Direitos) {
  if (!KvAmbiente().RemoteServer) return false;
  try {
    auto D = DataSetDireitos("dspDireitoForm");
    AtribuiParam(*D, "iPkSistema", TValor::Inteiro32(Sistema));
    AtribuiParam(*D, "iPkUsuario", TValor::Inteiro32(PkUsuario));
    AtribuiParam(*D, "sNomeInternoForm", TValor::Texto(NomeForm));
    if (!D->AbreAtivo()) return false;
    Direitos.Acesso = EhSim(*D, "sAcesso");
    Direitos.Inclue = EhSim(*D, "sInclue");
    Direitos.Altera = EhSim(*D, "sAltera");
    Direitos.Exclue = EhSim(*D, "sExclue");
    Direitos.Imprime = EhSim(*D, "sImprime");
    if (D->IsEmpty()) Direitos = TDireitosForm();
    return true;
  } catch (const std::exception& E) {
    const std::string Texto = E.what();
    if (Texto.ends_with("Tela/Form não cadastrado"))
      Mensagem("Tela:" + NomeForm + " não cadastrada...", 1);
    else
      Mensagem(Texto, 1);
    return false;
  }
}

bool VerificaDireito(const std::string& NomeForm, int TipoOperacao) {
  TDireitosForm Direitos;
  LeDireitosForm(KvAmbiente().NumeroSistema, KvAmbiente().iPkUsuario, NomeForm, Direitos);
  if (Direitos.Operacao(TipoOperacao)) return true;
  const TAutorizacao Autorizacao = AbreLibMsgErroDireito(NomeForm, TipoOperacao);
  if (Autorizacao.PkUsuario == 0) return false;
  if (Autorizacao.Direito) return true;
  Mensagem("Usuário Autorizante sem direito. Contate o Supervisor do Sistema.", 1);
  return false;
}

bool TemDireitoEmpresa(int Sistema, int PkUsuario, int PkEmpresa, bool MostraMensagem) {
  if (!KvAmbiente().RemoteServer) return false;
  auto D = DataSetDireitos("dspDireitoEmpresa");
  AtribuiParam(*D, "iPkSistema", TValor::Inteiro32(Sistema));
  AtribuiParam(*D, "iPkUsuario", TValor::Inteiro32(PkUsuario));
  AtribuiParam(*D, "iPkEmpresa", TValor::Inteiro32(PkEmpresa));
  D->Abre();
  const bool Tem = EhSim(*D, "cResult");
  if (!Tem && MostraMensagem)
    Mensagem("Usuário:" + KvAmbiente().NomeUsuario + " sem direito a esta empresa...", 1);
  return Tem;
}

void LeDireitosComponentes(int Sistema, int PkUsuario, const std::string& NomeForm, TKvClientDataSet& Destino) {
  if (!KvAmbiente().RemoteServer) return;
  auto D = DataSetDireitos("dspDireitosComponentesForm");
  AtribuiParam(*D, "iPkSistema", TValor::Inteiro32(Sistema));
  AtribuiParam(*D, "iPkUsuario", TValor::Inteiro32(PkUsuario));
  AtribuiParam(*D, "sNomeInternoForm", TValor::Texto(NomeForm));
  D->Abre();
  Destino.Close();
  D->CopiaPara(Destino, true);
}

void AtribuiHabilitado(TComponent* Componente, bool Habilitado) {
  if (auto* Controle = dynamic_cast<TControl*>(Componente))
    Controle->SetEnabled(Habilitado);
  else if (auto* Item = dynamic_cast<TMenuItem*>(Componente))
    Item->SetEnabled(Habilitado);
}

void DesabilitaComponente(TCustomForm& Form, const std::string& Nome) {
  AtribuiHabilitado(Form.FindComponent(Nome), false);
}

void HabilitaComponente(TCustomForm& Form, const std::string& Nome) {
  AtribuiHabilitado(Form.FindComponent(Nome), true);
}

void MostraLabelAssociado(TControl& Controle, bool Mostra) {
  const TCaminhoPropriedade P = ProcuraCaminhoPropriedade(Controle, "Kovra");
  if (!P.Propriedade || P.Propriedade->Tipo != TTipoPropriedade::Objeto) return;
  if (auto* Kovra = dynamic_cast<TKovraProp*>(P.Propriedade->Objeto(*P.Objeto)))
    if (TLabel* Label = Kovra->LabelAssociado()) Label->SetVisible(Mostra);
}

void MostraEditLookup(TControl& Controle, bool Mostra) {
  if (auto* Combo = dynamic_cast<TKvCustomDbComboBox*>(&Controle))
    if (TEdit* Edit = Combo->EditAssociado()) Edit->SetVisible(Mostra);
}

void MostraColunasCampo(TKvDbGrid& Grid, const TDataSource* DataSource, const std::string& Campo, bool Mostra) {
  if (Grid.DataSource() != DataSource) return;
  for (const auto& Coluna : Grid.Columns())
    if (Utf8::IguaisSemCaixa(Coluna->FieldName, Campo)) Coluna->Visible = Mostra;
}

void MostraColunasControle(TControl& Controle, TCustomForm& Form, bool Mostra) {
  const TDataSource* Fonte = nullptr;
  std::string Campo;
  if (!VinculoDoControle(Controle, Fonte, Campo) || !Fonte || Campo.empty()) return;
  for (TControl* C : Form.Controls())
    if (auto* Grid = dynamic_cast<TKvDbGrid*>(C)) MostraColunasCampo(*Grid, Fonte, Campo, Mostra);
}

void MostraComponente(TCustomForm& Form, const std::string& Nome, bool Mostra) {
  TComponent* Componente = Form.FindComponent(Nome);
  if (auto* Aba = dynamic_cast<TTabSheet*>(Componente)) {
    Aba->SetTabVisible(Mostra);
  } else if (auto* Controle = dynamic_cast<TControl*>(Componente)) {
    Controle->SetVisible(Mostra);
    MostraLabelAssociado(*Controle, Mostra);
    MostraEditLookup(*Controle, Mostra);
    MostraColunasControle(*Controle, Form, Mostra);
  } else if (auto* Item = dynamic_cast<TMenuItem*>(Componente)) {
    Item->SetVisible(Mostra);
  }
}

void AplicaHabilitado(TClientDataSet& Direitos, TCustomForm& Form) {
  PercorreRecusados(Direitos, "Habilitado", [&](const std::string& Nome) { DesabilitaComponente(Form, Nome); });
}

void AplicaVisivel(TClientDataSet& Direitos, TCustomForm& Form) {
  PercorreRecusados(Direitos, "Visivel", [&](const std::string& Nome) { MostraComponente(Form, Nome, false); });
}

void RestauraHabilitado(TClientDataSet& Direitos, TCustomForm& Form) {
  PercorreRecusados(Direitos, "Habilitado", [&](const std::string& Nome) { HabilitaComponente(Form, Nome); });
}

void RestauraVisivel(TClientDataSet& Direitos, TCustomForm& Form) {
  PercorreRecusados(Direitos, "Visivel", [&](const std::string& Nome) { MostraComponente(Form, Nome, true); });
}

KV_DEFINE_CLASSE(TKvSeguranca, TComponent)

TKvSeguranca::TKvSeguranca(TComponent* AOwner) : TComponent(AOwner), FDireitos(std::make_unique<TKvClientDataSet>()) {}

TKvSeguranca::~TKvSeguranca() = default;

void TKvSeguranca::CarregaDireitos() {
  if (TCustomForm* Form = FormDono(this, true))
    LeDireitosComponentes(KvAmbiente().NumeroSistema, KvAmbiente().iPkUsuario, Form->Name(), *FDireitos);
}

void TKvSeguranca::AplicaDireitos() {
  CarregaDireitos();
  if (TCustomForm* Form = FormDono(this)) {
    AplicaHabilitado(*FDireitos, *Form);
    AplicaVisivel(*FDireitos, *Form);
  }
}

void TKvSeguranca::AplicaHabilitacao() {
  CarregaDireitos();
  if (TCustomForm* Form = FormDono(this)) AplicaHabilitado(*FDireitos, *Form);
}

void TKvSeguranca::AplicaVisibilidade() {
  CarregaDireitos();
  if (TCustomForm* Form = FormDono(this)) AplicaVisivel(*FDireitos, *Form);
}

void TKvSeguranca::RestauraComponentes() {
  if (TCustomForm* Form = FormDono(this)) {
    RestauraHabilitado(*FDireitos, *Form);
    RestauraVisivel(*FDireitos, *Form);
  }
}

bool TKvSeguranca::LocalizaComponente(const std::string& Nome) {
  return FDireitos->Active() &&
         FDireitos->Locate("NomeInternoComponente", {TValor::Texto(Nome)}, loCaseInsensitive);
}

void TKvSeguranca::HabilitaControle(TControl& Controle, bool Habilita) {
  if (Habilita && LocalizaComponente(Controle.Name()) && !EhSim(*FDireitos, "Habilitado")) return;
  Controle.SetEnabled(Habilita);
}

void TKvSeguranca::MostraControle(TControl& Controle, bool Mostra) {
  if (Mostra && LocalizaComponente(Controle.Name()) && !EhSim(*FDireitos, "Visivel")) return;
  if (TCustomForm* Form = FormDono(this)) MostraComponente(*Form, Controle.Name(), Mostra);
}

bool TKvSeguranca::DetalheHabilitado(const TComponent& Detalhe) {
  return !LocalizaComponente(Detalhe.Name()) || EhSim(*FDireitos, "Habilitado");
}
