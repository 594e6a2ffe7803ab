// ISSVitoria: ABRASF 2.01 with the escaped message in "mensagemXML" under
// "{Op}" of the ABRASF 2 namespace, no header sent.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilISSVitoria = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Versoes = {"2.01", "2.01"};
  P.Mensagens.NameSpace = Uris::Abrasf2;
  P.Escritor = {{"NrOcorrValorPis", 1},  {"NrOcorrValorCofins", 1}, {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},   {"NrOcorrValorCsll", 1},   {"NrOcorrValorIss", 1}};
  P.Uris = {{"Abrasf2", TFonteUri::fuConstante, Uris::Abrasf2}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "", "Abrasf2", TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"mensagemXML", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "Abrasf2", "/"};
  Op.Caminho = {"{Op}Result", "{Resposta}"};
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
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml(), PassoRemoveEspacosEntreTags()};
  return P;
}();

}  // namespace

void RegistraISSVitoria(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSVitoria,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilISSVitoria));
}

}  // namespace NFSe
