// Link3: ABRASF 2.00 with the message escaped directly in "tns:{op}", the
// action the operation's name.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

constexpr const char* Link3 = "Link3";

const TPerfilProvedor PerfilLink3 = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Escritor = {{"NrOcorrValorIss", 1}, {"NrOcorrAliquota", 1}};
  P.Uris = {{Link3, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "tns", Link3, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, ""};
  Op.Caminho = {"return", "outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "recepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "recepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "gerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "consultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "consultarNfsePorFaixa", "ConsultarNfsePorFaixaResposta"},
      {O::opConsultarNFSeRps, "consultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "consultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "consultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opCancelarNFSe, "cancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "substituirNfse", "SubstituirNfseResposta"},
  };
  return P;
}();

}  // namespace

void RegistraLink3(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proLink3, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilLink3));
}

}  // namespace NFSe
