// MetropolisWeb: ABRASF 1.00 with the escaped header and data inside an
// "{Op}Request" element under the operation element of prefix "end".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilMetropolisWeb = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Geral.Identificador = "id";
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe};
  P.Escritor = {{"NrOcorrAliquota", 1}, {"DivAliq100", true}};
  P.Uris = {{"MetropolisWeb", TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "end", "MetropolisWeb", TLocalNamespace::lnNoEnvelope},
                          {"{Op}Request"}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(true), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraMetropolisWeb(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proMetropolisWeb,
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilMetropolisWeb));
}

}  // namespace NFSe
