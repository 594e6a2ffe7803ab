// BHISS: ABRASF 1.00 in the ABRASF 2 namespace whose GerarNfse holds a
// whole signed batch of up to three RPS and whose NFS-e query is a paged
// range query; the header and the message in CDATA sections of
// "ws:{Op}Request".
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/UrisProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"
#include "platform/base/Documentos.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using M = TConfigMsgDados;

// The service's namespace and base of its actions, a provider setting.
constexpr const char* ServicoBHISS = "ServicoBHISS";

const TPerfilProvedor PerfilBHISS = [] {
  TPerfilProvedor P;
  P.Geral.NumMaxRpsGerar = 3;
  TVEZuNFSeXServicosDispobilizados S;
  // Each flag set here has its row in Op.Linhas. Synchronous batches and substitution have
  // neither.
  S.EnviarLoteAssincrono = S.EnviarUnitario = S.ConsultarSituacao = S.ConsultarLote = true;
  S.ConsultarRps = S.ConsultarNfse = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  // GerarNfse has two entries, one for the RPS and one for the batch around them, because its
  // message holds a whole batch.
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe, &A::RpsGerarNFSe,
                         &A::LoteGerarNFSe};
  P.Mensagens.NameSpace = Uris::Abrasf2;
  // The root name of the query is written again in PreparaConsultaNFSe, which builds its message
  // by hand; the two texts must stay equal.
  P.Mensagens.Elementos = {{&M::ConsultarNFSe, {}, {}, "ConsultarNfseFaixaEnvio"},
                           {&M::GerarNFSe, {}, "LoteRps", "GerarNfseEnvio"}};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Versoes.AtribVerLote = "versao";
  P.Escritor = {{"NrOcorrCodigoPaisTomador", -1},
                {"FormatoItemListaServico", 2},
                {"DivAliq100", true}};
  TGerarNfseV1 G;
  // Goes with NumMaxRpsGerar and the "LoteRps" group above: the three together let GerarNfse carry
  // a batch instead of a single RPS.
  G.Envelope = TEnvelopeGerarNfse::egLoteRps;
  G.CodigoVerificacao = true;
  P.GerarNfseV1 = G;
  P.Uris = {{ServicoBHISS, TFonteUri::fuSecao}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "ws", ServicoBHISS, TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpCData};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpCData};
  Op.Acao = {TOrigemAcao::oaPapel, ServicoBHISS, "/"};
  Op.Caminho = {"outputXML", "{Resposta}"};
  // The wrapper is the bare "{Op}", so the rows spell out "Request" themselves; the fourth column
  // gives the action without it. The NFS-e query shows why both are needed: wrapper
  // "ConsultarNfsePorFaixaRequest", action "ConsultarNfse".
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRpsRequest", "EnviarLoteRpsResposta",
       "RecepcionarLoteRps"},
      {O::opGerarNFSe, "GerarNfseRequest", "GerarNfseResposta", "GerarNfse"},
      {O::opConsultarLote, "ConsultarLoteRpsRequest", "ConsultarLoteRpsResposta",
       "ConsultarLoteRps"},
      {O::opConsultarSituacao, "ConsultarSituacaoLoteRpsRequest",
       "ConsultarSituacaoLoteRpsResposta", "ConsultarSituacaoLoteRps"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRpsRequest", "ConsultarNfseRpsResposta",
       "ConsultarNfsePorRps"},
      {O::opConsultarNFSe, "ConsultarNfsePorFaixaRequest", "ConsultarNfseFaixaResposta",
       "ConsultarNfse"},
      {O::opCancelarNFSe, "CancelarNfseRequest", "CancelarNfseResposta", "CancelarNfse"},
  };
  // Removing the declaration has to follow the decoding, as an escaped declaration is only text
  // until then.
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml()};
  return P;
}();

// Replaces just the preparation of the NFS-e query. The other messages come from the ABRASF 1
// family, shaped by PerfilBHISS.
class TVEZuNFSeProviderBHISS : public TVEZuNFSeProviderABRASFv1 {
public:
  using TVEZuNFSeProviderABRASFv1::TVEZuNFSeProviderABRASFv1;

protected:
  // Every kind but the range and services-taken queries sent as the paged
  // range query of the NFS-e query service, unsigned.
  void PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) override {
    const TInfConsultaNFSe& F = Resposta.InfConsultaNFSe();
    // Set before the checks, so that a refused query also carries its service.
    Resposta.Metodo = O::opConsultarNFSe;
    // Kinds 1 and 4 end with an error and leave XmlEnvio untouched. Any other value goes on to the
    // same range message, whatever its own filters are.
    if (F.tpConsulta == 1 || F.tpConsulta == 4) {
      AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
      return;
    }
    const TConfigMsgDados& Msg = PegaConfigMsgDados();
    std::string Prefixo, Declaracao;
    // A prefix is used only together with a declaration, since an undeclared prefix would make the
    // XML malformed. With a namespace and prefix "n" the root is "n:ConsultarNfseFaixaEnvio"; with
    // a namespace and no prefix it becomes the default one; without a namespace both texts stay
    // empty.
    if (!Msg.ConsultarNFSe.xmlns.empty()) {
      Declaracao = DeclaracaoNamespace(Msg.Prefixo, Msg.ConsultarNFSe.xmlns);
      if (!Msg.Prefixo.empty()) Prefixo = Msg.Prefixo + ":";
    }
    const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
    // The numbers are reduced to their digits, so "12-3" is sent as 123. One call asks for one
    // page, the one in Pagina; a caller who wants the next page has to prepare another query. The
    // same Prefixo must open and close the root.
    Resposta.XmlEnvio = TMensagemXml()
                            .Abre(Prefixo, "ConsultarNfseFaixaEnvio", Declaracao)
                            .Abre("", "Prestador")
                            .Campo("", "Cnpj", CaracteresCpfCnpj(Emitente.CNPJ))
                            .Campo("", "InscricaoMunicipal", SomenteDigitos(Emitente.InscMun))
                            .Fecha("", "Prestador")
                            .Abre("", "Faixa")
                            .Campo("", "NumeroNfseInicial", SomenteDigitos(F.NumeroIniNFSe))
                            .Campo("", "NumeroNfseFinal", SomenteDigitos(F.NumeroFinNFSe))
                            .Fecha("", "Faixa")
                            .Campo("", "Pagina", std::to_string(F.Pagina))
                            .Fecha(Prefixo, "ConsultarNfseFaixaEnvio")
                            .Xml();
  }
};

}  // namespace

// The subclass is needed for the range query; the profile supplies the rest.
void RegistraBHISS(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proBHISS, FabricaDe<TVEZuNFSeProviderBHISS>(&PerfilBHISS));
}

}  // namespace NFSe
