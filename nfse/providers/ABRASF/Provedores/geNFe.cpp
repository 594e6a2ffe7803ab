// geNFe: ABRASF 1.00 messages escaped in "inputXML" of "ns1:{Op}Request",
// which declares "ns1" as "urn:NFSE" on itself.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

constexpr const char* UrngeNFe = "urn:NFSE";

// The profile is built once, when the program's statics are initialised, and RegistrageNFe hands
// out its address, so it has to stay at namespace scope.
const TPerfilProvedor PerfilgeNFe = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  P.Geral.UseCertificateHTTP = false;
  // ConsultarNFSe is the one operation in Linhas that is left out of this signing list.
  P.Assinatura.Assina = {&A::LoteRps, &A::ConsultarSituacao, &A::ConsultarLote,
                         &A::ConsultarNFSeRps, &A::CancelarNFSe};
  P.Uris = {{"geNFe", TFonteUri::fuConstante, UrngeNFe}};
  TOperacoesPerfil& Op = P.Operacoes;
  // "{Op}" takes the operation name from Linhas, so the batch submission travels in
  // "RecepcionarLoteRPSRequest"; the upper-case "RPS" there differs from the "Rps" of the other
  // rows and must be kept.
  Op.Forma.Envoltorios = {{"{Op}Request", "ns1", "geNFe", TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"inputXML", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, UrngeNFe, "#"};
  // "{Resposta}" stands for the third column of Linhas, looked for inside "outputXML".
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRPS", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  return P;
}();

}  // namespace

void RegistrageNFe(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::progeNFe, FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilgeNFe));
}

}  // namespace NFSe
