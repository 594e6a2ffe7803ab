// ISSJoinville: ABRASF 2.04 batches sent asynchronously, the message alone
// in the body under the service namespace of the environment, the schemas
// in a folder per environment, four services.
#include "nfse/providers/ABRASF/Provedores/ISSJoinville.h"

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;

// The message namespace, the service namespace and the action base (ending
// with "/") of each environment: provider settings.
constexpr const char* Mensagem = "ISSJoinvilleMensagem";
// These names are only keys: the addresses come from the rows of P.Uris, and the same key must
// appear there and where the profile uses it.
constexpr const char* ServicoISSJoinville = "ISSJoinvilleServico";
constexpr const char* AcaoISSJoinville = "ISSJoinvilleAcao";

// Static storage keeps the address handed to FabricaDe valid. NamespaceDoAmbiente also reads the
// Uris of the active profile through Perfil().
const TPerfilProvedor PerfilISSJoinville = [] {
  TPerfilProvedor P;
  P.Geral.QuebradeLinha = "\\n";
  P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  P.Geral.ConsultaNFSe = false;
  TVEZuNFSeXServicosDispobilizados S;
  // The chained assignment turns on these four services; the other flags of S keep their defaults.
  // They match the four rows of Op.Linhas, so a new service needs both.
  S.EnviarLoteAssincrono = S.ConsultarLote = S.ConsultarRps = S.CancelarNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps, &A::LoteRps, &A::CancelarNFSe};
  P.Versoes = {"2.04", "2.04"};
  // Holds the role's key, not an address. NamespaceDoAmbiente looks up the same key before each
  // request.
  P.Mensagens.PapelNameSpace = Mensagem;
  P.Mensagens.GerarPrestadorLoteRps = true;
  P.Schemas.Todos = "nfse_v2-04.xsd";
  P.Schemas.DaInstalacao = true;
  P.Schemas.PastaPorAmbiente = true;
  P.Escritor = {{"FormatoItemListaServico", 2},
                {"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrCodigoPaisServico", -1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"TagTomador", std::string("TomadorServico")},
                {"IdentificarRps", true}};
  P.Uris = {{Mensagem, TFonteUri::fuSecaoPorAmbiente},
            {ServicoISSJoinville, TFonteUri::fuSecaoPorAmbiente},
            {AcaoISSJoinville, TFonteUri::fuSecaoPorAmbiente}};
  TOperacoesPerfil& Op = P.Operacoes;
  // The empty prefix makes the service address the default namespace, so the message needs no
  // wrapper element of its own.
  Op.Namespaces = {{"", ServicoISSJoinville}};
  Op.Acao = {TOrigemAcao::oaPapel, AcaoISSJoinville};
  Op.Caminho = {"{Resposta}"};
  // The fourth column names the request's root element, which differs from the operation:
  // "ConsultarNfsePorRps" sends "ConsultarNfseRpsEnvio".
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta", "EnviarLoteRpsEnvio"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta",
       "ConsultarLoteRpsEnvio"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta",
       "ConsultarNfseRpsEnvio"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta", "CancelarNfseEnvio"},
  };
  P.AjusteRetorno = {PassoRemovePrefixosPadrao()};
  return P;
}();

}  // namespace

// Looks up the message namespace for the current environment and applies it with DefineNamespaces.
// When the lookup gives an empty text, the namespaces already set are kept.
void TVEZuNFSeProviderISSJoinville::NamespaceDoAmbiente() {
  if (const std::string Uri = ValorUri(Perfil()->Uris, Mensagem, ContextoUris()); !Uri.empty())
    DefineNamespaces(Uri);
}

// The namespace is set before the family's step builds the message; in the opposite order the
// request would carry the namespace set earlier. The other three Prepara methods keep the same
// order.
void TVEZuNFSeProviderISSJoinville::PreparaEmite(TNFSeEmiteResponse& Resposta) {
  NamespaceDoAmbiente();
  TVEZuNFSeProviderABRASFv2::PreparaEmite(Resposta);
}

void TVEZuNFSeProviderISSJoinville::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  NamespaceDoAmbiente();
  TVEZuNFSeProviderABRASFv2::PreparaConsultaLoteRps(Resposta);
}

void TVEZuNFSeProviderISSJoinville::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  NamespaceDoAmbiente();
  TVEZuNFSeProviderABRASFv2::PreparaConsultaNFSeporRps(Resposta);
}

void TVEZuNFSeProviderISSJoinville::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  NamespaceDoAmbiente();
  TVEZuNFSeProviderABRASFv2::PreparaCancelaNFSe(Resposta);
}

// Reads the batch's own messages, then those of "ListaNfse", then loads and saves each note.
// Situacao changes on the way: "3" before parsing, then the answer's "Situacao", then "4" once a
// note has been saved.
void TVEZuNFSeProviderISSJoinville::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.XmlRetorno.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    return;
  }
  // Set before the parse, so an answer that can't be parsed leaves "3" together with the error
  // added in the catch.
  Resposta.Situacao = "3";
  try {
    const TArvoreXml Documento = TArvoreXml::Le(Resposta.XmlRetorno);
    const TElementoXml Raiz = Documento.Raiz();
    // The family's reading takes the root's "ListaMensagemRetornoLote" itself.
    LeMensagensRetorno(Raiz, Resposta, "ListaMensagemRetorno", "MensagemRetornoLote");
    Resposta.Situacao = RespostaABRASF::Texto(Raiz, "Situacao");
    const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse");
    if (!Lista) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
      return;
    }
    // Second reading, this time on the list element and with the family's default names, since
    // messages can also come inside "ListaNfse".
    LeMensagensRetorno(Lista, Resposta);
    // Counts the errors of both readings above, so a message from either place makes the query
    // unsuccessful.
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const std::vector<TElementoXml> Notas = Lista.Filhos("CompNfse");
    if (Notas.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    for (const TElementoXml& CompNfse : Notas) {
      // A note without its identification is not from this web service.
      const TElementoXml Inf = CompNfse.FilhoLocal("Nfse").FilhoLocal("InfNfse");
      const std::string NumeroRps = RespostaABRASF::Texto(Inf, "NumeroRps");
      // The whole "CompNfse" element is loaded, not just "InfNfse". The reference returned is the
      // note that received the XML, and that same note is saved next.
      TNotaFiscal& Nota = CarregaNotaXml(Componente().NotasFiscais().BuscaPorNumeroRps(NumeroRps),
                                         CompNfse.XmlExterno());
      SalvaArquivoNFSe(Nota);
      Resposta.Situacao = "4";
    }
  } catch (const std::exception& E) {
    // Catches failures of the parse and of the loading or saving of a note. Notes handled before
    // the failure stay loaded, and Situacao stays "4" if there was one.
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
  }
}

void RegistraISSJoinville(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSJoinville,
                    FabricaDe<TVEZuNFSeProviderISSJoinville>(&PerfilISSJoinville));
}

}  // namespace NFSe
