#pragma once
// A local fake SMTP server on a loopback address (127.0.0.1 unless named)
// for the tests of mail sending: it
// speaks plain SMTP (no TLS, no login), records the envelope and the data of
// each message, and can refuse the data of the first messages with 451.
#include <memory>
#include <string>
#include <vector>

struct TMensagemSmtp {
  std::string De;                   // MAIL FROM, without the angle brackets
  std::vector<std::string> Para;    // every RCPT TO
  std::string Dados;                // the message, dot-stuffing undone
};

class TSmtpFalso {
public:
  explicit TSmtpFalso(const std::string& Endereco = "127.0.0.1");
  ~TSmtpFalso();
  TSmtpFalso(const TSmtpFalso&) = delete;
  TSmtpFalso& operator=(const TSmtpFalso&) = delete;

  int Porta() const;
  // The next N messages are refused with 451 after their data.
  void RecusaProximas(int N);
  std::vector<TMensagemSmtp> Recebidas() const;
  int Recusadas() const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
