// SafeWeb: ABRASF 2.00 sent in asynchronous batches, every operation an
// element of the .NET web-service namespace holding the escaped header
// "CabecalhoEnvio" (environment, CNPJ and municipality of the settings in
// force at each request) and the escaped message; RPS identifiers "rps" +
// digits + series.
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The same key names the address in Uris and is referred to by the envelope and the action, so one
// constant keeps the three in step.
constexpr const char* NetWS = "NetWS";

const TPerfilProvedor PerfilSafeWeb = [] {
  TPerfilProvedor P;
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  TVEZuNFSeXAutenticacao Au;
  Au.RequerLogin = true;
  P.Geral.Autenticacao = Au;
  TVEZuNFSeXServicosDispobilizados S;
  // The services switched on here correspond to the rows of Op.Linhas: batch sending, batch query,
  // query by RPS, query by range, cancellation and substitution. Change both together.
  S.EnviarLoteAssincrono = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.CancelarNfse = S.SubstituirNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Escritor = {{"FormatoEmissao", static_cast<int32_t>(tcxDataHora)},
                {"FormatoCompetencia", static_cast<int32_t>(tcxDataHora)},
                {"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrAliquota", 1},
                {"IdentificarDeclaracao", false},
                {"IdentificarRps", true}};
  P.Identificadores.Rps = TModeloId{"rps", {{TParteId::piDigitosRps}, {TParteId::piSerieRps}}};
  // The empty model goes with IdentificarDeclaracao being false above: the declaration carries no
  // identifier, only the RPS does.
  P.Identificadores.Declaracao = TModeloId{};
  P.Uris = {{NetWS, TFonteUri::fuSecao, "http://tempuri.org/"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "", NetWS, TLocalNamespace::lnNoElemento}};
  Op.Forma.Cabecalho = {"cabecalho", TConteudoParte::cpEscapado};
  // The data part has no common name because each operation uses a different one; the last field
  // of each row supplies it, such as "enviarLoteRpsEnvio" for RecepcionarLoteRps.
  Op.Forma.Dados = {"", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, NetWS};
  // The first step changes with the operation: for RecepcionarLoteRps it is
  // "RecepcionarLoteRpsResult", followed by "EnviarLoteRpsResposta".
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta", "", "enviarLoteRpsEnvio"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta", "",
       "consultarLoteRpsEnvio"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta", "",
       "consultarNfseFaixaEnvio"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta", "",
       "consultarNfseRpsEnvio"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta", "", "cancelarNfseEnvio"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta", "",
       "substituirNfseEnvio"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(false)};
  return P;
}();

// Adds to the shared ABRASF v2 provider only the header text, which depends on the configuration
// and therefore cannot sit in the constant profile.
class TVEZuNFSeProviderSafeWeb200 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  void ConfiguraProvedor() override {
    // The base class configures first, so that the header assigned next is not overwritten by its
    // settings.
    TVEZuNFSeProviderABRASFv2::ConfiguraProvedor();
    PegaConfigMsgDados().DadosCabecalho = Cabecalho();
  }

  // The header follows the settings in force when the request is made.
  std::unique_ptr<TVEZuNFSeXWebservice> CriaServicoWeb(TOperacaoNFSe Servico) override {
    // Must precede the base call, so that the service is created with the new header already in
    // the message settings. A change of environment or municipality after configuration thus
    // reaches the next request.
    PegaConfigMsgDados().DadosCabecalho = Cabecalho();
    return TVEZuNFSeProviderABRASFv2::CriaServicoWeb(Servico);
  }

private:
  // Builds the header afresh from the component's current settings and keeps no copy. "Cnpj" is
  // taken from the web-service user, WSUser, and not from the issuer's own CNPJ field, so that
  // login setting has to hold the document number.
  std::string Cabecalho() {
    TConfiguracoesNFSe& Conf = Componente().Configuracoes();
    return TMensagemXml()
        .Abre("", "CabecalhoEnvio", std::string(" versao=\"2\" xmlns=\"") + Uris::Abrasf2 + "\"")
        .Campo("", "versaoDados", "2")
        .Campo("", "TpAmb", std::to_string(Conf.WebServices().AmbienteCodigo()))
        .Campo("", "Cnpj", Conf.Geral().Emitente.WSUser)
        .Campo("", "CodigoIbge", std::to_string(Conf.Geral().CodigoMunicipio()))
        .Fecha("", "CabecalhoEnvio")
        .Xml();
  }
};

}  // namespace

// Registered without a version list, so the profile and class are not tied here to particular
// versions, unlike RLZ's two registrations.
void RegistraSafeWeb(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSafeWeb,
                    FabricaDe<TVEZuNFSeProviderSafeWeb200>(&PerfilSafeWeb));
}

}  // namespace NFSe
