// DSF: ABRASF 1 "V3" operations taking the header and the message as CDATA
// arguments, the ABRASF 2 namespace written with one slash after the
// scheme; ABRASF 2.00 and 2.03 with the message inside the operation
// element, sent without its first ABRASF 2 default namespace declaration.
#include <string>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The ABRASF 2 namespace with a single slash after the scheme.
constexpr const char* Abrasf2UmaBarra = "http:/www.abrasf.org.br/nfse.xsd";

const TPerfilProvedor PerfilDSF = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::LoteRps, &A::CancelarNFSe};
  P.Mensagens.NameSpace = Uris::Abrasf2;
  P.Versoes.AtribVerLote = "versao";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho =
      CabecalhoVersaoXml("ns2:", "", "3", "3", "xmlns:ns2", Abrasf2UmaBarra);
  P.Escritor = {{"NrOcorrAliquota", 1}, {"NrOcorrValorPis", 1},  {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1}, {"NrOcorrValorIr", 1},  {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1}};
  P.Uris = {{"Abrasf2", TFonteUri::fuConstante, Uris::Abrasf2}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse"}};
  Op.Forma.Cabecalho = {"arg0", TConteudoParte::cpCData};
  Op.Forma.Dados = {"arg1", TConteudoParte::cpCData};
  Op.Namespaces = {{"nfse", "Abrasf2"}};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfseV3", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  // The message sent names the namespace with one slash, as the service
  // expects; it is validated with the published one.
  P.Reescritas = {ReescritaSubstitui(Uris::Abrasf2, Abrasf2UmaBarra)};
  return P;
}();

const TPerfilProvedor PerfilDSF200 = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = "&#xD;&#xA;";
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps};
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)}, {"NamespaceNoRps", false}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoSubstitui("&", "&amp;")};
  P.Reescritas = {ReescritaRemoveNamespacePadrao(Uris::Abrasf2, false)};
  return P;
}();

const TPerfilProvedor PerfilDSF203 = [] {
  TPerfilProvedor P = PerfilDSF200;
  P.Assinatura.Assina.insert(
      P.Assinatura.Assina.end(),
      {&A::ConsultarLote, &A::ConsultarNFSeRps, &A::ConsultarNFSePorFaixa,
       &A::ConsultarNFSeServicoPrestado, &A::ConsultarNFSeServicoTomado, &A::CancelarNFSe,
       &A::RpsGerarNFSe, &A::RpsSubstituirNFSe});
  P.Versoes = {"2.03", "2.03"};
  P.Mensagens.NameSpace = "";
  return P;
}();

}  // namespace

void RegistraDSF(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proDSF, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilDSF));
  Registro.Registra(TnfseProvedor::proDSF, {TVersaoNFSe::ve200},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilDSF200));
  Registro.Registra(TnfseProvedor::proDSF, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilDSF203));
}

}  // namespace NFSe
