/*
 * Runs the editing of a document line's rows directly in the caller's dataset, leaving the
 * quantity rules to derived classes. The toolbar buttons call the virtual checks before a row is
 * inserted, edited or saved, and confirming asks whether the rows are complete. A save point taken
 * on opening lets a cancel restore the dataset. A derived constructor places its fields on the
 * panel and then calls Monta, which creates the grid and sets the first mode.
 */
#include "forms/produtos/ManMovimentoProduto.h"

#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"

KV_DEFINE_CLASSE(TManMovimentoProduto, TForm, )

TManMovimentoProduto::TManMovimentoProduto(TComponent* AOwner, TKvClientDataSet& L, bool Leitura)
    : TForm(AOwner), Linhas(L), SomenteLeitura(Leitura) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  dsLinhas.SetDataSet(&Linhas);
  PnlLinha = CriaEm<TPanel>(*this, *this, "PnlLinha");
  PnlLinha->SetAlign(alTop);
  KvToolBarDetalhe = CriaBarraLinhas(*this, *PnlLinha, Linhas, "BtnGravaItem", "BtnCancelaItem");
  auto* Grava = dynamic_cast<TBtnGravaDetalhe*>(KvToolBarDetalhe->BotaoGrava());
  auto* Inclue = KvToolBarDetalhe->BotaoInclue();
  auto* Altera = KvToolBarDetalhe->BotaoAltera();
  PnlCampos = CriaEm<TPanel>(*this, *PnlLinha, "PnlCampos");
  // Interrupting the button's process keeps the toolbar from starting a row that was refused.
  Inclue->OnClick = [this, Inclue](TComponent*) {
    if (RecusaInclusao()) Inclue->InterrompeProcesso();
  };
  Altera->OnClick = [this](TComponent*) { AntesDeAlterar(); };
  Grava->OnClick = [this, Grava](TComponent*) {
    if (!ConfereLinha()) Grava->InterrompeProcesso();
  };
  // With nothing left no further row starts and "&Confirma" takes the focus.
  Grava->OnAfterClick = [this, Grava](TComponent*) {
    if (!Completo()) return;
    Grava->InterrompeProcesso();
    if (BtnConfirma->Visible() && BtnConfirma->Enabled()) BtnConfirma->SetFocus();
  };
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  BtnCancela = Botao(*this, "BtnCancela", SomenteLeitura ? "Fechar" : "C&ancela", [this](TComponent*) { Cancela(); });
  BtnCancela->SetCancel(true);
  BtnConfirma->SetVisible(!SomenteLeitura);
  // Taken before the user can touch the rows; Desfaz returns to this point.
  FPontoSalvo = Linhas.SavePoint();
  // The close box as "C&ancela".
  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    // A confirmed or already undone dialog closes without a question. Otherwise the answer sets
    // both flags: a refusal keeps the dialog open and lets the question be asked again later.
    if (ModalResult() == mrOk || FDesfeito) return;
    PodeFechar = FDesfeito = Desfaz();
  };
}

TManMovimentoProduto::~TManMovimentoProduto() {
  // The caller's dataset outlives the form, so it must not keep a link to dsLinhas. The grid is
  // released first because dsLinhas, a member, is destroyed before the base class frees the form's
  // controls. Monta must have run, as it sets DBGLinhas.
  DBGLinhas->SetDataSource(nullptr);
  dsLinhas.SetDataSet(nullptr);
}

void TManMovimentoProduto::Monta(TDisposicao& D) {
  DBGLinhas = CriaEm<TKvDbGrid>(*this, *PnlLinha, "DBGLinhas");
  DBGLinhas->SetDataSource(&dsLinhas);
  KvToolBarDetalhe->SetGrid(DBGLinhas);
  EmpilhaLinhas(*KvToolBarDetalhe, *PnlCampos, D, *DBGLinhas, 200);
  auto* PnlBotoes = CriaEm<TPanel>(*this, *this, "PnlBotoes");
  PnlBotoes->SetAlign(alTop);
  TDisposicao Botoes(*PnlBotoes);
  Botoes.Campo("", *BtnConfirma, 90);
  Botoes.Campo("", *BtnCancela, 90);
  PnlBotoes->SetHeight(Botoes.Altura());
  // Adds up the two panels, so it has to follow the steps that set their heights.
  SetClientHeight(PnlLinha->Height() + PnlBotoes->Height());
  if (SomenteLeitura) KvToolBarDetalhe->ModoSomenteLeitura();
  else KvToolBarDetalhe->ModoConsulta();
}

void TManMovimentoProduto::Confirma() {
  // A row still being edited must be saved or cancelled first; otherwise it would be accepted
  // without passing ConfereLinha.
  if (KvToolBarDetalhe->EditandoItem()) return;
  if (!Completo()) {
    Mensagem(MensagemIncompleto(), 1);
    return;
  }
  SetModalResult(mrOk);
}

bool TManMovimentoProduto::Desfaz() {
  if (SomenteLeitura) return true;
  if (Mensagem("Cancela a operação ?", 3, bmNao) != mrYes) return false;
  // The open edit is dropped first, so that the dataset is back in browse when the save point is
  // restored.
  if (Linhas.State() == TDataSetState::dsInsert || Linhas.State() == TDataSetState::dsEdit) Linhas.Cancel();
  Linhas.SetSavePoint(FPontoSalvo);
  return true;
}

void TManMovimentoProduto::Cancela() {
  if (!FDesfeito && !Desfaz()) return;
  // Set before the modal result, so that OnCloseQuery does not ask a second time.
  FDesfeito = true;
  SetModalResult(mrCancel);
}

// A closed dataset, a missing field and a null value all give 0, which callers read as no key.
int TManMovimentoProduto::ChaveLinha(const char* Campo) const {
  const TField* F = Linhas.Active() ? Linhas.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

void EmpilhaLinhas(TKvToolBarDetalhe& Barra, TPanel& Painel, const TDisposicao& Campos, TKvDbGrid& Grade,
                   int AlturaGrade) {
  TWinControl& Pai = *Barra.Parent();
  // The toolbar must already have a parent and be owned by a form; with another owner the
  // reference cast throws.
  const int Largura = dynamic_cast<TForm&>(*Barra.Owner()).ClientWidth() - 8;
  // Both heights are set before the controls are stacked, because the parent's height is taken
  // from the finished layout.
  Painel.SetHeight(Campos.Altura());
  Grade.SetHeight(AlturaGrade);
  TDisposicao D(Pai, 0, 4, 0);
  D.Campo("", Barra);
  D.Linha().Campo("", Painel, Largura);
  D.Linha().Campo("", Grade, Largura);
  Pai.SetHeight(D.Altura());
}

TKvToolBarDetalhe* CriaBarraLinhas(TForm& Form, TWinControl& Pai, TKvClientDataSet& Linhas, const char* Grava,
                                   const char* Cancela) {
  auto* Barra = CriaEm<TKvToolBarDetalhe>(Form, Pai, "KvToolBarDetalhe");
  CriaEm<TBtnGravaDetalhe>(Form, *Barra, Grava);
  CriaEm<TBtnCancelaDetalhe>(Form, *Barra, Cancela);
  CriaEm<TBtnInclueDetalhe>(Form, *Barra, "BtnInclue");
  CriaEm<TBtnAlteraDetalhe>(Form, *Barra, "BtnAltera");
  CriaEm<TBtnExclueDetalhe>(Form, *Barra, "BtnExclue");
  CriaEm<TBtnPrimeiroDetalhe>(Form, *Barra, "BtnPrimeiro");
  CriaEm<TBtnAnteriorDetalhe>(Form, *Barra, "BtnAnterior");
  CriaEm<TBtnPosteriorDetalhe>(Form, *Barra, "BtnPosterior");
  CriaEm<TBtnUltimoDetalhe>(Form, *Barra, "BtnUltimo");
  // Arranged once the nine buttons exist, then tied to the rows.
  Barra->ArrumaBotoes();
  Barra->SetDataSet(&Linhas);
  return Barra;
}
