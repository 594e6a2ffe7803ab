// GestaoISS: ABRASF 2.02 with the escaped header and data in
// "nfse:{Op}Request", the actions on the web-service namespace, the item code
// as digits and "Aliquota" always for a Simples Nacional taxpayer.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/RegrasEscritor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

// Defines one profile table and registers it with the general ABRASF 2 class, so the differences
// of this service lie in its settings, one writer rule and the cleaning of answers.
const TPerfilProvedor PerfilGestaoISS = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::RpsSubstituirNFSe, &A::SubstituirNFSe};
  P.Escritor = {{"FormatoItemListaServico", 1}};
  // A function in this list is applied per note, which lets the rule depend on the taxpayer of
  // that note, something the fixed settings above cannot do.
  P.RegrasEscritor.PorNota = {AliquotaSempreNoSimples};
  P.Versoes = {"2.02", "2.02"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  // The shared rows are used unchanged; their operation names complete both the "Request" wrapper
  // and the action.
  Op.Linhas = LinhasABRASFv2();
  // Entities are decoded first because the later steps look for a declaration and tags, which in
  // an escaped answer do not exist until then.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(false),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

void RegistraGestaoISS(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proGestaoISS,
                    FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilGestaoISS));
}

}  // namespace NFSe
