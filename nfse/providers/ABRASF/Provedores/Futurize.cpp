// Futurize: ABRASF 2.02 with the escaped header and data in
// "nfse:{Op}Request", the synchronous batch under the asynchronous root and
// answered by the asynchronous response, no entity decoding.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// Holds a single profile table and registers it with the general ABRASF 2 class, with no method of
// its own. Each row of Op.Linhas supplies the name that completes the wrapper and the action, and
// the element at which the answer is read.
const TPerfilProvedor PerfilFuturize = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  // The batch as a whole is not listed: the RPS, the single-note request and the cancellation are.
  P.Assinatura.Assina = {&A::Rps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Mensagens.Elementos = {{&TConfigMsgDados::LoteRpsSincrono, {}, {}, "EnviarLoteRpsEnvio"}};
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  // The suffix belongs to the wrapper alone: opGerarNFSe is sent in "nfse:GerarNfseRequest", while
  // its action ends in "/GerarNfse".
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  // The answer is taken from "outputXML" and then from the element named in the row, which is the
  // same for both kinds of batch.
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  // Removing the CDATA markers turns the enclosed text into markup, which is why the path above
  // can go inside "outputXML".
  P.AjusteRetorno = {PassoRemoveCData(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

void RegistraFuturize(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proFuturize,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilFuturize));
}

}  // namespace NFSe
