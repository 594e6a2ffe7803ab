#pragma once
// One call to one operation of a municipality's web service. The provider
// creates one object per call, sets where its files go and calls the
// operation; each operation answers the useful part of the reply. The
// operations a provider's web service does not offer raise.
#include <string>

#include "nfse/tables/VEZuNFSeXConversao.h"

namespace NFSe {

class TVEZuNFSeX;

class TVEZuNFSeXWebservice {
public:
  TVEZuNFSeXWebservice(TVEZuNFSeX& Componente, std::string ContentType, std::string MetodoHttp,
                       std::string URL, TOperacaoNFSe Operacao);
  virtual ~TVEZuNFSeXWebservice() = default;
  TVEZuNFSeXWebservice(const TVEZuNFSeXWebservice&) = delete;
  TVEZuNFSeXWebservice& operator=(const TVEZuNFSeXWebservice&) = delete;

  std::string PrefixoArquivo;  // of the saved files; empty: the current time
  std::string PastaSalvar;
  std::string HtmlRetorno;
  std::string MetodoHttp;
  std::string URL;
  std::string ContentType;
  std::string Envelope;   // the request as sent
  std::string RetornoWS;  // the reply as received
  TOperacaoNFSe Operacao;

  virtual std::string Recepcionar(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string ConsultarLote(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string ConsultarSituacao(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string ConsultarNFSePorRps(const std::string& Cabecalho,
                                          const std::string& Mensagem);
  virtual std::string ConsultarNFSe(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string ConsultarNFSePorChave(const std::string& Cabecalho,
                                            const std::string& Mensagem);
  virtual std::string ConsultarNFSePorFaixa(const std::string& Cabecalho,
                                            const std::string& Mensagem);
  virtual std::string ConsultarNFSeServicoPrestado(const std::string& Cabecalho,
                                                   const std::string& Mensagem);
  virtual std::string ConsultarNFSeServicoTomado(const std::string& Cabecalho,
                                                 const std::string& Mensagem);
  virtual std::string ConsultarLinkNFSe(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string Cancelar(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string GerarNFSe(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string RecepcionarSincrono(const std::string& Cabecalho,
                                          const std::string& Mensagem);
  virtual std::string SubstituirNFSe(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string GerarToken(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string AbrirSessao(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string FecharSessao(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string TesteEnvio(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string EnviarEvento(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string ConsultarEvento(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string ConsultarDFe(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string ConsultarParam(const std::string& Cabecalho, const std::string& Mensagem);
  virtual std::string ConsultarSeqRps(const std::string& Cabecalho, const std::string& Mensagem);

protected:
  TVEZuNFSeX& FComponente;
};

}  // namespace NFSe
