/*
 * Holds the component together: it creates the manifests, the event and the web services, keeps
 * the two-way link to the printout, and finds the URL, version and schema file of a service. The
 * URL and version lookups start from VersaoDF turned into a number. The longest flow is the
 * sending of an event, which is completed from the loaded manifests, given a missing cancellation
 * protocol by a consultation, and then transmitted.
 */
#include "fiscal/mdfe/VEZuMDFe.h"

#include "fiscal/mdfe/MDFeDAMDFeClass.h"
#include "fiscal/core/Auxiliar.h"
#include "fiscal/mdfe/EventoMDFe.h"
#include "fiscal/mdfe/MDFeWebServices.h"
#include "fiscal/mdfe/Manifestos.h"
#include "fiscal/mdfe/ProcMDFe.h"
#include "platform/base/Texto.h"

namespace MDFe {

// In this body the dynamic type is already TVEZuMDFe, which lets the dynamic_cast in the
// TManifestos constructor succeed; from a base class constructor it would fail.
TVEZuMDFe::TVEZuMDFe() {
  FManifestos = std::make_unique<TManifestos>(*this);
  FEventoMDFe = std::make_unique<TEventoMDFe>();
  FWebServices = std::make_unique<TWebServices>(*this);
}

TVEZuMDFe::~TVEZuMDFe() {
  // The body runs before the members are destroyed, so they still exist while the printout is
  // told.
  if (FDAMDFE) FDAMDFE->TrataNotificacao(this);
}

void TVEZuMDFe::AtribuiDAMDFE(TVEZuMDFeDAMDFeClass* Valor) {
  if (Valor == FDAMDFE) return;
  TVEZuMDFeDAMDFeClass* Antigo = FDAMDFE;
  // Set before the other sides are called, so a call that comes back with the same value returns
  // at the first line instead of going round again.
  FDAMDFE = Valor;
  if (Antigo && Antigo->VEZuMDFe() == this) Antigo->AtribuiVEZuMDFe(nullptr);
  if (Valor && Valor->VEZuMDFe() != this) Valor->AtribuiVEZuMDFe(this);
}

void TVEZuMDFe::TrataNotificacao(const TVEZuMDFeDAMDFeClass* Removido) {
  if (Removido && Removido == FDAMDFE) FDAMDFE = nullptr;
}

std::unique_ptr<TConfiguracoes> TVEZuMDFe::CriaConfiguracoes() {
  return std::make_unique<TConfiguracoesMDFe>(this);
}

void TVEZuMDFe::SinalizaEmail(bool Enviando) { AtribuiStatus(Enviando ? stMDFeEmail : stMDFeIdle); }

void TVEZuMDFe::AtribuiStatus(TStatusMDFe Valor) {
  if (Valor == FStatus) return;
  // Stored before the event fires, so a handler reads the new value from Status.
  FStatus = Valor;
  if (OnStatusChange) OnStatusChange();
}

std::string TVEZuMDFe::ObtemNamespaceUri() const { return std::string(NamespaceMDFe); }

std::string TVEZuMDFe::ObtemSchemaDoServico(const std::string& Servico) const {
  bool Ok = false;
  const TServicoMDFe Valor = ConverteTextoEmServicoMDFe(Ok, Servico);
  return Ok ? ConverteSchemaMDFeEmTexto(ConverteServicoMDFeEmSchema(Valor)) : std::string();
}

std::string TVEZuMDFe::LeServicoDaConfiguracao(TServicoMDFe Servico, double& Versao) {
  TConfiguracoesMDFe& C = Configuracoes();
  // Whatever the caller put in Versao is replaced here, before the lookup.
  Versao = ConverteVersaoMDFeEmNumero(C.Geral().VersaoDF());
  std::string URL;
  LeServicoDosParametros(ObtemNomeModeloDFe(), C.WebServices().UF(),
                         C.WebServices().Ambiente == taHomologacao,
                         ConverteServicoMDFeEmTexto(Servico), Versao, URL);
  return URL;
}

double TVEZuMDFe::LeVersaoServico(TServicoMDFe Servico) {
  TConfiguracoesMDFe& C = Configuracoes();
  return LeVersaoDoServico(
      ObtemNomeModeloDFe(), C.WebServices().UF(), C.WebServices().Ambiente == taHomologacao,
      ConverteServicoMDFeEmTexto(Servico), ConverteVersaoMDFeEmNumero(C.Geral().VersaoDF()));
}

bool TVEZuMDFe::VerificaStatusConfirmado(int cStat) { return cStat == 100 || cStat == 150; }

// Wider than the confirmed codes: 110 counts as processed here but not as confirmed above.
bool TVEZuMDFe::VerificaStatusProcessado(int cStat) {
  return cStat == 100 || cStat == 110 || cStat == 150 || cStat == 301 || cStat == 302;
}

bool TVEZuMDFe::VerificaStatusCancelado(int cStat) {
  return cStat == 101 || cStat == 151 || cStat == 155;
}

TSchemaMDFe TVEZuMDFe::IdentificaSchemaModal(const std::string& Xml) {
  // The opening tag is searched without its ">" so that attributes may follow. The modal tags are
  // compared whole and only inside this group; if it held two of them, the order of the table
  // would decide.
  const size_t Inicio = Xml.find("<infModal");
  if (Inicio == std::string::npos) return schErro;
  const size_t Fim = Xml.find("</infModal>", Inicio);
  if (Fim == std::string::npos) return schErro;
  const std::string Modal = Xml.substr(Inicio, Fim - Inicio);
  const struct {
    const char* Tag;
    TSchemaMDFe Schema;
  } Modais[] = {{"<rodo>", schmdfeModalRodoviario},
                {"<aereo>", schmdfeModalAereo},
                {"<aquav>", schmdfeModalAquaviario},
                {"<ferrov>", schmdfeModalFerroviario}};
  for (const auto& M : Modais)
    if (Modal.find(M.Tag) != std::string::npos) return M.Schema;
  return schErro;
}

std::string TVEZuMDFe::MontaArquivoSchemaServico(TServicoMDFe Servico, double Versao) {
  const std::string Nome = ObtemSchemaDoServico(ConverteServicoMDFeEmTexto(Servico));
  return Nome.empty() ? std::string() : LocalizaArquivoSchema(Nome, Versao);
}

std::string TVEZuMDFe::MontaArquivoSchemaModal(const std::string& Xml, double Versao) {
  return MontaArquivoSchema(IdentificaSchemaModal(Xml), Versao);
}

std::string TVEZuMDFe::MontaArquivoSchema(TSchemaMDFe Schema, double Versao) {
  // No separator is added below, so PathSchemas has to end with one.
  if (Versao == 0) return {};
  return Configuracoes().Arquivos().PathSchemas() + ConverteSchemaMDFeEmTexto(Schema) + "_v" +
         FormataVersaoServico(Versao) + ".xsd";
}

std::string TVEZuMDFe::MontaUrlQRCode(int cUF, TdfTipoAmbiente tpAmb, TdfTipoEmissao tpEmis,
                                      const std::string& Id, double) {
  std::string Url =
      LeUrlDoServico(ObtemNomeModeloDFe(), ConverteCodigoUfEmSigla(cUF), tpAmb == taHomologacao,
                     "URL-QRCode", ConverteVersaoMDFeEmNumero(Configuracoes().Geral().VersaoDF()));
  if (Url.find('?') == std::string::npos) Url += '?';
  const std::string Chave = SomenteDigitos(Id);
  std::string Consulta = "chMDFe=" + Chave + "&tpAmb=" + ConverteTipoAmbienteEmTexto(tpAmb);
  // Only the digits of the key are signed, the same text that chMDFe carries, so a contingency
  // manifest needs the certificate's key at this point.
  if (tpEmis == teContingencia) Consulta += "&sign=" + SSL().CalculaHashAssinado(Chave, dgstSHA1);
  return Url + Consulta;
}

bool TVEZuMDFe::EnviaEventoMDFe(int64_t Lote) {
  TInfEventoCollection& Eventos = FEventoMDFe->Evento;
  if (Eventos.Quantidade() == 0) {
    TrataErro("ERRO: Nenhum Evento adicionado ao Lote");
    return false;
  }
  if (Eventos.Quantidade() > 1) {
    TrataErro("ERRO: Conjunto de Eventos transmitidos (máximo de 1) excedido. Quantidade atual: " +
              std::to_string(Eventos.Quantidade()));
    return false;
  }
  TWebServices& Servicos = WebServices();
  Servicos.EnvEvento.IdLote = Lote;
  for (size_t I = 0; I < Eventos.Quantidade(); ++I) {
    TInfEvento& Evento = Eventos.PegaItem(I).InfEvento;
    if (Evento.nSeqEvento == 0) Evento.nSeqEvento = 1;
    Evento.tpAmb = Configuracoes().WebServices().Ambiente;
    // With no manifest loaded, the event goes out as the caller filled it, apart from the sequence
    // number and environment set above.
    if (FManifestos->Quantidade() == 0) continue;
    const std::string Chave = SomenteDigitos(Evento.chMDFe);
    Manifesto* Item = nullptr;
    // An event without a key takes the first manifest; otherwise the digits of both keys must be
    // equal.
    for (size_t M = 0; M < FManifestos->Quantidade() && !Item; ++M)
      if (Chave.empty() || FManifestos->PegaItem(M).LeNumeroId() == Chave)
        Item = &FManifestos->PegaItem(M);
    if (!Item) {
      TrataErro("Não existe MDFe com a chave [" + Chave + "] carregado");
      return false;
    }
    if (Utf8::Apara(Evento.CNPJCPF).empty()) Evento.CNPJCPF = Item->MDFe.emit.CNPJCPF;
    if (Chave.empty()) Evento.chMDFe = Item->LeNumeroId();
    std::string& nProt = Evento.detEvento.nProt;
    // Only a cancellation gets its protocol looked up: the event's own value comes first, then the
    // manifest's, then the one from the consultation, which relies on the key filled in above.
    if (Evento.tpEvento != evCancelamento || !Utf8::Apara(nProt).empty()) continue;
    nProt = Item->MDFe.procMDFe.nProt;
    if (!Utf8::Apara(nProt).empty()) continue;
    TMDFeConsulta& Consulta = Servicos.Consulta;
    Consulta.AtribuiChave(Evento.chMDFe);
    if (!Consulta.Executa()) {
      TrataErro(Consulta.Msg);
      return false;
    }
    nProt = Consulta.Protocolo;
  }
  if (!Servicos.EnvEvento.Executa()) {
    TrataErro(Servicos.EnvEvento.Msg);
    return false;
  }
  return true;
}

}  // namespace MDFe
