// Pronim: the ABRASF 1 and 2 families whose operations are split between a
// generation and a query contract, with the header as the SOAP header
// "tem:cabecalho" and the message in "tem:xmlEnvio", sent without the
// ABRASF default namespace the messages are validated with. 2.03 is 2.02
// with its own versions.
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

constexpr const char* Pronim = "Pronim";
constexpr const char* Geracao = "INFSEGeracao/";
constexpr const char* Consultas = "INFSEConsultas/";

// The row of the operation in its contract; the answer under the result
// element, "{Op}Result" unless given.
TLinhaOperacao LinhaPronim(O Servico, const std::string& Op, const char* Contrato,
                           const std::string& Resposta, const std::string& Resultado = "") {
  TLinhaOperacao L{Servico, Op, Resposta, Contrato + Op};
  if (!Resultado.empty()) L.Caminho = {Resultado, "{Resposta}"};
  return L;
}

TOperacoesPerfil OperacoesPronim(TConteudoParte Conteudo, std::vector<TLinhaOperacao> Linhas) {
  TOperacoesPerfil Op;
  Op.Forma.Envoltorios = {{"{Op}", "tem"}};
  Op.Forma.Dados = {"tem:xmlEnvio", Conteudo};
  Op.Forma.CabecalhoSoap = CabecalhoSoapDadosCabecalho;
  Op.Namespaces = {{"tem", Pronim}};
  Op.Acao = {TOrigemAcao::oaPapel, Pronim};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  Op.Linhas = std::move(Linhas);
  return Op;
}

const TPerfilProvedor PerfilPronim = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "id";
  P.Geral.UseCertificateHTTP = false;
  P.Assinatura.Assina = {&A::LoteRps};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho = CabecalhoVersaoXml("tem:", "tem:", "1.00", "1.00");
  P.Escritor = {{"NrOcorrOutrasRetencoes", 1}, {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},     {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},         {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1},        {"NrOcorrBaseCalculo", 1},
                {"NrOcorrAliquota", 1},        {"NrOcorrValorIssRetido1", -1},
                {"NrOcorrValorIssRetido2", 0}};
  P.Uris = {{Pronim, TFonteUri::fuSecao}};
  P.Operacoes = OperacoesPronim(
      TConteudoParte::cpEscapado,
      {LinhaPronim(O::opRecepcionar, "RecepcionarLoteRps", Geracao, "EnviarLoteRpsResposta"),
       LinhaPronim(O::opConsultarSituacao, "ConsultarSituacaoLoteRps", Consultas,
                   "ConsultarSituacaoLoteRpsResposta"),
       LinhaPronim(O::opConsultarLote, "ConsultarLoteRps", Consultas, "ConsultarLoteRpsResposta"),
       LinhaPronim(O::opConsultarNFSeRps, "ConsultarNfsePorRps", Consultas,
                   "ConsultarNfseRpsResposta"),
       LinhaPronim(O::opConsultarNFSe, "ConsultarNfse", Consultas, "ConsultarNfseResposta"),
       LinhaPronim(O::opCancelarNFSe, "CancelarNfse", Geracao, "CancelarNfseResposta")});
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags()};
  P.Reescritas = {ReescritaRemoveNamespacePadrao(Uris::Abrasf1, true)};
  return P;
}();

const TPerfilProvedor PerfilPronim202 = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::LoteRps, &A::RpsGerarNFSe, &A::CancelarNFSe};
  P.Versoes = {"2.02", "202"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho = CabecalhoVersaoXml("tem:", "tem:", "202", "2.02");
  P.Escritor = {{"NrOcorrAliquota", 0}, {"SuprimirDecimais", true}};
  P.RegrasEscritor.PorNota = {AliquotaSempreNoSimples, ResponsavelRetencaoSoComIssRetido,
                              CodigoPaisDoTomadorNoExterior};
  P.Uris = {{Pronim, TFonteUri::fuSecao}};
  P.Operacoes = OperacoesPronim(
      TConteudoParte::cpCData,
      {LinhaPronim(O::opRecepcionar, "RecepcionarLoteRps", Geracao, "EnviarLoteRpsResposta"),
       LinhaPronim(O::opRecepcionarSincrono, "EnviarLoteRpsSincrono", Geracao,
                   "EnviarLoteRpsSincronoResposta"),
       LinhaPronim(O::opGerarNFSe, "GerarNfse", Geracao, "GerarNfseResposta",
                   "GerarNfseResponseResult"),
       LinhaPronim(O::opConsultarLote, "ConsultarLoteRps", Consultas, "ConsultarLoteRpsResposta"),
       LinhaPronim(O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", Consultas,
                   "ConsultarNfseFaixaResposta", "ConsultarNfseResult"),
       LinhaPronim(O::opConsultarNFSeRps, "ConsultarNfsePorRps", Consultas,
                   "ConsultarNfseRpsResposta"),
       LinhaPronim(O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", Consultas,
                   "ConsultarNfseServicoPrestadoResposta"),
       LinhaPronim(O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", Consultas,
                   "ConsultarNfseServicoTomadoResposta"),
       LinhaPronim(O::opCancelarNFSe, "CancelarNfse", Geracao, "CancelarNfseResposta"),
       LinhaPronim(O::opSubstituirNFSe, "SubstituirNfse", Geracao, "SubstituirNfseResposta")});
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml(), PassoRemoveEspacosEntreTags()};
  P.Reescritas = {ReescritaRemoveNamespacePadrao(Uris::Abrasf2, true)};
  return P;
}();

const TPerfilProvedor PerfilPronim203 = [] {
  TPerfilProvedor P = PerfilPronim202;
  P.Versoes = {"2.03", "203"};
  P.Mensagens.TextoCabecalho = CabecalhoVersaoXml("tem:", "tem:", "203", "2.03");
  return P;
}();

}  // namespace

void RegistraPronim(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proPronim, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderABRASFv1>(&PerfilPronim));
  Registro.Registra(TnfseProvedor::proPronim, {TVersaoNFSe::ve202},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilPronim202));
  Registro.Registra(TnfseProvedor::proPronim, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilPronim203));
}

}  // namespace NFSe
