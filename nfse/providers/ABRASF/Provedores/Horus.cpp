// Horus: ABRASF 1.00 in the ABRASF 2 namespace with the batch version; the
// message escaped in "xml" of "ser:{Op}", "ser" and the action the service
// address of the city's alias on the Horus domain.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

// The domain the city's alias is a host of, a provider setting.
constexpr const char* Dominio = "DominioHorus";

const TPerfilProvedor PerfilHorus = [] {
  TPerfilProvedor P;
  P.Mensagens.NameSpace = Uris::Abrasf2;
  P.Versoes = {"1.00", "1.00", "versao"};
  P.Uris = {{Dominio, TFonteUri::fuAliasDominio, "", "/service?wsdl"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ser", Dominio, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, Dominio, "#"};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsEnvio", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfseEnvio", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveEspacosEntreTags(),
                     PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraHorus(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proHorus, FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilHorus));
}

}  // namespace NFSe
