/*
 * Warns when the company's billing date is undefined or differs from today, and offers a link to
 * the window that changes it. PreparaMensagem reads the store settings, writes the text and
 * decides separately whether to show the window and what to answer. AbreMostraDataFaturamento
 * shows the form if needed, and VerificaDataFaturamento then reloads the settings.
 */
#include "Lib/core/forms/MostraDataFaturamento.h"

#include <memory>

#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/forms/DataFaturamento.h"
#include "platform/data/Field.h"
#include "platform/ui/LibImagens.h"

KV_DEFINE_CLASSE(TMostraDataFaturamento, TForm, )

TMostraDataFaturamento::TMostraDataFaturamento(TComponent* AOwner) : TForm(AOwner) {
  SetName("MostraDataFaturamento");
  SetCaption("Data de Faturamento");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(360);
  SetClientHeight(150);

  Imagem = new TImage(this);
  Imagem->SetName("Imagem");
  Imagem->SetParent(this);
  Imagem->SetBounds(16, 16, 32, 32);
  // The standard image may be absent; the picture is then left empty.
  if (const TBitmap* Figura = ImagemPadrao(IndiceImagemPadrao("WARNING")).Imagem) *Imagem->Picture() = *Figura;

  LblMsg1 = new TLabel(this);
  LblMsg1->SetName("LblMsg1");
  LblMsg1->SetParent(this);
  LblMsg1->SetAutoSize(false);
  LblMsg1->SetWordWrap(true);
  LblMsg1->SetBounds(64, 16, 280, 56);

  LbMsg2 = new TLabel(this);
  LbMsg2->SetName("LbMsg2");
  LbMsg2->SetParent(this);
  LbMsg2->SetCaption("Acerte a Data de Faturamento");
  LbMsg2->SetLeft(64);
  LbMsg2->SetTop(84);

  LbAcertaData = new TLabel(this);
  LbAcertaData->SetName("LbAcertaData");
  LbAcertaData->SetParent(this);
  LbAcertaData->SetCaption("clicando aqui.");
  // Placed right after the end of LbMsg2, so the two labels read as one sentence. LbMsg2 needs its
  // caption and position first.
  LbAcertaData->SetLeft(LbMsg2->Left() + LbMsg2->Width() + 4);
  LbAcertaData->SetTop(84);
  LbAcertaData->SetCursor(crHandPoint);
  LbAcertaData->Font()->SetStyle(fsUnderline);
  LbAcertaData->OnClick = [this](TComponent* Sender) { LbAcertaDataClick(Sender); };

  BtnOk = new TButton(this);
  BtnOk->SetName("BtnOk");
  BtnOk->SetParent(this);
  BtnOk->SetCaption("&Ok");
  BtnOk->SetBounds(143, 112, 75, 25);
  BtnOk->SetDefault(true);
  BtnOk->SetCancel(true);
  BtnOk->SetModalResult(mrOk);
}

// The answer and FMostrar are independent. Control switched off gives true and no window; an
// undefined date gives false and a window; a date other than today gives true and a window.
bool TMostraDataFaturamento::PreparaMensagem() {
  FMostrar = false;
  if (CampoConfiguracaoLoja("ControlaDataFaturamento").AsString() != "S") return true;
  const TDateTime Faturamento = CampoConfiguracaoLoja("DataFaturamento").AsDateTime();
  if (DataVazia(Faturamento)) {
    LblMsg1->SetCaption("Data de Faturamento não definida !!!");
    FMostrar = true;
    return false;
  }
  if (Faturamento != Date()) {
    LblMsg1->SetCaption("A Data de Faturamento diferente da data do sistema Operacional.\nData para Faturamento..: " +
                        FormatDateTime("dd/mm/yyyy", Faturamento) + "\nData da Base de Dados: " +
                        FormatDateTime("dd/mm/yyyy", CampoConfiguracaoLoja("DataBanco").AsDateTime()));
    FMostrar = true;
  }
  return true;
}

void TMostraDataFaturamento::LbAcertaDataClick(TComponent*) {
  // The direction follows from today's date: with billing at 10/05 and today 12/05 it opens as a
  // release, while a billing date ahead of today opens as a reversal.
  const bool Liberacao = Date() > CampoConfiguracaoLoja("DataFaturamento").AsDateTime();
  // Closes this window too once a new date was confirmed; after a cancel the warning stays.
  if (AbreDataFaturamento(this, Liberacao)) SetModalResult(mrOk);
}

bool AbreMostraDataFaturamento() {
  std::unique_ptr<TMostraDataFaturamento> Form(new TMostraDataFaturamento(nullptr));
  // The answer is settled before the window is shown, so what the user does there does not alter
  // it.
  const bool EmOrdem = Form->PreparaMensagem();
  if (Form->Mostrar()) ExibeModal(*Form);
  return EmOrdem;
}

bool VerificaDataFaturamento() {
  const bool EmOrdem = AbreMostraDataFaturamento();
  // The window may have saved another date, and CampoConfiguracaoLoja should then read the new
  // row.
  RecarregaConfiguracaoLoja();
  return EmOrdem;
}
