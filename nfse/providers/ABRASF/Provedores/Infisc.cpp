// Infisc on ABRASF 2.01 and 2.03: the header and the data as child XML of
// the operation element, the ABRASF namespace the envelope's default and an
// empty action. 2.01 writes its messages without namespace, a fixed header,
// the country code in every address and RPS Ids "rps" + number + series, and
// leaves the RPS of GerarNfse unsigned.
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/LinhasABRASFv2.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

namespace NFSe {

using TVEZuNFSeProviderInfisc201 = TVEZuNFSeProviderABRASFv2;
using TVEZuNFSeProviderInfisc203 = TVEZuNFSeProviderABRASFv2;
using TNFSeW_Infisc201 = TNFSeW_ABRASFv2;
using TNFSeW_Infisc203 = TNFSeW_ABRASFv2;
using TNFSeR_Infisc201 = TNFSeR_ABRASFv2;
using TNFSeR_Infisc203 = TNFSeR_ABRASFv2;

namespace {

using A = TConfigAssinar;

TPerfilProvedor PerfilInfiscAbrasf(bool V201) {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::Rps,
                         &A::LoteRps,
                         &A::ConsultarLote,
                         &A::ConsultarNFSeRps,
                         &A::ConsultarNFSePorFaixa,
                         &A::ConsultarNFSeServicoPrestado,
                         &A::ConsultarNFSeServicoTomado,
                         &A::CancelarNFSe};
  if (V201) {
    P.Versoes = {"2.01", "2.01"};
    P.Mensagens.NameSpace = "";
    P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
    P.Mensagens.TextoCabecalho = CabecalhoVersaoXml("", "", "2.01", "2.01");
    P.Escritor = {{"NrOcorrCodigoPaisTomador", 1}, {"NamespaceNoRps", false}};
    P.Identificadores.Declaracao =
        TModeloId{"rps", {{TParteId::piNumeroRps}, {TParteId::piSerieRps}}};
    // Messages without namespace: the installation's own schema. They are
    // sent under the envelope's ABRASF namespace, which the root declares
    // after validation so that the signatures cover them as sent.
    P.Schemas.Todos = "nfse.xsd";
    P.Schemas.DaInstalacao = true;
    P.Reescritas = {ReescritaDeclaraNamespacePadrao(Uris::Abrasf2)};
  } else {
    P.Versoes = {"2.03", "2.03"};
    P.Assinatura.Assina.push_back(&A::RpsGerarNFSe);
    P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  }
  P.Uris = {{"Abrasf", TFonteUri::fuConstante, Uris::Abrasf2}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "", "Abrasf", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpFilhoXml};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpFilhoXml};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"{Resposta}"};
  Op.Linhas = LinhasABRASFv2();
  for (TLinhaOperacao& Linha : Op.Linhas)
    if (Linha.Servico == TOperacaoNFSe::opConsultarNFSePorFaixa) Linha.Op = "ConsultarNfseFaixa";
  // An opening tag where the answer's closing tag belongs, repaired.
  P.AjusteRetorno = {
      PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(), PassoLimpaQuebrasDeLinha(),
      PassoSubstitui("<Signature>)", "[Signature])"),
      PassoSubstitui("<ConsultarNfseFaixaResposta></ConsultarNfseFaixaResponse>",
                     "</ConsultarNfseFaixaResposta></ConsultarNfseFaixaResponse>"),
      PassoSubstitui("<ConsultarNfseServicoTomadoResposta></ConsultarNfseServicoTomadoResponse>",
                     "</ConsultarNfseServicoTomadoResposta></ConsultarNfseServicoTomadoResponse>")};
  return P;
}

const TPerfilProvedor PerfilInfisc201 = PerfilInfiscAbrasf(true);
const TPerfilProvedor PerfilInfisc203 = PerfilInfiscAbrasf(false);

}  // namespace

void RegistraInfiscAbrasf(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proInfisc, {TVersaoNFSe::ve201},
                    FabricaDe<TVEZuNFSeProviderInfisc201>(&PerfilInfisc201));
  Registro.Registra(TnfseProvedor::proInfisc, {TVersaoNFSe::ve203},
                    FabricaDe<TVEZuNFSeProviderInfisc203>(&PerfilInfisc203));
}

}  // namespace NFSe
