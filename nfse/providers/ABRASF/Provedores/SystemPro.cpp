// SystemPro: ABRASF 2.01 with five services, the header and data of
// "ns2:{Op}" in CDATA for the sends and escaped for the range query and the
// cancellation; the inner "Rps" group only with the parameter "GerarGrupoRps".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

constexpr const char* SystemPro = "SystemPro";

const TPerfilProvedor PerfilSystemPro = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteSincrono = S.EnviarUnitario = S.ConsultarFaixaNfse = true;
  S.CancelarNfse = S.SubstituirNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe, &A::RpsSubstituirNFSe};
  P.Versoes = {"2.01", "2.01"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"NrOcorrValorPis", 1},   {"NrOcorrValorCofins", 1}, {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},    {"NrOcorrValorCsll", 1},   {"NrOcorrValorIss", 1},
                {"NrOcorrAliquota", 1},   {"NrOcorrValorTTS", 0},    {"NrOcorrQuantDiarias", 0},
                {"GeraGrupoRps", false}};
  P.RegrasEscritor.PorParametro = {{"GerarGrupoRps", "", {"GeraGrupoRps", true}}};
  P.Uris = {{SystemPro, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ns2", SystemPro, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpCData};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionarSincrono, "EnviarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta", "", "",
       TConteudoParte::cpEscapado},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta", "", "",
       TConteudoParte::cpEscapado},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"},
  };
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraSystemPro(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSystemPro,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSystemPro));
}

}  // namespace NFSe
