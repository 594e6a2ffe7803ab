// ISSNatal: ABRASF 1.00 with the escaped header and data in
// "wsn:{Op}Request", "wsn" declared as the service address of the environment.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The service address of each environment (scheme, host and port), a
// provider setting.
constexpr const char* ServicoISSNatal = "ServicoISSNatal";

// Static storage keeps the address given to RegistraISSNatal's factory valid. No class of its own
// is needed: the ABRASF 1 provider works from these settings alone.
const TPerfilProvedor PerfilISSNatal = [] {
  TPerfilProvedor P;
  P.Versoes = {"1", "1"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe};
  P.Escritor = {{"NrOcorrBaseCalculo", 1}, {"DivAliq100", true}};
  P.Uris = {{ServicoISSNatal, TFonteUri::fuSecaoPorAmbiente}};
  TOperacoesPerfil& Op = P.Operacoes;
  // The third field is the key of the Uris row above, and the namespace is declared on the
  // envelope. The batch operation becomes "wsn:RecepcionarLoteRpsRequest".
  Op.Forma.Envoltorios = {{"{Op}Request", "wsn", ServicoISSNatal, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  // The action is a fixed empty text, so it doesn't vary with the operation.
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  // The answer is looked for inside "outputXML", under the name in the third column of Op.Linhas.
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  // The content of "outputXML" can arrive as escaped text; without decoding, the answer element
  // could not be found as a tag.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml()};
  return P;
}();

}  // namespace

void RegistraISSNatal(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSNatal,
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilISSNatal));
}

}  // namespace NFSe
