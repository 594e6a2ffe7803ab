/*
 * Sends requests to the application server one at a time and hands back the answers, for a
 * connection and for the modules opened on it. A shared connection's request first runs Open,
 * which opens the parent and asks for a new module when the old one is gone, then passes through
 * the parent's Chama and Transporta to the TLS socket or the local session. FTrava guards the
 * socket and its state, and the number from Geracao tells whether a module still belongs to the
 * present connection. A request that fails on a lost connection is not repeated here; the next
 * Open connects again.
 */
#include "platform/net/SocketConnection.h"

#include <poll.h>

#include "platform/base/Log.h"
#include "platform/data/ErrosDados.h"
#include "platform/net/ServidorTcp.h"

namespace {

// A server reached before that cannot be reached again, or that ends the
// connection under a request: it is most likely being restarted.
constexpr const char* ConexaoPerdida =
    "A conexão com o servidor foi perdida: o servidor pode ter sido reiniciado. Repita a operação.";

ESocketError Perdida(const std::string& Motivo) {
  RegistraLog("Conexão com o servidor perdida: " + Motivo);
  return ESocketError(ConexaoPerdida);
}

// The server closed its end (or reset it) while no call was waiting. The
// server speaks only when asked, so anything to read between calls is its
// end: the end of the stream, or the TLS session's closing alert before it.
bool FechadoPeloServidor(const TSoquete& Soquete) {
  pollfd Espera{Soquete.Descritor(), POLLIN, 0};
  // With a timeout of zero poll only looks. A hang-up or socket error counts too, since poll
  // reports those unasked.
  return poll(&Espera, 1, 0) > 0;
}

}  // namespace

bool TKvSocketConnection::Connected() const {
  std::lock_guard Trava(FTrava);
  // Tells only what this side knows: a connection the server has closed still counts as open until
  // a call fails or Open looks.
  return SessaoLocal ? FLocalAberta : FSoquete.Aberto();
}

void TKvSocketConnection::Open() {
  {
    std::lock_guard Trava(FTrava);
    if (SessaoLocal) {
      if (FLocalAberta) return;
      FLocalAberta = true;
    } else {
      if (FSoquete.Aberto() && !FechadoPeloServidor(FSoquete)) return;
      FSoquete.Fecha();
      try {
        FSoquete = ConectaTls(Host.empty() ? Address : Host, Port, Verificacao);
      } catch (const ECertificadoServidor&) {
        // Must come before the ESocketError handler, its base class, or the explanation of the
        // refused certificate would be replaced by the general text.
        throw;
      } catch (const ESocketError& E) {
        // With no connection ever made, the plain reason (host not found, refused) is more use
        // than a message about a restarted server.
        if (FGeracao == 0) throw;
        throw Perdida(E.what());
      }
    }
    ++FGeracao;
  }
  try {
    // FTrava is released by now: Chama locks it again, and a std::mutex must not be locked twice
    // by one thread.
    Chama({TTipoMensagem::Ola,
           {TValor::Texto(ServerName.empty() ? ServerGUID : ServerName), TValor::Inteiro32(VersaoProtocolo)}});
    // The flag keeps an Open reached from within RefazLogin from starting the login over again.
    if (RefazLogin && !FRefazendoLogin) {
      FRefazendoLogin = true;
      RefazLogin();
      FRefazendoLogin = false;
    }
  } catch (...) {
    FRefazendoLogin = false;
    Close();
    throw;
  }
}

unsigned TKvSocketConnection::Geracao() const {
  std::lock_guard Trava(FTrava);
  return FGeracao;
}

void TKvSocketConnection::Close() {
  std::lock_guard Trava(FTrava);
  FLocalAberta = false;
  FSoquete.Fecha();
}

bool TKvSocketConnection::Login(const std::string& Usuario, const std::string& Senha) {
  const TMensagem R = Chama({TTipoMensagem::Login, {TValor::Texto(Usuario), TValor::Texto(Senha)}});
  TLeitorMensagem L(R);
  return L.Booleano();
}

// The caller must hold FTrava. Any failure to send or to read a frame closes the socket, because
// the rest of a broken answer could be taken for the answer to the next request.
TMensagem TKvSocketConnection::Transporta(const TMensagem& Pedido) {
  if (SessaoLocal) {
    if (!FLocalAberta) throw ESocketError("Conexão com o servidor não está aberta.");
    return SessaoLocal->Atende(Pedido);
  }
  if (!FSoquete.Aberto()) throw ESocketError("Conexão com o servidor não está aberta.");
  std::optional<std::string> Corpo;
  try {
    FSoquete.Escreve(CodificaMensagem(Pedido));
    Corpo = FSoquete.LeQuadro(TamanhoMaximoQuadro);
  } catch (const ESocketError& E) {
    FSoquete.Fecha();
    throw Perdida(E.what());
  } catch (const std::exception&) {
    FSoquete.Fecha();
    throw;
  }
  if (!Corpo) {
    FSoquete.Fecha();
    throw Perdida("o servidor encerrou a conexão");
  }
  // The frame was read whole, so a decoding error leaves the stream at a frame's start and the
  // socket open.
  return DecodificaMensagem(*Corpo);
}

TMensagem TKvSocketConnection::Chama(const TMensagem& Pedido) {
  // Held from sending to answer, so another thread's request cannot slip between and take this
  // answer.
  std::lock_guard Trava(FTrava);
  ++FPedidos;
  TMensagem Resposta = Transporta(Pedido);
  if (Resposta.Tipo == TTipoMensagem::Erro) {
    TLeitorMensagem L(Resposta);
    // Read into a variable first: the text precedes the number in the message, and the order in
    // which constructor arguments are evaluated is not fixed.
    const std::string Texto = L.Texto();
    throw EErroServidor(Texto, L.Inteiro());
  }
  if (Resposta.Tipo != TTipoMensagem::Resposta) throw EProtocolo("resposta inesperada do servidor");
  return Resposta;
}

int TKvSocketConnection::AbreModulo(const std::string& Propriedade) {
  const TMensagem R = Chama({TTipoMensagem::AbreModulo, {TValor::Texto(Propriedade)}});
  TLeitorMensagem L(R);
  return L.Inteiro();
}

void TKvSocketConnection::FechaModulo(int Modulo) {
  Chama({TTipoMensagem::FechaModulo, {TValor::Inteiro32(Modulo)}});
}

TKvSharedConnection::~TKvSharedConnection() {
  // An exception leaving a destructor would end the process, so a failed release is only logged.
  try {
    Close();
  } catch (const std::exception& E) {
    RegistraLog(std::string("Módulo não liberado no servidor: ") + E.what());
  }
}

void TKvSharedConnection::Open() {
  if (!ParentConnection || ChildName.empty()) throw EDatabaseError("Conexão compartilhada sem conexão pai ou ChildName.");
  ParentConnection->Open();
  // A module opened at generation 1 is kept while the parent stays at 1; once the parent's Open
  // has moved to 2, the number means nothing to the server and a new module is requested.
  if (FModulo != 0 && FAberto == ParentConnection && FGeracao == ParentConnection->Geracao()) return;
  FModulo = 0;
  // Taken before the request: if another thread reconnects in between, the number kept is too old,
  // and the next Open asks for a module again.
  const unsigned Geracao = ParentConnection->Geracao();
  const int Modulo = ParentConnection->AbreModulo(ChildName);
  if (Modulo == 0) throw EDatabaseError("O módulo " + ChildName + " não tem interface.");
  FModulo = Modulo;
  FAberto = ParentConnection;
  FGeracao = Geracao;
}

void TKvSharedConnection::Close() {
  if (FModulo == 0) return;
  const int Modulo = FModulo;
  // Cleared before the request, so the module counts as closed even when FechaModulo raises.
  FModulo = 0;
  // A connection that dropped has freed its modules already.
  if (FAberto->Connected() && FAberto->Geracao() == FGeracao) FAberto->FechaModulo(Modulo);
  FAberto = nullptr;
}

TMensagem TKvSharedConnection::Chama(TTipoMensagem Tipo, const std::string& ProviderName,
                                      std::vector<TValor> Valores) {
  // Has to run before FModulo is read, as it may replace the module. ApplyUpdates, for one, then
  // goes out as module, provider name, delta, error limit.
  Open();
  Valores.insert(Valores.begin(), {TValor::Inteiro32(FModulo), TValor::Texto(ProviderName)});
  return FAberto->Chama({Tipo, std::move(Valores)});
}

std::vector<std::string> TKvSharedConnection::GetProviderNames() {
  Open();
  const TMensagem R = FAberto->Chama({TTipoMensagem::GetProviderNames, {TValor::Inteiro32(FModulo)}});
  TLeitorMensagem L(R);
  std::vector<std::string> Nomes(R.Valores.size());
  for (std::string& Nome : Nomes) Nome = L.Texto();
  return Nomes;
}

TParams TKvSharedConnection::GetParams(const std::string& ProviderName) {
  const TMensagem R = Chama(TTipoMensagem::GetParams, ProviderName, {});
  TLeitorMensagem L(R);
  return L.Params();
}

std::string TKvSharedConnection::AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                                                const std::string& CommandText, const TParams& Params) {
  std::vector<TValor> V{TValor::Inteiro32(Count), TValor::Booleano(Continuacao), TValor::Texto(CommandText)};
  AdicionaParams(V, Params);
  const TMensagem R = Chama(TTipoMensagem::GetRecords, ProviderName, std::move(V));
  TLeitorMensagem L(R);
  return L.Bytes();
}

std::vector<TErroAplicacao> TKvSharedConnection::AS_ApplyUpdates(const std::string& ProviderName,
                                                                  const std::string& Delta, int MaxErrors) {
  const TMensagem R =
      Chama(TTipoMensagem::ApplyUpdates, ProviderName, {TValor::Bytes(Delta), TValor::Inteiro32(MaxErrors)});
  TLeitorMensagem L(R);
  return L.Erros();
}

TValor TKvSharedConnection::AS_DataRequest(const std::string& ProviderName, const TValor& Data) {
  const TMensagem R = Chama(TTipoMensagem::DataRequest, ProviderName, {Data});
  TLeitorMensagem L(R);
  return L.Valor();
}

void TKvSharedConnection::AS_Execute(const std::string& ProviderName, const std::string& CommandText,
                                     TParams& Params) {
  std::vector<TValor> V{TValor::Texto(CommandText)};
  AdicionaParams(V, Params);
  const TMensagem R = Chama(TTipoMensagem::Execute, ProviderName, std::move(V));
  TLeitorMensagem L(R);
  // Replaces the caller's parameters with those answered; when the call raises, they stay as they
  // were.
  Params = L.Params();
}
