/*
 * Shows a modal window that moves the company's billing date forward (release) or back (reversal).
 * The free function AbreDataFaturamento checks the access right, opens the company's row and shows
 * the form; DoShow then puts the dataset in insert or edit state and proposes a date. That state
 * lasts while the window is open, since the date edit writes straight into the row. Confirming
 * posts the row and sends it to the server in a transaction; cancelling drops the pending change.
 * FConfirmado carries the outcome back to the caller.
 */
#include "Lib/core/forms/DataFaturamento.h"

#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TDataFaturamento, TForm, )

namespace {

TLabel* CriaRotulo(TForm& Form, const char* Nome, const char* Caption, int Left, int Top) {
  auto* Rotulo = new TLabel(&Form);
  Rotulo->SetName(Nome);
  Rotulo->SetParent(&Form);
  Rotulo->SetCaption(Caption);
  Rotulo->SetLeft(Left);
  Rotulo->SetTop(Top);
  return Rotulo;
}

TButton* CriaBotao(TForm& Form, const char* Nome, const char* Caption, int Left) {
  auto* Botao = new TButton(&Form);
  Botao->SetName(Nome);
  Botao->SetParent(&Form);
  Botao->SetCaption(Caption);
  Botao->SetBounds(Left, 72, 90, 25);
  return Botao;
}

// A company without a row: the database's date, and the key of its new row
// (ConfiguracaoLoja has no generator; its unique company key refuses a second row).
void DadosNovaLinha(TDateTime& Banco, int& Pk) {
  auto Q = ConsultaTela("Sistema.DataBanco");
  Q->Abre();
  Banco = Q->FieldByName("DATABANCO").AsDateTime();
  Pk = Q->FieldByName("PK").AsInteger();
}

}  // namespace

TDataFaturamento::TDataFaturamento(TComponent* AOwner, bool Liberacao) : TForm(AOwner), FLiberacao(Liberacao) {
  SetName("DataFaturamento");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(230);
  SetClientHeight(110);

  ShCDataFaturamento.ParentConnection = &DMClient()->SCGeralLoja;
  ShCDataFaturamento.ChildName = "DMDataFaturamento";
  cdsDataFaturamento.RemoteServer = &ShCDataFaturamento;
  cdsDataFaturamento.ProviderName = "dspDataFaturamento";
  // AbreDataFaturamento fills this parameter by name, so it has to exist before the first opening.
  cdsDataFaturamento.Params.CreateParam(TFieldType::ftInteger, "FK_EMPRESAS");
  DSDataFaturamento.SetDataSet(&cdsDataFaturamento);

  LbDataAtual = CriaRotulo(*this, "LbDataAtual", "Data Atual", 16, 12);
  EDDataAtual = new TKvEditDate(this);
  EDDataAtual->SetName("EDDataAtual");
  EDDataAtual->SetParent(this);
  EDDataAtual->SetBounds(16, 30, 90, 21);
  EDDataAtual->SetReadOnly(true);
  EDDataAtual->SetTabStop(false);

  LbNovaData = CriaRotulo(*this, "LbNovaData", "Nova Data", 124, 12);
  DBEDNovaData = new TKvDbEditDate(this);
  DBEDNovaData->SetName("DBEDNovaData");
  DBEDNovaData->SetParent(this);
  DBEDNovaData->SetBounds(124, 30, 90, 21);
  DBEDNovaData->AtribuiDataSource(&DSDataFaturamento);
  DBEDNovaData->AtribuiDataField("DATAFATURAMENTO");
  DBEDNovaData->Kovra()->SetObrigatorio(true);
  DBEDNovaData->SetOnValida([this](TComponent* Sender, bool& lValido) { DBEDNovaDataValida(Sender, lValido); });

  BtnConfirma = CriaBotao(*this, "BtnConfirma", "&Confirma", 16);
  BtnConfirma->OnClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };
  BtnCancela = CriaBotao(*this, "BtnCancela", "C&ancela", 124);
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent* Sender) { BtnCancelaClick(Sender); };
  SetActiveControl(DBEDNovaData);
}

TDataFaturamento::~TDataFaturamento() {
  // Members are destroyed before the TForm base that owns the controls, so the edit and the data
  // source are unhooked here, while everything they point to still exists.
  DBEDNovaData->AtribuiDataSource(nullptr);
  DSDataFaturamento.SetDataSet(nullptr);
}

void TDataFaturamento::AbreDataFaturamento() {
  cdsDataFaturamento.Close();
  cdsDataFaturamento.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsDataFaturamento.Abre();
}

void TDataFaturamento::DoShow() {
  TForm::DoShow();
  // Atual stays the null date when the company has no row, so no next day is worked out from it
  // below.
  TDateTime Atual = DataNula(), Banco;
  if (cdsDataFaturamento.IsEmpty()) {
    int Pk = 0;
    DadosNovaLinha(Banco, Pk);
    cdsDataFaturamento.Append();
    cdsDataFaturamento.FieldByName("PK").SetAsInteger(Pk);
    cdsDataFaturamento.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  } else {
    Atual = cdsDataFaturamento.FieldByName("DATAFATURAMENTO").AsDateTime();
    Banco = cdsDataFaturamento.FieldByName("DATABANCO").AsDateTime();
    cdsDataFaturamento.Edit();
  }
  EDDataAtual->AtribuiValorData(Atual);
  TDateTime Nova = Banco;
  // A release whose database date equals the current billing date proposes the next day: with both
  // at 10/05 it offers 11/05. In the other cases the database's date is proposed as it is.
  if (!DataVazia(Atual) && FLiberacao && Banco == Atual) Nova = Atual + 1;
  // Needs the insert or edit state entered above. From here on the field holds the proposed date,
  // so the old one is found only in EDDataAtual.
  cdsDataFaturamento.FieldByName("DATAFATURAMENTO").SetAsDateTime(Nova);
}

void TDataFaturamento::DBEDNovaDataValida(TComponent*, bool& lValido) {
  // The comparison uses the date DoShow placed in EDDataAtual, because the row's own field has
  // already been overwritten with the new date.
  const TDateTime Atual = EDDataAtual->LeValorData();
  const TDateTime Nova = DBEDNovaData->LeValorData();
  if (FLiberacao ? Nova >= Atual : Nova <= Atual) return;
  Mensagem(std::string("A Nova Data deve ser ") + (FLiberacao ? "maior" : "menor") + " que a Data Atual.", 1);
  lValido = false;
}

void TDataFaturamento::BtnConfirmaClick(TComponent*) {
  if (!ValidaCamposObrigatorios(*this)) return;
  // What was typed in the edit has to reach the field before Post ends the editing state.
  DBEDNovaData->AtualizaRegistro();
  cdsDataFaturamento.Post();
  if (!cdsDataFaturamento.GravaComTransacao()) {
    // Post left the row out of editing; after a refused save it is edited again, so the user can
    // correct the date and confirm once more.
    cdsDataFaturamento.Edit();
    return;
  }
  FConfirmado = true;
  SetModalResult(mrOk);
}

void TDataFaturamento::BtnCancelaClick(TComponent*) {
  cdsDataFaturamento.Cancel();
  SetModalResult(mrCancel);
}

bool AbreDataFaturamento(TComponent* Dono, bool Liberacao) {
  std::unique_ptr<TDataFaturamento> Form(new TDataFaturamento(Dono, Liberacao));
  // The right is looked up under the form's name, so the SetName in the constructor is part of the
  // access rule. A refusal answers false before any data is opened.
  if (!VerificaDireito(Form->Name(), TipoDireito::Acesso)) return false;
  Form->SetCaption(std::string(Liberacao ? "Liberação" : "Estorno") + " da Data de Faturamento");
  // Must come before the window is shown: DoShow decides between a new row and an edit by whether
  // this result is empty.
  Form->AbreDataFaturamento();
  ExibeModal(*Form);
  return Form->Confirmado();
}
