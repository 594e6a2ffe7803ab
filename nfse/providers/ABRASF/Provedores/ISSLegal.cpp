// ISSLegal: ABRASF 2.03 with the escaped header and data in
// "nfse:{Op}Request" and the emitter's authorisation key in the
// "Authorization" header of every request, sent only over HTTPS.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {


const TPerfilProvedor PerfilISSLegal = [] {
  TPerfilProvedor P;
  TVEZuNFSeXAutenticacao Autenticacao;
  Autenticacao.RequerChaveAutorizacao = true;
  P.Geral.Autenticacao = Autenticacao;
  P.Versoes = {"2.03", "2.03", "versao"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.AutorizacaoSempre = true;
  P.SoHttps = true;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml()};
  return P;
}();

}  // namespace

void RegistraISSLegal(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSLegal,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilISSLegal));
}

}  // namespace NFSe
