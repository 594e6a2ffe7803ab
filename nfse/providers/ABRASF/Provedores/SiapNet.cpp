// SiapNet: ABRASF 2.00 with the escaped header and data in
// "nfse:{Op}Request", the actions on the web-service namespace and the
// asynchronous answer under "RecepcionarLoteRpsResposta".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilSiapNet = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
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
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(false),
                     PassoLimpaQuebrasDeLinha(), PassoRemoveEspacosEntreTags()};
  return P;
}();

}  // namespace

void RegistraSiapNet(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSiapNet, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSiapNet));
}

}  // namespace NFSe
