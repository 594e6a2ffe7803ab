#pragma once
// One call to one operation of a municipality's web service. The provider
// creates one object per call, sets where its files go and calls the
// operation; each operation answers the useful part of the reply. The base
// owns the exchange: the transport's envelope, the saved copies, the
// certificate check, the sending (or the application's own transmission),
// SOAP faults and HTTP errors, and the cutting of the answer. The
// operations a provider's web service does not offer raise.
#include <exception>
#include <string>
#include <vector>

#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/net/ClienteHttp.h"

class TArvoreXml;

namespace NFSe {

class TVEZuNFSeX;
struct TBlocoCredenciais;
struct TCabecalhoCredencial;
struct TOrigemCredenciais;
enum class TCabecalhoSeguranca : uint8_t;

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
  TRequisicaoHttp Http;  // the request being built
  std::string MetodoHttp;
  std::string TagFault = "Fault", TagFaultCode = "faultcode", TagFaultString = "faultstring";
  std::string URL;
  std::string ContentType;
  std::string Envelope;   // the request as sent
  std::string RetornoWS;  // the reply as received
  std::string PrefixoEnvio, PrefixoRetorno;
  bool ExtrairComoXml = true;
  // An answer that is a SOAP fault is raised even when there is no path.
  bool FalhaSemCaminho = false;
  std::string MensagemOriginal;
  // The answer's elements (any prefix or letter case, as markup or escaped)
  // whose contents are secrets: blanked from the answer on.
  std::vector<std::string> SegredosNoRetorno;
  std::string Boundary;
  TOperacaoNFSe Operacao;

  // The useful part of the answer to Mensagem sent with the SOAP action
  // Acao (or none); TagsRetorno is the element path of that part.
  std::string Executa(const std::string& Acao, const std::string& Mensagem,
                      const std::vector<std::string>& TagsRetorno,
                      const std::vector<std::string>& Namespaces = {});
  std::string ExecutaEnvio(const std::string& Acao, const std::string& Cabecalho,
                           const std::string& Mensagem, const std::vector<std::string>& TagsRetorno,
                           const std::vector<std::string>& Namespaces = {});
  // The profile's credential block for the component's settings; an address
  // that is not "https://" raises first. Its secrets are blanked from then on.
  std::string BlocoCredenciais(const TBlocoCredenciais& Bloco);
  // The credential headers appended to Cabecalhos; an address that is not
  // "https://" raises first, then a header of the user and password without
  // either. Their secrets are blanked from then on.
  void CabecalhosCredenciais(const std::vector<TCabecalhoCredencial>& Lista,
                             std::vector<std::string>& Cabecalhos);
  // The WS-Security header of this request for the component's settings; a
  // header holding a secret raises first for an address that is not
  // "https://", and its secret is blanked from then on.
  std::string CabecalhoSeguranca(TCabecalhoSeguranca Tipo);
  // Scheme and host of URL with the "/" after them.
  std::string PegaHostUrl() const;
  bool SalvaArquivo(const std::string& Nome, const std::string& Conteudo,
                    const std::string& Pasta = {});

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
  virtual void RegistraLog(const std::string& Texto, bool Mostrar = false);
  // Through the component's error handling: raised unless its handler took it.
  virtual void GeraExcecao(const std::string& Texto, const std::exception* Erro = nullptr);
  virtual std::string ExtraiCorpoSoap(const std::string& Xml);
  virtual std::string GeraPrefixoArquivo();
  virtual void SalvaEnvio(const std::string& TextoEnvelope, const std::string& Mensagem);
  virtual void SalvaRetornoSoap(const std::string& Retorno);
  virtual void SalvaRetorno(const std::string& Retorno);
  virtual void IncluiAutorizacao(std::vector<std::string>& Cabecalhos);
  virtual std::string MontaEnvelope(const std::string& Mensagem, const std::string& Acao,
                                    const std::string& Cabecalho,
                                    const std::vector<std::string>& Namespaces) = 0;
  virtual std::string ExtraiRetorno(const std::string& Retorno,
                                    const std::vector<std::string>& Tags);
  virtual std::string AjustaXmlRetorno(const std::string& Retorno);
  virtual void LevantaFalhaSoap(const TArvoreXml& Documento);
  virtual void VerificaCertificado();
  virtual void Transmite(const std::string& Acao);
  virtual void ExecutaHttp(int& CodigoHttp, int& CodigoInterno);
  virtual void PreparaHttp();
  virtual void VerificaRespostaHttp();

  // The text with each configured secret of the emitter as asterisks.
  virtual std::string OcultaSegredos(std::string Texto) const;
  // The emitter's user and password, raising when either is blank.
  void ExigeUsuarioSenha(std::string& Usuario, std::string& Senha);
  // The file name of a multipart body: prefix, "-", request part, ".xml".
  std::string NomeArquivoEnvio();

  TVEZuNFSeX& FComponente;
  bool FCorpoWindows1252 = false;  // the body goes in the system code page
  bool FRetornoBruto = false;      // the reply's bytes kept as received
  bool FComCertificado = false;

private:
  std::vector<std::string> FSegredos;  // forms of the secrets the requests carry
  void GuardaSegredos(std::vector<std::string> Formas);
  bool SalvaCopia(const std::string& Nome, const std::string& Conteudo, bool Xml);
};

class TVEZuNFSeXWebserviceSoap11 : public TVEZuNFSeXWebservice {
public:
  using TVEZuNFSeXWebservice::TVEZuNFSeXWebservice;

protected:
  std::string MontaEnvelope(const std::string& Mensagem, const std::string& Acao,
                            const std::string& Cabecalho,
                            const std::vector<std::string>& Namespaces) override;
};

class TVEZuNFSeXWebserviceSoap12 : public TVEZuNFSeXWebservice {
public:
  TVEZuNFSeXWebserviceSoap12(TVEZuNFSeX& Componente, std::string ContentType,
                             std::string MetodoHttp, std::string URL, TOperacaoNFSe Operacao);

protected:
  std::string MontaEnvelope(const std::string& Mensagem, const std::string& Acao,
                            const std::string& Cabecalho,
                            const std::vector<std::string>& Namespaces) override;

private:
  std::string FContentTypeBase;
};

class TVEZuNFSeXWebserviceNoSoap : public TVEZuNFSeXWebservice {
public:
  using TVEZuNFSeXWebservice::TVEZuNFSeXWebservice;

protected:
  std::string MontaEnvelope(const std::string& Mensagem, const std::string& Acao,
                            const std::string& Cabecalho,
                            const std::vector<std::string>& Namespaces) override;
  std::string ExtraiCorpoSoap(const std::string& Xml) override;
};

class TVEZuNFSeXWebserviceRest : public TVEZuNFSeXWebserviceNoSoap {
public:
  TVEZuNFSeXWebserviceRest(TVEZuNFSeX& Componente, std::string ContentType, std::string MetodoHttp,
                           std::string URL, TOperacaoNFSe Operacao);

protected:
  std::string MontaEnvelope(const std::string& Mensagem, const std::string& Acao,
                            const std::string& Cabecalho,
                            const std::vector<std::string>& Namespaces) override;
};

class TVEZuNFSeXWebserviceRest2 : public TVEZuNFSeXWebserviceNoSoap {
public:
  TVEZuNFSeXWebserviceRest2(TVEZuNFSeX& Componente, std::string ContentType,
                            std::string MetodoHttp, std::string URL, TOperacaoNFSe Operacao);

protected:
  std::string MontaEnvelope(const std::string& Mensagem, const std::string& Acao,
                            const std::string& Cabecalho,
                            const std::vector<std::string>& Namespaces) override;
};

class TVEZuNFSeXWebserviceMulti1 : public TVEZuNFSeXWebserviceNoSoap {
public:
  TVEZuNFSeXWebserviceMulti1(TVEZuNFSeX& Componente, std::string ContentType,
                             std::string MetodoHttp, std::string URL, TOperacaoNFSe Operacao);

protected:
  std::string MontaEnvelope(const std::string& Mensagem, const std::string& Acao,
                            const std::string& Cabecalho,
                            const std::vector<std::string>& Namespaces) override;
};

class TVEZuNFSeXWebserviceMulti2 : public TVEZuNFSeXWebserviceNoSoap {
public:
  TVEZuNFSeXWebserviceMulti2(TVEZuNFSeX& Componente, std::string ContentType,
                             std::string MetodoHttp, std::string URL, TOperacaoNFSe Operacao);

protected:
  std::string MontaEnvelope(const std::string& Mensagem, const std::string& Acao,
                            const std::string& Cabecalho,
                            const std::vector<std::string>& Namespaces) override;
};

}  // namespace NFSe
