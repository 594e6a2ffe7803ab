// SilTecnologia: ABRASF 1.00 and 2.03 with the message as CDATA in "xml"
// under a prefixed, lower-case operation element.
#include "nfse/providers/ABRASF/Provedores/SilTecnologia.h"

#include <regex>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The shape of both versions under the prefix.
TOperacoesPerfil OperacoesSil(const char* Prefixo, std::vector<TLinhaOperacao> Linhas) {
  TOperacoesPerfil Op;
  Op.Forma.Envoltorios = {{"{Op}", Prefixo, "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = std::move(Linhas);
  return Op;
}

const TPerfilProvedor PerfilSilTecnologia = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Assinatura.Assina = {&A::LoteRps};
  P.Assinatura.UsarIdentificador = false;
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  P.Operacoes = OperacoesSil(
      "ns2", {{O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
              {O::opConsultarSituacao, "consultarSituacaoLoteRPS",
               "ConsultarSituacaoLoteRpsResposta"},
              {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
              {O::opConsultarNFSeRps, "consultarNFSePorRPS", "ConsultarNfseRpsResposta"},
              {O::opConsultarNFSe, "consultarNfse", "ConsultarNfseResposta"},
              {O::opCancelarNFSe, "cancelarNfse", ""}});
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

const TPerfilProvedor PerfilSilTecnologia203 = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Assinatura.Assina = {&A::LoteRps,
                         &A::ConsultarLote,
                         &A::ConsultarNFSeRps,
                         &A::ConsultarNFSePorFaixa,
                         &A::ConsultarNFSeServicoPrestado,
                         &A::ConsultarNFSeServicoTomado,
                         &A::CancelarNFSe,
                         &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Assinatura.UsarIdentificador = false;
  P.Versoes = {"2.03", "2.03"};
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrAliquota", 1},
                {"NrOcorrInformacoesComplementares", 0},
                {"NrOcorrCodigoPaisServico", -1}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  P.Operacoes = OperacoesSil(
      "nfse",
      {{O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "gerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
        "ConsultarNfseResposta"},
       {O::opConsultarNFSeServicoTomado, "consultarNfseServicoTomado", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"}});
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml(), PassoRemoveEspacosEntreTags()};
  return P;
}();

}  // namespace

void TVEZuNFSeProviderSilTecnologia203::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  TVEZuNFSeProviderABRASFv2::TrataRetornoEmite(Resposta);
  const std::string& Retorno = Resposta.XmlRetorno;
  if (Resposta.Sucesso || Retorno.find("<return>") == std::string::npos) return;
  // The first "return" element, of any prefix and letter case.
  static const std::regex Elemento(
      "<(?:[A-Za-z_][\\w.-]*:)?return(?:\\s[^>]*)?>([\\s\\S]*?)"
      "</(?:[A-Za-z_][\\w.-]*:)?return\\s*>",
      std::regex::icase);
  std::smatch Achado;
  if (!std::regex_search(Retorno, Achado, Elemento)) return;
  AdicionaErro(Resposta, "", Achado[1].str());
}

void RegistraSilTecnologia(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSilTecnologia, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilSilTecnologia));
  Registro.Registra(TnfseProvedor::proSilTecnologia, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderSilTecnologia203>(&PerfilSilTecnologia203));
}

}  // namespace NFSe
