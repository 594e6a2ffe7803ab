/*
 * Asks for an issued invoice, found through its series, and for an amount, and gives both to the
 * caller only when the dialog was confirmed with an invoice that has a key.
 */
#include "forms/produtos/SelNFEmitidaValorizacao.h"

#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelNFEmitidaValorizacao, TForm, )

TSelNFEmitidaValorizacao::TSelNFEmitidaValorizacao(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelNFEmitidaValorizacao");
  SetCaption("Seleção de Nota Fiscal Emitida");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(520);
  TDisposicao Disposicao(*this, 110, 16);
  DBLCSerie = CaixaComDescricao(*this, Disposicao, "DBLCSerie", "Série", "SeriesNota", 120, "");
  // The invoice box is built from the series box, so the series must be created first.
  DBLCNota = CaixaNotaFiscal(*this, Disposicao, *DBLCSerie);
  EDValor = new TKvEditNum(this);
  EDValor->SetName("EDValor");
  // The picture and the ban on negatives together keep the amount between 0 and 999.999.999,99.
  EDValor->AtribuiPicture("999.999.999,99");
  EDValor->SetAceitaNegativos(false);
  Disposicao.Linha().Campo("Valorização", *EDValor, 120)->SetName("LbValor");
  // These marks are what ValidaCamposObrigatorios goes by in Confirma.
  DBLCSerie->Kovra()->SetObrigatorio(true);
  DBLCNota->Kovra()->SetObrigatorio(true);
  EDValor->Kovra()->SetObrigatorio(true);
  BtnConfirma = new TButton(this);
  BtnConfirma->SetName("BtnConfirma");
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = new TButton(this);
  BtnCancela->SetName("BtnCancela");
  BtnCancela->SetCaption("C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientHeight(Disposicao.Altura());
}

void TSelNFEmitidaValorizacao::Confirma() {
  // The key is tested besides the required fields because 0 is what the caller gets for a cancel;
  // a confirmed form must never return it.
  if (!ValidaCamposObrigatorios(*this) || PkNota() == 0) return;
  SetModalResult(mrOk);
}

int TSelNFEmitidaValorizacao::PkNota() const { return ChaveDaCaixa(*DBLCNota); }

int AbreSelNFEmitidaValorizacao(TComponent* Dono, Currency& Valor) {
  std::unique_ptr<TSelNFEmitidaValorizacao> Form(new TSelNFEmitidaValorizacao(Dono));
  // On a cancel Valor keeps whatever the caller had in it, so it may be used only when the
  // returned key is not 0.
  if (ExibeModal(*Form) != mrOk) return 0;
  Valor = Form->EDValor->LeAsCurrency();
  return Form->PkNota();
}
