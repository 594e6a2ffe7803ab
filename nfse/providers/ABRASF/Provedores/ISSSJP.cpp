// ISSSJP: ABRASF 1.00 messages of "tipos" types on the version 3 schemas,
// sent to the "nfse_" operations with the "arg" parts.
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using E = TConfigSchemas;
using M = TConfigMsgDados;

// The schema base of the messages and types, a provider setting of the table.
constexpr const char* BaseISSSJP = "EsquemaISSSJP";

// Profile for the unmodified ABRASF 1 class. The schema base set by the provider runs through
// nearly all of it: header, message namespaces and envelope are built from that one address.
const TPerfilProvedor PerfilISSSJP = [] {
  TPerfilProvedor P;
  // The same prefix is given to the writer as "PrefixoPadrao" below; the messages and the RPS
  // placed inside them must agree on it.
  P.Mensagens.PrefixoTS = "tipos";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  // The key is spelled out inside this text instead of coming from BaseISSSJP, so renaming the
  // constant's value requires editing it here as well. The text adds its own slash after the base,
  // so a setting ending in a slash would give two.
  P.Mensagens.TextoCabecalho = CabecalhoVersaoXml("ns2:", "", "3", "3", "xmlns:ns2",
                                                 "{Uri:EsquemaISSSJP}/cabecalho_v03.xsd");
  // Every entry names a schema document relative to BaseISSSJP and begins with a slash, while the
  // file names in P.Schemas.PorServico have none. The RPS uses the shared types document, the
  // others the one of their own service.
  P.Mensagens.Elementos = {
      {&M::XmlRps, "/tipos_v03.xsd", {}, {}, BaseISSSJP},
      {&M::LoteRps, "/servico_enviar_lote_rps_envio_v03.xsd", {}, {}, BaseISSSJP},
      {&M::ConsultarSituacao, "/servico_consultar_situacao_lote_rps_envio_v03.xsd", {}, {},
       BaseISSSJP},
      {&M::ConsultarLote, "/servico_consultar_lote_rps_envio_v03.xsd", {}, {}, BaseISSSJP},
      {&M::ConsultarNFSeRps, "/servico_consultar_nfse_rps_envio_v03.xsd", {}, {}, BaseISSSJP},
      {&M::ConsultarNFSe, "/servico_consultar_nfse_envio_v03.xsd", {}, {}, BaseISSSJP},
      {&M::CancelarNFSe, "/servico_cancelar_nfse_envio_v03.xsd", {}, {}, BaseISSSJP},
  };
  // The batch and the four queries are listed; the single RPS and the cancellation are not.
  P.Assinatura.Assina = {&A::LoteRps, &A::ConsultarSituacao, &A::ConsultarLote,
                         &A::ConsultarNFSeRps, &A::ConsultarNFSe};
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {
      {&E::Recepcionar, "servico_enviar_lote_rps_envio_v03.xsd"},
      {&E::ConsultarSituacao, "servico_consultar_situacao_lote_rps_envio_v03.xsd"},
      {&E::ConsultarLote, "servico_consultar_lote_rps_envio_v03.xsd"},
      {&E::ConsultarNFSeRps, "servico_consultar_nfse_rps_envio_v03.xsd"},
      {&E::ConsultarNFSe, "servico_consultar_nfse_envio_v03.xsd"},
      {&E::CancelarNFSe, "servico_cancelar_nfse_envio_v03.xsd"}};
  P.Schemas.DaInstalacao = true;
  // The prefix is wrapped in std::string because a bare literal is a pointer, which C++ can
  // convert to bool, and this list holds bool values too.
  P.Escritor = {{"DivAliq100", true}, {"PrefixoPadrao", std::string("tipos")}};
  P.Uris = {{BaseISSSJP, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  // The envelope declares "nfe" for the schema base, and "nfse", the
  // operation element's prefix, for the same base so the request is readable.
  Op.Forma.Envoltorios = {{"nfse_{Op}", "nfse", BaseISSSJP, TLocalNamespace::lnNoEnvelope}};
  Op.Namespaces = {{"nfe", BaseISSSJP}};
  Op.Forma.Cabecalho = {"arg0", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"arg1", TConteudoParte::cpEscapado};
  // Unlike the envelope, the action refers to no URI key, and the rows below supply no action text
  // either.
  Op.Acao = {TOrigemAcao::oaLiteral};
  Op.Caminho = {"return", "{Resposta}"};
  // The "V3" belongs to the operation name only: RecepcionarLoteRpsV3 is sent as
  // "nfse_RecepcionarLoteRpsV3", yet its answer is still looked up as "EnviarLoteRpsResposta".
  // There is no row for GerarNfse.
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfseV3", "CancelarNfseResposta"},
  };
  // Decoding has to come first, since until then the inner tags are only escaped text and the
  // later steps would find neither declaration, gaps between tags nor prefixes. Prefixes must go
  // because the answer names in the rows are written without them.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoRemovePrefixosPadrao()};
  return P;
}();

}  // namespace

void RegistraISSSJP(TRegistroProvedores& Registro) {
  // Registers the family class with the address of the profile, not a copy; the profile lives as
  // long as the program.
  Registro.Registra(TnfseProvedor::proISSSJP, FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilISSSJP));
}

}  // namespace NFSe
