// ISSCamacari: ABRASF 2.01 in the ABRASF web-service requests, the header and
// the message escaped in "nfseCabecMsg" and "nfseDadosMsg", RPS and batch
// signed; its range query is answered under "ConsultarNfseFaixaResposta".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

const TPerfilProvedor PerfilISSCamacari = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe};
  P.Versoes = {"2.01", "2.01"};
  P.Versoes.AtribVerLote = "versao";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Escritor = {{"FormatoItemListaServico", 4}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveCData()};
  return P;
}();

}  // namespace

void RegistraISSCamacari(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSCamacari,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilISSCamacari));
}

}  // namespace NFSe
