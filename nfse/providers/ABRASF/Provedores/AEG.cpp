// AEG: ABRASF 2.02 sent to an RPC service addressed by a URN, only the
// escaped message; once validated, each request is completed with the
// emitter's access and authorisation keys and the method it names. Its
// answers list their messages as "Resultado" items.
#include <string>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using F = TFonteCredencial;

// Filed in Uris under the role "AEG", which the operation wrapper and the action both name, so
// this one string serves as the wrapper's namespace and as the base of the actions.
constexpr const char* UrnAEG = "urn:uWSPortalInteg-IWSPortalInteg";

// The request rooted at Raiz in the ABRASF 2 namespace, its content followed
// by the keys and the method.
TReescrita CompletaAEG(O Servico, std::string Raiz) {
  // One rewrite covers one service, because the lambda replaces exactly one root name. Raiz is
  // moved into the closure rather than referenced: the rewrite is kept in the profile and runs
  // long after this function has returned.
  return ReescritaComCredenciais(
      {"Seguranca", {{"ChaveAcesso", F::fcWSChaveAcesso}, {"ChaveAutorizacao", F::fcWSChaveAutoriz}}},
      {Servico}, false, [Raiz = std::move(Raiz)](std::string_view T, std::string_view Bloco) {
        // "MetodoInfo" holds the credentials block first and "Versao" after it. "VersaoMetodo"
        // takes the root of the message, not the operation: for opGerarNFSe it is
        // "GerarNfseEnvio", while the wrapper is named after "GerarNfse". The block is already
        // XML, hence Pronto and not Campo.
        return TrocaRaiz(T, Raiz, std::string(" xmlns=\"") + Uris::Abrasf2 + "\"", "",
                         TMensagemXml()
                             .Abre("", "MetodoInfo")
                             .Pronto(Bloco)
                             .Abre("", "Versao")
                             .Campo("", "VersaoNumero", "2.02")
                             .Campo("", "VersaoMetodo", Raiz)
                             .Fecha("", "Versao")
                             .Fecha("", "MetodoInfo")
                             .Xml());
      });
}

const TPerfilProvedor PerfilAEG = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  TVEZuNFSeXAutenticacao Au;
  Au.RequerCertificado = false;
  // These are the same two keys that CompletaAEG writes into "Seguranca"; the HTTP certificate and
  // the certificate requirement are both switched off above.
  Au.RequerChaveAcesso = Au.RequerChaveAutorizacao = true;
  P.Geral.Autenticacao = Au;
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.GerarNSLoteRps = true;
  P.Uris = {{"AEG", TFonteUri::fuConstante, UrnAEG}};
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "urn", "AEG", TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "AEG", "#"};
  Op.Caminho = {"return", "DocumentElement"};
  // The rows give no answer element, because the path above is fixed and has no "{Resposta}" to
  // fill.
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono"},
      {O::opConsultarLote, "ConsultarLoteRps"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado"},
      {O::opGerarNFSe, "GerarNfse"},
      {O::opCancelarNFSe, "CancelarNfse"},
      {O::opSubstituirNFSe, "SubstituirNfse"},
  };
  // Each service in Op.Linhas has its entry here; a new row without one would be sent without keys
  // and method. The root can differ from the operation: opRecepcionar calls "RecepcionarLoteRps"
  // but its message is rooted at "EnviarLoteRpsEnvio".
  P.Reescritas = {CompletaAEG(O::opRecepcionar, "EnviarLoteRpsEnvio"),
                  CompletaAEG(O::opConsultarLote, "ConsultarLoteRpsEnvio"),
                  CompletaAEG(O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio"),
                  CompletaAEG(O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixaEnvio"),
                  CompletaAEG(O::opConsultarNFSeServicoPrestado,
                              "ConsultarNfseServicoPrestadoEnvio"),
                  CompletaAEG(O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoEnvio"),
                  CompletaAEG(O::opCancelarNFSe, "CancelarNfseEnvio"),
                  CompletaAEG(O::opGerarNFSe, "GerarNfseEnvio"),
                  CompletaAEG(O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio"),
                  CompletaAEG(O::opSubstituirNFSe, "SubstituirNfseEnvio")};
  // Code and text are read from elements of their own inside each item, and the empty pair leaves
  // the correction without an element name.
  TRegraMensagens M;
  M.Item = {"Resultado", ""};
  M.Codigo = {"ResultadoCodigo", ""};
  M.Descricao = {"ResultadoErro", ""};
  M.Correcao = {"", ""};
  M.MensagemVazia = true;
  P.LeituraMensagens = M;
  return P;
}();

}  // namespace

void RegistraAEG(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proAEG, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilAEG));
}

}  // namespace NFSe
