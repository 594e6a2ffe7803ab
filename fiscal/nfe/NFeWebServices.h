#pragma once
// The web services of the NF-e and NFC-e: the common base over the fiscal
// request cycle (address by layout, SOAP header up to layout 3.10, the
// component's status while a request runs, the Integrador for NFC-e only)
// the service-status query, and the authorisation of a batch of notes with
// its receipt queries, the situation query of one note and the
// invalidation of a range of numbers, the sending of NF-e events, the
// taxpayer registry query, the NFC-e CSC administration, the DF-e
// distribution, a generic send, and the component's set of them all.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/core/ConsReciDFe.h"
#include "fiscal/core/DFeSSL.h"
#include "fiscal/core/DFeWebService.h"
#include "fiscal/core/DistDFeInt.h"
#include "fiscal/core/LeiautesDFe.h"
#include "fiscal/core/WebServicesDFe.h"
#include "fiscal/nfe/AdmCSCNFCe.h"
#include "fiscal/nfe/ComponenteNFe.h"
#include "fiscal/nfe/ConsCad.h"
#include "fiscal/nfe/ConsSitNFe.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/InutNFe.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/RetEnvNFe.h"
#include "platform/base/Texto.h"

class TNFeWebService : public TDFeWebService {
public:
  explicit TNFeWebService(TComponenteNFe& NFe);

  // The names of the NF-e in the shared services.
  static constexpr const TLeiauteServicosDFe& Leiaute = LeiauteServicosNFe;

  TServicoNFe Layout = snStatusServico;
  TConfiguracoesNFe& ConfiguracoesNFe;

  void Limpa() override;
  // The model of an access key (its characters 21 and 22); the configured
  // one when the text is no such key.
  TdfModeloDF ObtemModeloDF(const std::string& Chave) const;

protected:
  void Inicializa() override;
  void DefineUrl() override;
  void DefineDadosIntegrador() override;
  // With an Integrador assigned: its "versaoDados=" parameter made Versao;
  // the version, number, time and value of an NFC-e among its parameters;
  // its method by name for the configured environment.
  void TrocaVersaoDadosIntegrador(const std::string& Versao);
  void ParametrosNFCeIntegrador(const TNFe& Nota);
  void DefineMetodoIntegrador(const std::string& Metodo);
  void EnviaDados() override;
  void FinalizaServico() override;
  std::string GeraVersaoDadosSoap() override;
  // Servico and SoapAction of Layout for the layout version Versao, from
  // the table of WSDL services.
  void DefineServicoWsdl(TdfVersaoDF Versao);
  // RetWS from the first non-empty element of Elementos in the answer,
  // checked for emptiness; character references decoded.
  void ExtraiResposta(std::initializer_list<const char*> Elementos);

  // The layout version of a batch: its first note's, or the configured one.
  TdfVersaoDF VersaoDoLote(const TNotasFiscais& Notas) const;
  // The address of a batch service by its first note (model, state and
  // environment): the authorisation service where it applies, else Antigo.
  void DefineUrlDoLote(const TNotasFiscais& Notas, TdfVersaoDF Versao, TServicoNFe Antigo,
                       TServicoNFe Autorizacao);
  // The protocol stored on the note; a processed note gets its nfeProc,
  // which is saved.
  void AplicaProtocolo(NotaFiscal& Nota, const TProtDFeCollectionItem& Protocolo);
  void SalvaNotaProcessada(NotaFiscal& Nota);
  // The TLS choice and the header element as they were before the request.
  void RestauraTransporte();

  TComponenteNFe& FNFe;
  TStatusNFe CodigoStatus = stIdle;
  std::string ElementoCabecalhoSalvo;

private:
  TSSLType SSLTypeSalvo = LT_TLSv1_2;
};

class TNFeStatusServico : public TDFeStatusServico<TNFeWebService> {
public:
  explicit TNFeStatusServico(TComponenteNFe& NFe);

  // Host by which an address is known as the SVRS authoriser.
  static constexpr const char* HostSVRS = "svrs.rs.gov.br";

  // The local clock of the SVRS time correction.
  std::function<TDateTime()> Relogio;

  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineDadosIntegrador() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
};

// Sends the batch of notes, synchronously or not, and reads its receipt or
// the protocol of a synchronous answer.
class TNFeRecepcao : public TDFeRecepcao<TNFeWebService> {
public:
  TNFeRecepcao(TComponenteNFe& NFe, TNotasFiscais& Notas);

  TNotasFiscais& NotasFiscais;
  bool Zipado = false;
  TdfVersaoDF VersaoDF = ve400;
  std::unique_ptr<TRetConsSitNFe> RetornoSincrono;
  std::unique_ptr<TretEnvNFe> RetornoLote;

  std::string PegaLote() const;
  std::string PegaRecibo() const;
  void Limpa() override;

protected:
  void Inicializa() override;
  void DefineUrl() override;
  void DefineServicoEAcao() override;
  void DefineDadosIntegrador() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraPrefixoArquivo() const override;

private:
  bool TrataRespostaSincrona();
};

// The receipt of a batch asked once; the notes are not touched.
class TNFeRecibo : public TDFeRecibo<TNFeWebService> {
public:
  TNFeRecibo(TComponenteNFe& NFe, TNotasFiscais& Notas);

  TNotasFiscais& NotasFiscais;
  TdfVersaoDF VersaoDF = ve400;
  std::unique_ptr<TRetConsReciDFe> RetornoRecibo;

  std::string PegaRecibo() const;
  void Limpa() override;

protected:
  void Inicializa() override;
  void DefineUrl() override;
  void DefineServicoEAcao() override;
  void DefineDadosIntegrador() override;
  TRetConsReciDFe* RespostaRecibo() const override { return RetornoRecibo.get(); }
  void ExtraiRespostaRecibo() override;
};

// The receipt of a batch just sent, asked until it is processed; its
// protocols are applied to the notes.
class TNFeRetRecepcao : public TDFeRetRecepcao<TNFeRecibo> {
public:
  TNFeRetRecepcao(TComponenteNFe& NFe, TNotasFiscais& Notas);

  std::string ChaveNFe;

  void Limpa() override;
  bool Executa() override;
  bool TrataRecibo();

protected:
  void FinalizaServico() override;
  TDocumentosDFe& Documentos() const override { return NotasFiscais; }
  void AplicaProtocoloDocumento(size_t Indice, const TProtDFeCollectionItem& Protocolo) override;
};

// The situation of one note by its access key; a loaded note with that key
// takes the answer's protocol.
class TNFeConsulta : public TDFeConsulta<TNFeWebService> {
public:
  TNFeConsulta(TComponenteNFe& NFe, TNotasFiscais& Notas);

  const std::string& NFeChave() const { return FNFeChave; }
  // Keeps the digits; raises EVEZuNFeException for no valid access key.
  void AtribuiChave(const std::string& Chave);

  bool ExtrairEventos = false;
  TNotasFiscais& NotasFiscais;
  TDateTime DhRecbto = 0;
  std::string XMLNFeDFe;
  std::unique_ptr<TProcNFe> protNFe;
  std::unique_ptr<TRetCancNFe> retCancNFe;
  std::unique_ptr<TRetEventoNFeCollection> procEventoNFe;

  void Limpa() override;
  // Saves each "procEventoNFe" of the text as its own file.
  void SalvaEventos(const std::string& Eventos);

protected:
  void DefineServicoEAcao() override;
  void DefineUrl() override;
  void DefineDadosMsg() override;
  void DefineDadosIntegrador() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraUfSoap() const override;
  std::string GeraPrefixoArquivo() const override { return Utf8::Apara(FNFeChave); }

private:
  // Applies the answer to the note; true when the note was updated.
  bool AtualizaNota(NotaFiscal& Nota, const TRetConsSitNFe& Ret, const std::string& Eventos);

  std::string FNFeChave;
};

// Invalidates a range of numbers; an accepted request is joined to its
// answer in a "ProcInutNFe" document.
class TNFeInutilizacao : public TDFeResposta<TNFeWebService> {
public:
  explicit TNFeInutilizacao(TComponenteNFe& NFe);

  std::string ID;
  std::string Protocolo;
  int Modelo = 55;
  int Serie = 0;
  std::string CNPJ;
  int Ano = 0;
  int NumeroInicial = 0;
  int NumeroFinal = 0;
  const std::string& Justificativa() const { return FJustificativa; }
  // Trimmed; refused (through the error routine) when empty or shorter
  // than 15 characters.
  void AtribuiJustificativa(const std::string& Texto);
  TDateTime dhRecbto = 0;
  std::string NomeArquivo;
  std::string XMLProcInutNFe;

  std::string PegaPastaInutilizacao() const;
  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineUrl() override;
  void DefineDadosMsg() override;
  void DefineDadosIntegrador() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraPrefixoArquivo() const override;

private:
  std::string FJustificativa;
};

// Sends the component's event batch, each event signed on its own and the
// batch checked against the schemas first; a registered event gets its
// processed document.
class TNFeEnvEvento : public TDFeEnvEvento<TNFeWebService> {
public:
  TNFeEnvEvento(TComponenteNFe& NFe, TEventoNFe& Eventos);

  TEventoNFe& EventoNFe;
  std::string IE;
  std::unique_ptr<TRetEventoNFe> EventoRetorno;

  std::string PegaPastaEvento(const std::string& Cnpj, const std::string& Ie) const;
  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineUrl() override;
  void DefineDadosMsg() override;
  void DefineDadosIntegrador() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
};

// The registry of a taxpayer in the state UF (the configured one when empty).
class TNFeConsultaCadastro : public TNFeWebService {
public:
  explicit TNFeConsultaCadastro(TComponenteNFe& NFe);

  std::string versao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  std::string UF;
  std::string IE;
  std::string CNPJ;
  std::string CPF;
  int cUF = 0;
  TDateTime dhCons = 0;
  std::unique_ptr<TRetConsCad> RetConsCad;

  void Limpa() override;

protected:
  void Inicializa() override;
  void DefineServicoEAcao() override;
  void DefineUrl() override;
  void DefineDadosMsg() override;
  void DefineDadosIntegrador() override;
  bool TrataResposta() override;
  void FinalizaServico() override;
  std::string GeraMensagemLog() const override;
  std::string GeraUfSoap() const override;

private:
  // Mato Grosso from layout 4.00 wraps the message in its own body element.
  bool CorpoMatoGrosso() const;

  std::string ElementoCorpoSalvo;
};

// Queries, creates or revokes the NFC-e CSCs of the taxpayer. The CSCs are
// secrets: blanked in the saved copies, never logged.
class TAdministrarCSCNFCe : public TNFeWebService {
public:
  explicit TAdministrarCSCNFCe(TComponenteNFe& NFe);

  std::string RaizCNPJ;
  TdfIndOpCSC indOp = ocConsultaCsc;
  int32_t idCsc = 0;
  std::string codigoCsc;
  std::unique_ptr<TRetAdmCSCNFCe> RetAdmCSCNFCe;

  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraMensagemErro(const std::exception&) const override;
  std::string OcultaSegredos(const std::string& Texto) const override;
};

// The documents and events of interest to a CNPJ or CPF, from the national
// environment: after the last NSU, one NSU or one access key. Each document
// with a sound name is listed and, when asked, saved.
class TDistribuicaoDFe : public TDFeDistribuicao<TNFeWebService> {
public:
  explicit TDistribuicaoDFe(TComponenteNFe& NFe);

  int32_t cUFAutor = 0;
  std::string chNFe;
  std::string NomeArq;
  std::vector<std::string> ListaArqs;

  // The folder of a document of the answer; empty for a schema without one.
  std::string PegaPastaDocumento(const TdocZipCollectionItem& Documento) const;
  void Limpa() override;

protected:
  void DefineUrl() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;

private:
  // The file name by the schema; empty for an unknown schema or a key or
  // identifier from the answer that is not digits of its length.
  static std::string NomeDocumento(const TdocZipCollectionItem& Documento);
  bool SalvaDocumento(const TdocZipCollectionItem& Documento) const;
};

// Posts the caller's message to the caller's address with the caller's
// SoapAction and hands back the SOAP body of the answer.
class TNFeEnvioWebService : public TDFeEnvioWebService<TNFeWebService> {
public:
  explicit TNFeEnvioWebService(TComponenteNFe& NFe);

  std::string XMLEnvio;
  std::string URLEnvio;
  std::string VersaoDados;  // the first "versao" attribute of XMLEnvio

  void Limpa() override;

protected:
  void DefineUrl() override;
  void DefineServicoEAcao() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraVersaoDadosSoap() override;
};

// The component's web services, living as long as it.
class TWebServices {
public:
  explicit TWebServices(TComponenteNFe& NFe);

  TComponenteNFe& Componente;
  TNFeStatusServico StatusServico;
  TNFeRecepcao Enviar;
  TNFeRetRecepcao Retorno;
  TNFeRecibo ConsultaRecibo;
  TNFeConsulta Consulta;
  TNFeInutilizacao Inutilizacao;
  TNFeConsultaCadastro ConsultaCadastro;
  TNFeEnvEvento EnvEvento;
  TAdministrarCSCNFCe AdministrarCSCNFCe;
  TDistribuicaoDFe DistribuicaoDFe;
  TNFeEnvioWebService EnvioWebService;

  // Sends the component's notes as batch Lote and, unless a synchronous
  // answer already brought the protocol, polls its receipt. A refused batch
  // or receipt goes through the component's error routine; false when the
  // log handler marked it handled.
  bool EnviaLote(const std::string& Lote, bool Sincrono = false, bool Zipado = false);
  bool EnviaLoteNFe(int64_t Lote, bool Sincrono = false, bool Zipado = false);
};
