// Siam: ABRASF 2.00 in its own namespace with three services, the message
// escaped in "tem:param" of "tem:{Op}" on the .NET interface "INfse".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

constexpr const char* Siam = "Siam";
constexpr const char* DotNet = "DotNet";

const TPerfilProvedor PerfilSiam = [] {
  TPerfilProvedor P;
  P.Geral.UseCertificateHTTP = false;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteSincrono = S.ConsultarLote = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Mensagens.PapelNameSpace = Siam;
  P.Uris = {{Siam, TFonteUri::fuSecao, "", "/siam/nfse.xsd"},
            {DotNet, TFonteUri::fuConstante, "http://tempuri.org/"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "tem", DotNet, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"tem:param", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, DotNet, "INfse/"};
  Op.Caminho = {"return", "outputXML", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionarSincrono, "EnviarLoteRpsSincronoEnvio", "EnviarLoteRpsSincronoResposta"},
      {O::opConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"},
      {O::opCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"},
  };
  return P;
}();

}  // namespace

void RegistraSiam(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSiam, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSiam));
}

}  // namespace NFSe
