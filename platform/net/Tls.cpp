/*
 * Puts TLS on TCP sockets for both ends of the channel and decides whether the client accepts the
 * server. Both sides get their context from NovoContexto, which sets the protocol floor and the
 * ciphers, and hand the new session to the TSoquete, which owns it from then on. The client has
 * two ways to verify: with a CA file OpenSSL checks the certificate during the handshake; without
 * one, ConfereImpressao compares its fingerprint right after the handshake. ConectaTls returns the
 * socket only after that check, so no request goes to a refused server.
 */
#include "platform/net/Tls.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <mutex>

#include "platform/crypto/CertificadoServidor.h"

namespace {

// The last error of OpenSSL on this thread, for the log.
std::string ErroOpenSsl() {
  // Takes the oldest queued error, then empties the queue so that leftovers are not blamed on a
  // later call. An empty queue gives the text for a connection that simply ended.
  const unsigned long Codigo = ERR_get_error();
  ERR_clear_error();
  if (Codigo == 0) return "conexão encerrada";
  char Texto[256];
  ERR_error_string_n(Codigo, Texto, sizeof Texto);
  return Texto;
}

// OpenSSL writes to the socket with write(2): a peer that went away must
// not end the process with SIGPIPE.
void IgnoraSigpipe() {
  static std::once_flag Feito;
  // The setting holds for the whole process, so once is enough.
  std::call_once(Feito, [] { std::signal(SIGPIPE, SIG_IGN); });
}

// TLS 1.2 with ECDHE and an AEAD cipher only; TLS 1.3 has nothing else.
constexpr const char* CifrasTls12 = "ECDHE+AESGCM:ECDHE+CHACHA20";

std::unique_ptr<TContextoTls> NovoContexto(const SSL_METHOD* Metodo) {
  IgnoraSigpipe();
  SSL_CTX* Contexto = SSL_CTX_new(Metodo);
  if (!Contexto) throw ESocketError("Falha ao iniciar o TLS: " + ErroOpenSsl());
  // Owned from here on, so the exceptions below free the context.
  auto R = std::make_unique<TContextoTls>(Contexto);
  SSL_CTX_set_min_proto_version(Contexto, TLS1_2_VERSION);
  if (SSL_CTX_set_cipher_list(Contexto, CifrasTls12) != 1)
    throw ESocketError("Falha ao configurar as cifras do TLS: " + ErroOpenSsl());
  // A peer that closes without the TLS closing alert then reads as a normal end of stream; a frame
  // cut short is still noticed, because LeQuadro counts its bytes.
  SSL_CTX_set_options(Contexto, SSL_OP_IGNORE_UNEXPECTED_EOF | SSL_OP_NO_RENEGOTIATION);
  return R;
}

bool EhEnderecoIp(const std::string& Host) {
  in_addr Ip4;
  in6_addr Ip6;
  return ::inet_pton(AF_INET, Host.c_str(), &Ip4) == 1 || ::inet_pton(AF_INET6, Host.c_str(), &Ip6) == 1;
}

// The chain up to the CA file and the host's name or address in the certificate.
void ConfiguraCA(SSL_CTX* Contexto, SSL* Tls, const std::string& ArquivoCA, const std::string& Host) {
  if (SSL_CTX_load_verify_locations(Contexto, ArquivoCA.c_str(), nullptr) != 1)
    throw ESocketError("Não foi possível ler o arquivo de autoridades certificadoras " + ArquivoCA + ": " +
                       ErroOpenSsl());
  // With SSL_VERIFY_PEER a certificate that fails the check makes SSL_connect itself fail.
  SSL_set_verify(Tls, SSL_VERIFY_PEER, nullptr);
  X509_VERIFY_PARAM* Parametros = SSL_get0_param(Tls);
  const bool Certo = EhEnderecoIp(Host) ? X509_VERIFY_PARAM_set1_ip_asc(Parametros, Host.c_str()) == 1
                                        : X509_VERIFY_PARAM_set1_host(Parametros, Host.c_str(), 0) == 1;
  if (!Certo) throw ESocketError("Falha ao configurar a verificação do servidor " + Host + ".");
}

std::string ImpressaoDoPar(SSL* Tls) {
  // A borrowed pointer that goes with the session, so it is not freed here.
  X509* Certificado = SSL_get0_peer_certificate(Tls);
  if (!Certificado) throw ECertificadoServidor("O servidor não apresentou certificado.");
  unsigned char* Der = nullptr;
  // Der starts null, so i2d_X509 allocates the buffer; it is copied, then freed with OPENSSL_free.
  const int Tamanho = i2d_X509(Certificado, &Der);
  if (Tamanho <= 0) throw ECertificadoServidor("O certificado do servidor é inválido.");
  const std::string Bytes(reinterpret_cast<char*>(Der), static_cast<size_t>(Tamanho));
  OPENSSL_free(Der);
  return ImpressaoDigitalDer(Bytes);
}

// Without a CA file: the pinned fingerprint, or the user's trust on the first connection.
void ConfereImpressao(SSL* Tls, TVerificacaoServidor& Verificacao) {
  const std::string Recebida = ImpressaoDoPar(Tls);
  if (Verificacao.Impressao.empty()) {
    // Without a ConfiaPrimeira to ask, an unknown certificate is refused.
    if (!Verificacao.ConfiaPrimeira || !Verificacao.ConfiaPrimeira(Recebida))
      throw ECertificadoServidor("O certificado do servidor não foi aceito; a conexão foi cancelada.");
    // Stored in the caller's structure, so a reconnection with it compares instead of asking
    // again.
    Verificacao.Impressao = Recebida;
    return;
  }
  if (Recebida == Verificacao.Impressao) return;
  throw ECertificadoServidor(
      "ATENÇÃO: o certificado do servidor mudou e a conexão foi recusada.\r\n"
      "Outra máquina pode estar se passando pelo servidor.\r\n"
      "Impressão digital guardada: " + Verificacao.Impressao + "\r\n"
      "Impressão digital recebida: " + Recebida + "\r\n"
      "Se o servidor foi reinstalado, confira a nova impressão digital com o administrador.");
}

}  // namespace

TContextoTls::~TContextoTls() { SSL_CTX_free(FContexto); }

std::shared_ptr<TContextoTls> ContextoTlsServidor(const std::string& ArquivoCertificado,
                                                  const std::string& ArquivoChave) {
  std::shared_ptr<TContextoTls> R = NovoContexto(TLS_server_method());
  SSL_CTX* Contexto = R->Contexto();
  // The chain and the key are loaded first, as the last call checks that the two belong together.
  if (SSL_CTX_use_certificate_chain_file(Contexto, ArquivoCertificado.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(Contexto, ArquivoChave.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(Contexto) != 1)
    throw ESocketError("Não foi possível ler o certificado do servidor (" + ArquivoCertificado + ", " + ArquivoChave +
                       "): " + ErroOpenSsl());
  return R;
}

void AceitaTls(TSoquete& Soquete, const TContextoTls& Contexto) {
  SSL* Tls = SSL_new(Contexto.Contexto());
  if (!Tls) throw ESocketError("Falha ao iniciar o TLS: " + ErroOpenSsl());
  // Given to the socket before the handshake, so a failure below leaves nothing to free here.
  Soquete.UsaTls(Tls);
  if (SSL_set_fd(Tls, Soquete.Descritor()) != 1 || SSL_accept(Tls) != 1)
    throw ESocketError("negociação TLS recusada: " + ErroOpenSsl());
}

TSoquete ConectaTls(const std::string& Host, int Porta, TVerificacaoServidor& Verificacao) {
  TSoquete Soquete = ConectaTcp(Host, Porta);
  IniciaTlsCliente(Soquete, Host, Porta, Verificacao);
  return Soquete;
}

void IniciaTlsCliente(TSoquete& Soquete, const std::string& Host, int Porta, TVerificacaoServidor& Verificacao) {
  // May be freed on return although the session lives on: SSL_new keeps its own reference to the
  // context.
  const std::unique_ptr<TContextoTls> Contexto = NovoContexto(TLS_client_method());
  SSL* Tls = SSL_new(Contexto->Contexto());
  if (!Tls) throw ESocketError("Falha ao iniciar o TLS: " + ErroOpenSsl());
  Soquete.UsaTls(Tls);
  if (!Verificacao.ArquivoCA.empty()) ConfiguraCA(Contexto->Contexto(), Tls, Verificacao.ArquivoCA, Host);
  // Tells the server which name is wanted; the TLS server name extension does not allow literal
  // addresses.
  if (!EhEnderecoIp(Host)) SSL_set_tlsext_host_name(Tls, Host.c_str());
  SSL_set_fd(Tls, Soquete.Descritor());
  if (SSL_connect(Tls) != 1) {
    // Tells a refused certificate from a network or protocol failure. Without a CA file the result
    // is ignored, since the fingerprint decides.
    const long Resultado = SSL_get_verify_result(Tls);
    if (!Verificacao.ArquivoCA.empty() && Resultado != X509_V_OK)
      throw ECertificadoServidor("O certificado do servidor não foi confirmado pela autoridade certificadora (" +
                                 std::string(X509_verify_cert_error_string(Resultado)) +
                                 "); a conexão foi recusada.");
    throw ESocketError("Falha na conexão segura com " + Host + ":" + std::to_string(Porta) + ": " + ErroOpenSsl());
  }
  if (Verificacao.ArquivoCA.empty()) ConfereImpressao(Tls, Verificacao);
}
