// ADPM: ABRASF 2.03 with the escaped header and data in
// "nfse:{Op}Request" and the emitter's authorisation key in the
// "Authorization" header, sent only over HTTPS.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

// The lambda runs once to fill a const profile field by field. RegistraADPM passes its address on,
// so it sits at namespace scope, where that address stays valid for the whole run.
const TPerfilProvedor PerfilADPM = [] {
  TPerfilProvedor P;
  P.Geral.UseAuthorizationHeader = true;
  P.Assinatura.Assina = {&A::Rps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Versoes = {"2.03", "2.03"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  P.SoHttps = true;
  // The role "WebService" has to be spelled the same here, in Uris and in Acao, since the three
  // are tied by that text alone.
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  // The order matters: a declaration that arrives escaped can only be recognised and removed once
  // its entities are decoded.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraADPM(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proADPM, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilADPM));
}

}  // namespace NFSe
