#pragma once
// The MDF-e web services of the authority and the container the component
// owns.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/core/ConsReciDFe.h"
#include "fiscal/core/DFeWebService.h"
#include "fiscal/core/DistDFeInt.h"
#include "fiscal/core/LeiautesDFe.h"
#include "fiscal/core/WebServicesDFe.h"
#include "fiscal/mdfe/ConsMDFeNaoEnc.h"
#include "fiscal/mdfe/ConsSitMDFe.h"
#include "fiscal/mdfe/EventoMDFe.h"
#include "fiscal/mdfe/Manifestos.h"
#include "fiscal/mdfe/RetEnvMDFe.h"
#include "fiscal/mdfe/RetEventoMDFe.h"
#include "fiscal/mdfe/VEZuMDFe.h"

namespace MDFe {

class TMDFeWebService : public TDFeWebService {
public:
  explicit TMDFeWebService(TVEZuMDFe& MDFe);

  // The names of the MDF-e in the shared services.
  static constexpr const TLeiauteServicosDFe& Leiaute = LeiauteServicosMDFe;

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
  // The content of the answer element (of Alternativo when Elemento is
  // absent), entities and all decoded, into RetWS.
  void ExtraiResposta(const std::string& Elemento, const std::string& Alternativo = "");
  // URL and version of Layout for the manifests' state: the first manifest's
  // (whose tpAmb must be the configured one), else the configured one.
  void DefineUrlDosManifestos(const TManifestos& Manifestos);
  // Raises when digVal is set and is not the manifest's DigestValue.
  void ConfereDigest(const Manifesto& Item, const std::string& digVal, bool SemCaixa) const;
  // The protocol stored on the manifest; with Processar the manifest gets
  // its mdfeProc, which is saved.
  void AplicaProtocolo(Manifesto& Item, const TProtDFeCollectionItem& Protocolo, bool Processar);
  // The mdfeProc of the manifest's MDFe element and a protocol group.
  void GeraProcessado(Manifesto& Item, const std::string& XmlProtocolo);
  void SalvaManifestoProcessado(Manifesto& Item);

  TVEZuMDFe& FMDFe;
  TConfiguracoesMDFe& FConfiguracoes;
};

class TMDFeStatusServico : public TDFeStatusServico<TMDFeWebService> {
public:
  explicit TMDFeStatusServico(TVEZuMDFe& MDFe);

  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
};

class TMDFeConsultaMDFeNaoEnc : public TDFeResposta<TMDFeWebService> {
public:
  explicit TMDFeConsultaMDFeNaoEnc(TVEZuMDFe& MDFe);

  std::string CNPJCPF;  // the issuer; kept across requests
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
class TMDFeRecibo : public TDFeRecibo<TMDFeWebService> {
public:
  TMDFeRecibo(TVEZuMDFe& MDFe, TManifestos& Lista);

  TManifestos& Manifestos;
  std::unique_ptr<TRetConsReciDFe> RetConsReciDFe;

  void Limpa() override;

protected:
  void DefineUrl() override;
  void DefineServicoEAcao() override;
  TRetConsReciDFe* RespostaRecibo() const override { return RetConsReciDFe.get(); }
  void ExtraiRespostaRecibo() override;
};

// The receipt of a lot just sent, asked until it is processed; its
// protocols are applied to the manifests.
class TMDFeRetRecepcao : public TDFeRetRecepcao<TMDFeRecibo> {
public:
  TMDFeRetRecepcao(TVEZuMDFe& MDFe, TManifestos& Lista);

  std::string ChaveMDFe;

  std::string PegaRecibo() const;
  void Limpa() override;
  // Asks again while the lot is being processed; status 3 throughout.
  bool Executa() override;
  bool ProcessaRetornoFinal();

protected:
  void DefineDadosMsg() override;
  void FinalizaServico() override {}
  TDocumentosDFe& Documentos() const override { return Manifestos; }
  void AplicaProtocoloDocumento(size_t Indice, const TProtDFeCollectionItem& Protocolo) override;
};

// Sends the manifests as a lot, or one manifest synchronously.
class TMDFeRecepcao : public TDFeRecepcao<TMDFeWebService> {
public:
  TMDFeRecepcao(TVEZuMDFe& MDFe, TManifestos& Lista);

  TManifestos& Manifestos;
  std::unique_ptr<TretEnvMDFe> RetornoLote;
  std::unique_ptr<TRetConsSitMDFe> RetornoSincrono;

  void Limpa() override;

protected:
  void DefineUrl() override;
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraPrefixoArquivo() const override;

private:
  bool TrataRespostaSincrona();
};

// The situation of one manifest by its key; a loaded manifest with that key
// takes the answer's protocol.
class TMDFeConsulta : public TDFeConsulta<TMDFeWebService> {
public:
  TMDFeConsulta(TVEZuMDFe& MDFe, TManifestos& Lista);

  const std::string& ChaveMDFe() const { return FChaveMDFe; }
  // Keeps the digits; raises EVEZuMDFeException for no valid access key.
  void AtribuiChave(const std::string& Chave);

  TManifestos& Manifestos;
  bool SalvarEventos = false;
  TDateTime DataRecebimento = 0;
  std::unique_ptr<TProcMDFe> protMDFe;
  std::unique_ptr<TRetEventoMDFeCollection> procEventoMDFe;
  TProcInfraSA procInfraSA;
  std::string RetornoMDFeDFe;

  void Limpa() override;
  // Saves each "procEventoMDFe" of the text as its own file.
  void SalvaEventosDaResposta(const std::string& Eventos);

protected:
  void DefineUrl() override;
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraUfSoap() const override;
  std::string GeraPrefixoArquivo() const override;

private:
  void AtualizaManifesto(Manifesto& Item, const TRetConsSitMDFe& Ret, const std::string& Eventos);

  std::string FChaveMDFe;
};

// Sends the component's event, signed and checked against the schemas
// first; a registered event gets its processed document.
class TMDFeEnvEvento : public TDFeEnvEvento<TMDFeWebService> {
public:
  TMDFeEnvEvento(TVEZuMDFe& MDFe, TEventoMDFe& Lote);

  TEventoMDFe& EventoMDFe;
  std::unique_ptr<TRetEventoMDFe> EventoRetorno;

  void Limpa() override;

protected:
  void DefineUrl() override;
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
};

// The documents of interest to an issuer, by last NSU, by NSU or by key.
class TDistribuicaoDFe : public TDFeDistribuicao<TMDFeWebService> {
public:
  explicit TDistribuicaoDFe(TVEZuMDFe& MDFe);

  std::string chMDFe;  // input, kept across requests
  // Names of the documents of the last answer that had a name.
  std::vector<std::string> ArquivosSalvos;

  void Limpa() override;

protected:
  void DefineDadosMsg() override;
  bool TrataResposta() override;

private:
  // The folder of a distributed document by its summary or its event.
  std::string MontaPastaDistribuicao(const TdocZipCollectionItem& Documento);
  // The file name of a document, or empty when it has none or its key or Id
  // is not of the expected form.
  static std::string NomeDocumento(const TdocZipCollectionItem& Documento);
};

// Sends a caller's message, as it is, to a caller's address.
class TMDFeEnvioWebService : public TDFeEnvioWebService<TMDFeWebService> {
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
};

class TWebServices {
public:
  explicit TWebServices(TVEZuMDFe& MDFe);

  TMDFeStatusServico StatusServico;
  TMDFeRecepcao Recepcao;
  TMDFeRetRecepcao RetRecepcao;
  TMDFeRecibo ConsultaRecibo;
  TMDFeConsulta Consulta;
  TMDFeEnvEvento EnvEvento;
  TMDFeConsultaMDFeNaoEnc ConsultaMDFeNaoEnc;
  TDistribuicaoDFe DistribuicaoDFe;
  TMDFeEnvioWebService EnvioWebService;

  // Sends the manifests and, for a lot, polls its receipt. A refusal goes
  // through the component's TrataErro; false when it was handled.
  bool TransmiteLote(const std::string& Lote, bool Sincrono);
  bool EnviaLoteMDFe(int64_t Lote, bool Sincrono);

private:
  TVEZuMDFe& FMDFe;
};

}  // namespace MDFe
