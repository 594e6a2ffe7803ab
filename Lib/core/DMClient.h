#pragma once
// The client's connections to the application server (the data module
// TDMClient), how it connects (host name first, then address), and the
// server section of the client's settings file.
#include <functional>
#include <memory>
#include <string>

#include "platform/net/SocketConnection.h"

class ISessaoProtocolo;

class TDMClient {
public:
  TDMClient();
  // DataModuleDestroy: closes every socket connection of the module.
  ~TDMClient();
  TDMClient(const TDMClient&) = delete;
  TDMClient& operator=(const TDMClient&) = delete;

  TKvSocketConnection SCGeralLoja;
  TKvSharedConnection ShCLib;

  // Connects the socket connection of the environment record's system number.
  bool Conecta(const std::string& Endereco, const std::string& Host, int Porta);
  // After the user's login: a new connection, made when the server's was
  // lost, logs in again with this user and password, kept in memory only.
  void LembraLogin(const std::string& Usuario, const std::string& Senha);
  // The logoff: the next login starts on a new connection.
  void NovaSessao();
};

// The data module made by the last ConectaServidor; null before.
TDMClient* DMClient();
bool ConectaServidor(const std::string& Endereco, const std::string& Host, int Porta);
// A new data module whose connection is a session of this process (no TCP).
void ConectaSessaoLocal(ISessaoProtocolo& Sessao);
// The server's certificate is checked against "ArquivoCA" of the settings'
// section "Server", else against the fingerprint "ImpressaoServidor" kept
// there on the first connection; a refused certificate is shown with Mensagem.
bool ConectaSocket(TKvSocketConnection& Conexao, const std::string& Endereco, const std::string& Host, int Porta);

// The server dialog (TFNumeroIP): true when confirmed, the four values then
// replaced. The program's start-up installs it.
using TDialogoServidor =
    std::function<bool(std::string& Endereco, std::string& Host, int& Porta, std::string& CaminhoAtualizacao)>;
void DefineDialogoServidor(TDialogoServidor Dialogo);

bool LeConfiguracaoServidor(std::string& Endereco, std::string& Host, int& Porta, bool ForcaDialogo,
                            std::string& CaminhoAtualizacao);
bool ConfiguraServidor(bool ForcaDialogo);
const std::string& IpServidor();
const std::string& NomeServidor();
int PortaServidor();
const std::string& CaminhoAtualizacao();
