#pragma once
// The mail component: one message (recipients, subject, HTML body with its
// plain-text alternative, attachments) sent by SMTP. The connection is
// encrypted (SSL from the start, or STARTTLS) unless the server is
// "localhost", 127.0.0.1 or ::1; the password never appears in an error.
#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct EVEZuMail : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The steps of a send, 1 to 11, those of the conversation as its commands go
// out to the server.
enum class TPassoEnvio {
  InicioProcesso = 1,
  InicioEnvio,
  Cabecalhos,
  Login,
  ListaPara,
  ListaCC,
  ListaBCC,
  ListaResponderPara,
  Dados,
  Logout,
  Fim,
};

class TVEZuMail {
public:
  TVEZuMail() = default;
  ~TVEZuMail();
  TVEZuMail(const TVEZuMail&) = delete;
  TVEZuMail& operator=(const TVEZuMail&) = delete;

  // Connection.
  std::string Host = "127.0.0.1";
  int Port = 25;
  bool SetSSL = false;  // SSL from the first byte (smtps)
  bool SetTLS = false;  // STARTTLS, required
  std::string Usuario, Senha;
  std::string ArquivoCA;  // trusted CAs in place of the system's, when given
  int Tentativas = 3;
  long TimeOutSegundos = 60;

  // Sender.
  std::string De, NomeDe;

  // The message.
  std::string Assunto;
  std::string Corpo;             // HTML when CorpoAlternativo is given or Html is set
  bool Html = false;
  std::string CorpoAlternativo;  // plain text

  // Empties recipients, subject, bodies and attachments.
  void Limpa();
  void AdicionaDestinatario(const std::string& Endereco);
  void AdicionaCopia(const std::string& Endereco);
  void AdicionaCopiaOculta(const std::string& Endereco);
  void AdicionaResponderPara(const std::string& Endereco);
  void LimpaAnexos();
  void AnexaArquivo(const std::string& Caminho);
  void AnexaFluxo(std::istream& Fluxo, const std::string& Nome);
  // The attachments go with the disposition "inline" rather than "attachment".
  bool AnexosEmLinha = false;

  // The message as it goes on the wire (RFC 5322 with MIME parts).
  std::string MontaMensagem() const;
  // Sends it, trying again up to Tentativas times; raises EVEZuMail unless
  // AoFalhar takes the error.
  void Envia();
  // Told of each step of Envia, on the calling thread; every attempt starts
  // again from InicioEnvio.
  std::function<void(TPassoEnvio)> AoAvancar;
  // Before the first step and after a message sent.
  std::function<void()> AntesEnviar, AposEnviar;
  // The failure's text; answering true takes the error and Envia returns.
  std::function<bool(const std::string& Erro)> AoFalhar;

  // Who links to this component is told when it is destroyed.
  void RegistraAviso(const void* Dono, std::function<void()> Aviso);
  void RemoveAviso(const void* Dono);

private:
  void EnviaMensagem();
  struct TAnexo {
    std::string Nome, Dados;
  };
  std::vector<std::string> FPara, FCopias, FCopiasOcultas, FResponderPara;
  std::vector<TAnexo> FAnexos;
  std::vector<std::pair<const void*, std::function<void()>>> FAvisos;
};
