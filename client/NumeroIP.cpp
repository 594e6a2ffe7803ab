/*
 * Shows a modal dialog for the server's IP number, name, port and update folder, and gives the
 * four back only when confirmed. AbreFNumeroIP fills the fields from its caller's variables, runs
 * the form and copies the fields back after mrOk. Inside the form the name and the IP number are
 * checked against each other by a lookup, either can be fetched from the other by a button, and a
 * change of name rewrites the update folder. The confirming button closes the form only after the
 * required fields and the port have passed.
 */
#include "client/NumeroIP.h"

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/LibFuncoesSistema.h"
#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// Offered in the dialog when the port that comes in is not a valid one.
constexpr int PortaPadrao = 211;

// Takes 64 bits so that a number typed too large for an int is judged before it is narrowed.
bool PortaValida(int64_t Porta) { return Porta >= 1 && Porta <= 65535; }

std::string EntreAspas(const std::string& Texto) { return "\"" + Texto + "\""; }

}  // namespace

KV_DEFINE_CLASSE(TFNumeroIP, TForm)

TFNumeroIP::TFNumeroIP(TComponent* AOwner) : TForm(AOwner) {
  SetName("FNumeroIP");
  SetCaption("Nome e IP do Computador Servidor");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  SetClientWidth(470);
  SetClientHeight(170);

  EcNumeroIP = CriaEditChar("EcNumeroIP", "Número IP do Servidor", 12, 140);
  EcNomeServidor = CriaEditChar("EcNomeServidor", "Nome do Servidor", 40, 200);
  // Both events lead to the same rewrite, which depends only on the name's text, so running it
  // twice gives the same folder.
  EcNomeServidor->OnChange = [this](TComponent*) { NomeServidorMudou(); };
  EcNomeServidor->OnKeyUp = [this](TComponent*, uint16_t&, TShiftState) { NomeServidorMudou(); };
  EcNomeServidor->SetOnValida([this](TComponent*, bool& lValido) { ValidaHost(lValido); });

  auto* RotuloPorta = new TLabel(this);
  RotuloPorta->SetName("LblPorta");
  RotuloPorta->SetParent(this);
  RotuloPorta->SetBounds(8, 71, 150, 16);
  RotuloPorta->SetCaption("Porta");
  ENPorta = new TKvEditNum(this);
  ENPorta->SetName("ENPorta");
  ENPorta->SetParent(this);
  ENPorta->SetBounds(160, 68, 60, 22);
  ENPorta->SetTabStop(true);
  ENPorta->AtribuiPicture("99999");
  ENPorta->SetAceitaNegativos(false);
  ENPorta->Kovra()->SetObrigatorio(true);
  ENPorta->Kovra()->AtribuiLabelAssociado(RotuloPorta);
  ENPorta->SetOnValida([this](TComponent*, bool& lValido) { ValidaPorta(lValido); });

  ECCaminhoAtualizacao = CriaEditChar("ECCaminhoAtualizacao", "Caminho para Atualização", 96, 300);
  ECCaminhoAtualizacao->SetOnValida([this](TComponent*, bool& lValido) { ValidaHost(lValido); });

  // In one column after the longer of the two edits they fill.
  const int ColunaObter = EcNomeServidor->Left() + EcNomeServidor->Width() + 8;
  BtnObterIp = CriaBotao("BtnObterIp", "Obter &IP", ColunaObter, 10);
  BtnObterIp->OnClick = [this](TComponent*) { BtnObterIpClick(); };
  BtnObterHost = CriaBotao("BtnObterHost", "Obter &Host", ColunaObter, 38);
  BtnObterHost->OnClick = [this](TComponent*) { BtnObterHostClick(); };
  BtnConfirma = CriaBotao("BtnConfirma", "&Confirma", 150, 135);
  BtnConfirma->SetTabStop(true);
  BtnConfirma->SetDefault(true);
  BtnConfirma->OnClick = [this](TComponent*) { BtnConfirmaClick(); };
  BtnCancela = CriaBotao("BtnCancela", "C&ancela", 245, 135);
  BtnCancela->SetTabStop(true);
  BtnCancela->SetCancel(true);
  BtnCancela->SetModalResult(mrCancel);
  FinalizaCarga();
}

TKvEditChar* TFNumeroIP::CriaEditChar(const char* Nome, const char* Caption, int Topo, int Largura) {
  auto* Rotulo = new TLabel(this);
  Rotulo->SetName(std::string("Lbl") + Nome);
  Rotulo->SetParent(this);
  Rotulo->SetBounds(8, Topo + 3, 150, 16);
  Rotulo->SetCaption(Caption);
  auto* Edit = new TKvEditChar(this);
  Edit->SetName(Nome);
  Edit->SetParent(this);
  Edit->SetBounds(160, Topo, Largura, 22);
  Edit->SetTabStop(true);
  Rotulo->SetFocusControl(Edit);
  Edit->Kovra()->AtribuiLabelAssociado(Rotulo);
  return Edit;
}

TButton* TFNumeroIP::CriaBotao(const char* Nome, const char* Caption, int Esquerda, int Topo) {
  auto* Botao = new TButton(this);
  Botao->SetName(Nome);
  Botao->SetParent(this);
  Botao->SetBounds(Esquerda, Topo, 80, 25);
  Botao->SetCaption(Caption);
  return Botao;
}

// Overwrites a folder typed by hand. The name SRV1 gives \\SRV1\Arquivos Comuns\Versao.
void TFNumeroIP::NomeServidorMudou() {
  ECCaminhoAtualizacao->SetText("\\\\" + Utf8::Apara(EcNomeServidor->Text()) + "\\Arquivos Comuns\\Versao");
}

// Serves the name and the folder fields alike and always compares name with IP number. With either
// one empty there is nothing to compare and lValido stays as it came.
void TFNumeroIP::ValidaHost(bool& lValido) {
  const std::string Host = Utf8::Apara(EcNomeServidor->Text());
  const std::string Digitado = Utf8::Apara(EcNumeroIP->Text());
  if (Host.empty() || Digitado.empty()) return;
  const std::string Resolvido = IpDoHost(Host);
  if (Resolvido.empty()) {
    Mensagem("Computador: " + EntreAspas(Host) + " não encontrado", 1);
    lValido = false;
    return;
  }
  if (Resolvido == Digitado) return;
  // Stays false even if the user accepts the correction: the field is refused this time, and the
  // next check finds both equal.
  lValido = false;
  if (Mensagem("Computador: " + EntreAspas(Host) + "\rcorresponde ao IP: " + EntreAspas(Resolvido) + ". Corrige ?", 3,
               bmSim) == mrYes) {
    EcNumeroIP->SetText(Resolvido);
    FocusControl(EcNumeroIP);
  } else {
    Mensagem("Computador: " + EntreAspas(Host) + "\rnão corresponde ao IP: " + EntreAspas(Digitado), 1);
  }
}

void TFNumeroIP::ValidaPorta(bool& lValido) {
  if (PortaValida(ENPorta->LeAsInteger())) return;
  Mensagem("Porta inválida: informe um número de 1 a 65535.", 1);
  lValido = false;
}

void TFNumeroIP::BtnObterIpClick() {
  const std::string Host = Utf8::Apara(EcNomeServidor->Text());
  if (Host.empty()) {
    Mensagem("Informe o Nome do Computador Servidor.", 2);
    FocusControl(EcNomeServidor);
    return;
  }
  const std::string Endereco = IpDoHost(Host);
  if (Endereco.empty()) {
    Mensagem("Servidor não encontrado.", 2);
    FocusControl(EcNomeServidor);
    return;
  }
  EcNumeroIP->SetText(Endereco);
}

void TFNumeroIP::BtnObterHostClick() {
  const std::string Endereco = Utf8::Apara(EcNumeroIP->Text());
  if (Endereco.empty()) {
    Mensagem("Informe o número de IP do Computador Servidor.", 2);
    FocusControl(EcNumeroIP);
    return;
  }
  // The loopback address gets its name without a lookup.
  const std::string Host = Endereco == "127.0.0.1" ? "LocalHost" : NomeDoHost(Endereco);
  if (Host.empty()) {
    Mensagem("Servidor não encontrado.", 2);
    FocusControl(EcNumeroIP);
    return;
  }
  EcNomeServidor->SetText(Host);
}

// The port is checked here again, so the form cannot be confirmed with a bad port that its own
// field check never saw.
void TFNumeroIP::BtnConfirmaClick() {
  if (!ValidaCamposObrigatorios(*this)) return;
  bool PortaAceita = true;
  ValidaPorta(PortaAceita);
  if (!PortaAceita) {
    FocusControl(ENPorta);
    return;
  }
  SetModalResult(mrOk);
}

bool AbreFNumeroIP(std::string& Endereco, std::string& Host, int& Porta, std::string& CaminhoAtualizacao) {
  TFNumeroIP Dialogo(Application().MainForm());
  const bool SemServidor = Utf8::Apara(Endereco).empty() && Utf8::Apara(Host).empty();
  Dialogo.EcNumeroIP->SetText(SemServidor ? "127.0.0.1" : Endereco);
  Dialogo.EcNomeServidor->SetText(Host);
  Dialogo.ENPorta->AtribuiAsInteger(PortaValida(Porta) ? Porta : PortaPadrao);
  // Set after the name, so that a rewrite by NomeServidorMudou cannot replace the caller's folder.
  Dialogo.ECCaminhoAtualizacao->SetText(CaminhoAtualizacao);
  // On cancel the caller's four variables are left untouched.
  if (Dialogo.ShowModal() != mrOk) return false;
  Endereco = Utf8::Apara(Dialogo.EcNumeroIP->Text());
  Host = Utf8::Apara(Dialogo.EcNomeServidor->Text());
  // The cast loses nothing, as confirming requires a port up to 65535.
  Porta = static_cast<int>(Dialogo.ENPorta->LeAsInteger());
  CaminhoAtualizacao = Dialogo.ECCaminhoAtualizacao->Text();
  return true;
}
