#pragma once
// The web services every kind of DF-e document goes through the same way:
// the service status, the sending of a batch, the receipt of a batch asked
// once and polled until the batch is processed (its protocols applied to the
// documents), the situation of one document, the sending of events, the
// distribution of documents and a generic send. Each is a layer over the
// kind's own service base B, which gives the address, the status of the
// component and the answer's extraction, and the row of the kind's names and
// texts as B::Leiaute (see LeiautesDFe.h); what only one kind does stays in
// its own class.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/CaixaAscii.h"
#include "fiscal/core/ConsReciDFe.h"
#include "fiscal/core/ConsStatServ.h"
#include "fiscal/core/DFeConfiguracoes.h"
#include "fiscal/core/DistDFeInt.h"
#include "fiscal/core/DocumentosDFe.h"
#include "fiscal/core/Formatacao.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/ProcDFe.h"
#include "platform/base/Texto.h"

// What the services of a kind name their own way.
struct TLeiauteServicosDFe {
  std::string_view Tipo;       // "NFe": the suffix of the element names
  std::string_view Namespace;  // of the messages
  std::string (*SiglaUf)(int Codigo);  // the state of an answer's cUF in the log texts
  std::string_view NaoConfirmados;     // heads the list of the documents not authorised
  std::string_view ElementoEvento;     // of a signed event: "evento"
  std::string_view ElementoRetEvento;  // of an event's answer: "retEvento"
  size_t TamanhoMaximoLote;            // bytes of the largest batch message
  // Digits of a receipt that names the saved files; 0: any number of them.
  size_t DigitosRecibo;
  // The receipt in the log texts is the answer's, not the one asked.
  bool ReciboDaResposta;
  // A protocol's cMsg and xMsg are kept in the document's protocol fields.
  bool MensagemNoProtocolo;
};

// The "xmlns" attribute of the kind's messages.
std::string AtributoNamespaceDFe(const TLeiauteServicosDFe& Leiaute);
// The kind's document element of Xml ("<NFe" to "</NFe>"), without what
// stands around it; empty when it has none.
std::string ElementoDocumentoDFe(const TLeiauteServicosDFe& Leiaute, const std::string& Xml);
// The processed events ("<procEventoNFe"...) of a situation answer, up to its
// end.
std::string TextoEventosDFe(const TLeiauteServicosDFe& Leiaute, const std::string& Resposta);
// The processed document and its processed events in one "NFeDFe" (...).
std::string DocumentoComEventosDFe(const TLeiauteServicosDFe& Leiaute, const std::string& Versao,
                                   const std::string& Processado, const std::string& Eventos);
// Each processed event of Eventos as a document of its own, of its own
// version (Versao when it states none) in the kind's namespace, with the name its file takes (the 52
// digits of its Id, else the time), its type and its CNPJ as written.
void ParaCadaEventoDFe(
    const TLeiauteServicosDFe& Leiaute, const std::string& Eventos, const std::string& Versao,
    const std::function<void(const std::string& Documento, const std::string& Nome,
                             TdfTpEvento Tipo, const std::string& Cnpj)>& Trata);
// The processed event of the Evento-th event of the signed request Pedido
// (from 1) and the Retorno-th answer group of Resposta.
std::string ProcessaEventoDFe(const TLeiauteServicosDFe& Leiaute, const std::string& Versao,
                              const std::string& Pedido, size_t Evento,
                              const std::string& Resposta, size_t Retorno);

// The head every answer of the authority has, in fields of the same names.
template <class B>
class TDFeResposta : public B {
public:
  using B::B;

  std::string versao;
  TdfTipoAmbiente tpAmb = taHomologacao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;

protected:
  // Emptied; the environment and the state the configured ones.
  void LimpaResposta() {
    versao.clear();
    verAplic.clear();
    cStat = 0;
    xMotivo.clear();
    tpAmb = this->Configuracoes.WebServices().Ambiente;
    cUF = this->Configuracoes.WebServices().UFCodigo();
  }

  // The head of the answer Ret into the fields.
  template <class R>
  void LeResposta(const R& Ret) {
    versao = Ret.versao;
    tpAmb = Ret.tpAmb;
    verAplic = Ret.verAplic;
    cStat = Ret.cStat;
    xMotivo = Ret.xMotivo;
    cUF = Ret.cUF;
  }

  // The request Pedido writes, with the configured writer options.
  template <class P>
  std::string EscrevePedido(P& Pedido) const {
    this->CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
    Pedido.GeraXml();
    return Pedido.Gerador.ArquivoFormatoXML;
  }

  // The log text of the head, Meio between the versions and the status.
  std::string LogResposta(const std::string& Meio = "") const {
    return this->CabecalhoLog(versao, tpAmb, verAplic) + Meio +
           "Status Código: " + std::to_string(cStat) + " \r\nStatus Descrição: " + xMotivo +
           " \r\nUF: " + B::Leiaute.SiglaUf(cUF) + " \r\n";
  }
};

template <class B>
class TDFeStatusServico : public TDFeResposta<B> {
public:
  using TDFeResposta<B>::TDFeResposta;

  TDateTime dhRecbto = 0;
  int32_t tMed = 0;
  TDateTime dhRetorno = 0;
  std::string xObs;

  void Limpa() override {
    B::Limpa();
    this->ArqEnv = "ped-sta";
    this->ArqResp = "sta";
    this->LimpaResposta();
    dhRecbto = 0;
    tMed = 0;
    dhRetorno = 0;
    xObs.clear();
  }

protected:
  // The answer taken into RetWS read into the fields; the wait before a
  // receipt query made the advised one when so configured. True when the
  // service is in operation.
  bool LeStatus(const std::string& SufixoRaiz) {
    TRetConsStatServ Ret(SufixoRaiz);
    Ret.Leitor.Arquivo = this->RetWS;
    Ret.LeXml();
    this->LeResposta(Ret);
    dhRecbto = Ret.dhRecbto;
    tMed = Ret.tMed;
    dhRetorno = Ret.dhRetorno;
    xObs = Ret.xObs;
    this->Msg = this->xMotivo + "\r\n" + xObs;
    TWebServicesConf& WebServices = this->Configuracoes.WebServices();
    if (WebServices.AjustaAguardaConsultaRet)
      WebServices.AguardarConsultaRet = static_cast<uint32_t>(std::max(tMed, 0)) * 1000;
    return this->cStat == 107;
  }

  std::string GeraMensagemLog() const override {
    return "Versão Layout: " + this->versao + " \r\nAmbiente: " +
           ConverteTipoAmbienteEmTexto(this->tpAmb) + "\r\nVersão Aplicativo: " + this->verAplic +
           " \r\nStatus Código: " + std::to_string(this->cStat) +
           "\r\nStatus Descrição: " + this->xMotivo + "\r\nUF: " + B::Leiaute.SiglaUf(this->cUF) +
           "\r\nRecebimento: " + FormataDataHora(dhRecbto) +
           "\r\nTempo Médio: " + std::to_string(tMed) + "\r\nRetorno: " + FormataDataHora(dhRetorno) +
           "\r\nObservação: " + xObs + "\r\n";
  }

  std::string GeraMensagemErro(const std::exception&) const override {
    return "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.";
  }
};

// The sending of a batch: the answer that gives the receipt to ask for is
// read here; a synchronous answer the kind reads itself.
template <class B>
class TDFeRecepcao : public TDFeResposta<B> {
public:
  using TDFeResposta<B>::TDFeResposta;

  std::string Lote;
  bool Sincrono = false;
  std::string Recibo;
  TDateTime dhRecbto = 0;
  int32_t tMed = 0;
  std::string Protocolo;

  void Limpa() override {
    B::Limpa();
    this->ArqEnv = "env-lot";
    this->ArqResp = "rec";
    this->LimpaResposta();
    Recibo.clear();
    dhRecbto = 0;
    tMed = 0;
    Protocolo.clear();
  }

protected:
  // The batch message ("enviNFe"...) of the documents' elements, the
  // kind's own groups Complemento before them.
  std::string MontaLote(const std::string& Complemento, const std::string& Documentos) const {
    const std::string Elemento = "envi" + std::string(B::Leiaute.Tipo);
    return "<" + Elemento + " " + AtributoNamespaceDFe(B::Leiaute) + " versao=\"" +
           this->VersaoServico + "\"><idLote>" + Lote + "</idLote>" + Complemento + Documentos +
           "</" + Elemento + ">";
  }

  // Refuses a message above the batch's largest; the receipt of an earlier
  // batch goes.
  void ConfereLote() {
    const size_t Tamanho = Utf8::Tamanho(this->DadosMsg);
    if (Tamanho > B::Leiaute.TamanhoMaximoLote)
      this->GeraErro("Tamanho do XML de Dados superior a " +
                     std::to_string(B::Leiaute.TamanhoMaximoLote / 1024) +
                     " Kbytes. Tamanho atual: " + std::to_string(Tamanho / 1024) + " Kbytes");
    Recibo.clear();
  }

  // The batch's answer in RetWS read into Ret and the fields; true when the
  // batch was received.
  template <class R>
  bool LeLote(R& Ret) {
    Ret.Leitor.Arquivo = this->RetWS;
    Ret.LeXml();
    this->LeResposta(Ret);
    dhRecbto = Ret.infRec.dhRecbto;
    tMed = Ret.infRec.tMed;
    Recibo = Ret.infRec.nRec;
    this->Msg = this->xMotivo;
    return this->cStat == 103;
  }

  // The log text of a batch's answer, ReciboResposta the receipt it gave.
  std::string LogLote(const std::string& ReciboResposta) const {
    return this->LogResposta() + "Recibo: " +
           (B::Leiaute.ReciboDaResposta ? ReciboResposta : Recibo) +
           " \r\nRecebimento: " + FormataDataHora(dhRecbto) +
           " \r\nTempo Médio: " + std::to_string(tMed) + " \r\n";
  }
};

// The situation of one document by its key.
template <class B>
class TDFeConsulta : public TDFeResposta<B> {
public:
  using TDFeResposta<B>::TDFeResposta;

  std::string Protocolo;

  void Limpa() override {
    B::Limpa();
    this->ArqEnv = "ped-sit";
    this->ArqResp = "sit";
    this->LimpaResposta();
    Protocolo.clear();
  }

protected:
  // The answer in RetWS read into Ret and the head's fields.
  template <class R>
  void LeSituacao(R& Ret) {
    Ret.Leitor.Arquivo = this->RetWS;
    Ret.LeXml();
    this->LeResposta(Ret);
    this->Msg = this->xMotivo;
  }

  // The protocol the situation answers with, registered at Data (into
  // Recebimento) for the reason Motivo.
  void AdotaProtocolo(const std::string& Numero, TDateTime Data, const std::string& Motivo,
                      TDateTime& Recebimento) {
    Protocolo = Numero;
    Recebimento = Data;
    this->Msg = Motivo;
  }
};

// The sending of the component's events: the head of the answer here; the
// kind signs, checks and sends them and makes their processed documents.
template <class B>
class TDFeEnvEvento : public B {
public:
  using B::B;

  int64_t IdLote = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  TdfTipoAmbiente tpAmb = taHomologacao;
  std::string CNPJ;

  void Limpa() override {
    B::Limpa();
    this->ArqEnv = "ped-eve";
    this->ArqResp = "eve";
    cStat = 0;
    xMotivo.clear();
    CNPJ.clear();
    tpAmb = this->Configuracoes.WebServices().Ambiente;
  }

protected:
  // The answer in RetWS read into Ret and the fields.
  template <class R>
  void LeEventos(R& Ret) {
    Ret.Leitor.Arquivo = this->RetWS;
    Ret.LeXml();
    cStat = Ret.cStat;
    xMotivo = Ret.xMotivo;
    tpAmb = Ret.tpAmb;
    this->Msg = xMotivo;
  }

  // The log text of the answer Ret, of the application verAplic, with the
  // registration of its first event when it has one.
  template <class R>
  std::string LogEventos(const R& Ret, const std::string& verAplic,
                         const TDateTime* Registro) const {
    std::string Texto = this->CabecalhoLog(Ret.versao, Ret.tpAmb, verAplic) +
                        "Status Código: " + std::to_string(Ret.cStat) +
                        " \r\nStatus Descrição: " + Ret.xMotivo + " \r\n";
    if (Registro) Texto += "Recebimento: " + FormataDataHora(*Registro) + " \r\n";
    return Texto;
  }

  std::string GeraPrefixoArquivo() const override { return std::to_string(IdLote); }
};

// The answer's registration of an event into the event's own.
template <class T>
void CopiaRegistroEvento(const T& Resposta, T& Parte) {
  Parte.tpAmb = Resposta.tpAmb;
  Parte.nProt = Resposta.nProt;
  Parte.dhRegEvento = Resposta.dhRegEvento;
  Parte.cStat = Resposta.cStat;
  Parte.xMotivo = Resposta.xMotivo;
}

// The documents and events of interest to an issuer from the national
// environment; the kind names and saves each document of the answer.
template <class B>
class TDFeDistribuicao : public B {
public:
  using B::B;

  std::string CNPJCPF;  // inputs, kept across requests
  std::string ultNSU;
  std::string NSU;
  std::unique_ptr<TRetDistDFeInt> RetDistDFeInt;

  void Limpa() override {
    B::Limpa();
    this->ArqEnv = "con-dist-dfe";
    this->ArqResp = "dist-dfe";
    RetDistDFeInt = std::make_unique<TRetDistDFeInt>(std::string(B::Leiaute.Tipo));
  }

protected:
  void DefineServicoEAcao() override {
    this->Servico = this->MontaNamespaceWsdl() + std::string(B::Leiaute.Tipo) + "DistribuicaoDFe";
    this->SoapAction = this->Servico + "/" + MinusculasAscii(B::Leiaute.Tipo) + "DistDFeInteresse";
  }

  // The answer in RetWS read, each document handed to Trata; true when
  // the answer has documents or had none to give.
  bool LeDistribuicao(const std::function<void(TdocZipCollectionItem& Documento)>& Trata) {
    TRetDistDFeInt& R = *RetDistDFeInt;
    R.Leitor.Arquivo = this->RetWS;
    R.LeXml();
    for (size_t I = 0; I < R.docZip.Quantidade(); ++I) Trata(R.docZip.LeItem(I));
    this->Msg = R.xMotivo;
    return R.cStat == 137 || R.cStat == 138;
  }

  std::string GeraMensagemLog() const override {
    const TRetDistDFeInt& R = *RetDistDFeInt;
    return this->CabecalhoLog(R.versao, R.tpAmb, R.verAplic) + "Status Código: " +
           std::to_string(R.cStat) + " \r\nStatus Descrição: " + R.xMotivo + " \r\nResposta: " +
           FormataDataHora(R.dhResp) + " \r\nÚltimo NSU: " + R.ultNSU +
           " \r\nMáximo NSU: " + R.maxNSU + " \r\n";
  }

  std::string GeraMensagemErro(const std::exception&) const override {
    return "WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente.";
  }
};

// A caller's message sent as it is to a caller's address.
template <class B>
class TDFeEnvioWebService : public B {
public:
  using B::B;

protected:
  // The first "versao" attribute of the message.
  static std::string VersaoDaMensagem(const std::string& Xml) {
    TLeitor Leitor;
    Leitor.AtribuiGrupo(Xml);
    return Leitor.LeAtributo("versao", "");
  }

  std::string GeraMensagemErro(const std::exception&) const override {
    return "WebService: " + this->Servico + "\r\n- Inativo ou Inoperante tente novamente.";
  }
};

// The receipt of a batch asked once; the documents are not touched.
template <class B>
class TDFeRecibo : public TDFeResposta<B> {
public:
  using TDFeResposta<B>::TDFeResposta;

  std::string Recibo;  // kept across requests
  int32_t cMsg = 0;
  std::string xMsg;

  void Limpa() override {
    B::Limpa();
    this->ArqEnv = "ped-rec";
    this->ArqResp = "pro-rec";
    this->LimpaResposta();
    cMsg = 0;
    xMsg.clear();
  }

protected:
  // The kind's answer object, absent before the first Limpa.
  virtual TRetConsReciDFe* RespostaRecibo() const = 0;
  // The answer's result element into RetWS.
  virtual void ExtraiRespostaRecibo() = 0;

  void DefineDadosMsg() override {
    TConsReciDFe Pedido(this->VersaoServico, std::string(B::Leiaute.Tipo),
                        AtributoNamespaceDFe(B::Leiaute));
    this->CopiaOpcoesGerador(Pedido.Gerador.Opcoes);
    Pedido.tpAmb = this->tpAmb;
    Pedido.nRec = Recibo;
    Pedido.GeraXml();
    this->DadosMsg = Pedido.Gerador.ArquivoFormatoXML;
  }

  // The answer read into the fields.
  void LeRecibo() {
    ExtraiRespostaRecibo();
    TRetConsReciDFe& R = *RespostaRecibo();
    R.Leitor.Arquivo = this->RetWS;
    R.LeXml();
    this->LeResposta(R);
    cMsg = R.cMsg;
    xMsg = R.xMsg;
    this->Msg = this->xMotivo;
  }

  bool TrataResposta() override {
    LeRecibo();
    return this->cStat == 104;
  }

  std::string GeraMensagemLog() const override {
    return this->LogResposta(
        "Recibo: " + (B::Leiaute.ReciboDaResposta ? RespostaRecibo()->nRec : Recibo) + " \r\n");
  }
};

// The receipt of a batch just sent, asked until it is processed; its
// protocols are applied to the documents. R is the kind's receipt service.
template <class R>
class TDFeRetRecepcao : public R {
public:
  using R::R;

  std::string Protocolo;
  // Every wait of the polling goes through it (milliseconds).
  std::function<void(uint32_t)> Aguarda = [](uint32_t Ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
  };

  // The protocols of the previous answer leave their documents.
  void Limpa() override {
    if (const TRetConsReciDFe* Anterior = this->RespostaRecibo()) {
      const TDocumentosDFe& Lista = Documentos();
      for (size_t P = 0; P < Anterior->ProtDFe.Quantidade(); ++P) {
        const std::string Chave = SomenteDigitos(Anterior->ProtDFe.LeItem(P).chDFe);
        for (size_t I = 0; I < Lista.Quantidade(); ++I)
          if (Lista.ChaveDocumento(I) == Chave)
            Lista.ProtocoloDocumento(I).LimpaAutorizacao(R::Leiaute.MensagemNoProtocolo);
      }
    }
    R::Limpa();
  }

protected:
  virtual TDocumentosDFe& Documentos() const = 0;
  virtual void AplicaProtocoloDocumento(size_t Indice, const TProtDFeCollectionItem& Protocolo) = 0;

  // The protocols of the processed batch applied to their documents; the
  // first one's key into Chave. True when any document is authorised; the
  // others are listed in Msg.
  bool AplicaProtocolos(std::string& Chave) {
    const TProtDFeCollection& Protocolos = this->RespostaRecibo()->ProtDFe;
    if (Protocolos.Quantidade() > 0) {
      this->xMotivo = Protocolos.LeItem(0).xMotivo;
      this->Msg = this->xMotivo;
    }
    const TDocumentosDFe& Lista = Documentos();
    for (size_t P = 0; P < Protocolos.Quantidade(); ++P) {
      const TProtDFeCollectionItem& Item = Protocolos.LeItem(P);
      const size_t I = Lista.ProcuraDocumento(SomenteDigitos(Item.chDFe));
      if (I < Lista.Quantidade()) AplicaProtocoloDocumento(I, Item);
    }
    bool Algum = false;
    std::string NaoConfirmados;
    for (size_t I = 0; I < Lista.Quantidade(); ++I) {
      if (Lista.DocumentoAutorizado(I)) {
        Algum = true;
        continue;
      }
      const TProcDFe& Proc = Lista.ProtocoloDocumento(I);
      NaoConfirmados += Lista.NumeroDocumento(I) + "->" + std::to_string(Proc.cStat) + "-" +
                        Proc.xMotivo + "\r\n";
    }
    if (!NaoConfirmados.empty()) this->Msg = std::string(R::Leiaute.NaoConfirmados) + NaoConfirmados;
    if (Protocolos.Quantidade() > 0) {
      Chave = Protocolos.LeItem(0).chDFe;
      Protocolo = Protocolos.LeItem(0).nProt;
      this->cStat = Protocolos.LeItem(0).cStat;
    }
    return Algum;
  }

  bool TrataResposta() override {
    this->LeRecibo();
    return this->cStat == 105;
  }

  std::string GeraMensagemLog() const override {
    return R::GeraMensagemLog() + "cMsg: " + std::to_string(this->cMsg) + " \r\nxMsg: " +
           this->xMsg + " \r\n";
  }

  // A receipt from outside names the files only when it is digits of the
  // receipt's length.
  std::string GeraPrefixoArquivo() const override {
    const std::string& Recibo = this->Recibo;
    const size_t Digitos = R::Leiaute.DigitosRecibo;
    const bool Valido = VerificaSomenteDigitos(Recibo) && (Digitos == 0 || Recibo.size() == Digitos);
    return Valido ? Recibo : R::GeraPrefixoArquivo();
  }
};
