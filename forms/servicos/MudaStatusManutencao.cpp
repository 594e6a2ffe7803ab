// The maintenance documents' status change: selection, search, the new
// status checked by the form's rule, and the history saved in one server
// transaction, the form back to the selection afterwards.
#include "forms/servicos/MudaStatusManutencao.h"

#include <algorithm>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/EventosTela.h"
#include "forms/servicos/CadManutencao.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

// A read-only edit of the change panel.
TEdit* MostradorStatusManut(TComponent& Dono, const char* Nome) {
  // Cria receives Dono together with the control's name, so the edit belongs to the form.
  // Read-only and out of the tab order, it shows values that DocumentoMostrado writes by code and
  // the keyboard never stops on it.
  auto* E = Cria<TEdit>(Dono, Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

// Where the controls of a group already placed end on the right.
int DireitaDoGrupoManut(const TWinControl& Grupo) {
  // Starts at 0, so a group without controls gives 0. With controls ending at 100 and 230 the
  // result is 230, whatever their order in the list.
  int Direita = 0;
  for (const TControl* C : Grupo.Controls()) Direita = std::max(Direita, C->Left() + C->Width());
  return Direita;
}

}  // namespace

TMudaStatusManutencao::TMudaStatusManutencao(TComponent* Dono, const DefinicaoTela& Definicao,
                                             const THistoricoManutencao& Historico)
    : TTelaGenerica(Dono, Definicao), FHistorico(Historico) {
  // The history dataset needs its server module, connection and provider before Pesquisa can fetch
  // parameters or open it. The names come from FHistorico, which is how one class serves both
  // documents.
  ShCModulo.ChildName = FHistorico.Modulo;
  if (TDMClient* Cliente = DMClient()) ShCModulo.ParentConnection = &Cliente->SCGeralLoja;
  cdsHistorico.RemoteServer = &ShCModulo;
  cdsHistorico.ProviderName = FHistorico.Provedor;
  auto& Selecao = dynamic_cast<TWinControl&>(*FindComponent("PSelecao"));
  auto& Mudanca = dynamic_cast<TWinControl&>(*FindComponent("PMudaStatus"));
  // Adds controls to a group the form definition has already laid out: they start 12 to the right
  // of its rightmost control, so one ending at 300 puts the first at 312. The group then grows to
  // fit them and never shrinks.
  const auto Acrescenta = [](TWinControl& Grupo, const std::function<void(TDisposicao&)>& Poe) {
    int Direita = DireitaDoGrupoManut(Grupo);
    TDisposicao D(Grupo, 0, 8);
    D.Em(Direita + 12, 16);
    Poe(D);
    Grupo.SetWidth(std::max(Grupo.Width(), D.Esquerda() + 8));
  };
  Acrescenta(Selecao, [this](TDisposicao& D) {
    D.Campo("", *Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); }), 90);
    D.Campo("", *Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { Close(); }), 90);
  });
  Acrescenta(Mudanca, [this](TDisposicao& D) {
    FValor = MostradorStatusManut(*this, "EDValor");
    D.Campo("Valor", *FValor, 100);
    FEmissao = MostradorStatusManut(*this, "EDEmissao");
    D.Campo("Emissão", *FEmissao, 80);
    FSituacao = MostradorStatusManut(*this, "EDSituacao");
    D.Campo(FHistorico.RotuloSituacao, *FSituacao, 160);
  });
  // Runs after both groups have their final width; measured earlier, the form would cut off the
  // controls just added.
  SetClientWidth(std::max({ClientWidth(), Selecao.Left() + Selecao.Width() + 8, Mudanca.Left() + Mudanca.Width() + 8}));
  PanelDados().SetWidth(std::max(PanelDados().Width(), ClientWidth()));
  EncadeiaEvento(Combo("FK_Documento").OnAfterDisplayEdits, [this] { DocumentoMostrado(); });
  // A key of 0 means no status is chosen and passes here; Confirma stops on it by itself.
  Combo("FK_NovaSituacao").SetOnValida([this](TComponent*, bool& Valido) {
    const int Nova = ChaveManutencao(Combo("FK_NovaSituacao").Dados(), "PK");
    if (Nova != 0 && !NovaSituacaoAceita(Nova)) Valido = false;
  });
  dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  auto& BotaoCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BotaoCancela.OnClick = [this](TComponent*) { Cancela(); };
  // Esc must close the form, not press this button, so the button gives up its cancel role and the
  // form sees the key first through KeyPreview.
  BotaoCancela.SetCancel(false);
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    // Esc with Shift, Ctrl or Alt is left alone. Setting Key to 0 consumes the plain one so that
    // no control handles it after the form closes.
    if (Shift != 0 || Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    Close();
  };
}

// Campo must name a field shown by a lookup combo: the cast is to a reference, so a control of
// another type throws std::bad_cast instead of giving null.
TKvDbLookupComboBox& TMudaStatusManutencao::Combo(const char* Campo) {
  return dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(Campo));
}

// The parameter dataset must be in edit before the combo can write the key into it. Reinicia comes
// last and clears the new status but not the document, so the key given here stays selected.
void TMudaStatusManutencao::Prepara(int Chave) {
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  if (Chave != 0) Combo("FK_Documento").AtribuiValorChave(TValor::Inteiro32(Chave));
  Reinicia();
}

void TMudaStatusManutencao::DocumentoMostrado() {
  const TClientDataSet& D = Combo("FK_Documento").Dados();
  // The combo's dataset may be closed, empty or on a row without a key; in those cases the three
  // edits are blanked instead of keeping the previous document's values.
  const bool Lido = D.Active() && !D.IsEmpty() && ChaveManutencao(D, "PK") != 0;
  FValor->SetText(Lido ? FormataNumero("#,##0.00", D.FieldByName("VALORTOTAL").Value()) : "");
  FEmissao->SetText(
      Lido && !D.FieldByName("DATA").IsNull() ? FormatDateTime("dd/mm/yyyy", D.FieldByName("DATA").AsDateTime()) : "");
  FSituacao->SetText(Lido ? D.FieldByName("DESCRICAOSITUACAO").AsString() : "");
}

// Back to the first of the form's two states: selection enabled, change panel and its buttons
// disabled, history closed. Pesquisa switches to the other state.
void TMudaStatusManutencao::Reinicia() {
  cdsHistorico.Close();
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  P.FieldByName("FK_NovaSituacao").Clear();
  HabilitaControlesFilhos(dynamic_cast<TWinControl*>(FindComponent("PSelecao")));
  DesabilitaControlesFilhos(dynamic_cast<TWinControl*>(FindComponent("PMudaStatus")));
  for (const char* Nome : {"BtnConfirma", "BtnCancela"})
    dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(false);
}

void TMudaStatusManutencao::Pesquisa() {
  if (!ValidaCamposObrigatorios(dynamic_cast<TWinControl&>(*FindComponent("PSelecao")))) return;
  const int Documento = DataSet().FieldByName("FK_Documento").AsInteger();
  if (Documento == 0) return;
  DesabilitaControlesFilhos(dynamic_cast<TWinControl*>(FindComponent("PSelecao")));
  HabilitaControlesFilhos(dynamic_cast<TWinControl*>(FindComponent("PMudaStatus")));
  for (TEdit* E : {FValor, FEmissao, FSituacao}) E->SetEnabled(true);
  for (const char* Nome : {"BtnConfirma", "BtnCancela"}) dynamic_cast<TControl&>(*FindComponent(Nome)).SetEnabled(true);
  // Closed first so that the next opening reads the chosen document's rows; the key goes in after
  // FetchParams, into the parameters just fetched.
  cdsHistorico.Close();
  cdsHistorico.FetchParams();
  cdsHistorico.Params.ParamByName(FHistorico.Parametro).Value = TValor::Inteiro32(Documento);
  cdsHistorico.Open();
  FocusControl(&Combo("FK_NovaSituacao"));
}

// Takes the highest status number, not the latest date: rows 1, 2 and 4 give 4. A closed or empty
// history gives 0. The scan runs on a copy so that the current row of cdsHistorico does not move.
int TMudaStatusManutencao::SituacaoAtual() {
  int Atual = 0;
  if (!cdsHistorico.Active()) return Atual;
  TClientDataSet Copia;
  cdsHistorico.CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next())
    Atual = std::max(Atual, static_cast<int>(Copia.FieldByName(FHistorico.CampoSituacao).AsInteger()));
  return Atual;
}

// The row stays in the client dataset until Confirma applies it. It carries the document, the
// logged user, the status and today's date.
void TMudaStatusManutencao::AcrescentaSituacao(int Status) {
  TKvClientDataSet& H = cdsHistorico;
  H.Append();
  H.FieldByName(FHistorico.CampoDocumento).SetAsInteger(DataSet().FieldByName("FK_Documento").AsInteger());
  H.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
  H.FieldByName(FHistorico.CampoSituacao).SetAsInteger(Status);
  H.FieldByName("Data").SetAsDateTime(Date());
  H.Post();
}

// Both ends are included: De 6 and Ate 3 remove 6, 5, 4 and 3. Locate is repeated for a status
// until it finds nothing, so duplicate rows go too. With De below Ate nothing is deleted.
void TMudaStatusManutencao::ApagaSituacoes(int De, int Ate) {
  for (int Status = De; Status >= Ate; --Status)
    while (cdsHistorico.Locate(FHistorico.CampoSituacao, {TValor::Inteiro32(Status)}, 0)) cdsHistorico.Delete();
}

void TMudaStatusManutencao::Confirma() {
  if (!cdsHistorico.Active() || !ValidaCamposObrigatorios(dynamic_cast<TWinControl&>(*FindComponent("PMudaStatus"))))
    return;
  const int Nova = DataSet().FieldByName("FK_NovaSituacao").AsInteger();
  // The rule is asked again here, since the combo's own validation is a separate event; the
  // history is touched after it agrees.
  if (Nova == 0 || !NovaSituacaoAceita(Nova)) return;
  MudaHistorico(Nova);
  // A failed save returns before Cancela, so the form is not reset as if the change had been made.
  if (!AplicaComTransacao(cdsHistorico)) return;
  Cancela();
}

void TMudaStatusManutencao::Cancela() {
  // Reinicia goes first: it puts the dataset in edit so the document can be cleared, and enables
  // the selection so its combo can take the focus.
  Reinicia();
  DataSet().FieldByName("FK_Documento").Clear();
  TWinControl& Documento = Combo("FK_Documento");
  if (Documento.CanFocus()) FocusControl(&Documento);
}
