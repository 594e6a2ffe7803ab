// Tinus: ABRASF 1.00 and 1.01 in the Tinus namespace of the environment
// (validated in its production form), 1.02 in the ABRASF 2 one; the message
// as child XML of "tin:{Op}", "tin" that namespace and the action its
// production form; 1.00 sends its roots as "Arg".
#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The Tinus namespace of each environment (differing only in the host), a
// provider setting; the messages are written in its production form.
constexpr const char* Tinus = "Tinus";
constexpr const char* Abrasf2 = "Abrasf2";

void Operacoes(TPerfilProvedor& P, const char* Papel, TOrigemAcao Origem) {
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "tin", Papel, TLocalNamespace::lnNoEnvelope}};
  Op.Acao = {Origem, Papel, "/WSNFSE."};
  Op.Caminho = {"{Op}Result"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "", "RecepcionarLoteRps.RecepcionarLoteRps"},
      {O::opConsultarLote, "ConsultarLoteRps", "", "ConsultarLoteRps.ConsultarLoteRps"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "",
       "ConsultarSituacaoLoteRps.ConsultarSituacaoLoteRps"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "",
       "ConsultarNfsePorRps.ConsultarNfsePorRps"},
      {O::opConsultarNFSe, "ConsultarNfse", "", "ConsultarNfse.ConsultarNfse"},
      {O::opCancelarNFSe, "CancelarNfse", "", "CancelarNfse.CancelarNfse"},
  };
}

TPerfilProvedor PerfilBase() {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe};
  P.Escritor = {{"DivAliq100", true}, {"NrOcorrAliquota", 0}, {"NrOcorrValorIss", 1}};
  P.RegrasEscritor.PorNota = {AliquotaSempreNoSimples};
  return P;
}

const TPerfilProvedor PerfilTinus = [] {
  TPerfilProvedor P = PerfilBase();
  P.Geral.Identificador = "id";
  P.Schemas.Todos = "nfsetinus.xsd";
  P.Schemas.DaInstalacao = true;
  P.Uris = {{Tinus, TFonteUri::fuSecaoPorAmbiente}};
  Operacoes(P, Tinus, TOrigemAcao::oaPapelProducao);
  return P;
}();

const TPerfilProvedor PerfilTinus102 = [] {
  TPerfilProvedor P = PerfilBase();
  P.Geral.Identificador = "Id";
  P.Mensagens.NameSpace = Uris::Abrasf2;
  P.Schemas.Todos = "nfse.xsd";
  P.Schemas.DaInstalacao = true;
  P.Uris = {{Abrasf2, TFonteUri::fuConstante, Uris::Abrasf2}};
  Operacoes(P, Abrasf2, TOrigemAcao::oaPapel);
  return P;
}();

// The roots 1.00 sends as "Arg", by service.
const char* RaizArg(O Servico) {
  switch (Servico) {
    case O::opRecepcionar: return "EnviarLoteRpsEnvio";
    case O::opConsultarSituacao: return "ConsultarSituacaoLoteRpsEnvio";
    case O::opConsultarLote: return "ConsultarLoteRpsEnvio";
    case O::opConsultarNFSeRps: return "ConsultarNfseRpsEnvio";
    case O::opConsultarNFSe: return "ConsultarNfseEnvio";
    case O::opCancelarNFSe: return "CancelarNfseEnvio";
    default: return nullptr;
  }
}

class TVEZuNFSeProviderTinus : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  void ConfiguraProvedor() override {
    TVEZuNFSeProviderABRASFv1::ConfiguraProvedor();
    if (const std::string Producao = UriProducao(Tinus); !Producao.empty())
      DefineNamespaces(Producao);
  }

  // Each request written in the namespace of the environment, so that its
  // signatures cover what is sent.
#define NO_AMBIENTE(Servico, TResposta)                                   \
  void Prepara##Servico(TResposta& Resposta) override {                   \
    if (const std::string Atual = ValorUri(Perfil()->Uris, Tinus, ContextoUris()); \
        !Atual.empty())                                                    \
      DefineNamespaces(Atual);                                             \
    TVEZuNFSeProviderABRASFv1::Prepara##Servico(Resposta);                 \
  }
  NO_AMBIENTE(Emite, TNFSeEmiteResponse)
  NO_AMBIENTE(ConsultaSituacao, TNFSeConsultaSituacaoResponse)
  NO_AMBIENTE(ConsultaLoteRps, TNFSeConsultaLoteRpsResponse)
  NO_AMBIENTE(ConsultaNFSeporRps, TNFSeConsultaNFSeporRpsResponse)
  NO_AMBIENTE(ConsultaNFSe, TNFSeConsultaNFSeResponse)
  NO_AMBIENTE(CancelaNFSe, TNFSeCancelaNFSeResponse)
#undef NO_AMBIENTE

  // Validated in the production form the schema declares; then 1.00's
  // root renamed "Arg".
  void ValidaSchema(TNFSeWebserviceResponse& Resposta, TOperacaoNFSe Servico) override {
    const std::string Enviado = Resposta.XmlEnvio;
    Resposta.XmlEnvio = ParaProducao(Enviado);
    TVEZuNFSeProviderABRASFv1::ValidaSchema(Resposta, Servico);
    Resposta.XmlEnvio = Enviado;
    const char* Raiz = RaizArg(Servico);
    if (!Raiz || PegaConfigGeral().Versao != TVersaoNFSe::ve100) return;
    Resposta.XmlEnvio = RenomeiaElemento(Resposta.XmlEnvio, Raiz, "Arg");
  }

private:
  // In homologation, the homologation host of the Tinus namespace made the
  // production one.
  std::string ParaProducao(const std::string& Xml) const {
    if (Componente().Configuracoes().WebServices().AmbienteCodigo() != 2) return Xml;
    const std::string Producao = HostDaUrl(UriProducao(Tinus));
    const std::string Homologacao = HostDaUrl(ValorUri(Perfil()->Uris, Tinus, ContextoUris()));
    if (Producao.empty() || Homologacao.empty()) return Xml;
    return SubstituiTexto(Xml, Homologacao, Producao);
  }
};

}  // namespace

void RegistraTinus(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proTinus, {TVersaoNFSe::ve100, TVersaoNFSe::ve101},
                    FabricaDe<TVEZuNFSeProviderTinus>(&PerfilTinus));
  Registro.Registra(TnfseProvedor::proTinus, {TVersaoNFSe::ve102},
                    FabricaDe<TVEZuNFSeProviderTinus>(&PerfilTinus102));
}

}  // namespace NFSe
