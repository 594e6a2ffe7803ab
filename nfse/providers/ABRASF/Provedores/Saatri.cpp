// Saatri: ABRASF 2.01 and 2.03 in the ABRASF web-service requests, every
// request authenticated by a WS-Security username token with the user and
// the password in its SOAP header; RPS identifiers "rps" + digits + series
// + coded type, declarations "Declaracao_" + the provider's document.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

TPerfilProvedor PerfilSaatriVersao(const char* Versao, bool RequerLogin) {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  if (RequerLogin) {
    TVEZuNFSeXAutenticacao Au;
    Au.RequerLogin = true;
    P.Geral.Autenticacao = Au;
  }
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Versoes = {Versao, Versao};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"NrOcorrAliquota", 1}, {"NrOcorrValorIss", 1}, {"IdentificarRps", true}};
  P.Identificadores.Rps = TModeloId{
      "rps", {{TParteId::piDigitosRps}, {TParteId::piSerieRps}, {TParteId::piTipoRps}}};
  P.Identificadores.Declaracao = TModeloId{"Declaracao_", {{TParteId::piDocPrestador}}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Forma.Seguranca = TCabecalhoSeguranca::csUsuarioSenha;
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/Infse/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2("ConsultarNfsePorFaixaResposta");
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml()};
  return P;
}

const TPerfilProvedor PerfilSaatri201 = PerfilSaatriVersao("2.01", true);
// 2.03 does not ask for the login but sends the same token.
const TPerfilProvedor PerfilSaatri203 = PerfilSaatriVersao("2.03", false);

}  // namespace

void RegistraSaatri(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSaatri, {TVersaoNFSe::ve201},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSaatri201));
  Registro.Registra(TnfseProvedor::proSaatri, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSaatri203));
}

}  // namespace NFSe
