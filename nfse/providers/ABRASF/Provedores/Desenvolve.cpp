// Desenvolve: ABRASF 2.03 with the escaped message in "xml" under
// "tns:{Op}", no header and no action, six services.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

const TPerfilProvedor PerfilDesenvolve = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  P.Geral.ConsultaNFSe = false;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.ConsultarRps = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps,          &A::LoteRps,      &A::ConsultarLote,
                         &A::ConsultarNFSeRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Versoes = {"2.03", "2.03"};
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrAliquota", 1},
                {"NrOcorrCodigoCnae", 1}};
  // The namespace of the operations: a provider setting.
  P.Uris = {{"Desenvolve", TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "tns", "Desenvolve", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "enviarLoteRpsEnvio", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "enviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "gerarNfseEnvio", "GerarNfseResposta"},
      {O::opConsultarLote, "consultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "consultarNfseRpsEnvio", "ConsultarNfseRpsResposta"},
      {O::opCancelarNFSe, "cancelarNfseEnvio", "CancelarNfseResposta"},
  };
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml()};
  return P;
}();

}  // namespace

void RegistraDesenvolve(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proDesenvolve,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilDesenvolve));
}

}  // namespace NFSe
