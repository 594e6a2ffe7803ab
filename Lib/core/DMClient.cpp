/*
 * Owns the client's current connection module, opens it over a socket or on a session in this
 * process, and loads the settings that say where to connect. Both ways of connecting publish the
 * module's ShCLib as the environment's RemoteServer, through which datasets made elsewhere reach
 * the server. ConfiguraServidor only reads and remembers the settings; the caller passes them to
 * ConectaServidor. A start that may need the server dialog must install it with
 * DefineDialogoServidor first.
 */
#include "Lib/core/DMClient.h"

#include <filesystem>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Valor.h"
#include "platform/funcoes/LibFuncoesArquivo.h"
#include "platform/base/Texto.h"
#include "platform/interacao/LibMensagem.h"

namespace {

std::unique_ptr<TDMClient> Atual;
TDialogoServidor Dialogo;

// The settings accepted by the last successful ConfiguraServidor; empty texts and port 0 until
// then.
struct TServidorGuardado {
  std::string Endereco, Host, Atualizacao;
  int Porta = 0;
} Guardado;

}  // namespace

TDMClient::TDMClient() {
  SCGeralLoja.ServerName = "ServerKovraEmpresarial.RDMKovraEmpresarial";
  SCGeralLoja.ServerGUID = "{917209F9-2E00-41C7-A823-1E76F2C05A6D}";
  SCGeralLoja.Address = "127.0.0.1";
  ShCLib.ParentConnection = &SCGeralLoja;
  ShCLib.ChildName = "DMLib";
}

TDMClient::~TDMClient() {
  // Clears the environment's pointer only if it is this module's. When a module is replaced, the
  // new one is built before the old one is destroyed, and a pointer already moved elsewhere must
  // survive.
  if (KvAmbiente().RemoteServer == &ShCLib) KvAmbiente().RemoteServer = nullptr;
  // The shared connection is detached before its parent closes.
  ShCLib.ParentConnection = nullptr;
  SCGeralLoja.Close();
}

bool TDMClient::Conecta(const std::string& Endereco, const std::string& Host, int Porta) {
  // Only system number 2 has a socket connection here; for another number nothing is tried.
  if (KvAmbiente().NumeroSistema != 2) return false;
  return ConectaSocket(SCGeralLoja, Endereco, Host, Porta);
}

// The closure keeps its own copies of the user and password, but reads the system number when it
// runs. It captures this, which is sound only because it is stored in a connection that belongs to
// the same module.
void TDMClient::LembraLogin(const std::string& Usuario, const std::string& Senha) {
  SCGeralLoja.RefazLogin = [this, Usuario, Senha] {
    TKvClientDataSet Login;
    Login.RemoteServer = &ShCLib;
    Login.ProviderName = "dspDireitoSistema";
    Login.FetchParams();
    Login.Params.ParamByName("iPkSistema").Value = TValor::Inteiro32(KvAmbiente().NumeroSistema);
    Login.Params.ParamByName("cNomeUsuario").Value = TValor::Texto(Usuario);
    Login.Params.ParamByName("cSenha").Value = TValor::Texto(Senha);
    // Opening the dataset is what sends the login; its rows are dropped with the local dataset.
    Login.Abre();
  };
}

void TDMClient::NovaSessao() {
  // Forgotten before the close, so that a later connection cannot log the previous user in again.
  SCGeralLoja.RefazLogin = nullptr;
  SCGeralLoja.Close();
}

TDMClient* DMClient() { return Atual.get(); }

// Replaces the module even if the connection then fails, so pointers to the former module or its
// connections are invalid after this call in either case.
bool ConectaServidor(const std::string& Endereco, const std::string& Host, int Porta) {
  Atual = std::make_unique<TDMClient>();
  return Atual->Conecta(Endereco, Host, Porta);
}

// Only the session's address is kept: the caller must keep Sessao alive as long as the module uses
// it. It is set before Open, which needs to know that there is no socket to make.
void ConectaSessaoLocal(ISessaoProtocolo& Sessao) {
  Atual = std::make_unique<TDMClient>();
  Atual->SCGeralLoja.SessaoLocal = &Sessao;
  KvAmbiente().RemoteServer = &Atual->ShCLib;
  Atual->SCGeralLoja.Open();
}

namespace {

// The CA file of the settings, else the pinned fingerprint; the first
// certificate is shown to the user and kept when trusted.
TVerificacaoServidor VerificacaoServidor() {
  TVerificacaoServidor V;
  V.ArquivoCA = LeIniCliente("Server", "ArquivoCA");
  V.Impressao = LeIniCliente("Server", "ImpressaoServidor");
  // Runs when the connection asks about a first certificate. Only an explicit yes stores the
  // fingerprint, which the next VerificacaoServidor then reads back; any other answer leaves the
  // settings unchanged.
  V.ConfiaPrimeira = [](const std::string& Impressao) {
    if (Mensagem("Primeira conexão com este servidor.\r\n"
                 "Impressão digital SHA-256 do certificado do servidor:\r\n" +
                     Impressao +
                     "\r\nConfira-a com o administrador do servidor. Confia neste servidor e deseja continuar?",
                 3, bmSim) != ResultadoModal::Sim)
      return false;
    GravaIniCliente("Server", "ImpressaoServidor", Impressao);
    return true;
  };
  return V;
}

}  // namespace

bool ConectaSocket(TKvSocketConnection& Conexao, const std::string& Endereco, const std::string& Host, int Porta) {
  // Works on the current module, so one must already exist. Its ShCLib is moved to the given
  // connection, and RemoteServer is set before the attempt and stays set if it fails.
  TDMClient& Modulo = *Atual;
  Modulo.ShCLib.ParentConnection = &Conexao;
  KvAmbiente().RemoteServer = &Modulo.ShCLib;
  Conexao.Port = Porta;
  Conexao.Verificacao = VerificacaoServidor();
  try {
    if (!Host.empty()) {
      Conexao.Host = Host;
      try {
        Conexao.Open();
        return true;
      } catch (const ECertificadoServidor&) {
        // A refused certificate must not lead to a try by address: it goes to the outer handler,
        // which shows it and gives up. Other failures of the host name fall through to the
        // address.
        throw;
      } catch (const std::exception&) {
        // the address is tried next
      }
    }
    if (Endereco.empty()) return false;
    // Without a host name, the connection has only the address to go by.
    Conexao.Host.clear();
    Conexao.Address = Endereco;
    Conexao.Open();
    return true;
  } catch (const ECertificadoServidor& E) {
    Mensagem(E.what(), 1);
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

void DefineDialogoServidor(TDialogoServidor Novo) { Dialogo = std::move(Novo); }

bool LeConfiguracaoServidor(std::string& Endereco, std::string& Host, int& Porta, bool ForcaDialogo,
                            std::string& CaminhoAtualizacao) {
  const std::string Arquivo = KvAmbiente().CaminhoArquivoIni();
  // A missing file passes, since the first write can create it; only an existing read-only file
  // stops here.
  if (std::filesystem::exists(Arquivo) && !ArquivoPermiteGravacao(Arquivo)) {
    Mensagem("Atributos do arquivo:" + Arquivo + " não permitem gravação.", 1);
    return false;
  }
  const std::string Empresa = LeIniCliente("Client", "EmpresaSelecionada");
  KvAmbiente().SelecionaEmpresa(Empresa.empty() ? 0 : std::stoi(Empresa));
  KvAmbiente().AtribuiEnvioEmailOutLook(LeIniCliente("Client", "EnvioEmailOutLook") == "S");
  KvAmbiente().AtribuiExtensaoRelatorio(LeIniCliente("Client", "ExtensaoRelatorio"));
  Endereco = LeIniCliente("Server", "IpServer");
  Host = LeIniCliente("Server", "NomeServer");
  Porta = LeIniClienteInteiro("Server", "PortaServer");
  CaminhoAtualizacao = LeIniCliente("Atualização", "Path");
  // A port out of 1..65535 is asked for again, the dialog offering 211.
  const bool PortaValida = Porta >= 1 && Porta <= 65535;
  if (!PortaValida) Porta = 211;
  // PortaValida was computed before the port was replaced, so a stored 70000 opens the dialog with
  // 211 even when a host is known. A host or address made of blanks counts as missing.
  if (!ForcaDialogo && PortaValida && (!Utf8::Apara(Host).empty() || !Utf8::Apara(Endereco).empty())) return true;
  // Without an installed dialog, or when it is cancelled, nothing is written to the file. The
  // company, mail and report choices above have already reached the environment by then.
  if (!Dialogo || !Dialogo(Endereco, Host, Porta, CaminhoAtualizacao)) return false;
  GravaIniCliente("Server", "IpServer", Endereco);
  GravaIniCliente("Server", "NomeServer", Host);
  GravaIniCliente("Server", "PortaServer", std::to_string(Porta));
  GravaIniCliente("Atualização", "Path", CaminhoAtualizacao);
  return true;
}

bool ConfiguraServidor(bool ForcaDialogo) {
  // Read into a local first, so a cancelled dialog leaves the previously accepted settings in
  // force.
  TServidorGuardado Lido;
  if (!LeConfiguracaoServidor(Lido.Endereco, Lido.Host, Lido.Porta, ForcaDialogo, Lido.Atualizacao)) return false;
  Guardado = Lido;
  return true;
}

const std::string& IpServidor() { return Guardado.Endereco; }
const std::string& NomeServidor() { return Guardado.Host; }
int PortaServidor() { return Guardado.Porta; }
const std::string& CaminhoAtualizacao() { return Guardado.Atualizacao; }
