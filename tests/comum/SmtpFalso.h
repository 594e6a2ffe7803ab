#pragma once
// A local fake SMTP server on a loopback address (127.0.0.1 unless named)
// for the tests of mail sending: plain SMTP, STARTTLS or TLS from the first
// byte on a certificate of the tests (the test CA's server certificate unless
// named), with login (AUTH PLAIN) when asked; it records the envelope and the
// data of each message, and can refuse the data of the first messages with 451.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct TMensagemSmtp {
  std::string De;                   // MAIL FROM, without the angle brackets
  std::vector<std::string> Para;    // every RCPT TO
  std::string Dados;                // the message, dot-stuffing undone
  bool Cifrada = false;             // received over TLS
  std::string Usuario;              // who logged in, empty without login
};

enum class TSegurancaSmtp { Nenhuma, StartTls, TlsImplicito };

class TSmtpFalso {
public:
  explicit TSmtpFalso(const std::string& Endereco = "127.0.0.1",
                      TSegurancaSmtp Seguranca = TSegurancaSmtp::Nenhuma,
                      const std::filesystem::path& Certificado = {},
                      const std::filesystem::path& Chave = {});
  ~TSmtpFalso();
  TSmtpFalso(const TSmtpFalso&) = delete;
  TSmtpFalso& operator=(const TSmtpFalso&) = delete;

  int Porta() const;
  // The next N messages are refused with 451 after their data.
  void RecusaProximas(int N);
  // Mail is taken only after a login with this user name and password;
  // a wrong one gets "535 5.7.8 usuario ou senha incorretos".
  void ExigeLogin(const std::string& Usuario, const std::string& Senha);
  std::vector<TMensagemSmtp> Recebidas() const;
  int Recusadas() const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
