// Sintese: ABRASF 2.04 with the escaped header and data in the ABRASF
// message elements under "nfse", the actions on its own base, the taker as
// "TomadorServico".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

constexpr const char* Sintese = "Sintese";

const TPerfilProvedor PerfilSintese = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::RpsGerarNFSe, &A::CancelarNFSe};
  P.Versoes = {"2.04", "2.04", "versao"};
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"TagTomador", std::string("TomadorServico")}, {"NrOcorrCodigoPaisTomador", -1}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService},
            {Sintese, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, Sintese, "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta", "RecepcionarLoteRps"},
      {O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta",
       "RecepcionarLoteRpsSincrono"},
      {O::opGerarNFSe, "GerarNfseEnvio", "GerarNfseResposta", "GerarNfse"},
      {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta",
       "ConsultarLoteRps"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio", "ConsultarNfseFaixaResposta",
       "ConsultarNfseFaixa"},
      {O::opConsultarNFSeRps, "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta",
       "ConsultarNfseRps"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio",
       "ConsultarNfseServicoPrestadoResposta", "ConsultarNfseServicoPrestado"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomadoEnvio",
       "ConsultarNfseServicoTomadoResposta", "ConsultarNfseServicoTomado"},
      {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta", "CancelarNfse"},
      {O::opSubstituirNFSe, "SubstituirNfseEnvio", "SubstituirNfseResposta", "SubstituirNfse"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(false)};
  return P;
}();

}  // namespace

void RegistraSintese(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSintese, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSintese));
}

}  // namespace NFSe
