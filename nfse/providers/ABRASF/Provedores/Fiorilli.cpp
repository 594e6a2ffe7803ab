// Fiorilli: ABRASF 2.00, each message as markup inside a lower-case operation
// element followed by the emitter's user and password; "\s\n" marks line
// breaks both ways, and the batch number travels as a plain integer.
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using F = TFonteCredencial;

// Sets up a service that authenticates by user and password, and adjusts two steps of the general
// ABRASF 2 class. The profile gives the operations, credentials and signing set; ConfiguraProvedor
// clears that set when signing is off, and PreparaEmite normalizes the batch number before the
// message is built. This constant is four characters, backslash, s, backslash, n, and not a real
// line break; the profile uses it both as the configured break and as the replacement in answers,
// so the two always agree.
const char* const Quebra = "\\s\\n";

const TPerfilProvedor PerfilFiorilli = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = Quebra;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  TVEZuNFSeXAutenticacao Au;
  Au.RequerLogin = true;
  P.Geral.Autenticacao = Au;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe, &A::SubstituirNFSe};
  P.Escritor = {{"NrOcorrCodigoPaisTomador", -1}};
  P.Uris = {{"Fiorilli", TFonteUri::fuSecao}};
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  // The wrapper names only its prefix; the Namespaces entry below binds "ws" to the "Fiorilli"
  // address, and the prefix must be the same in both.
  Op.Forma.Envoltorios = {{"{Op}", "ws"}};
  Op.Forma.Dados = {"", TConteudoParte::cpFilhoXml};
  Op.Forma.Credenciais = {{"", {{"username", F::fcWSUser}, {"password", F::fcWSSenha}}}};
  Op.Namespaces = {{"ws", "Fiorilli"}};
  Op.Acao = {TOrigemAcao::oaLiteral};
  Op.Caminho = {"{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "gerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "consultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"},
  };
  // Order matters. Line breaks become the marker before decoding, since decoding would turn
  // "&#xd;" into a bare carriage return. The last step restores what decoding undid: "A &amp; B"
  // becomes "A & B" and then "A &amp; B" again, without which the answer would not parse as XML.
  P.AjusteRetorno = {PassoSubstitui("&#xd;", Quebra),
                     PassoSubstitui("\n", Quebra),
                     PassoDecodificaEntidadesHtml(),
                     PassoRemovePrefixosPadrao(),
                     PassoLimpaQuebrasDeLinha(),
                     PassoSubstitui("&", "&amp;")};
  return P;
}();

class TVEZuNFSeProviderFiorilli200 : public TVEZuNFSeProviderABRASFv2 {
public:
  using TVEZuNFSeProviderABRASFv2::TVEZuNFSeProviderABRASFv2;

protected:
  // Without signatures configured nothing is signed; otherwise the profile's set.
  void ConfiguraProvedor() override {
    // The base class configures first, so that the clearing below has the last word on the flags.
    TVEZuNFSeProviderABRASFv2::ConfiguraProvedor();
    TConfigAssinar& Assinar = PegaConfigAssinar();
    // Each entry of Assina is a pointer to a bool member, and writing through it clears the six
    // flags of the profile while leaving the other members alone.
    if (Assinar.Assinaturas == TAssinaturas::taNaoAssinar)
      for (bool A::*Flag : PerfilFiorilli.Assinatura.Assina) Assinar.*Flag = false;
  }

  // The batch number as a plain integer: 0 when it is not one.
  void PreparaEmite(TNFSeEmiteResponse& Resposta) override {
    // Runs before the base step, so that it already works with the normalized number: " 15 "
    // becomes "15", and "A7" becomes "0".
    Resposta.NumeroLote =
        std::to_string(TentaLeInteiroEstrito(Utf8::Apara(Resposta.NumeroLote)).value_or(0));
    TVEZuNFSeProviderABRASFv2::PreparaEmite(Resposta);
  }
};

}  // namespace

void RegistraFiorilli(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proFiorilli,
                    FabricaDe<TVEZuNFSeProviderFiorilli200>(&PerfilFiorilli));
}

}  // namespace NFSe
