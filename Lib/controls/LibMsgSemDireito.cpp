#include "Lib/controls/LibMsgSemDireito.h"

#include "platform/data/Recusas.h"
#include "platform/ui/LibImagens.h"

KV_DEFINE_CLASSE(TLibMsgErroDireito, TForm)

TLibMsgErroDireito::TLibMsgErroDireito(TComponent* AOwner, std::string NomeForm, int TipoOperacao)
    : TForm(AOwner), FNomeForm(std::move(NomeForm)), FTipoOperacao(TipoOperacao) {
  SetName("LibMsgErroDireito");
  SetCaption("Usuário sem Direito");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetClientWidth(360);
  SetClientHeight(130);

  Imagem = new TImage(this);
  Imagem->SetName("Imagem");
  Imagem->SetParent(this);
  Imagem->SetBounds(12, 16, 35, 35);
  if (const TBitmap* Parada = ImagemPadrao(IndiceImagemPadrao("ERROR")).Imagem) *Imagem->Picture() = *Parada;

  LblMsg1 = new TLabel(this);
  LblMsg1->SetName("LblMsg1");
  LblMsg1->SetParent(this);
  LblMsg1->SetAutoSize(false);
  LblMsg1->SetWordWrap(true);
  LblMsg1->SetBounds(60, 16, 288, 32);
  LblMsg1->SetCaption(MensagemSemDireito);

  LbMsg2 = new TLabel(this);
  LbMsg2->SetName("LbMsg2");
  LbMsg2->SetParent(this);
  LbMsg2->SetBounds(60, 56, 120, 16);
  LbMsg2->SetCaption("ou obtenha autorização ");

  LbAutorizacao = new TLabel(this);
  LbAutorizacao->SetName("LbAutorizacao");
  LbAutorizacao->SetParent(this);
  LbAutorizacao->SetBounds(184, 56, 80, 16);
  LbAutorizacao->SetCaption("clicando aqui.");
  LbAutorizacao->SetParentFont(false);
  LbAutorizacao->Font()->SetColor(clBlue);
  LbAutorizacao->Font()->SetStyle(fsUnderline);
  LbAutorizacao->SetCursor(crHandPoint);
  LbAutorizacao->OnClick = [this](TComponent*) { LbAutorizacaoClick(); };

  BtnOk = new TButton(this);
  BtnOk->SetName("BtnOk");
  BtnOk->SetParent(this);
  BtnOk->SetBounds(142, 92, 75, 25);
  BtnOk->SetCaption("&Ok");
  BtnOk->SetModalResult(mrOk);
  BtnOk->SetDefault(true);
  BtnOk->SetTabStop(true);
}

void TLibMsgErroDireito::LbAutorizacaoClick() {
  AbreLibSenhaOpcional(this, FNomeForm, FTipoOperacao, FAutorizacao);
  if (FAutorizacao.PkUsuario != 0) SetModalResult(mrOk);
}

TAutorizacao AbreLibMsgErroDireito(const std::string& NomeForm, int TipoOperacao) {
  TLibMsgErroDireito Dialogo(Application().MainForm(), NomeForm, TipoOperacao);
  Dialogo.ShowModal();
  return Dialogo.Autorizacao();
}
