// SSInformatica: ABRASF 2.03 in the ABRASF web-service requests, every
// request authenticated by a WS-Security username token made anew for it
// (nonce, creation instant with the state's offset, digest in the token's
// identifier); the GerarNfse answer one level deeper.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// Everything particular to this provider is data in this profile; the registration below pairs it
// with the shared ABRASF v2 class.
const TPerfilProvedor PerfilSSInformatica = [] {
  TPerfilProvedor P;
  TVEZuNFSeXAutenticacao Au;
  // The login is demanded because the security header chosen further down is built from user
  // credentials.
  Au.RequerLogin = true;
  P.Geral.Autenticacao = Au;
  P.Assinatura.Assina = {&A::Rps};
  P.Versoes = {"2.03", "2.03", "versao"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Forma.Seguranca = TCabecalhoSeguranca::csDigest;
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  // GerarNfse gets a row of its own because its answer has an extra "nfseDadosMsg" level between
  // "outputXML" and the response element. The path must be set before the row is copied into
  // Op.Linhas; a later change to this variable would not reach the table.
  TLinhaOperacao Gerar{O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"};
  Gerar.Caminho = {"outputXML", "nfseDadosMsg", "{Resposta}"};
  // Each row pairs an operation with its method name and the response element expected. The two do
  // not follow from each other: RecepcionarLoteRps answers with EnviarLoteRpsResposta. Rows
  // without a path of their own go by Op.Caminho.
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      Gerar,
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
  // Decoding comes first, since prefixes inside escaped XML belong to real tags only once the
  // entities are resolved.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemovePrefixosPadrao()};
  return P;
}();

}  // namespace

void RegistraSSInformatica(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSSInformatica,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSSInformatica));
}

}  // namespace NFSe
