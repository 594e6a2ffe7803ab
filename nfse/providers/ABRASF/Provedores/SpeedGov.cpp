// SpeedGov: ABRASF 1.00 messages "p" of "p1" types, one schema of its own
// per message, sent escaped in "header" and "parameters" of "nfse:{Op}".
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using E = TConfigSchemas;
using M = TConfigMsgDados;

// The schema base of the messages and types, a provider setting of the table.
constexpr const char* BaseSpeedGov = "EsquemaSpeedGov";

const TPerfilProvedor PerfilSpeedGov = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Mensagens.Prefixo = "p";
  P.Mensagens.PrefixoTS = "p1";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho =
      CabecalhoVersaoXml("p:", "", "1", "1", "xmlns:p", "{Uri:EsquemaSpeedGov}/cabecalho_v1.xsd");
  P.Mensagens.Elementos = {
      {&M::XmlRps, "/tipos_v1.xsd", {}, {}, BaseSpeedGov},
      {&M::LoteRps, "/enviar_lote_rps_envio_v1.xsd", {}, {}, BaseSpeedGov},
      {&M::ConsultarSituacao, "/consultar_situacao_lote_rps_envio_v1.xsd", {}, {}, BaseSpeedGov},
      {&M::ConsultarLote, "/consultar_lote_rps_envio_v1.xsd", {}, {}, BaseSpeedGov},
      {&M::ConsultarNFSeRps, "/consultar_nfse_rps_envio_v1.xsd", {}, {}, BaseSpeedGov},
      {&M::ConsultarNFSe, "/consultar_nfse_envio_v1.xsd", {}, {}, BaseSpeedGov},
      {&M::CancelarNFSe, "/cancelar_nfse_envio_v1.xsd", {}, {}, BaseSpeedGov},
  };
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {
      {&E::Recepcionar, "enviar_lote_rps_envio_v1.xsd"},
      {&E::ConsultarSituacao, "consultar_situacao_lote_rps_envio_v1.xsd"},
      {&E::ConsultarLote, "consultar_lote_rps_envio_v1.xsd"},
      {&E::ConsultarNFSeRps, "consultar_nfse_rps_envio_v1.xsd"},
      {&E::ConsultarNFSe, "consultar_nfse_envio_v1.xsd"},
      {&E::CancelarNFSe, "cancelar_nfse_envio_v1.xsd"}};
  P.Schemas.DaInstalacao = true;
  P.Escritor = {{"PrefixoPadrao", std::string("p1")}};
  P.Uris = {{BaseSpeedGov, TFonteUri::fuSecao}, {"Abrasf1", TFonteUri::fuConstante, Uris::Abrasf1}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "Abrasf1", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"header", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"parameters", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemovePrefixosPadrao()};
  return P;
}();

}  // namespace

void RegistraSpeedGov(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSpeedGov,
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilSpeedGov));
}

}  // namespace NFSe
