#pragma once
// A local fake web service on 127.0.0.1 for the tests of every document
// kind: plain HTTP or HTTPS (optionally asking for a client certificate of a
// given CA), SOAP 1.1 and 1.2 and REST. It routes by method, address path and
// SOAP action, answers canned replies (any status, body and delay), and
// records each request it receives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TRespostaFalsa {
  int Status = 200;
  std::string Corpo;
  std::string MimeType = "application/soap+xml; charset=utf-8";
  int AtrasoMs = 0;  // wait before answering
  std::vector<std::pair<std::string, std::string>> Cabecalhos;  // besides Content-Type
};

struct TRequisicaoRecebida {
  std::string Metodo;
  std::string Caminho;
  std::string SoapAction;  // from the SOAP 1.2 action parameter or the SOAP 1.1 header
  std::string MimeType;
  std::vector<std::pair<std::string, std::string>> Cabecalhos;
  std::string Corpo;
  std::string CertificadoCliente;  // the common name of the client's certificate, if any
  std::string Alvo;  // the target as sent: path and query, not decoded
  std::string Cabecalho(const std::string& Nome) const;  // letter case aside; empty when absent
};

class TServicoFalso {
public:
  struct TTls {
    std::string Certificado, Chave;  // PEM files of the server
    std::string CAClientes;          // when set, a client certificate of this CA is required
  };

  TServicoFalso();                          // HTTP
  explicit TServicoFalso(const TTls& Tls);  // HTTPS
  ~TServicoFalso();
  TServicoFalso(const TServicoFalso&) = delete;
  TServicoFalso& operator=(const TServicoFalso&) = delete;

  // Answers requests of Metodo ("POST", "GET"...; empty for any) to Caminho
  // and, when SoapAction is not empty, of that action only. Several answers
  // to one route are given in turn, the last one repeated. A request no
  // route takes gets 404.
  void Responde(const std::string& Metodo, const std::string& Caminho,
                const std::string& SoapAction, TRespostaFalsa Resposta);
  // Answers every request of the route by what Resposta makes of it (called
  // on the service's thread, one request at a time).
  using TRespostaConforme = std::function<TRespostaFalsa(const TRequisicaoRecebida&)>;
  void Responde(const std::string& Metodo, const std::string& Caminho, const std::string& SoapAction,
                TRespostaConforme Resposta);

  std::string Url(const std::string& Caminho) const;
  int Porta() const;
  std::vector<TRequisicaoRecebida> Recebidas() const;
  // The count of the requests received and the last one, without copying
  // the others; UltimaRecebida raises when none came.
  size_t QuantasRecebidas() const;
  TRequisicaoRecebida UltimaRecebida() const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
