#include "Lib/controls/LibSenhaOpcional.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/LibImagens.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TLibSenhaOpcional, TForm)

TLibSenhaOpcional::TLibSenhaOpcional(TComponent* AOwner, std::string NomeForm, int TipoOperacao)
    : TForm(AOwner), FNomeForm(std::move(NomeForm)), FTipoOperacao(TipoOperacao) {
  SetName("LibSenhaOpcional");
  SetCaption("Senha de Acesso");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  Font()->SetBold(true);
  SetClientWidth(330);
  SetClientHeight(130);

  Painel = new TPanel(this);
  Painel->SetName("Painel");
  Painel->SetParent(this);
  Painel->SetBounds(0, 0, 330, 88);
  Imagem = new TImage(this);
  Imagem->SetName("Imagem");
  Imagem->SetParent(Painel);
  Imagem->SetBounds(10, 20, 35, 35);
  if (const TBitmap* Chave = ImagemPadrao(IndiceImagemPadrao("CONFIRMATION")).Imagem) *Imagem->Picture() = *Chave;
  EdNomeUsuario = CriaEdit("EdNomeUsuario", "Usuário", 16, LblNomeUsuario);
  EdNomeUsuario->SetMaxLength(20);
  EdSenha = CriaEdit("EdSenha", "Senha", 48, LblSenha);
  EdSenha->SetPasswordChar(U'*');

  BtnOk = new TButton(this);
  BtnOk->SetName("BtnOk");
  BtnOk->SetParent(this);
  BtnOk->SetBounds(80, 98, 75, 25);
  BtnOk->SetCaption("&Ok");
  BtnOk->SetTabStop(true);
  BtnOk->OnClick = [this](TComponent*) { BtnOkClick(); };
  BtnCancela = new TButton(this);
  BtnCancela->SetName("BtnCancela");
  BtnCancela->SetParent(this);
  BtnCancela->SetBounds(175, 98, 75, 25);
  BtnCancela->SetCaption("&Cancela");
  BtnCancela->SetModalResult(mrCancel);
  BtnCancela->SetCancel(true);
  BtnCancela->SetTabStop(true);
  FinalizaCarga();
}

TLibSenhaOpcional::TLibSenhaOpcional(TComponent* AOwner, TProvedorAutorizante Provedor)
    : TLibSenhaOpcional(AOwner) {
  FProvedor = std::move(Provedor);
}

TLibSenhaOpcional::~TLibSenhaOpcional() = default;

TKvEditChar* TLibSenhaOpcional::CriaEdit(const char* Nome, const char* Caption, int Topo, TLabel*& Rotulo) {
  Rotulo = new TLabel(this);
  Rotulo->SetName(std::string("Lbl") + (Nome + 2));
  Rotulo->SetParent(Painel);
  Rotulo->SetBounds(60, Topo + 3, 60, 16);
  Rotulo->SetCaption(Caption);
  auto* Edit = new TKvEditChar(this);
  Edit->SetName(Nome);
  Edit->SetParent(Painel);
  Edit->SetBounds(125, Topo, 190, 22);
  Edit->SetTabStop(true);
  Edit->SetCharCase(ecUpperCase);
  Edit->SetParentFont(false);
  Edit->Font()->SetName("Courier New");
  Edit->Font()->SetSize(10);
  Edit->Font()->SetBold(true);
  Rotulo->SetFocusControl(Edit);
  TKovraProp& Kovra = *Edit->Kovra();
  Kovra.AtribuiLabelAssociado(Rotulo);
  Kovra.AplicaPadroesForm();
  Kovra.SetObrigatorio(true);
  return Edit;
}

bool TLibSenhaOpcional::ValidaUsuario() {
  FAutorizacao = {};
  TKvClientDataSet Usuarios;
  Usuarios.RemoteServer = FProvedor.Servidor ? FProvedor.Servidor : KvAmbiente().RemoteServer;
  Usuarios.ProviderName = FProvedor.Servidor ? FProvedor.Provedor : "dspDireitoAutorizante";
  try {
    Usuarios.FetchParams();
    const auto Atribui = [&](const char* Nome, TValor Valor) {
      if (TParam* P = Usuarios.Params.FindParam(Nome)) P->Value = std::move(Valor);
    };
    Atribui("iPkSistema", TValor::Inteiro32(KvAmbiente().NumeroSistema));
    Atribui("cNomeUsuario", TValor::Texto(Utf8::Apara(EdNomeUsuario->Text())));
    Atribui("cSenha", TValor::Texto(Utf8::Apara(EdSenha->Text())));
    Atribui("sNomeInternoForm", TValor::Texto(FNomeForm));
    Atribui("iTipoOperacao", TValor::Inteiro32(FTipoOperacao));
    Atribui("cNomeInternoRotina", TValor::Texto(""));
    for (const auto& [Nome, Valor] : FProvedor.Parametros) Atribui(Nome.c_str(), Valor);
    if (!Usuarios.AbreAtivo() || Usuarios.IsEmpty()) return false;
  } catch (const std::exception&) {
    return false;
  }
  FAutorizacao.PkUsuario = Usuarios.FieldByName("iPkUsuario").AsInteger();
  FAutorizacao.Direito = Usuarios.FieldByName("cDireito").AsString() == "S";
  return FAutorizacao.PkUsuario != 0;
}

void TLibSenhaOpcional::BtnOkClick() {
  if (!Utf8::Apara(EdNomeUsuario->Text()).empty() && ValidaUsuario()) {
    SetModalResult(mrOk);
    return;
  }
  Mensagem("Usuário ou Senha Inválido", 1);
  FocusControl(EdNomeUsuario);
}

bool AbreLibSenhaOpcional(TComponent* Dono, const std::string& NomeForm, int TipoOperacao,
                          TAutorizacao& Autorizacao) {
  Autorizacao = {};
  TLibSenhaOpcional Form(Dono, NomeForm, TipoOperacao);
  if (Form.ShowModal() != mrOk) return false;
  Autorizacao = Form.Autorizacao();
  return true;
}

bool AbreLibSenhaOpcional(TComponent* Dono, const TProvedorAutorizante& Provedor, TAutorizacao& Autorizacao) {
  Autorizacao = {};
  TLibSenhaOpcional Form(Dono, Provedor);
  if (Form.ShowModal() != mrOk) return false;
  Autorizacao = Form.Autorizacao();
  return true;
}

bool AbreLibSenhaOpcional(TComponent* Dono, int& PkUsuario) {
  TAutorizacao Autorizacao;
  const bool Aceito = AbreLibSenhaOpcional(Dono, {}, 0, Autorizacao);
  PkUsuario = Autorizacao.PkUsuario;
  return Aceito;
}
