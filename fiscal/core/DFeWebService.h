#pragma once
// The base of every request a fiscal component sends to a government web
// service. Executa runs the cycle once: address and action, message, SOAP
// 1.2 envelope, saved request, sending (through the component's OnTransmit,
// the Integrador or the HTTPS transport, retried as OnTransmitError asks),
// answer, readable summary, saved answer; failures go through the
// component's error routine. A concrete service overrides the steps that
// differ. A failure whose error the log handler marks handled still ends the
// request, which then answers false.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/Gerador.h"

class TConfiguracoes;
class TVEZuDFe;

class TDFeWebService {
public:
  explicit TDFeWebService(TVEZuDFe& Componente);
  virtual ~TDFeWebService() = default;
  TDFeWebService(const TDFeWebService&) = delete;
  TDFeWebService& operator=(const TDFeWebService&) = delete;

  std::string PrefixoSoap = "soap12";
  std::string NamespacesEnvelope;
  std::string ElementoCabecalho = "nfeCabecMsg";  // empty: no SOAP header
  std::string ElementoCorpo = "nfeDadosMsg";
  std::string DadosMsg;      // the request message, inside the body element
  std::string EnvelopeSoap;  // the whole envelope sent
  std::string RetornoWS;     // the answer as received
  std::string RetWS;         // the answer's result element, taken by the service
  std::string Msg;           // readable outcome of the last request
  std::string URL;
  std::string VersaoServico;  // "4.00"
  TVEZuDFe& Componente;
  TConfiguracoes& Configuracoes;
  std::string ArqEnv;       // suffix of the saved request files; empty saves none
  std::string ArqResp;      // suffix of the saved answer files; empty saves none
  std::string Servico;      // namespace of the header and body elements
  std::string SoapAction;   // "*" sends none
  std::string MimeType;     // empty: the transport's SOAP 1.2 type
  std::string Autorizacao;  // the Authorization header, when not empty
  bool ConfereStatusHttp = true;

  // One request; true when the service judged the answer a success.
  virtual bool Executa();
  virtual void Limpa();
  bool UsaIntegrador() const;
  // The writer options of the configuration, and its time zone made the
  // process-wide one.
  void CopiaOpcoesGerador(TGeradorOpcoes& Opcoes) const;

protected:
  virtual void RegistraLog(const std::string& Texto, bool Exibir = false);
  // Reports through the component's error routine and ends the request:
  // raises EVEZuDFeException, or, when the log handler marked it handled,
  // makes Executa answer false.
  [[noreturn]] void GeraErro(const std::string& Texto, const std::exception* Erro = nullptr);
  virtual void Inicializa();
  virtual void DefineServicoEAcao();
  virtual void DefineUrl();
  virtual void DefineDadosMsg();
  virtual void DefineDadosIntegrador();
  virtual void MontaEnvelopeSoap();
  virtual void SalvaEnvio();
  virtual void EnviaDados();
  virtual bool TrataResposta();
  virtual void SalvaResposta();
  virtual void FinalizaServico() {}
  // Runs the cycle after waiting AguardarConsultaRet, and again after
  // IntervaloTentativas (at least 1000 ms) while it answers true, at most
  // Tentativas more times. Every wait goes through Aguarda (milliseconds).
  void ExecutaComTentativas(const std::function<void(uint32_t)>& Aguarda);
  // Raises "Erro ao obter resposta do webservice." when RetWS is empty.
  virtual void VerificaSemResposta();
  virtual std::string MontaNamespaceWsdl() const;
  // Signs through the component's signing object into DadosMsg.
  virtual void AssinaDadosMsg(const std::string& Xml, const std::string& docElement,
                              const std::string& infElement, const std::string& MsgFalha,
                              const std::string& IdSignature = "");
  // The head the services' log texts share: layout version, environment and
  // application version.
  static std::string CabecalhoLog(const std::string& versao, TdfTipoAmbiente tpAmb, const std::string& verAplic);
  virtual std::string GeraMensagemLog() const { return {}; }
  virtual std::string GeraMensagemErro(const std::exception&) const { return {}; }
  virtual std::string MontaCabecalho();
  virtual std::string GeraVersaoDadosSoap();
  virtual std::string GeraUfSoap() const;
  virtual std::string GeraPrefixoArquivo() const;
  // The text as it is saved or put into a message: a service carrying
  // secrets blanks them here. What is sent is never changed.
  virtual std::string OcultaSegredos(const std::string& Texto) const { return Texto; }
  // The concrete service's class name, for the messages.
  std::string NomeClasse() const;

private:
  bool EnviaETrata();
  void EnviaPeloIntegrador();
};
