// ISSDigital: ABRASF 2.00, each message escaped in the "xml" element of its
// operation; the RPS carries the emitter's password and secret phrase, and
// four queries get them as the last children of "Prestador".
#include <string>

#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using F = TFonteCredencial;

// The block put before the first closing "Prestador"; a text without one is
// kept.
std::string AntesDoFimDoPrestador(std::string_view Texto, std::string_view Bloco) {
  return InsereAntes(Texto, FechamentoXml("", "Prestador"), Bloco);
}

const TPerfilProvedor PerfilISSDigital = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  TVEZuNFSeXAutenticacao Au;
  Au.RequerLogin = true;
  Au.RequerFraseSecreta = true;
  P.Geral.Autenticacao = Au;
  P.Escritor = {{"FormatoItemListaServico", 3}, {"NrOcorrValorIss", 1},
                {"NrOcorrAliquota", 1},         {"NrOcorrProducao", 1},
                {"NrOcorrSenha", 1},            {"NrOcorrFraseSecreta", 1},
                {"IdentificarRps", true}};
  P.Uris = {{"ISSDigital", TFonteUri::fuSecao}};
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ws"}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpEscapado};
  Op.Namespaces = {{"ws", "ISSDigital"}};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfsePorFaixaResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestado"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  P.Reescritas = {ReescritaComCredenciais(
      {"", {{"Senha", F::fcWSSenha}, {"FraseSecreta", F::fcWSFraseSecr}}},
      {O::opConsultarLote, O::opConsultarNFSeRps, O::opConsultarNFSePorFaixa,
       O::opConsultarNFSeServicoPrestado},
      true, AntesDoFimDoPrestador)};
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(true), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

void RegistraISSDigital(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSDigital,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilISSDigital));
}

}  // namespace NFSe
