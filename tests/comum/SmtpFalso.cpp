/*
 * Plays the server side of SMTP: one thread accepts clients one after another, answers their
 * commands and stores the messages it accepts. TConexao hides whether bytes travel plain or over
 * TLS, so the command loop in Atende is the same in both cases and can switch in mid-connection.
 * The login, the refusal counters and the stored messages are shared with the test's thread under
 * Trava, while the atomic Parar ends the accept loop.
 */
#include "tests/comum/SmtpFalso.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "tests/comum/CertificadosTeste.h"

namespace {

// Sends the TLS closing notice before freeing. The socket stays open, and Executa closes it.
struct TLiberaSsl {
  void operator()(SSL* S) const {
    SSL_shutdown(S);
    SSL_free(S);
  }
};

// One client's connection, plain or over TLS.
struct TConexao {
  int Socket;
  std::unique_ptr<SSL, TLiberaSsl> Ssl;
  // Bytes received but not yet handed out as lines, since one read may bring several lines or part
  // of one.
  std::string Pendente;

  // Zero or a negative result means the end or an error, and LeLinha treats both as closed.
  ssize_t Recebe(char* Bloco, size_t Tamanho) {
    if (Ssl) return SSL_read(Ssl.get(), Bloco, static_cast<int>(Tamanho));
    return recv(Socket, Bloco, Tamanho, 0);
  }

  // One line without its CR LF; false when the peer closed.
  bool LeLinha(std::string& Linha) {
    for (;;) {
      const size_t Fim = Pendente.find("\r\n");
      // If "NOOP", CR LF and "QU" arrive together, NOOP is returned now and "QU" waits in Pendente
      // for the rest of its line.
      if (Fim != std::string::npos) {
        Linha = Pendente.substr(0, Fim);
        Pendente.erase(0, Fim + 2);
        return true;
      }
      char Bloco[4096];
      const ssize_t N = Recebe(Bloco, sizeof Bloco);
      if (N <= 0) return false;
      Pendente.append(Bloco, static_cast<size_t>(N));
    }
  }

  // MSG_NOSIGNAL keeps a plain connection that the client has already closed from raising SIGPIPE,
  // which would end the test program.
  void Escreve(const std::string& Texto) {
    const std::string Linha = Texto + "\r\n";
    if (Ssl)
      SSL_write(Ssl.get(), Linha.data(), static_cast<int>(Linha.size()));
    else
      send(Socket, Linha.data(), Linha.size(), MSG_NOSIGNAL);
  }

  bool Cifra(SSL_CTX* Contexto) {
    // Drops what came in the clear before the handshake, so it is not taken for commands of the
    // encrypted session.
    Pendente.clear();
    Ssl.reset(SSL_new(Contexto));
    SSL_set_fd(Ssl.get(), Socket);
    if (SSL_accept(Ssl.get()) == 1) return true;
    // SSL_shutdown must not be called after a failed handshake, so the object is released from its
    // deleter and freed directly.
    SSL_free(Ssl.release());
    return false;
  }
};

std::string DecodificaBase64(const std::string& Texto) {
  std::string Saida(Texto.size(), '\0');
  // EVP_DecodeBlock counts padding as zero bytes, which are taken off below. "AGEAYg==" decodes to
  // 6 bytes; less 2 for the padding, 4 remain: zero, a, zero, b. Malformed text gives an empty
  // string.
  const int N = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(Saida.data()),
                                reinterpret_cast<const unsigned char*>(Texto.data()),
                                static_cast<int>(Texto.size()));
  if (N < 0) return {};
  size_t Enchimento = 0;
  for (size_t I = Texto.size(); I > 0 && Texto[I - 1] == '='; --I) ++Enchimento;
  Saida.resize(static_cast<size_t>(N) - Enchimento);
  return Saida;
}

// The text between the angle brackets, without any parameters that follow; empty when a bracket is
// absent.
std::string Endereco(const std::string& Linha) {
  const size_t A = Linha.find('<'), F = Linha.find('>');
  return A == std::string::npos || F == std::string::npos ? "" : Linha.substr(A + 1, F - A - 1);
}

}  // namespace

struct TSmtpFalso::TImpl {
  int Escuta = -1;
  int Porta = 0;
  TSegurancaSmtp Seguranca = TSegurancaSmtp::Nenhuma;
  SSL_CTX* Contexto = nullptr;
  std::atomic<bool> Parar = false;
  mutable std::mutex Trava;
  std::vector<TMensagemSmtp> Recebidas;
  int ARecusar = 0;
  int Recusadas = 0;
  std::string Usuario, Senha;
  std::thread Execucao;

  // "\0user\0password" of AUTH PLAIN: the user when it matches, else empty.
  std::string ConfereLogin(const std::string& Credencial) const {
    const std::lock_guard Guarda(Trava);
    // What stands before the first zero byte is ignored. For zero, "ana", zero, "x" the positions
    // are 0 and 4, giving user "ana" and password "x".
    const size_t A = Credencial.find('\0'), B = Credencial.find('\0', A + 1);
    if (A == std::string::npos || B == std::string::npos) return {};
    const std::string U = Credencial.substr(A + 1, B - A - 1), S = Credencial.substr(B + 1);
    return U == Usuario && S == Senha ? U : std::string();
  }

  // A login is required once a non-empty user has been set.
  bool LoginExigido() const {
    const std::lock_guard Guarda(Trava);
    return !Usuario.empty();
  }

  void Atende(TConexao& C) {
    std::string Linha, Logado;
    TMensagemSmtp Atual;
    // With implicit TLS the handshake comes before the greeting; if it fails, the connection ends
    // without a word.
    if (Seguranca == TSegurancaSmtp::TlsImplicito && !C.Cifra(Contexto)) return;
    C.Escreve("220 localhost ESMTP teste");
    while (C.LeLinha(Linha)) {
      const std::string Comando = Linha.substr(0, 4);
      if (Comando == "EHLO" || Comando == "HELO") {
        // A hyphen after 250 says more lines follow; the last line has a space. STARTTLS is no
        // longer offered once the connection is encrypted.
        C.Escreve("250-localhost");
        if (Seguranca == TSegurancaSmtp::StartTls && !C.Ssl) C.Escreve("250-STARTTLS");
        if (LoginExigido()) C.Escreve("250-AUTH PLAIN");
        C.Escreve("250 8BITMIME");
      } else if (Linha == "STARTTLS" && Seguranca == TSegurancaSmtp::StartTls && !C.Ssl) {
        // This reply still goes in the clear, as the client starts its handshake only after
        // reading it.
        C.Escreve("220 pronto para TLS");
        if (!C.Cifra(Contexto)) return;
      } else if (Linha.starts_with("AUTH PLAIN")) {
        // "AUTH PLAIN" and a space take 11 characters. A credential on the same line starts there;
        // otherwise the 334 reply asks for it on the next line.
        std::string Credencial = Linha.size() > 11 ? Linha.substr(11) : std::string();
        if (Credencial.empty()) {
          C.Escreve("334 ");
          if (!C.LeLinha(Credencial)) return;
        }
        Logado = ConfereLogin(DecodificaBase64(Credencial));
        C.Escreve(Logado.empty() ? "535 5.7.8 usuario ou senha incorretos" : "235 2.7.0 autenticado");
      } else if (Comando == "MAIL") {
        if (LoginExigido() && Logado.empty()) {
          C.Escreve("530 5.7.0 autenticacao exigida");
          continue;
        }
        // Each MAIL starts a new message and drops earlier recipients and data, while the login
        // lasts for the whole connection.
        Atual = {};
        Atual.De = Endereco(Linha);
        Atual.Cifrada = C.Ssl != nullptr;
        Atual.Usuario = Logado;
        C.Escreve("250 OK");
      } else if (Comando == "RCPT") {
        Atual.Para.push_back(Endereco(Linha));
        C.Escreve("250 OK");
      } else if (Comando == "DATA") {
        C.Escreve("354 fim com .");
        // A lone dot ends the message. Senders double a leading dot, so "..x" is stored as ".x".
        while (C.LeLinha(Linha) && Linha != ".")
          Atual.Dados += (Linha.starts_with("..") ? Linha.substr(1) : Linha) + "\r\n";
        const std::lock_guard Guarda(Trava);
        // Refusal comes after the whole message has been read: with ARecusar at 2, two messages
        // get 451 and the third is stored.
        if (ARecusar > 0) {
          --ARecusar;
          ++Recusadas;
          C.Escreve("451 tente mais tarde");
        } else {
          // Stored before the reply, so a client that has read 250 will find its message in
          // Recebidas().
          Recebidas.push_back(Atual);
          C.Escreve("250 OK");
        }
      } else if (Comando == "QUIT") {
        C.Escreve("221 tchau");
        return;
      } else if (Comando == "RSET" || Comando == "NOOP") {
        C.Escreve("250 OK");
      } else {
        C.Escreve("502 comando desconhecido");
      }
    }
  }

  void Executa() {
    while (!Parar) {
      pollfd P{Escuta, POLLIN, 0};
      // Waking every 50 ms lets the loop notice Parar when no client connects.
      if (poll(&P, 1, 50) <= 0) continue;
      const int S = accept(Escuta, nullptr, nullptr);
      if (S < 0) continue;
      {
        // The inner block destroys the connection, and so ends TLS, while the socket is still
        // open.
        TConexao C{S, nullptr, {}};
        Atende(C);
      }
      close(S);
    }
  }
};

TSmtpFalso::TSmtpFalso(const std::string& Endereco, TSegurancaSmtp Seguranca,
                       const std::filesystem::path& Certificado, const std::filesystem::path& Chave)
    : FImpl(std::make_unique<TImpl>()) {
  FImpl->Seguranca = Seguranca;
  // An empty path falls back to the test server's own file. The shared certificates are made only
  // if a mode with TLS asks for them.
  if (Seguranca != TSegurancaSmtp::Nenhuma) {
    const auto& Certificados = CertificadosTeste();
    const auto Cert = Certificado.empty() ? Certificados.ServidorCertificado() : Certificado;
    const auto Priv = Chave.empty() ? Certificados.ServidorChave() : Chave;
    FImpl->Contexto = SSL_CTX_new(TLS_server_method());
    if (!FImpl->Contexto ||
        SSL_CTX_use_certificate_chain_file(FImpl->Contexto, Cert.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(FImpl->Contexto, Priv.c_str(), SSL_FILETYPE_PEM) != 1)
      throw std::runtime_error("SMTP falso: certificado não carregado");
  }
  sockaddr_in Local{};
  Local.sin_family = AF_INET;
  if (inet_pton(AF_INET, Endereco.c_str(), &Local.sin_addr) != 1)
    throw std::runtime_error("SMTP falso: endereço inválido " + Endereco);
  // The port in Local is zero, so the system picks a free one, and getsockname reads back which.
  FImpl->Escuta = socket(AF_INET, SOCK_STREAM, 0);
  socklen_t Tamanho = sizeof Local;
  if (FImpl->Escuta < 0 || bind(FImpl->Escuta, reinterpret_cast<sockaddr*>(&Local), Tamanho) ||
      listen(FImpl->Escuta, 4) ||
      getsockname(FImpl->Escuta, reinterpret_cast<sockaddr*>(&Local), &Tamanho))
    throw std::runtime_error("SMTP falso: não abriu a porta");
  FImpl->Porta = ntohs(Local.sin_port);
  // Started last, because the thread reads the socket, the mode and the TLS context without a
  // lock.
  FImpl->Execucao = std::thread([this] { FImpl->Executa(); });
}

TSmtpFalso::~TSmtpFalso() {
  FImpl->Parar = true;
  // Parar is looked at only between clients, so this waits for a connected client to finish. The
  // thread uses the socket and the context, so they are released only after it has ended.
  FImpl->Execucao.join();
  close(FImpl->Escuta);
  SSL_CTX_free(FImpl->Contexto);
}

int TSmtpFalso::Porta() const { return FImpl->Porta; }

void TSmtpFalso::RecusaProximas(int N) {
  const std::lock_guard Guarda(FImpl->Trava);
  // Sets the number still to refuse, replacing what was left and not adding to it.
  FImpl->ARecusar = N;
}

void TSmtpFalso::ExigeLogin(const std::string& Usuario, const std::string& Senha) {
  // Both values change under one lock, so a login check never sees a new user with an old
  // password.
  const std::lock_guard Guarda(FImpl->Trava);
  FImpl->Usuario = Usuario;
  FImpl->Senha = Senha;
}

std::vector<TMensagemSmtp> TSmtpFalso::Recebidas() const {
  const std::lock_guard Guarda(FImpl->Trava);
  return FImpl->Recebidas;
}

int TSmtpFalso::Recusadas() const {
  const std::lock_guard Guarda(FImpl->Trava);
  return FImpl->Recusadas;
}
