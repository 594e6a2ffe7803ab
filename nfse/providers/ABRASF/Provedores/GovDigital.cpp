// GovDigital: ABRASF 2.00 with the escaped header and data in
// "nfse:{Op}Request", rates written as fractions unless the municipality
// says "NaoDividir100"; the 2.01 row keeps the 2.00 versions.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

const TPerfilProvedor PerfilGovDigital = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Escritor = {{"DivAliq100", true}};
  P.RegrasEscritor.PorParametro = {{"NaoDividir100", "", {"DivAliq100", false}}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2("ConsultarNfsePorFaixaResposta");
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoLimpaQuebrasDeLinha(),
                     PassoRemovePrefixosPadrao(), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraGovDigital(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proGovDigital, {TVersaoNFSe::ve200, TVersaoNFSe::ve201},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilGovDigital));
}

}  // namespace NFSe
