#pragma once
// The MDF-e web services of the authority and the container the component
// owns.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/core/ConsReciDFe.h"
#include "fiscal/core/DFeWebService.h"
#include "fiscal/core/DistDFeInt.h"
#include "fiscal/mdfe/ConsMDFeNaoEnc.h"
#include "fiscal/mdfe/VEZuMDFe.h"

namespace MDFe {

class TMDFeWebService : public TDFeWebService {
public:
  explicit TMDFeWebService(TVEZuMDFe& MDFe);

  TStatusMDFe Status = stMDFeIdle;
  TServicoMDFe Layout = smStatusServico;

  void Limpa() override;

protected:
  void Inicializa() override;
  void DefineUrl() override;
  void FinalizaServico() override;
  std::string GeraVersaoDadosSoap() override;
  // Servico and SoapAction from the WSDL suffix and the operation.
  void DefineServico(const std::string& Sufixo, const std::string& Operacao);
  // The answer element's content, entities and all decoded, into RetWS.
  void ExtraiResposta(const std::string& Elemento);

  TVEZuMDFe& FMDFe;
  TConfiguracoesMDFe& FConfiguracoes;
};

class TMDFeStatusServico : public TMDFeWebService {
public:
  explicit TMDFeStatusServico(TVEZuMDFe& MDFe);

  std::string versao;
  TdfTipoAmbiente tpAmb = taHomologacao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  TDateTime dhRecbto = 0;
  int32_t tMed = 0;
  TDateTime dhRetorno = 0;
  std::string xObs;

  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraMensagemErro(const std::exception& E) const override;
};

class TMDFeConsultaMDFeNaoEnc : public TMDFeWebService {
public:
  explicit TMDFeConsultaMDFeNaoEnc(TVEZuMDFe& MDFe);

  std::string CNPJCPF;  // the issuer; kept across requests
  std::string versao;
  TdfTipoAmbiente tpAmb = taHomologacao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  // The manifests not yet closed.
  TRetInfMDFeCollection InfMDFe;

  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraMensagemErro(const std::exception& E) const override;
};

// The answer of a known receipt, asked once; the manifests are not touched.
class TMDFeRecibo : public TMDFeWebService {
public:
  explicit TMDFeRecibo(TVEZuMDFe& MDFe);

  std::string Recibo;  // kept across requests
  std::string versao;
  TdfTipoAmbiente tpAmb = taHomologacao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  int32_t cMsg = 0;
  std::string xMsg;
  std::unique_ptr<TRetConsReciDFe> RetConsReciDFe;

  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
};

// The documents of interest to an issuer, by last NSU, by NSU or by key.
class TDistribuicaoDFe : public TMDFeWebService {
public:
  explicit TDistribuicaoDFe(TVEZuMDFe& MDFe);

  std::string CNPJCPF;  // inputs, kept across requests
  std::string ultNSU;
  std::string NSU;
  std::string chMDFe;
  // Names of the documents of the last answer that had a name.
  std::vector<std::string> ArquivosSalvos;
  std::unique_ptr<TRetDistDFeInt> RetDistDFeInt;

  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraMensagemErro(const std::exception& E) const override;

private:
  // The folder of a distributed document by its summary or its event.
  std::string MontaPastaDistribuicao(const TdocZipCollectionItem& Documento);
  // The file name of a document, or empty when it has none or its key or Id
  // is not of the expected form.
  static std::string NomeDocumento(const TdocZipCollectionItem& Documento);
};

// Sends a caller's message, as it is, to a caller's address.
class TMDFeEnvioWebService : public TMDFeWebService {
public:
  explicit TMDFeEnvioWebService(TVEZuMDFe& MDFe);

  std::string XmlEnvio;
  std::string UrlEnvio;
  std::string SoapActionEnvio;  // the caller's action and the elements' namespace
  std::string Versao;           // the "versao" attribute of XmlEnvio
  std::string Resposta;         // the content of the answer's "soap:Body"

  void Limpa() override;

protected:
  void DefineUrl() override;
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  std::string GeraVersaoDadosSoap() override;
  bool TrataResposta() override;
  std::string GeraMensagemErro(const std::exception& E) const override;
};

class TWebServices {
public:
  explicit TWebServices(TVEZuMDFe& MDFe)
      : StatusServico(MDFe),
        ConsultaRecibo(MDFe),
        ConsultaMDFeNaoEnc(MDFe),
        DistribuicaoDFe(MDFe),
        EnvioWebService(MDFe) {}

  TMDFeStatusServico StatusServico;
  TMDFeRecibo ConsultaRecibo;
  TMDFeConsultaMDFeNaoEnc ConsultaMDFeNaoEnc;
  TDistribuicaoDFe DistribuicaoDFe;
  TMDFeEnvioWebService EnvioWebService;
};

}  // namespace MDFe
