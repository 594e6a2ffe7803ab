// ISSe: ABRASF 2.01 with the escaped message in "xml" under "ws:{Op}", the
// municipality's SoapAction both the namespace of "ws" and the base of the
// actions ("#" and the operation).
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilISSe = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = "\\s\\n";
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  P.Assinatura.Assina = {&A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Versoes = {"2.01", "2.01"};
  P.Escritor = {{"NrOcorrValorPis", 1},  {"NrOcorrValorCofins", 1}, {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},   {"NrOcorrValorCsll", 1},   {"NrOcorrValorIss", 1},
                {"NrOcorrAliquota", 1},  {"FormatoItemListaServico", 1}};
  TPapelUri Acao{"ISSe", TFonteUri::fuSoapAction};
  Acao.PodeVazio = true;
  P.Uris = {Acao};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ws", "ISSe", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaTabela, "", "#"};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "EnviarLoteRps", "EnviarLoteRpsSincronoResposta"},
      {O::opRecepcionarSincrono, "EnviarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfseRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

void RegistraISSe(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSe, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilISSe));
}

}  // namespace NFSe
