#pragma once
// The client's connections to the application server. A socket connection
// reaches the server object named by ServerName (or ServerGUID) on Host (or
// Address) and Port; a shared connection is one module of that object, by
// the property name ChildName, and the provider interface of that module.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/data/AppServer.h"
#include "platform/net/Protocolo.h"
#include "platform/net/Soquete.h"
#include "platform/net/Tls.h"

class ISessaoProtocolo;

class TKvSocketConnection {
public:
  TKvSocketConnection() = default;
  ~TKvSocketConnection() { Close(); }
  TKvSocketConnection(const TKvSocketConnection&) = delete;
  TKvSocketConnection& operator=(const TKvSocketConnection&) = delete;

  std::string Host;     // tried when set
  std::string Address;  // else the dotted address
  int Port = 211;
  std::string ServerName;
  std::string ServerGUID;
  // How the server's certificate is trusted; a first certificate trusted is kept in it.
  TVerificacaoServidor Verificacao;
  // A session of this process that answers in place of a server over TCP.
  ISessaoProtocolo* SessaoLocal = nullptr;

  bool Connected() const;
  // Connects over TLS and says hello to the server object; raises
  // ESocketError (ECertificadoServidor when the server's certificate is
  // refused) or EErroServidor. A connection that the server closed (its
  // program stopped) is replaced by a new one, which runs RefazLogin when
  // there is one.
  void Open();
  void Close();
  // Logs the session in; false when the server refuses the user and password.
  bool Login(const std::string& Usuario, const std::string& Senha);

  // One request and its answer, in order with the connection's other calls;
  // an error answer raises EErroServidor.
  TMensagem Chama(const TMensagem& Pedido);
  // A new module of the server object (0 for a property that answers an empty interface).
  int AbreModulo(const std::string& Propriedade);
  void FechaModulo(int Modulo);

  // Logs the session in again on a new connection; set after the user's
  // login and cleared by a logoff. Whatever it holds stays in memory.
  std::function<void()> RefazLogin;
  // Counts the connections made: a module belongs to the one it was opened on.
  unsigned Geracao() const;
  // Counts the requests sent, for the measures of how many a task needs.
  std::uint64_t Pedidos() const { return FPedidos; }

private:
  // The request's answer, through the socket or the local session.
  TMensagem Transporta(const TMensagem& Pedido);
  mutable std::mutex FTrava;
  TSoquete FSoquete;
  unsigned FGeracao = 0;
  std::atomic<std::uint64_t> FPedidos = 0;
  bool FRefazendoLogin = false;
  bool FLocalAberta = false;
};

class TKvSharedConnection : public IAppServer {
public:
  TKvSharedConnection() = default;
  ~TKvSharedConnection() override;
  TKvSharedConnection(const TKvSharedConnection&) = delete;
  TKvSharedConnection& operator=(const TKvSharedConnection&) = delete;

  TKvSocketConnection* ParentConnection = nullptr;
  std::string ChildName;

  bool Connected() const { return FModulo != 0; }
  // Asks the server object for a new module by ChildName (connecting the
  // parent when it is not); every call opens it when needed, again after
  // the parent connected anew.
  void Open();
  // Frees the module on the server (an open transaction of it rolls back).
  void Close();

  std::vector<std::string> GetProviderNames();
  TParams GetParams(const std::string& ProviderName);
  std::string AS_GetRecords(const std::string& ProviderName, int Count, bool Continuacao,
                            const std::string& CommandText, const TParams& Params) override;
  std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string& ProviderName, const std::string& Delta,
                                              int MaxErrors) override;
  TValor AS_DataRequest(const std::string& ProviderName, const TValor& Data) override;
  void AS_Execute(const std::string& ProviderName, const std::string& CommandText, TParams& Params) override;

private:
  TMensagem Chama(TTipoMensagem Tipo, const std::string& ProviderName, std::vector<TValor> Valores);
  int FModulo = 0;
  TKvSocketConnection* FAberto = nullptr;  // the parent the module was opened on
  unsigned FGeracao = 0;                   // and its connection
};
