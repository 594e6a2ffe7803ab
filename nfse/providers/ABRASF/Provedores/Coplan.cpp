// Coplan: ABRASF 2.01 whose operations are named in upper case, the header
// and the message in CDATA under "trib:nfse_web_service.{U}" and
// "trib:{R}request", the second namespace by the environment.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/RegrasEscritor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilCoplan = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Assinatura.Assina = {&A::Rps,          &A::LoteRps,           &A::CancelarNFSe,
                         &A::RpsGerarNFSe, &A::RpsSubstituirNFSe, &A::SubstituirNFSe};
  P.Versoes = {"2.01", "2.01"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"FormatoItemListaServico", 1},
                {"NrOcorrInscEstIdentificacaoTomador", 0},
                {"NrOcorrValorPis", 1},
                {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},
                {"NrOcorrValorIss", 1},
                {"NrOcorrDescontoCondicionado", 1},
                {"NrOcorrDescontoIncondicionado", 1}};
  P.RegrasEscritor.PorNota = {ResponsavelRetencaoSoComRetencao};
  // The web service's own literal namespaces.
  P.Uris = {{"Coplan", TFonteUri::fuConstante, "Tributario"},
            {"CoplanDados", TFonteUri::fuConstante, "Tributario", "_PRODUCAO_FULL", "Gx16New"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Namespaces = {{"trib", "Coplan"}, {"trib1", "CoplanDados"}};
  Op.Forma.Envoltorios = {{"nfse_web_service.{Acao}", "trib"}, {"{Op}request", "trib"}};
  Op.Forma.Cabecalho = {"trib1:nfseCabecMsg", TConteudoParte::cpCData};
  Op.Forma.Dados = {"trib1:nfseDadosMsg", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaLiteral, "Tributarioaction/ANFSE_WEB_SERVICE."};
  // Under "{R}response", the root of the answer's body.
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "Recepcionarloterps", "EnviarLoteRpsResposta", "RECEPCIONARLOTERPS"},
      {O::opRecepcionarSincrono, "Recepcionarloterpssincrono", "EnviarLoteRpsSincronoResposta",
       "RECEPCIONARLOTERPSSINCRONO"},
      {O::opGerarNFSe, "Gerarnfse", "GerarNfseResposta", "GERARNFSE"},
      {O::opConsultarLote, "Consultarloterps", "ConsultarLoteRpsResposta", "CONSULTARLOTERPS"},
      {O::opConsultarNFSePorFaixa, "Consultarnfseporfaixa", "ConsultarNfseFaixaResposta",
       "CONSULTARNFSEFAIXA"},
      {O::opConsultarNFSeRps, "Consultarnfseporrps", "ConsultarNfseRpsResposta",
       "CONSULTARNFSEPORRPS"},
      {O::opConsultarNFSeServicoPrestado, "Consultarnfseservicoprestado",
       "ConsultarNfseServicoPrestadoResposta", "CONSULTARNFSESERVICOPRESTADO"},
      {O::opConsultarNFSeServicoTomado, "Consultarnfseservicotomado",
       "ConsultarNfseServicoTomadoResposta", "CONSULTARNFSESERVICOTOMADO"},
      {O::opCancelarNFSe, "Cancelarnfse", "CancelarNfseResposta", "CANCELARNFSE"},
      {O::opSubstituirNFSe, "Substituirnfse", "SubstituirNfseResposta", "SUBSTITUIRNFSE"},
  };
  P.AjusteRetorno = {PassoRemoveDeclaracaoXml(), PassoRemoveCData(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

void RegistraCoplan(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proCoplan, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilCoplan));
}

}  // namespace NFSe
