// ISSIntel: ABRASF 1.00 in the ABRASF 2 namespace, the message as child XML
// of "urn:{Op}", "urn" and the action base taken from the municipality table
// of the environment; error messages also read with lower-case names.
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// Key that joins the Uris row to the "urn" row of Op.Namespaces in the profile; both must use the
// same text or "urn" has no address to resolve to.
constexpr const char* ISSIntel = "ISSIntel";

// Filled once by a lambda called on the spot. It has static storage, so the address given to
// FabricaDe in RegistraISSIntel stays valid for the whole run.
const TPerfilProvedor PerfilISSIntel = [] {
  TPerfilProvedor P;
  P.Assinatura.Assina = {&A::LoteRps, &A::CancelarNFSe};
  P.Mensagens.NameSpace = Uris::Abrasf2;
  P.Versoes.AtribVerLote = "versao";
  P.Escritor = {{"DivAliq100", true}, {"FormatoItemListaServico", 2}};
  P.RegrasEscritor.PorNota = {AliquotaSempreNoSimples};
  P.Uris = {{ISSIntel, TFonteUri::fuNameSpace}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "urn"}};
  Op.Namespaces = {{"urn", ISSIntel}};
  Op.Acao = {TOrigemAcao::oaTabela, ""};
  Op.Caminho = {"{Resposta}"};
  // Each row gives the operation, the text for "{Op}" and the element for "{Resposta}". The two
  // names can't be derived from each other: "ConsultarNfsePorRps" is answered by
  // "ConsultarNfseRpsResposta".
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  // Entities are decoded first so that the later steps see real tags. The "&" step comes last
  // because decoding turns "A &amp; B" into "A & B", which is not well-formed XML until it is
  // escaped again.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveEspacosEntreTags(),
                     PassoRemovePrefixosPadrao(), PassoLimpaQuebrasDeLinha(),
                     PassoSubstitui("&", "&amp;")};
  return P;
}();

class TVEZuNFSeProviderISSIntel : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

  // The family's reading, then the named list's items read again by their
  // lower-case "mensagem", "codigo" and "correcao".
  void LeMensagensRetorno(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta,
                          const std::string& NomeItem, const std::string& NomeLista) override {
    // The family's reading runs first, so its errors come before the lower-case ones in
    // Resposta.Erros.
    TVEZuNFSeProviderABRASFv1::LeMensagensRetorno(Raiz, Resposta, NomeItem, NomeLista);
    const TElementoXml Lista = Raiz.FilhoLocal(NomeLista);
    if (!Lista) return;
    for (const TElementoXml& Item : Lista.Filhos(NomeItem)) {
      const std::string Mensagem = RespostaABRASF::Texto(Item, "mensagem");
      // Items without a lower-case "mensagem" are skipped, which keeps blank errors out of the
      // list; a "codigo" alone adds nothing.
      if (Mensagem.empty()) continue;
      TNFSeEventoCollectionItem& Erro = Resposta.Erros.AdicionaItem();
      Erro.Codigo = RespostaABRASF::Texto(Item, "codigo");
      Erro.Descricao = Mensagem;
      Erro.Correcao = RespostaABRASF::Texto(Item, "correcao");
    }
  }
};

}  // namespace

void RegistraISSIntel(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSIntel,
                    FabricaDe<TVEZuNFSeProviderISSIntel>(&PerfilISSIntel));
}

}  // namespace NFSe
