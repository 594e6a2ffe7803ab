// Lexsom: ABRASF 1.00 with the message as markup in "xml" under the
// operation element in the service's namespace, and no header sent.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilLexsom = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Geral.Identificador = "id";
  P.Assinatura.Assina = {&A::LoteRps, &A::CancelarNFSe};
  P.Escritor = {{"FormatoItemListaServico", 2}};
  P.Uris = {{"Lexsom", TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "", "Lexsom", TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpFilhoXml};
  Op.Acao = {TOrigemAcao::oaPapel, "Lexsom"};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecebeLoteRPS", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRPS", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRPS", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNFSEPorRPS", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultaNFSE", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelamentoNFSE", "CancelarNfseResposta"},
  };
  return P;
}();

}  // namespace

void RegistraLexsom(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proLexsom, FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilLexsom));
}

}  // namespace NFSe
