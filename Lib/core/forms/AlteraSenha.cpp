#include "Lib/core/forms/AlteraSenha.h"

#include <memory>
#include <stdexcept>
#include <tuple>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/AppServer.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TAlteraSenha, TForm, )

namespace {

TEdit* EditSenha(TAlteraSenha& Form, const char* Nome) {
  auto* Edit = new TEdit(&Form);
  Edit->SetName(Nome);
  Edit->SetPasswordChar(U'*');
  return Edit;
}

}  // namespace

TAlteraSenha::TAlteraSenha(TComponent* AOwner) : TForm(AOwner) {
  SetName("AlteraSenha");
  SetCaption("Alteração de Senha");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(260);

  EDSenhaAtual = EditSenha(*this, "EDSenhaAtual");
  EDNovaSenha = EditSenha(*this, "EDNovaSenha");
  EDConfirmacao = EditSenha(*this, "EDConfirmacao");

  TDisposicao Disposicao(*this, 80, 16);
  Disposicao.Campo("Senha Atual", *EDSenhaAtual, 148);
  Disposicao.Linha().Campo("Nova Senha", *EDNovaSenha, 148);
  Disposicao.Linha().Campo("Confirmação", *EDConfirmacao, 148);
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(EDSenhaAtual);
}

void TAlteraSenha::Confirma() {
  const std::string Nova = EDNovaSenha->Text();
  if (EDConfirmacao->Text() != Nova) {
    Mensagem(MensagemConfirmacaoNaoConfere, 1);
    EDConfirmacao->SetText("");
    FocusControl(EDConfirmacao);
    return;
  }
  TParams Params;
  Params.CreateParam(TFieldType::ftString, "cSenhaAtual").Value = TValor::Texto(EDSenhaAtual->Text());
  Params.CreateParam(TFieldType::ftString, "cNovaSenha").Value = TValor::Texto(Nova);
  try {
    KvAmbiente().RemoteServer->AS_Execute("dspAlteraSenha", "", Params);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
    EDSenhaAtual->SetText("");
    FocusControl(EDSenhaAtual);
    return;
  }
  // A connection made anew logs in with the password that now holds.
  if (TDMClient* Conexoes = DMClient()) Conexoes->LembraLogin(KvAmbiente().NomeUsuario, Nova);
  SetModalResult(mrOk);
}

void AbreAlteraSenha(TComponent* Dono) {
  std::unique_ptr<TAlteraSenha> Form(new TAlteraSenha(Dono));
  ExibeModal(*Form);
}
