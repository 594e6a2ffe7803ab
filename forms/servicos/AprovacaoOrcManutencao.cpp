// The approval of a maintenance quotation: the choice of "Situação" with
// its date, the items marked by Space, "+" and "-", and "&Confirma" writing
// the quotation, its history and, approved, the order (P_GeraPedidoManutencao)
// in one server transaction, rolled back whole when a step fails.
#include "forms/servicos/AprovacaoOrcManutencao.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Ampulheta.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// Declared here because the constructor passes it to the base class, while the definition stands
// at the end. Without extern a const at namespace scope would be local to this source.
extern const DefinicaoTela AprovacaoOrcManutencao;

namespace {

// The same numbers are the option values of "Situacao" in the screen definition and the keys
// looked up in the history's FK_SituacaoOrcamentoManutencao. A change has to be made in both
// places.
constexpr int SituacaoDiagnosticoCompleto = 3, SituacaoAguardando = 4, SituacaoAprovado = 5, SituacaoCancelado = 6;

void LigaAprovacaoOrc(TKvClientDataSet& D, TKvSharedConnection& C, const char* Provedor) {
  D.RemoteServer = &C;
  D.ProviderName = Provedor;
}

// Each choice's date field, none for "Diagnostico Completo".
const char* CampoDataDaSituacao(int Situacao) {
  // Callers use the result without a null test, and can because they pass only the three statuses
  // that have a date. A status added to their loops needs a case here first.
  switch (Situacao) {
    case SituacaoAguardando: return "DataContato";
    case SituacaoAprovado: return "DataAprovacao";
    case SituacaoCancelado: return "DataCancelamento";
    default: return nullptr;
  }
}

}  // namespace

// Three datasets share one connection, and with it one server module, which lets Salva cover them
// with a single transaction. The item and product datasets have no provider: they are nested in
// the quotation and tied to its fields each time it opens.
TAprovacaoOrcManutencao::TAprovacaoOrcManutencao(TComponent* Dono) : TTelaGenerica(Dono, AprovacaoOrcManutencao) {
  ShCOrcamento.ChildName = "DMCadOrcamentoManutencao";
  if (TDMClient* Cliente = DMClient()) ShCOrcamento.ParentConnection = &Cliente->SCGeralLoja;
  LigaAprovacaoOrc(cdsOrcamento, ShCOrcamento, "dspOrcamento");
  LigaAprovacaoOrc(cdsHistoricoOrcamento, ShCOrcamento, "dspHistoricoOrcamento");
  LigaAprovacaoOrc(cdsGeraPedido, ShCOrcamento, "dspGeraPedidoManutencao");
  cdsOrcamento.AfterOpen = [this](TClientDataSet& D) {
    cdsItensOrcamento.SetDataSetField(&D.FieldByName("QItensOrcamento"));
    cdsProdutosEmManutencao.SetDataSetField(&D.FieldByName("QProdutoEmManutencao"));
  };
  // Runs for appended history rows only, so a row that EscreveSituacao edits does not get its user
  // from here.
  cdsHistoricoOrcamento.OnNewRecord = [](TClientDataSet& H) {
    H.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
  };
  CriaItens();
  for (const char* Campo : {"DataContato", "DataAprovacao", "DataCancelamento"})
    if (auto* Data = dynamic_cast<TKvDbEditDate*>(ControleDoCampo(Campo)))
      Data->SetOnValida([this, Campo](TComponent*, bool& Valido) {
        if (!ConfereData(Campo)) Valido = false;
      });
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0) return;
    // The marking keys count only for an approval and with the grid focused. Elsewhere the handler
    // returns without clearing Key, so a space or a minus can still be typed in a field.
    const bool Marca = Situacao() == SituacaoAprovado && ActiveControl() == FGrid;
    if (Key == Teclas::VK_ESCAPE)
      Cancela();
    else if (Key == ' ' && Marca)
      MarcaDesmarca();
    else if (Key == Teclas::VK_ADD && Marca)
      MarcaTodas(true);
    else if (Key == Teclas::VK_SUBTRACT && Marca)
      MarcaTodas(false);
    else
      return;
    Key = 0;
  };
}

TAprovacaoOrcManutencao::~TAprovacaoOrcManutencao() {
  // The form's members are destroyed before the base class destructor, while the grid, owned by
  // the form, lives until then. Detaching it keeps it from reaching a data source that is gone.
  if (FGrid) FGrid->SetDataSource(nullptr);
}

// Puts the parameter panel at the top and gives the rest to a new panel with the quotation's
// caption, the item grid and the marking buttons. It then takes over the base screen's confirm and
// cancel buttons, so their components must exist before this is called.
void TAprovacaoOrcManutencao::CriaItens() {
  TWinControl& Painel = PanelDados();
  Painel.SetAlign(alTop);
  auto* Itens = CriaEm<TPanel>(*this, *this, "PItensAprovacao");
  Itens->SetAlign(alClient);
  TDisposicao D(*Itens, 110, 8);
  FOrcamento = Cria<TLabel>(*this, "LbOrcamento");
  D.Campo("", *FOrcamento, 860);
  D.Linha();
  FGrid = new TKvDbGrid(this);
  FGrid->SetName("DBGItensOrcamento");
  FGrid->SetHeight(200);
  FGrid->SetDataSource(&FFonteItens);
  for (const auto& [Campo, Titulo] : {std::pair{"APROVADO", "Apr."},
                                      {"CODIGOPRODUTO", "Produto"},
                                      {"DESCRICAO", "Descrição"},
                                      {"QUANTIDADE", "Quant."},
                                      {"CODIGOUNIDADE", "Un"},
                                      {"VALORUNITARIO", "Valor Unitário"},
                                      {"VALORTOTAL", "Valot Total "}})
    FGrid->AdicionaColuna(Campo)->Title = Titulo;
  FGrid->OnDblClick = [this](TComponent*) {
    if (Situacao() == SituacaoAprovado) MarcaDesmarca();
  };
  D.Campo("", *FGrid, 860);
  D.Linha();
  D.Campo("", *Botao(*this, "BtnMarcaDesmarca", "[ESPAÇO] Marca/Desmarca", [this](TComponent*) { MarcaDesmarca(); }),
          180);
  BotoesMarcaTodos(*this, D, "", [this](bool Marca) { MarcaTodas(Marca); });
  for (TControl* C : Itens->Controls()) C->FinalizaCarga();
  dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  auto& BotaoCancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  BotaoCancela.OnClick = [this](TComponent*) { Cancela(); };
  // Escape already gets to Cancela through OnKeyDown. With the button also acting as the cancel
  // button, the same key would have two ways to the question.
  BotaoCancela.SetCancel(false);
  // The width never falls below 880, which leaves room for the 860 wide grid and its margins.
  SetClientWidth(std::max(ClientWidth(), 880));
  SetClientHeight(Painel.Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

// Answers 0 when the dataset is closed, the field is absent or its value is null. No status has
// that number, so callers need only compare and never have to test for null.
int TAprovacaoOrcManutencao::Situacao() {
  const TField* F = DataSet().Active() ? DataSet().FindField("Situacao") : nullptr;
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

// A null field becomes the default TDateTime, which the callers compare against as "no date".
TDateTime TAprovacaoOrcManutencao::DataDoCampo(const char* Campo) {
  const TField& F = DataSet().FieldByName(Campo);
  return F.IsNull() ? TDateTime() : F.AsDateTime();
}

// Loads the quotation and carries its values into the parameter dataset, which must already be
// open: AbreAprovacaoOrcManutencao calls Abre first. False means that the quotation did not open
// or came back empty, and the screen is then not shown.
bool TAprovacaoOrcManutencao::Prepara(int Chave) {
  cdsOrcamento.Close();
  cdsOrcamento.FetchParams();
  if (TParam* P = cdsOrcamento.Params.FindParam("FK_EMPRESAS")) P->Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  if (!cdsOrcamento.AbrePorTipoSelect(2, Chave, false) || cdsOrcamento.IsEmpty()) return false;
  RecarregaConfiguracaoLoja();
  // All items start marked, before a status exists. If the status found is approved the marks
  // stay; for another one SituacaoMudou clears them below.
  MarcaTodas(true);
  FOrcamento->SetCaption("Orçamento " + cdsOrcamento.FieldByName("Codigo").AsString() + " - " +
                         cdsOrcamento.FieldByName("NomeCliente").AsString() + " - Emissão " +
                         FormatDateTime("dd/mm/yy", cdsOrcamento.FieldByName("Data").AsDateTime()) +
                         " - Total Orçamento " +
                         FormataNumero("#,##0.00", cdsOrcamento.FieldByName("ValorTotal").Value()));
  cdsHistoricoOrcamento.Close();
  cdsHistoricoOrcamento.FetchParams();
  cdsHistoricoOrcamento.Params.ParamByName("iFK_OrcamentoManutencao").Value = TValor::Inteiro32(Chave);
  cdsHistoricoOrcamento.Open();
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  // Without a product under maintenance, or with its condition null, the parameter row keeps
  // whatever payment condition it has.
  if (!cdsProdutosEmManutencao.IsEmpty() && !cdsProdutosEmManutencao.FieldByName("FK_CondicaoPagamento").IsNull())
    P.FieldByName("FK_CondicaoPagamento").SetValue(cdsProdutosEmManutencao.FieldByName("FK_CondicaoPagamento").Value());
  P.FieldByName("PercentualDesconto").SetValue(cdsOrcamento.FieldByName("PercentualDesconto").Value());
  P.FieldByName("ValorDesconto").SetValue(cdsOrcamento.FieldByName("ValorDesconto").Value());
  // The later statuses win; none of them: waiting for the approval.
  FSituacaoAnterior = SituacaoAprovado;
  int Escolha = SituacaoAguardando;
  for (const int S : {SituacaoAguardando, SituacaoAprovado, SituacaoCancelado})
    if (cdsHistoricoOrcamento.Locate("FK_SituacaoOrcamentoManutencao", {TValor::Inteiro32(S)}, 0)) {
      // Each status found overwrites the one before, but its date is loaded either way. A history
      // with 4 and 6 gives status 6 with both DataContato and DataCancelamento filled.
      Escolha = S;
      P.FieldByName(CampoDataDaSituacao(S)).SetValue(cdsHistoricoOrcamento.FieldByName("Data").Value());
    }
  P.FieldByName("Situacao").SetAsInteger(Escolha);
  // The field's change event calls the same method. A second run with an unchanged status gives
  // the same dates, buttons and marks.
  SituacaoMudou();
  return true;
}

// Brings the date fields, marking buttons, item marks and payment condition in line with the
// chosen status. It runs from the field's change event and from Prepara.
void TAprovacaoOrcManutencao::SituacaoMudou() {
  TKvClientDataSet& P = DataSet();
  const int S = Situacao();
  // Outside editing the date fields can't be written, so a change of status then has no effect on
  // them.
  if (S == 0 || !P.EmEdicao()) return;
  for (const int Com : {SituacaoAguardando, SituacaoAprovado, SituacaoCancelado}) {
    const char* Campo = CampoDataDaSituacao(Com);
    ControleDoCampo(Campo)->SetEnabled(S == Com);
    // Only an empty date gets today's, so a date loaded from the history or typed earlier
    // survives.
    if (S == Com && P.FieldByName(Campo).IsNull()) P.FieldByName(Campo).SetAsDateTime(Date());
    // The contact's date stays for an approval or a cancellation.
    if (S != Com && (Com != SituacaoAguardando || S == SituacaoDiagnosticoCompleto)) P.FieldByName(Campo).Clear();
  }
  for (const char* Botao : {"BtnMarcaDesmarca", "BtnMarcaTodos", "BtnDesmarcaTodos"})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Botao))) B->SetEnabled(S == SituacaoAprovado);
  // Marks are reset only on a real change. Staying on approved keeps the user's choice of items;
  // going from 5 to 6 and back to 5 clears all marks and then sets all, so an individual choice is
  // not restored.
  if (S != SituacaoAprovado)
    MarcaTodas(false);
  else if (FSituacaoAnterior != SituacaoAprovado)
    MarcaTodas(true);
  FSituacaoAnterior = S;
  // A cancellation is the one status that can be confirmed without a payment condition.
  if (auto* Condicao = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_CondicaoPagamento")))
    Condicao->Kovra()->SetObrigatorio(S != SituacaoCancelado);
}

void TAprovacaoOrcManutencao::MarcaDesmarca() {
  TKvClientDataSet& I = cdsItensOrcamento;
  // The status is tested here because the button's handler calls this without testing it. A closed
  // or empty item list is ignored.
  if (!I.Active() || I.IsEmpty() || Situacao() != SituacaoAprovado) return;
  // Anything other than "S", a null included, counts as unmarked and becomes "S".
  I.MarcaLinha(I.FieldByName("Aprovado").AsString() != "S", "Aprovado", "S", "N");
}

// Does not look at the status, because Prepara calls it before one is chosen and SituacaoMudou
// uses it to clear marks when the status is no longer approved.
void TAprovacaoOrcManutencao::MarcaTodas(bool Marca) {
  if (cdsItensOrcamento.Active()) cdsItensOrcamento.MarcaTodas(Marca, "Aprovado", "S", "N");
}

// Tells whether the date in the edit may stand, showing a message when not. It reads the edit and
// not the field, since it runs as the edit's validation. A blank date passes: whether one is
// required is a matter for the required field check.
bool TAprovacaoOrcManutencao::ConfereData(const char* Campo) {
  auto* Edit = dynamic_cast<TKvDbEditDate*>(ControleDoCampo(Campo));
  if (!Edit || !cdsOrcamento.Active() || Edit->LeValorData() == TDateTime()) return true;
  const TDateTime Data = Edit->LeValorData();
  const TDateTime Emissao = cdsOrcamento.FieldByName("Data").AsDateTime();
  // Held as a std::string so that the comparisons below look at the characters; two const char*
  // would be compared by address.
  const std::string Nome = Campo;
  // The first rule broken supplies the message, and null means none was. With emission on the 10th
  // and contact on the 12th, an approval on the 11th fails against the contact, and one on the 9th
  // already fails against the emission.
  const char* Mensagem1 = nullptr;
  if (Nome == "DataContato" && Data < Emissao)
    Mensagem1 = "A Data de Contato não pode ser inferior a Data de Emissão do Orçamento.";
  else if (Nome == "DataAprovacao" && Data < Emissao)
    Mensagem1 = "A Data de Aprovação não pode ser inferior a Data de Emissão do Orçamento.";
  else if (Nome == "DataAprovacao" && DataDoCampo("DataContato") != TDateTime() && Data < DataDoCampo("DataContato"))
    Mensagem1 = "A Data de Aprovação não pode ser inferior a Data de Contato.";
  else if (Nome == "DataCancelamento" && Data < Emissao)
    Mensagem1 = "A Data de Cancelamento não pode ser inferior a Data de Emissão do Orçamento.";
  if (!Mensagem1) return true;
  Mensagem(Mensagem1, 1);
  return false;
}

// Keeps one history row per status: an existing one only gets the new date, a missing one is
// appended with its keys. The change stays in the dataset until Salva applies it, so confirming
// again after a failure finds the row and adds no second one.
void TAprovacaoOrcManutencao::EscreveSituacao(int Status, TDateTime Data) {
  TKvClientDataSet& H = cdsHistoricoOrcamento;
  if (H.Locate("FK_SituacaoOrcamentoManutencao", {TValor::Inteiro32(Status)}, 0)) {
    H.Edit();
  } else {
    H.Append();
    H.FieldByName("FK_OrcamentoManutencao").SetAsInteger(cdsOrcamento.Pk());
    H.FieldByName("FK_SituacaoOrcamentoManutencao").SetAsInteger(Status);
  }
  H.FieldByName("Data").SetAsDateTime(Data);
  H.Post();
}

// A status without a history row is passed over. The deletion, too, reaches the server only
// through Salva.
void TAprovacaoOrcManutencao::ApagaSituacao(int Status) {
  if (cdsHistoricoOrcamento.Locate("FK_SituacaoOrcamentoManutencao", {TValor::Inteiro32(Status)}, 0))
    cdsHistoricoOrcamento.Delete();
}

// Works in order: required fields, posting the parameters, the check for marked items, the
// history, the quotation, and last Salva. The early exits come before the history is touched, so a
// refused confirmation leaves it unchanged.
void TAprovacaoOrcManutencao::Confirma() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& P = DataSet();
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  const int S = Situacao();
  if (S == SituacaoAprovado) {
    bool Algum = false;
    // The marks are searched in a copy, so the user's position in the item grid does not move.
    TClientDataSet Copia;
    cdsItensOrcamento.CopiaDadosPara(Copia, true);
    for (Copia.First(); !Copia.Eof() && !Algum; Copia.Next()) Algum = Copia.FieldByName("Aprovado").AsString() == "S";
    if (!Algum) {
      Mensagem("Não existem itens a serem aprovados.", 1);
      // The parameters were posted above; they go back to editing so the user can change the
      // choice and SituacaoMudou reacts to it.
      P.Edit();
      return;
    }
  }
  // Each case removes the history rows that contradict the chosen status and writes its own. Going
  // from approved back to waiting, for example, deletes the row for 5 and dates the one for 4.
  switch (S) {
    case SituacaoDiagnosticoCompleto:
      for (const int Status : {SituacaoCancelado, SituacaoAprovado, SituacaoAguardando}) ApagaSituacao(Status);
      break;
    case SituacaoAguardando:
      for (const int Status : {SituacaoCancelado, SituacaoAprovado}) ApagaSituacao(Status);
      EscreveSituacao(SituacaoAguardando, DataDoCampo("DataContato"));
      break;
    case SituacaoAprovado:
      ApagaSituacao(SituacaoCancelado);
      // An approval always leaves a contact row as well, dated today when no contact date was
      // given.
      EscreveSituacao(SituacaoAguardando,
                      DataDoCampo("DataContato") != TDateTime() ? DataDoCampo("DataContato") : Date());
      EscreveSituacao(SituacaoAprovado, DataDoCampo("DataAprovacao"));
      break;
    // The waiting row is not removed, so the contact that came before the cancellation stays in
    // the history.
    case SituacaoCancelado:
      ApagaSituacao(SituacaoAprovado);
      EscreveSituacao(SituacaoCancelado, DataDoCampo("DataCancelamento"));
      break;
  }
  // Prepara copied the discounts from the quotation to the parameters; here they go back with the
  // user's changes. The payment condition returns the same way to the current product row, if
  // there is one.
  cdsOrcamento.Edit();
  for (const char* Campo : {"PercentualDesconto", "ValorDesconto"})
    cdsOrcamento.FieldByName(Campo).SetValue(P.FieldByName(Campo).Value());
  cdsOrcamento.Post();
  if (!cdsProdutosEmManutencao.IsEmpty()) {
    cdsProdutosEmManutencao.Edit();
    cdsProdutosEmManutencao.FieldByName("FK_CondicaoPagamento").SetValue(P.FieldByName("FK_CondicaoPagamento").Value());
    cdsProdutosEmManutencao.Post();
  }
  if (Salva()) {
    SetModalResult(mrOk);
    // Shown modally the result closes it; Close would answer mrCancel.
    if (!Modal()) Close();
  } else {
    // After a failed save the screen stays open, and the parameters return to editing for another
    // try.
    P.Edit();
  }
}

// One server transaction: the quotation, its history and, approved, the order.
bool TAprovacaoOrcManutencao::Salva() {
  const TAmpulheta Ampulheta;
  IniciaTransacaoServidor(cdsOrcamento);
  try {
    // ApplyUpdates gives the number of errors, and 0 as its argument tolerates none. The history
    // is sent only if the quotation went through.
    bool Ok = cdsOrcamento.ApplyUpdates(0) == 0 && cdsHistoricoOrcamento.ApplyUpdates(0) == 0;
    // The order comes after the updates, so the server generates it from the data just written in
    // this same transaction.
    if (Ok && Situacao() == SituacaoAprovado) {
      // Closed first because an earlier try may have left it open, and opening it is what makes
      // the server generate the order. An empty answer counts as failure.
      cdsGeraPedido.Close();
      cdsGeraPedido.FetchParams();
      cdsGeraPedido.Params.ParamByName("iFk_Orcamento").Value = TValor::Inteiro32(cdsOrcamento.Pk());
      cdsGeraPedido.Open();
      Ok = !cdsGeraPedido.IsEmpty();
    }
    if (Ok) {
      ConfirmaTransacaoServidor(cdsOrcamento);
      return true;
    }
  } catch (const std::exception& E) {
    // The rollback comes before the message, so the transaction is not held open while the user
    // reads it.
    DesfazTransacaoServidor(cdsOrcamento);
    Mensagem(E.what(), 1);
    return false;
  }
  // Reached when a step reported failure without an exception; it rolls back and shows no message
  // of its own.
  DesfazTransacaoServidor(cdsOrcamento);
  return false;
}

// Leaves without calling Salva, so nothing is sent to the server. Close also serves a screen that
// was not opened modally, and the mrCancel it brings is the result wanted here.
void TAprovacaoOrcManutencao::Cancela() {
  if (Mensagem("Deseja cancelar a operação ?", 3) != mrYes) return;
  SetModalResult(mrCancel);
  Close();
}

// The screen exists before the right is checked, and the unique_ptr frees it on every way out.
// Abre must come before Prepara, which writes to the dataset that it opens.
void AbreAprovacaoOrcManutencao(TComponent* Dono, int Chave) {
  std::unique_ptr<TAprovacaoOrcManutencao> Tela(new TAprovacaoOrcManutencao(Dono));
  if (!VerificaDireito("AprovacaoOrcManutencao", 2)) return;
  if (!Tela->Abre(0) || !Tela->Prepara(Chave)) return;
  ExibeModal(*Tela);
}

namespace {

namespace CTA = CamposTela;

// Takes the field by value and returns the changed copy, so a field built by a CamposTela helper
// can be given its control name inside the initializer below.
DefinicaoCampo NomeadoAprovacao(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

// Ties the screen together: the fields, the change event that leads to SituacaoMudou, the factory
// and the opening routine. The casts in this source depend on the field types here: the three
// dates must yield date edits, and the payment condition a lookup, or its required flag is not
// updated.
extern const DefinicaoTela AprovacaoOrcManutencao{
    .Classe = "TAprovacaoOrcManutencao",
    .Caption = "Aprovação Orcçamento de Manutenção",
    .Rotina = "AbreAprovacaoOrcManutencao",
    .Argumentos = "chave do orçamento",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoAprovacao(CTA::Opcoes("Situacao", "Situação",
                                            {{"Diagnostico Completo", "3"},
                                             {"Aguardando Aprovação", "4"},
                                             {"Orçamento Aprovado", "5"},
                                             {"Orçamento Cancelado", "6"}},
                                            true),
                                "RGSituacao"),
               NomeadoAprovacao(CTA::Obrigatorio(CTA::Data("DataContato", "Contato")), "EDContato"),
               NomeadoAprovacao(CTA::Obrigatorio(CTA::Data("DataAprovacao", "Aprovação", true)), "EDAprovacao"),
               NomeadoAprovacao(CTA::Obrigatorio(CTA::Data("DataCancelamento", "Data Cancel.", true)),
                                "EDCancelamento"),
               NomeadoAprovacao(CTA::Lookup("FK_CondicaoPagamento", "Condição Pagamento", "CondicaoPagamentoReceber"),
                                "DbLCBCondicaoPagamento"),
               NomeadoAprovacao(CTA::Numero("PercentualDesconto", "% Desc.", "999,99"), "ENPercentualDesconto"),
               NomeadoAprovacao(CTA::Numero("ValorDesconto", "Vlr.Desconto", "99.999.999,99", true),
                                "ENValorDesconto")},
    .Eventos = {{"cdsParametros", "Situacao.OnChange",
                 [](TTelaGenerica& T) { dynamic_cast<TAprovacaoOrcManutencao&>(T).SituacaoMudou(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TAprovacaoOrcManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // The first argument is the quotation's key; a call without arguments passes 0.
          AbreAprovacaoOrcManutencao(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
};
