// Asten: ABRASF 2.02 whose service authenticates each request by the
// emitter's authorisation key in a "Token" element, in the RPS and in every
// message built here; the escaped header and message travel in "parameters".
#include <string>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilAsten = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  TVEZuNFSeXAutenticacao Au;
  // The one credential required is the key that Token() writes into the messages.
  Au.RequerChaveAutorizacao = true;
  P.Geral.Autenticacao = Au;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe, &A::SubstituirNFSe};
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  // Makes the RPS writer emit its own token; the overrides below add the token of the surrounding
  // message.
  P.Escritor = {{"NrOcorrToken", 1}};
  // The same URI is kept in two forms. The wrapper's namespace ends in a slash, while the action
  // starts from the form without it and adds "/" itself; with the other form the slash would be
  // doubled.
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService},
            {"WebServiceBarra", TFonteUri::fuConstante, std::string(Uris::AbrasfWebService) + "/"}};
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  // Two nested levels: the operation outside, and inside it "parameters", without prefix or
  // namespace, around the header and data.
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "WebServiceBarra", TLocalNamespace::lnNoElemento},
                          {"parameters"}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"return", "outputXML", "{Resposta}"};
  // The answer element cannot be derived from the operation: "ConsultarNfsePorFaixa" answers with
  // "ConsultarNfseFaixaResposta", so each row states it.
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  // Entities are decoded first so that a declaration escaped inside "outputXML" becomes visible to
  // the step that removes it.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

// The family's messages with the token where the service expects it.
class TVEZuNFSeProviderAsten202 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  // Lets the family build the whole message and then edits the finished text. Only the two batch
  // modes get a token at message level; in other modes the message stays as the family built it.
  void GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta, TNFSeParamsResponse& Params) override {
    TVEZuNFSeProviderABRASFv2::GeraMsgDadosEmite(Resposta, Params);
    const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
    if (Modo != TModoEnvioNFSe::envLoteAssincrono && Modo != TModoEnvioNFSe::envLoteSincrono)
      return;
    const std::string& t = Params.Prefixo2;
    // The prefix serves both the tag searched for and the new element: a search without it would
    // miss a prefixed "QuantidadeRps", and the token has to share its neighbour's namespace.
    Resposta.XmlEnvio = InsereAntes(Resposta.XmlEnvio, AberturaXml(t, "QuantidadeRps"), Token(t));
  }

  // The token goes in after the family has built the message, since the "Prestador" it belongs to
  // exists in XmlEnvio only from then on.
  void GeraMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta,
                                   TNFSeParamsResponse& Params) override {
    TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaLoteRps(Resposta, Params);
    NoFimDoPrestador(Resposta.XmlEnvio, Params);
  }

  // Same order as the batch query: build first, then complete the "Prestador" in the finished
  // text.
  void GeraMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta,
                                      TNFSeParamsResponse& Params) override {
    TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaNFSeporRps(Resposta, Params);
    NoFimDoPrestador(Resposta.XmlEnvio, Params);
  }

  // The range message, which the services-rendered one also is, opens with
  // the emitter's "Prestador".
  void GeraMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta,
                                        TNFSeParamsResponse& Params) override {
    TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaNFSeporFaixa(Resposta, Params);
    NoFimDoPrestador(Resposta.XmlEnvio, Params);
  }

  // The token goes into the content's "Prestador" only.
  void GeraMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& Resposta,
                                             TNFSeParamsResponse& Params) override {
    // Here the edit comes before the call, unlike in the other queries: it changes the content the
    // family is about to wrap, and once the message is built a change to Params.Xml would no
    // longer reach it.
    NoFimDoPrestador(Params.Xml, Params);
    TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaNFSeServicoTomado(Resposta, Params);
  }

  // No second namespace on the request, the token before the municipality.
  void GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                               TNFSeParamsResponse& Params) override {
    // Has to be cleared before the call, because the family reads it while building the request.
    Params.NameSpace2.clear();
    TVEZuNFSeProviderABRASFv2::GeraMsgDadosCancelaNFSe(Resposta, Params);
    const std::string& t = Params.Prefixo2;
    Resposta.XmlEnvio = InsereAntes(Resposta.XmlEnvio, AberturaXml(t, "CodigoMunicipio"), Token(t));
  }

private:
  // Reads the key from the configuration at each call, so a change of emitter takes effect on the
  // next message. The caller passes the prefix, as it varies with the message.
  std::string Token(const std::string& t) {
    return TMensagemXml()
        .Campo(t, "Token", Componente().Configuracoes().Geral().Emitente.WSChaveAutoriz)
        .Xml();
  }
  // Inserts before the closing tag, which makes the token the last child of "Prestador". Parent
  // and child use different prefixes: with Prefixo "a:" and Prefixo2 "b:", "b:Token" lands just
  // before the end of "a:Prestador". Xml is replaced in place.
  void NoFimDoPrestador(std::string& Xml, const TNFSeParamsResponse& Params) {
    Xml = InsereAntes(Xml, FechamentoXml(Params.Prefixo, "Prestador"), Token(Params.Prefixo2));
  }
};

}  // namespace

// Registers the subclass and not the plain family class, since the profile alone would put no
// token into the batch, query and cancellation messages.
void RegistraAsten(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proAsten, FabricaDe<TVEZuNFSeProviderAsten202>(&PerfilAsten));
}

}  // namespace NFSe
