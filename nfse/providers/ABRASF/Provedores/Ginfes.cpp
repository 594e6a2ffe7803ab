// Ginfes: "ns3" messages of "ns4" types on the version 3 schemas, sent to
// the "V3" operations of the environment's service namespace.
#include "nfse/providers/ABRASF/Provedores/Ginfes.h"

#include <cstdio>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using E = TConfigSchemas;
using M = TConfigMsgDados;

// The schema base of the messages and types, a provider setting of the table.
constexpr const char* BaseGinfes = "EsquemaGinfes";

// Sends ABRASF 1 messages whose namespaces are derived from a configurable schema base, and gives
// the cancellation a treatment of its own. The profile covers the other operations with prefixed
// elements. For the cancellation, preparing and signing each run under a guard that empties the
// shared prefixes and puts them back on leaving, and GeraMsgDadosCancelaNFSe writes the message by
// hand with default namespaces. Writing and signing must see the same empty prefixes, so the guard
// is needed in both steps.
const TPerfilProvedor PerfilGinfes = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = "\\n";
  P.Mensagens.Prefixo = "ns3";
  P.Mensagens.PrefixoTS = "ns4";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  // The placeholder spells out the value of BaseGinfes, as a literal cannot quote the constant;
  // changing one requires changing the other.
  P.Mensagens.TextoCabecalho = CabecalhoVersaoXml("ns2:", "", "3", "3", "xmlns:ns2",
                                                 "{Uri:EsquemaGinfes}/cabecalho_v03.xsd");
  // Each entry joins the schema base to its own path to form a namespace, hence the leading slash.
  // The file names in P.Schemas below have none, as they name files and not addresses.
  P.Mensagens.Elementos = {
      {&M::XmlRps, "/tipos_v03.xsd", {}, {}, BaseGinfes},
      {&M::LoteRps, "/servico_enviar_lote_rps_envio_v03.xsd", {}, {}, BaseGinfes},
      {&M::ConsultarSituacao, "/servico_consultar_situacao_lote_rps_envio_v03.xsd", {}, {},
       BaseGinfes},
      {&M::ConsultarLote, "/servico_consultar_lote_rps_envio_v03.xsd", {}, {}, BaseGinfes},
      {&M::ConsultarNFSeRps, "/servico_consultar_nfse_rps_envio_v03.xsd", {}, {}, BaseGinfes},
      {&M::ConsultarNFSe, "/servico_consultar_nfse_envio_v03.xsd", {}, {}, BaseGinfes},
      {&M::CancelarNFSe, "/servico_cancelar_nfse_envio_v03.xsd", {}, {}, BaseGinfes},
  };
  P.Assinatura.Assina = {&A::LoteRps,          &A::ConsultarSituacao, &A::ConsultarLote,
                         &A::ConsultarNFSeRps, &A::ConsultarNFSe,     &A::CancelarNFSe};
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {
      {&E::Recepcionar, "servico_enviar_lote_rps_envio_v03.xsd"},
      {&E::ConsultarSituacao, "servico_consultar_situacao_lote_rps_envio_v03.xsd"},
      {&E::ConsultarLote, "servico_consultar_lote_rps_envio_v03.xsd"},
      {&E::ConsultarNFSeRps, "servico_consultar_nfse_rps_envio_v03.xsd"},
      {&E::ConsultarNFSe, "servico_consultar_nfse_envio_v03.xsd"},
      {&E::CancelarNFSe, "servico_cancelar_nfse_envio_v03.xsd"}};
  // The schema files are named above, but validation before sending is turned off.
  P.Schemas.Validar = false;
  P.Schemas.DaInstalacao = true;
  // Counts, a flag and a text share this list. "PrefixoPadrao" repeats the prefix given in
  // PrefixoTS, and the two must stay equal for the note and its message to agree.
  P.Escritor = {{"NrOcorrAliquota", 0},   {"NrOcorrValorPis", 1}, {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},  {"NrOcorrValorIr", 1},  {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1},   {"DivAliq100", true},
                {"PrefixoPadrao", std::string("ns4")}};
  P.RegrasEscritor.PorNota = {AliquotaSempreNoSimples};
  // The schema base is one value, while the service namespace depends on the environment, so test
  // and production requests differ in the wrapper but not in the message.
  P.Uris = {{BaseGinfes, TFonteUri::fuSecao}, {"ServicoGinfes", TFonteUri::fuSecaoPorAmbiente}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ns1", "ServicoGinfes", TLocalNamespace::lnNoElemento}};
  Op.Forma.Cabecalho = {"arg0", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"arg1", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  // The cancellation row ends with its own namespace placement, overriding the lnNoElemento set in
  // the wrapper above for this operation only.
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfseV3", "CancelarNfseResposta", "", "", {}, false,
       TLocalNamespace::lnNoEnvelope},
  };
  // The conditional replacement searches for prefixed names, so it must come after decoding, which
  // reveals them, and before the prefixes are removed. It renames the by-RPS answer from
  // "ConsultarNfseResposta" to the "ConsultarNfseRpsResposta" that its row expects; other answers
  // lack the marker and pass unchanged.
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml(),
                     PassoSubstituiSeContem("ns1:ConsultarNfsePorRpsV3Response",
                                            "ns3:ConsultarNfseResposta",
                                            "ns3:ConsultarNfseRpsResposta"),
                     PassoRemovePrefixosPadrao()};
  return P;
}();

}  // namespace

// The parameters are left unnamed because the result is always empty: the cancellation written
// below carries no identifier attribute.
std::string TVEZuNFSeProviderGinfes::MontaAtributoIdCancelamento(const std::string&,
                                                                const std::string&,
                                                                const std::string&) {
  return {};
}

namespace {

// Both message prefixes empty while it lives, as the cancellation is written.
class TSemPrefixosGinfes {
public:
  explicit TSemPrefixosGinfes(TConfigMsgDados& Msg) : FMsg(Msg) {
    FMsg.Prefixo.clear();
    FMsg.PrefixoTS.clear();
  }
  // Runs on an exception too, so a failed cancellation does not leave later messages without
  // prefixes. The values are written out here and must follow those of PerfilGinfes.
  ~TSemPrefixosGinfes() {
    FMsg.Prefixo = "ns3";
    FMsg.PrefixoTS = "ns4";
  }
  // Copying is forbidden because a copy's destructor would restore the prefixes while the original
  // guard is still in force.
  TSemPrefixosGinfes(const TSemPrefixosGinfes&) = delete;
  TSemPrefixosGinfes& operator=(const TSemPrefixosGinfes&) = delete;

private:
  // Refers to the provider's own configuration, which must outlive the guard.
  TConfigMsgDados& FMsg;
};

}  // namespace

void TVEZuNFSeProviderGinfes::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement,
  // before the base class prepares anything.
  const TSemPrefixosGinfes SemPrefixos(PegaConfigMsgDados());
  TVEZuNFSeProviderABRASFv1::PreparaCancelaNFSe(Resposta);
}

void TVEZuNFSeProviderGinfes::AssinaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // The guard of the preparation has already restored the prefixes by now, so they are emptied
  // again for signing a message written without them.
  const TSemPrefixosGinfes SemPrefixos(PegaConfigMsgDados());
  TVEZuNFSeProviderABRASFv1::AssinaCancelaNFSe(Resposta);
}

// Writes the whole message from the response's cancellation data, the configured emitter and the
// ready-made pieces in Params, and leaves it in Resposta.XmlEnvio.
void TVEZuNFSeProviderGinfes::GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                                                      TNFSeParamsResponse& Params) {
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  // The code is sent with at least four digits: "2" gives "0002", and a code that is not an
  // integer falls back to 1 and gives "0001".
  const int64_t Numero = TentaLeInteiroEstrito(Inf.CodigoCancelamento).value_or(1);
  // Large enough for any 64-bit value: the longest takes 20 characters with its sign, plus the
  // terminator.
  char Codigo[24];
  std::snprintf(Codigo, sizeof Codigo, "%04lld", static_cast<long long>(Numero));
  const std::string Esquema = Uri(BaseGinfes);
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  Params.NameSpace = DeclaracaoNamespacePadrao(Esquema + "/servico_cancelar_nfse_envio_v03.xsd") +
                     DeclaracaoNamespace("xsd", Uris::XmlSchema) + DeclaracaoNamespace("xsi", Uris::XmlSchemaInstancia);
  // Three namespace scopes are nested here. The root declares the message schema as default, the
  // empty xmlns takes "Pedido" out of it, and "InfPedidoCancelamento" declares the types schema,
  // which its children inherit. Pronto inserts fragments that are already XML, whereas Campo
  // builds an element from a name and a value.
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "CancelarNfseEnvio", Params.NameSpace)
                          .Abre("", "Pedido", " xmlns=\"\"")
                          .Abre("", "InfPedidoCancelamento", DeclaracaoNamespacePadrao(Esquema + "/tipos_v03.xsd"))
                          .Abre("", "IdentificacaoNfse")
                          .Campo("", "Numero", Inf.NumeroNFSe)
                          .Campo("", "Cnpj", CaracteresCpfCnpj(Emitente.CNPJ))
                          .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, Params.Prefixo2))
                          .Campo("", "CodigoMunicipio", PegaConfigGeral().CodIBGE)
                          .Fecha("", "IdentificacaoNfse")
                          .Campo("", "CodigoCancelamento", Codigo)
                          .Pronto(Params.Motivo)
                          .Fecha("", "InfPedidoCancelamento")
                          .Fecha("", "Pedido")
                          .Fecha("", "CancelarNfseEnvio")
                          .Xml();
}

// The derived class is registered, not the general one, since the cancellation depends on its
// overrides.
void RegistraGinfes(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proGinfes, FabricaDe<TVEZuNFSeProviderGinfes>(&PerfilGinfes));
}

}  // namespace NFSe
