// Tiplan: ABRASF 1.00 with the message alone in "inputXML", and ABRASF 2.03
// with the ABRASF web-service requests and the namespace declared on the
// declaration.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilTiplan = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::LoteRps};
  P.Assinatura.UsarIdentificador = false;
  P.Escritor = {{"FormatoItemListaServico", 1}};
  P.Uris = {{"Tiplan", TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "", "Tiplan", TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"inputXML", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "Tiplan"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml()};
  return P;
}();

const TPerfilProvedor PerfilTiplan203 = [] {
  TPerfilProvedor P;
  P.Geral.NumMaxRpsGerar = 3;
  P.Geral.QuebradeLinha = "\\s\\n";
  P.Assinatura.Assina = {&A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Versoes = {"2.03", "2.03"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.RegrasEscritor.NamespaceDeclaracao = "Abrasf";
  P.Uris = {{"Abrasf", TFonteUri::fuConstante, Uris::Abrasf2},
            {"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService},
            {"WebServiceBarra", TFonteUri::fuConstante, Uris::AbrasfWebService, "/"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {
      {"{Op}Request", "nfse", "WebServiceBarra", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml()};
  return P;
}();

}  // namespace

void RegistraTiplan(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proTiplan, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilTiplan));
  Registro.Registra(TnfseProvedor::proTiplan, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilTiplan203));
}

}  // namespace NFSe
