// NEAInformatica: ABRASF 2.00 with the message in CDATA inside the ABRASF
// message element of "nfse:{Op}", the answer under "{Op}Response".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// Built once by a lambda that runs on the spot. RegistraNEAInformatica passes on the address of
// this object, so it has to keep static storage and stay const.
const TPerfilProvedor PerfilNEAInformatica = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = "|";
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe};
  P.Escritor = {{"NrOcorrValorPis", 1}, {"NrOcorrValorCofins", 1}, {"NrOcorrValorInss", 1},
                {"NrOcorrValorIr", 1},  {"NrOcorrValorCsll", 1},   {"NrOcorrValorIss", 1}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  // The operation name fills the placeholder here and in the answer path below. The row for
  // O::opGerarNFSe, for instance, gives the request element nfse:GerarNfse and the answer name
  // GerarNfseResponse.
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaTabela, "", "", false};
  Op.Caminho = {"outputXML", "{Op}Response"};
  // The last column can't be derived from the second. Most rows only add "Envio" to the operation
  // name, but the two batch rows do not: RecepcionarLoteRps goes with EnviarLoteRpsEnvio, and
  // RecepcionarLoteRpsSincrono with EnviarLoteRpsSincronoEnvio.
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "", "", "EnviarLoteRpsEnvio"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "", "",
       "EnviarLoteRpsSincronoEnvio"},
      {O::opGerarNFSe, "GerarNfse", "", "", "GerarNfseEnvio"},
      {O::opConsultarLote, "ConsultarLoteRps", "", "", "ConsultarLoteRpsEnvio"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "", "", "ConsultarNfsePorFaixaEnvio"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "", "", "ConsultarNfsePorRpsEnvio"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "", "",
       "ConsultarNfseServicoPrestadoEnvio"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "", "",
       "ConsultarNfseServicoTomadoEnvio"},
      {O::opCancelarNFSe, "CancelarNfse", "", "", "CancelarNfseEnvio"},
      {O::opSubstituirNFSe, "SubstituirNfse", "", "", "SubstituirNfseEnvio"},
  };
  return P;
}();

}  // namespace

// The generic ABRASF 2 provider is used without a subclass, so what is particular to this provider
// has to be expressed in the profile.
void RegistraNEAInformatica(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proNEAInformatica,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilNEAInformatica));
}

}  // namespace NFSe
