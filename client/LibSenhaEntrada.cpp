/*
 * Asks for user name and password, has the server check them, and on success writes the user and
 * company into the environment record. AbreLibSenhaEntrada prepares the form, passing the
 * remembered login and the start-up flag before ShowModal, because DoShow already uses the
 * remembered values and may submit them at once. ConfereSenha only queries; BtnOkClick decides
 * what the answer means and sets the modal result. The failure count is shared by all the logins
 * of the run.
 */
#include "client/LibSenhaEntrada.h"

#include <chrono>
#include <thread>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "client/LibSplashScreen.h"
#include "platform/base/Log.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// The title bar's icon and buttons beside the caption, with their margins.
constexpr int LarguraBotoesTitulo = 120;
// The title bar draws in the window manager's font, wider than the form's:
// the caption measured in the form's bold font is taken a quarter wider.
int LarguraTitulo(int LarguraNaFonteDoForm) { return LarguraNaFonteDoForm * 5 / 4 + LarguraBotoesTitulo; }

// Failed logins of the whole run.
int Falhas = 0;
constexpr int MaximoFalhasInicio = 10;

// A parameter the provider does not declare is skipped without an error.
void AtribuiParam(TKvClientDataSet& D, const char* Nome, TValor Valor) {
  if (TParam* P = D.Params.FindParam(Nome)) P->Value = std::move(Valor);
}

// A remembered password that cannot be read is not offered.
std::string SenhaLembrada() {
  try {
    return LeSenhaLogin();
  } catch (const std::exception& E) {
    RegistraLog(std::string("Senha lembrada ilegível: ") + E.what());
    return {};
  }
}

}  // namespace

KV_DEFINE_CLASSE(TLibSenhaEntrada, TForm)

TLibSenhaEntrada::TLibSenhaEntrada(TComponent* AOwner)
    : TForm(AOwner), FDireitoUsuario(std::make_unique<TKvClientDataSet>()) {
  SetName("LibSenhaEntrada");
  SetCaption("Senha de Acesso");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(320);
  SetClientHeight(110);
  EdNomeUsuario = CriaEdit("EdNomeUsuario", "Usuário:", 12);
  EdNomeUsuario->SetMaxLength(20);
  EdSenha = CriaEdit("EdSenha", "Senha:", 42);
  EdSenha->SetPasswordChar(U'*');
  BtnOk = new TButton(this);
  BtnOk->SetName("BtnOk");
  BtnOk->SetParent(this);
  BtnOk->SetBounds(70, 76, 80, 25);
  BtnOk->SetCaption("&Confirma");
  BtnOk->SetTabStop(true);
  BtnOk->SetDefault(true);
  BtnOk->OnClick = [this](TComponent*) { BtnOkClick(); };
  BtnCancela = new TButton(this);
  BtnCancela->SetName("BtnCancela");
  BtnCancela->SetParent(this);
  BtnCancela->SetBounds(170, 76, 80, 25);
  BtnCancela->SetCaption("C&ancela");
  BtnCancela->SetTabStop(true);
  BtnCancela->SetCancel(true);
  BtnCancela->SetModalResult(mrCancel);
  // The dataset takes the environment's RemoteServer as it stands at construction, which is why
  // AbreLibSenhaEntrada calls NovaSessao before it builds the form.
  FDireitoUsuario->RemoteServer = KvAmbiente().RemoteServer;
  FDireitoUsuario->ProviderName = "dspDireitoSistema";
  FinalizaCarga();
}

// Defined here, where TKvClientDataSet is complete: the header only declares the class, and
// unique_ptr needs the full type to delete it.
TLibSenhaEntrada::~TLibSenhaEntrada() = default;

TKvEditChar* TLibSenhaEntrada::CriaEdit(const char* Nome, const char* Caption, int Topo) {
  auto* Rotulo = new TLabel(this);
  Rotulo->SetName(std::string("Lbl") + Nome);
  Rotulo->SetParent(this);
  Rotulo->SetBounds(12, Topo + 3, 60, 16);
  Rotulo->SetCaption(Caption);
  auto* Edit = new TKvEditChar(this);
  Edit->SetName(Nome);
  Edit->SetParent(this);
  Edit->SetBounds(80, Topo, 220, 22);
  Edit->SetTabStop(true);
  // Applies to both edits, so the password is typed in upper case as well.
  Edit->SetCharCase(ecUpperCase);
  Rotulo->SetFocusControl(Edit);
  Edit->Kovra()->AtribuiLabelAssociado(Rotulo);
  Edit->Kovra()->SetObrigatorio(true);
  Edit->Kovra()->SetTabEnter(true);
  return Edit;
}

void TLibSenhaEntrada::DoShow() {
  TForm::DoShow();
  if (!FUsuarioLembrado.empty()) EdNomeUsuario->SetText(FUsuarioLembrado);
  if (!FSenhaLembrada.empty()) EdSenha->SetText(FSenhaLembrada);
  if (TLibSplashScreen* Splash = SplashScreen()) Splash->Close();
  // With both values remembered the login is submitted without a click. If it fails, the form
  // stays open with the fields filled, and the attempt counts like a typed one.
  if (!FUsuarioLembrado.empty() && !FSenhaLembrada.empty()) BtnOkClick();
}

void TLibSenhaEntrada::DefineTitulo(const std::string& Titulo) {
  SetCaption(Titulo);
  TFont Negrito;
  Negrito.Assign(*Font());
  Negrito.SetBold(true);
  int Largura = 0, Altura = 0;
  Exibidor().MedeTexto(Negrito, Titulo, 0, Largura, Altura);
  // A caption measured at 320 needs 320 * 5 / 4 + 120 = 520. From a client width of 320, Falta is
  // 200: the edits grow by 200 and the buttons move by 100, which keeps the pair centred. A
  // caption that already fits changes nothing.
  const int Falta = LarguraTitulo(Largura) - ClientWidth();
  if (Falta <= 0) return;
  SetClientWidth(ClientWidth() + Falta);
  for (TControl* Edit : {EdNomeUsuario, EdSenha}) Edit->SetWidth(Edit->Width() + Falta);
  for (TControl* Botao : {BtnOk, BtnCancela}) Botao->SetLeft(Botao->Left() + Falta / 2);
}

void TLibSenhaEntrada::LeLoginLembrado() {
  FUsuarioLembrado = LeIniCliente("Login", "Usuario");
  FSenhaLembrada = SenhaLembrada();
}

bool TLibSenhaEntrada::ConfereSenha() {
  TKvClientDataSet& D = *FDireitoUsuario;
  // Closed first so that a new attempt runs the query again with the new parameters. The parameter
  // list is fetched only once and then reused.
  D.Close();
  try {
    if (D.Params.Count() == 0) D.FetchParams();
    AtribuiParam(D, "iPkSistema", TValor::Inteiro32(KvAmbiente().NumeroSistema));
    AtribuiParam(D, "cNomeUsuario", TValor::Texto(EdNomeUsuario->Text()));
    AtribuiParam(D, "cSenha", TValor::Texto(EdSenha->Text()));
    return D.AbreAtivo();
  } catch (const std::exception& E) {
    const std::string Texto = E.what();
    // Only the end of the text is compared, so anything the server puts before it is dropped from
    // the message. Other errors are shown whole, and they too make the attempt fail.
    Mensagem(Texto.ends_with("Usuário/Senha não cadastrado") ? "Usuário/Senha não cadastrado." : Texto, 1);
    D.Close();
    return false;
  }
}

void TLibSenhaEntrada::BtnOkClick() {
  if (!ConfereSenha()) {
    // The count goes up in either mode, but only a start-up login is ended by it. The earlier
    // failures put the focus back on the user name.
    if (++Falhas == MaximoFalhasInicio && FInicio) {
      const TKvAmbiente& A = KvAmbiente();
      Mensagem("Somente os usuários pré-cadastrados estão autorizados \ra utilizar o sistema " + A.NomeSistema +
                   " - Versão: " + A.Versao + " ." + "\r" + "Procure o supervisor do Sistema para maiores informações.",
               1);
      SetModalResult(mrCancel);
      return;
    }
    FocusControl(EdNomeUsuario);
    return;
  }
  const TKvClientDataSet& D = *FDireitoUsuario;
  // The password was right but the user lacks this system: the form closes at once and the failure
  // count is not touched.
  if (D.FieldByName("cDireitoSistema").AsString() != "S") {
    Mensagem("Usuário sem direito a este sistema", 1);
    SetModalResult(mrCancel);
    return;
  }
  TKvAmbiente& A = KvAmbiente();
  A.iPkUsuario = D.FieldByName("iPkUsuario").AsInteger();
  A.iCodigoUsuario = D.FieldByName("iCodigoUsuario").AsInteger();
  A.NomeUsuario = EdNomeUsuario->Text();
  A.SupervisorGeral = D.FieldByName("cSupervisorGeral").AsString() == "S";
  // A user without the right to the current company continues with company 0, meaning none
  // selected; the main form then offers the choice.
  if (!TemDireitoEmpresa(A.NumeroSistema, A.iPkUsuario, A.PkEmpresa(), false)) A.SelecionaEmpresa(0);
  A.CarregaEmpresa();
  // Reached only after both the password and the system right were accepted, so a refused login is
  // not remembered.
  if (TDMClient* Conexoes = DMClient()) Conexoes->LembraLogin(EdNomeUsuario->Text(), EdSenha->Text());
  FAceito = true;
  SetModalResult(mrOk);
}

bool AbreLibSenhaEntrada(TComponent* Dono, bool Inicio) {
  // A login after the start-up asks for a new session first; at start-up the connection has just
  // been made.
  if (TDMClient* Conexoes = DMClient(); Conexoes && !Inicio) Conexoes->NovaSessao();
  TLibSenhaEntrada Form(Dono);
  Form.LeLoginLembrado();
  Form.AtribuiInicio(Inicio);
  const TKvAmbiente& A = KvAmbiente();
  Form.DefineTitulo("Senha de Acesso - " + A.NomeSistema + " - Versão " + A.Versao);
  // Holds the login back until the splash has had its minimum time. The messages must be processed
  // in the loop, since the splash's timer fires through them; sleeping alone would never end the
  // wait.
  if (Inicio)
    while (SplashScreen() && !SplashScreen()->TempoMinimo()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Application().ProcessMessages();
    }
  Form.ShowModal();
  return Form.Aceito();
}
