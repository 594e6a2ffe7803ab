// SH3: ABRASF 2.00 with the escaped header and data in "nfse:{Op}Request",
// the first step of every answer's path the parameter "ResponseTag".
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

const TPerfilProvedor PerfilSH3 = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::LoteRps};
  // Without the closing semicolon, as the municipalities read it.
  P.Geral.QuebradeLinha = "&lt;br&gt";
  P.Escritor = {{"NrOcorrValorIss", 1}, {"NrOcorrAliquota", 1}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}Request", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpEscapado};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpEscapado};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"{Param:ResponseTag}", "{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  P.AjusteRetorno = {PassoRemoveEspacosEntreTags(), PassoRemoveCData(),
                     PassoRemoveDeclaracaoXml(true), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

void RegistraSH3(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSH3, FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilSH3));
}

}  // namespace NFSe
