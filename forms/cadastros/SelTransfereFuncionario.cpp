/*
 * Runs a modal dialog that moves an employee from another company of the group into the current
 * one through a server provider. The two combo boxes hold only display text; FEmpresas and
 * FFuncionarios hold the keys at the same positions, so each list must be filled and cleared
 * together with its box. AbreSelTransfereFuncionario builds the form, loads the companies and
 * shows it; choosing a company reloads the employees. A successful confirmation leaves the client
 * data set open, and Resultado reads the new key from it after the dialog closes.
 */
#include "forms/cadastros/SelTransfereFuncionario.h"

#include <exception>
#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelTransfereFuncionario, TForm, )

namespace {

// A required field of the row, captioned by a label of the given name.
template <class T>
T* Controle(TForm& Form, TDisposicao& Disposicao, const char* Nome, const char* Rotulo, const char* Caption,
            int Largura) {
  // The form owns the control. It is marked as required here, so BtnConfirmaClick can leave the
  // empty-field check to ValidaCamposObrigatorios.
  auto* C = new T(&Form);
  C->SetName(Nome);
  C->Kovra()->SetObrigatorio(true);
  Disposicao.Campo(Caption, *C, Largura)->SetName(Rotulo);
  return C;
}

}  // namespace

TSelTransfereFuncionario::TSelTransfereFuncionario(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelTransfereFuncionario");
  SetCaption("Transfere Funcionário");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(430);
  // The data set reaches its provider through a child connection of SCGeralLoja; this chain must
  // be in place before BtnConfirmaClick fetches the parameters.
  ShCFuncionarios.ParentConnection = &DMClient()->SCGeralLoja;
  ShCFuncionarios.ChildName = "DMCadFuncionarios";
  cdsTransfereFuncionario.RemoteServer = &ShCFuncionarios;
  cdsTransfereFuncionario.ProviderName = "dspTransfereFuncionario";

  TDisposicao Disposicao(*this, 98, 12);
  CBEmpresaOrigem =
      Controle<TKvComboBox>(*this, Disposicao, "CBEmpresaOrigem", "LbEmpresaOrigem", "Empresa Origem", 300);
  // The handler uses CBFuncionario, which is created just below, so nothing may trigger a change
  // of company before that.
  CBEmpresaOrigem->OnChange = [this](TComponent*) { CarregaFuncionarios(); };
  Disposicao.Linha();
  CBFuncionario = Controle<TKvComboBox>(*this, Disposicao, "CBFuncionario", "LbFuncionario", "Funcionário", 300);
  Disposicao.Linha();
  EDTransferencia =
      Controle<TKvEditDate>(*this, Disposicao, "EDTransferencia", "LbTransferencia", "Transferência", 90);
  auto* Admissao = new TLabel(this);
  Admissao->SetName("LbAdmissao");
  Admissao->SetCaption(" (Admissão na Empresa nova)");
  Disposicao.Campo("", *Admissao);
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma");
  BtnConfirma->OnClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  Disposicao.Linha().Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  // Taken after the last row is placed, since the height grows with the layout.
  SetClientHeight(Disposicao.Altura());
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  SetActiveControl(CBEmpresaOrigem);
}

// Can be called again: the keys and the box are both emptied before they are refilled.
void TSelTransfereFuncionario::CarregaEmpresas() {
  const TKvAmbiente& A = KvAmbiente();
  auto Q = ConsultaTela("Cadastros.OutrasEmpresasDoGrupo");
  Q->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  // The current company is passed along with the group so that the query can leave it out as an
  // origin.
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(A.PkEmpresa());
  Q->Abre();
  FEmpresas.clear();
  CBEmpresaOrigem->Items().clear();
  for (Q->First(); !Q->Eof(); Q->Next()) {
    FEmpresas.push_back(Q->FieldByName("PK").AsInteger());
    CBEmpresaOrigem->Items().push_back(Q->FieldByName("CODIGO").AsString() + " - " +
                                       Q->FieldByName("NOMEREDUZ").AsString());
  }
  // No company is preselected. The employees are reloaded explicitly rather than counting on the
  // index change to fire OnChange; with index -1 that call just empties their list.
  CBEmpresaOrigem->SetItemIndex(-1);
  CarregaFuncionarios();
}

// Clears before it looks at the company, so employees of the previous choice never remain beside a
// new one or beside none.
void TSelTransfereFuncionario::CarregaFuncionarios() {
  FFuncionarios.clear();
  CBFuncionario->Items().clear();
  CBFuncionario->SetItemIndex(-1);
  const int Indice = CBEmpresaOrigem->ItemIndex();
  if (Indice < 0) return;
  auto Q = ConsultaTela("Cadastros.FuncionariosAtivos");
  // The position in the box is the position in FEmpresas: choosing the third company, index 2,
  // queries with FEmpresas[2].
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(FEmpresas[static_cast<size_t>(Indice)]);
  Q->Abre();
  for (Q->First(); !Q->Eof(); Q->Next()) {
    const TDateTime Admissao = Q->FieldByName("DATAADMISSAO").AsDateTime();
    // The admission date is kept with the key because BtnConfirmaClick compares the transfer date
    // with it without another query.
    FFuncionarios.push_back({Q->FieldByName("PK").AsInteger(), Admissao});
    CBFuncionario->Items().push_back(Q->FieldByName("CODIGO").AsString() + " - " + Q->FieldByName("NOME").AsString() +
                                     " (Admissão: " + DataParaTexto(true, Admissao) + ")");
  }
}

void TSelTransfereFuncionario::BtnConfirmaClick(TComponent*) {
  if (!ValidaCamposObrigatorios(*this)) return;
  // With nothing chosen the index is -1, which as size_t is huge, so at() would throw instead of
  // reading outside the list; the required-field check above comes first for that reason.
  const TFuncionario& F = FFuncionarios.at(static_cast<size_t>(CBFuncionario->ItemIndex()));
  const TDateTime Data = EDTransferencia->LeValorData();
  // An equal date passes: for an admission on 10 March, 10 March is accepted and 9 March is
  // refused.
  if (Data < F.Admissao) {
    Mensagem("A Data de Demissão não pode ser menor que a Data de Admissão", 1);
    if (EDTransferencia->CanFocus()) FocusControl(EDTransferencia);
    return;
  }
  // Each attempt starts from a closed data set with its parameters fetched again, so a retry
  // carries nothing over from a failed one. FetchParams has to precede ParamByName, which looks up
  // what it brought.
  cdsTransfereFuncionario.Close();
  cdsTransfereFuncionario.FetchParams();
  cdsTransfereFuncionario.Params.ParamByName("iPkFuncOri").Value = TValor::Inteiro32(F.Pk);
  cdsTransfereFuncionario.Params.ParamByName("IFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsTransfereFuncionario.Params.ParamByName("dTransferencia").Value = TValor::Data(Data);
  try {
    cdsTransfereFuncionario.Abre();
    // A false result closes the data set and keeps the dialog open, so the user can correct the
    // entry or cancel.
    if (!cdsTransfereFuncionario.GravaComTransacao()) {
      cdsTransfereFuncionario.Close();
      return;
    }
  } catch (const std::exception& E) {
    // Closed here too, so that Resultado gives 0 after a failure.
    cdsTransfereFuncionario.Close();
    Mensagem(E.what(), 1);
    return;
  }
  // Reached only after the transaction succeeds; the data set stays open on purpose, as Resultado
  // needs its row.
  SetModalResult(mrOk);
}

int TSelTransfereFuncionario::Resultado() {
  if (!cdsTransfereFuncionario.Active() || cdsTransfereFuncionario.IsEmpty()) return 0;
  return cdsTransfereFuncionario.FieldByName("IRESULT").AsInteger();
}

int AbreSelTransfereFuncionario(TComponent* Dono) {
  std::unique_ptr<TSelTransfereFuncionario> Dialogo(new TSelTransfereFuncionario(Dono));
  Dialogo->CarregaEmpresas();
  Dialogo->ShowModal();
  // The key is read while Dialogo still exists, because the data set is a member of the form and
  // goes with it. Any way out other than mrOk gives 0.
  return Dialogo->ModalResult() == mrOk ? Dialogo->Resultado() : 0;
}
