/*
 * Sends e-mail either from a dialog built here, over SMTP, or through the user's mail program, as
 * a client setting decides. The dialog is filled by its opener and shown modally; sending then
 * picks an account, copies the edits and attachments into a mail object and follows its progress
 * through a callback. Attachments live in two parallel lists, full paths in FCaminhosAnexos and
 * file names in the list box, which must change together because one index serves both.
 */
#include "forms/cadastros/LibEmailDireto.h"

#include <filesystem>
#include <memory>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvMail.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesHtml.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/VEZuMail.h"
#include "platform/os/Processo.h"

KV_DEFINE_CLASSE(TLibEmailDireto, TForm, )

namespace {

constexpr const char* AvisoSemResposta =
    "</br></br><b>*** IMPORTANTE: e-mail gerado por sistema, favor não responder ***</b>";

// The entries of a list separated by ";" or line breaks, blanks trimmed.
std::vector<std::string> Entradas(const std::string& Lista) {
  std::vector<std::string> Saida;
  std::string Atual;
  // Closes the entry being gathered and drops it when blank, so "a; ;b" gives a and b, and the
  // empty piece between a carriage return and its line feed vanishes.
  const auto Fecha = [&] {
    std::string Entrada = Utf8::Apara(Atual);
    if (!Entrada.empty()) Saida.push_back(std::move(Entrada));
    Atual.clear();
  };
  for (const char C : Lista) {
    if (C == ';' || C == '\r' || C == '\n')
      Fecha();
    else
      Atual += C;
  }
  // The last entry has no separator after it, so it is closed here.
  Fecha();
  return Saida;
}

// Upper case and trimming on both sides make the match ignore case and surrounding blanks. A list
// without entries matches no account.
bool SemResposta(const std::string& Remetente) {
  const std::string Conta = Utf8::Maiusculas(Utf8::Apara(Remetente));
  for (const std::string& E : Entradas(LeIniCliente("eMail", "ContasSemResposta")))
    if (Utf8::Maiusculas(E) == Conta) return true;
  return false;
}

// An empty dataset gives a blank account with port 0, which Completa rejects; ContaDeEnvio relies
// on that to fall back. The password is trimmed, so one made of blanks counts as missing.
TContaEmail LeConta(TKvClientDataSet& Dados) {
  TContaEmail C;
  if (Dados.IsEmpty()) return C;
  C.Conta = Dados.FieldByName("ENVIOEMAILCONTA").AsString();
  C.Host = Dados.FieldByName("ENVIOEMAILHOST").AsString();
  C.Usuario = Dados.FieldByName("ENVIOEMAILUSUARIO").AsString();
  C.Senha = Utf8::Apara(Dados.FieldByName("ENVIOEMAILSENHA").AsString());
  C.Porta = Dados.FieldByName("ENVIOEMAILPORTA").AsInteger();
  C.UsaSSL = Dados.FieldByName("ENVIOEMAILUSASSL").AsString();
  C.UsaTLS = Dados.FieldByName("ENVIOEMAILUSATLS").AsString();
  return C;
}

// The common account, its password in clear, from the library's credentials:
// the server answers it only to a user with the right to a screen that mails.
TContaEmail ContaComum() {
  TKvClientDataSet Dados;
  Dados.RemoteServer = KvAmbiente().RemoteServer;
  Dados.ProviderName = "dspContaEmailComum";
  Dados.Open();
  return LeConta(Dados);
}

// The logged-in user's own account when it is complete, else the common one.
TContaEmail ContaDeEnvio() {
  TKvClientDataSet Dados;
  Dados.RemoteServer = KvAmbiente().RemoteServer;
  Dados.ProviderName = "dspContaEmailUsuario";
  Dados.FetchParams();
  Dados.Open();
  // The fallback replaces the whole account, never single fields: a user account lacking just its
  // port is dropped entirely, so one account's password is not paired with another's host.
  const TContaEmail Usuario = LeConta(Dados);
  return Usuario.Completa() ? Usuario : ContaComum();
}

// The return after the switch gives a blank status for a value that has no case.
const char* TextoDoPasso(TPassoEnvio Passo) {
  switch (Passo) {
    case TPassoEnvio::InicioProcesso:
    case TPassoEnvio::InicioEnvio: return "Iniciando envio.";
    case TPassoEnvio::Cabecalhos: return "Configurando o e-mail.";
    case TPassoEnvio::Login: return "Logando no servidor de e-mail.";
    case TPassoEnvio::ListaPara: return "Processando lista de destinatários.";
    case TPassoEnvio::ListaCC: return "Processando lista CC.";
    case TPassoEnvio::ListaBCC: return "Processando lista BCC.";
    case TPassoEnvio::ListaResponderPara: return "Processando lista ReplyTo.";
    case TPassoEnvio::Dados: return "Enviando dados.";
    case TPassoEnvio::Logout: return "Fazendo Logout no servidor de e-mail.";
    case TPassoEnvio::Fim: return "Terminando e limpando.";
  }
  return "";
}

// The owner is the form around the parent when there is one, so controls placed inside PAnexos
// belong to the form as well. Nothing here deletes them: their lifetime is left to the owner.
template <class T>
T* Cria(TWinControl* Pai, const std::string& Nome, int Left, int Top, int Width, int Height) {
  auto* C = new T(GetParentForm(Pai) ? static_cast<TComponent*>(GetParentForm(Pai)) : Pai);
  C->SetName(Nome);
  C->SetParent(Pai);
  C->SetBounds(Left, Top, Width, Height);
  return C;
}

}  // namespace

// UsaSSL and UsaTLS may be blank, because Envia takes anything but "S" as off.
bool TContaEmail::Completa() const {
  return !Conta.empty() && !Host.empty() && !Usuario.empty() && !Senha.empty() && Porta != 0;
}

// The controls are created from small tables, whose order is also the order on screen. Handlers
// capture this and call the form's methods, so button, menu and keyboard share one implementation
// of each action.
TLibEmailDireto::TLibEmailDireto(TComponent* AOwner) : TForm(AOwner) {
  SetName("LibEmailDireto");
  SetCaption("Envio de Email - Kovra System");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  SetClientHeight(440);

  // Each row carries the address of a member pointer, which the loop fills with the new edit. Top
  // goes through 12, 40, 68 and 96 and ends at 124, where the style buttons are placed.
  const struct {
    const char* Rotulo;
    const char* Nome;
    TEdit** Edit;
  } Edits[] = {{"Para", "ECEmail", &ECEmail},
               {"CC", "ECEmailCC", &ECEmailCC},
               {"CCO", "ECEmailCCO", &ECEmailCCO},
               {"Assunto", "ECAssunto", &ECAssunto}};
  int Top = 12;
  for (const auto& E : Edits) {
    auto* Rotulo = Cria<TLabel>(this, std::string("Lb") + E.Nome, 12, Top + 3, 60, 13);
    Rotulo->SetCaption(E.Rotulo);
    *E.Edit = Cria<TEdit>(this, E.Nome, 80, Top, 430, 21);
    Rotulo->SetFocusControl(*E.Edit);
    Top += 28;
  }
  // The subject is left out because it holds no address. Endereco is captured by value: the loop
  // variable is gone by the time the handler runs.
  for (TEdit* Endereco : {ECEmail, ECEmailCC, ECEmailCCO})
    Endereco->OnExit = [this, Endereco](TComponent*) {
      if (!ValidaEmail(Endereco->Text())) MantemFoco();
    };

  const struct {
    const char* Nome;
    const char* Caption;
    int Estilo;
    TSpeedButton** Botao;
  } Estilos[] = {{"SBNegrito", "N", fsBold, &SBNegrito},
                 {"SBItalico", "I", fsItalic, &SBItalico},
                 {"SBSublinhado", "S", fsUnderline, &SBSublinhado}};
  int Left = 80;
  for (const auto& E : Estilos) {
    *E.Botao = Cria<TSpeedButton>(this, E.Nome, Left, Top, 23, 22);
    (*E.Botao)->SetCaption(E.Caption);
    // Copied out of the table because the handler outlives it; capturing E would leave a dangling
    // reference.
    const int Estilo = E.Estilo;
    (*E.Botao)->OnClick = [this, Estilo](TComponent*) {
      // The exclusive or flips this style alone: on bold italic text, the bold button leaves
      // italic.
      RECorpoEmail->SetSelStyle(RECorpoEmail->SelAttributes().Style ^ Estilo);
    };
    Left += 25;
  }
  RECorpoEmail = Cria<TRichEdit>(this, "RECorpoEmail", 12, Top + 26, 498, 300);

  // Created with width 0, so the panel takes no room until AjustaPainelAnexos widens it for the
  // first attachment.
  PAnexos = Cria<TPanel>(this, "PAnexos", 520, 12, 0, 380);
  PAnexos->SetCaption("Anexos");
  ListaNomeAnexos = Cria<TListBox>(PAnexos, "ListaNomeAnexos", 4, 20, 222, 356);
  PMAnexos = new TPopupMenu(this);
  PMAnexos->SetName("PMAnexos");
  const struct {
    const char* Nome;
    const char* Caption;
    void (TLibEmailDireto::*Acao)();
  } Itens[] = {{"MIAbrir", "Abrir", &TLibEmailDireto::AbreAnexo},
               {"MIAdicionar", "Adicionar", &TLibEmailDireto::EscolheAnexo},
               {"MIRemover", "Remover", &TLibEmailDireto::RemoveAnexo}};
  for (const auto& I : Itens) {
    auto* Item = new TMenuItem(this);
    Item->SetName(I.Nome);
    Item->SetCaption(I.Caption);
    // A copy, for the same reason as the style above: the click comes after the table is gone.
    const auto Acao = I.Acao;
    Item->OnClick = [this, Acao](TComponent*) { (this->*Acao)(); };
    PMAnexos->Items()->Add(Item);
  }
  ListaNomeAnexos->SetPopupMenu(PMAnexos);
  ListaNomeAnexos->OnDblClick = [this](TComponent*) { AbreAnexo(); };
  ListaNomeAnexos->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_RETURN) AbreAnexo();
    if (Key == Teclas::VK_INSERT) EscolheAnexo();
    if (Key == Teclas::VK_DELETE) RemoveAnexo();
  };

  BtnEnviar = Cria<TButton>(this, "BtnEnviar", 12, 404, 90, 25);
  BtnEnviar->SetCaption("Enviar");
  BtnEnviar->OnClick = [this](TComponent*) { Envia(); };
  GGEnvio = Cria<TGauge>(this, "GGEnvio", 112, 404, 200, 25);
  // MostraPasso uses the numeric value of a step as the progress, so Fim has to stay the highest
  // step for the gauge to fill exactly at the end.
  GGEnvio->SetMaxValue(static_cast<int>(TPassoEnvio::Fim));
  GGEnvio->SetVisible(false);
  LbStatus = Cria<TLabel>(this, "LbStatus", 320, 410, 300, 13);
  BtnAnexar = Cria<TButton>(this, "BtnAnexar", 660, 404, 90, 25);
  BtnAnexar->SetCaption("Anexar");
  BtnAnexar->OnClick = [this](TComponent*) { EscolheAnexo(); };
  LbStatus->SetCaption("");
  SetActiveControl(ECEmail);
}

// Must follow every change to FCaminhosAnexos: the panel is 230 wide with attachments and 0 wide
// without.
void TLibEmailDireto::AjustaPainelAnexos() { PAnexos->SetWidth(FCaminhosAnexos.empty() ? 0 : 230); }

// The error_code form answers false for a path that cannot be examined instead of throwing, so
// such a path is skipped silently, as are folders. Duplicates are found by comparing text: the
// same file written as a relative and as a full path is listed twice.
void TLibEmailDireto::AdicionaAnexo(const std::string& Caminho, bool Repete) {
  std::error_code Erro;
  if (!std::filesystem::is_regular_file(Caminho, Erro)) return;
  if (!Repete)
    for (const std::string& C : FCaminhosAnexos)
      if (C == Caminho) return;
  FCaminhosAnexos.push_back(Caminho);
  ListaNomeAnexos->Items().push_back(std::filesystem::path(Caminho).filename().string());
  AjustaPainelAnexos();
}

// Passing false means that choosing a listed path again changes nothing. Cancelling the dialog
// leaves the list as it was.
void TLibEmailDireto::EscolheAnexo() {
  TOpenDialog Dialogo(this);
  Dialogo.Title = "Anexar";
  Dialogo.Filter = "Todos os Arquivos|*.*";
  if (Dialogo.Execute()) AdicionaAnexo(Dialogo.FileName, false);
}

// Without a selection the index is negative, and the call does nothing.
void TLibEmailDireto::RemoveAnexo() {
  const int I = ListaNomeAnexos->ItemIndex();
  if (I < 0 || I >= static_cast<int>(FCaminhosAnexos.size())) return;
  FCaminhosAnexos.erase(FCaminhosAnexos.begin() + I);
  ListaNomeAnexos->Items().erase(ListaNomeAnexos->Items().begin() + I);
  // Selects the item that moved into the gap, or the new last one: removing index 2 of three
  // selects 1. Removing the only item gives -1, no selection.
  ListaNomeAnexos->SetItemIndex(std::min(I, static_cast<int>(FCaminhosAnexos.size()) - 1));
  AjustaPainelAnexos();
}

// The list box shows bare file names, so the path to open is taken from FCaminhosAnexos at the
// same index.
void TLibEmailDireto::AbreAnexo() {
  const int I = ListaNomeAnexos->ItemIndex();
  if (I >= 0 && I < static_cast<int>(FCaminhosAnexos.size())) AbreComProgramaDoSistema(FCaminhosAnexos[I]);
}

// Runs from inside Mail.Envia, through the callback that Envia installs.
void TLibEmailDireto::MostraPasso(TPassoEnvio Passo) {
  GGEnvio->SetProgress(static_cast<int>(Passo));
  LbStatus->SetCaption(TextoDoPasso(Passo));
  // The send runs on this thread: the window repaints at each step.
  Exibidor().ProcessaMensagens();
}

// Success alone closes the dialog, with mrOk. A failure while reading the account, building the
// message or sending shows its text and leaves the dialog open with everything typed, ready for
// another try.
void TLibEmailDireto::Envia() {
  if (ECEmail->Text().empty() && ECEmailCC->Text().empty() && ECEmailCCO->Text().empty()) {
    Mensagem("Nenhum destinatário de email informado.", 1);
    return;
  }
  // A failed attempt leaves its last step in the label and gauge, so both are reset before the
  // gauge appears.
  LbStatus->SetCaption("");
  GGEnvio->SetProgress(1);
  GGEnvio->SetVisible(true);
  // The destructor hides the gauge on every way out, the return inside the catch included.
  struct TEscondeGauge {
    TGauge* Gauge;
    ~TEscondeGauge() { Gauge->SetVisible(false); }
  } Esconde{GGEnvio};
  try {
    const TContaEmail Conta = ContaDeEnvio();
    TVEZuMail Mail;
    Mail.Host = Conta.Host;
    Mail.Port = Conta.Porta;
    Mail.Usuario = Conta.Usuario;
    Mail.Senha = Conta.Senha;
    Mail.SetSSL = Conta.UsaSSL == "S";
    Mail.SetTLS = Conta.UsaTLS == "S";
    Mail.De = Conta.Conta;
    Mail.NomeDe = KvAmbiente().NomeEmpresa;
    Mail.AnexosEmLinha = true;
    for (const std::string& E : Entradas(ECEmail->Text())) Mail.AdicionaDestinatario(E);
    for (const std::string& E : Entradas(ECEmailCC->Text())) Mail.AdicionaCopia(E);
    for (const std::string& E : Entradas(ECEmailCCO->Text())) Mail.AdicionaCopiaOculta(E);
    Mail.Assunto = ECAssunto->Text();
    // The plain text goes beside the HTML body as its alternative. The no-reply notice is added to
    // the HTML alone, and depends on the account actually chosen, not on the recipients.
    Mail.CorpoAlternativo = RECorpoEmail->Text();
    Mail.Corpo = RichEditParaHtml(*RECorpoEmail, SemResposta(Conta.Conta) ? AvisoSemResposta : "");
    for (const std::string& A : FCaminhosAnexos) Mail.AnexaArquivo(A);
    // Has to be set before Mail.Envia, which reports the steps while it runs. Mail is local, so
    // the callback cannot outlive the form.
    Mail.AoAvancar = [this](TPassoEnvio Passo) { MostraPasso(Passo); };
    Mail.Envia();
  } catch (const std::exception& Erro) {
    Mensagem(Erro.what(), 1);
    return;
  }
  SetModalResult(mrOk);
}

// The form has no owner, so the unique_ptr frees it once the modal run ends. The caller is not
// told whether the message was sent.
void AbreLibEmailDireto(const std::string& Para, const std::string& CC, const std::string& CCO,
                        const std::string& Assunto, const std::string& Corpo, const std::string& Anexos) {
  std::unique_ptr<TLibEmailDireto> Form(new TLibEmailDireto(nullptr));
  Form->ECEmail->SetText(Para);
  Form->ECEmailCC->SetText(CC);
  Form->ECEmailCCO->SetText(CCO);
  Form->ECAssunto->SetText(Assunto);
  Form->RECorpoEmail->SetText(Corpo);
  for (const std::string& A : Entradas(Anexos)) Form->AdicionaAnexo(A, true);
  ExibeModal(*Form);
}

// Exactly "S" in the setting opens the dialog; any other value, blank included, goes to the mail
// program. Silencioso matters only on that second path.
void EnviaEmail(const std::string& Para, const std::string& CC, const std::string& CCO, const std::string& Assunto,
                const std::string& Corpo, const std::string& Anexos, bool Silencioso) {
  if (LeIniCliente("eMail", "EnviaEMailDireto") == "S") {
    AbreLibEmailDireto(Para, CC, CCO, Assunto, Corpo, Anexos);
    return;
  }
  TKvMail& Mail = ObtemMail();
  Mail.Para = Entradas(Para);
  Mail.CC = Entradas(CC);
  Mail.CCo = Entradas(CCO);
  Mail.Assunto = Assunto;
  Mail.Anexos = Entradas(Anexos);
  // The body is appended line by line below, and the mail object is held by reference, so lines
  // from an earlier message could remain without this.
  Mail.Corpo.clear();
  std::string Linha;
  for (const char C : Corpo) {
    if (C == '\n') {
      Mail.Corpo.push_back(Linha);
      Linha.clear();
    } else if (C != '\r') {
      Linha += C;
    }
  }
  // Adds what follows the last line feed: "a\r\nb" gives a and b, a body ending in a line feed
  // gives a final blank line, and an empty body gives one blank line.
  Mail.Corpo.push_back(Linha);
  Mail.EnvioSilencioso = Silencioso;
  Mail.Envia();
}
