#pragma once
// HTTP and HTTPS through libcurl: TLS 1.2 or later with the server's
// certificate chain and host name always verified, an optional client
// certificate, proxy and time-out. The exchanges of one client run one at a
// time.
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/LimiteTamanho.h"
#include "platform/crypto/Certificado.h"

struct EHttp : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class TVersaoTls : uint8_t { Tls12, Tls13 };

struct TRequisicaoHttp {
  std::string Metodo;  // empty: POST when there is a body, GET otherwise
  std::string Url;
  std::string MimeType;                 // the Content-Type of the body
  std::vector<std::string> Cabecalhos;  // "Name: value"; "Name: " sends it empty
  std::string Corpo;
  bool SegueRedirecionamentos = false;  // up to 10, over HTTP(S) only
  std::string Cookie;                   // "name=value; ..." sent besides the kept ones
};

struct TRespostaHttp {
  int Status = 0;
  std::vector<std::string> Cabecalhos;  // as received, without the line ends
  std::string Corpo;
};

// Raises EHttp "Erro HTTP: <status>\r\nURL: <Url>" for a status other than 200.
void ExigeStatus200(const TRespostaHttp& Resposta, const std::string& Url);
// Bytes of the answer's body as UTF-8 text: kept when its Content-Type names
// UTF-8, else read as Windows-1252.
std::string TextoDaResposta(const TRespostaHttp& Resposta, const std::string& Bytes);

// A path segment or query value made safe for a URL: letters, digits and
// "-._~" kept, every other byte of its UTF-8 text as "%XX"; "." and ".."
// alone are encoded too, so that no segment names a folder.
std::string CodificaParteUrl(std::string_view Valor);

class TClienteHttp {
public:
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;
  int TimeOut = 5000;  // milliseconds for the whole exchange; 0 without limit
  // Send() runs in a worker thread that is given up after TimeOut.
  bool TimeOutPorThread = false;
  // PEM file of the certificates the server's chain must reach (the
  // ICP-Brasil chain); empty means the system's.
  std::string ArquivoCA;
  TVersaoTls VersaoMinimaTls = TVersaoTls::Tls12;
  std::optional<TCertificado> CertificadoCliente;
  // Keeps the cookies the servers set and sends them back in later requests.
  bool GuardaCookies = false;
  // Bytes of an answer's body; a longer one ends the exchange with EHttp.
  // Each service sets its own, above its biggest real answer.
  size_t TamanhoMaximoResposta = TamanhoMaximoPadrao;

  // One request; every HTTP status answers. A transport failure (address,
  // connection, TLS, time-out) raises EHttp with its description.
  TRespostaHttp Executa(const TRequisicaoHttp& Requisicao);

  // A message posted as the fiscal web services take it (an empty one is a
  // GET) and the body of the answer. An empty MimeType is
  // "application/soap+xml; charset=utf-8"; SoapAction goes into the action
  // parameter of a SOAP 1.2 type and into the SOAPAction header otherwise;
  // Autorizacao, when given, is the Authorization header. A transport failure,
  // or with ConfereStatusHttp a status outside 200 to 202, raises EHttp with
  // "Erro Interno: <code>\r\nErro HTTP: <status>\r\nURL: <address>" and the
  // reason on the next line.
  std::string Envia(const std::string& Dados, const std::string& Url, const std::string& SoapAction,
                    const std::string& MimeType, const std::string& Autorizacao,
                    bool ConfereStatusHttp);

  // Of the last exchange: the HTTP status (0 without an answer) and
  // libcurl's error code (0 without a transport failure).
  int HTTPResultCode() const { return FHttpResultCode; }
  int InternalErrorCode() const { return FInternalErrorCode; }

private:
  std::string EnviaNaThread(const TRequisicaoHttp& Requisicao, bool ConfereStatusHttp);

  std::mutex FTrava;
  std::vector<std::string> FCookies;  // in libcurl's cookie-file lines
  int FHttpResultCode = 0;
  int FInternalErrorCode = 0;
};
