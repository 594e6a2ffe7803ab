/*
 * Connects the component to the ISSCambe service: settings and code tables, request messages, the
 * SOAP 1.1 envelope and the handling of replies. The provider creates the reader, the writer and
 * the web service object, passing the latter the URL and namespace host of the current
 * environment. Emission sends the writer's XML unchanged, while the range query builds its own
 * message; Envia then wraps either in its request element. Both replies end in TrataRetorno, which
 * relies on AjustaXmlRetorno having already decoded the entities and removed the prefixes.
 */
#include "nfse/providers/ISSCambe/ISSCambe.h"

#include <exception>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ISSCambe/ISSCambeLayout.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// The paths of the municipality's two namespaces; the host is the
// environment's "NameSpace" of the municipality table.
constexpr const char* CaminhoSchema = "/nfse-ws/xmlschema/v1_0";
constexpr const char* CaminhoSeguranca = "/nfse-ws/security";

// Both path constants begin with a slash, so a host configured with one or more at its end would
// otherwise give a different namespace. The parameter is a copy, so the configuration isn't
// touched.
std::string SemBarraFinal(std::string Host) {
  while (!Host.empty() && Host.back() == '/') Host.pop_back();
  return Host;
}

}  // namespace

const TPerfilProvedor& PerfilISSCambe() {
  // Built on the first call and shared by later ones; callers receive a reference to the same
  // constant object.
  static const TPerfilProvedor Perfil = [] {
    TPerfilProvedor P;
    P.Geral.Identificador = "";
    P.Geral.UseCertificateHTTP = false;
    P.Geral.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
    P.Geral.ConsultaNFSe = false;
    TVEZuNFSeXAutenticacao A;
    A.RequerCertificado = false;
    A.RequerLogin = true;
    P.Geral.Autenticacao = A;
    TVEZuNFSeXServicosDispobilizados S;
    S.EnviarUnitario = S.ConsultarFaixaNfse = true;
    P.Geral.ServicosDisponibilizados = S;
    P.Schemas.Todos = "nfse-cambe-schema-v1_0.xsd";
    // The schema file is named above, but validation against it stays off.
    P.Schemas.Validar = false;
    using enum TTipoPessoa;
    P.Conversoes.emplace_back(TTabelaConversao::tcTipoPessoa,
                              TTabelaCodigos{{static_cast<int>(tpPJdoMunicipio), "1"},
                                             {static_cast<int>(tpPJforaMunicipio), "2"},
                                             {static_cast<int>(tpPF), "3"},
                                             {static_cast<int>(tpPFNaoIdentificada), "4"},
                                             {static_cast<int>(tpPJforaPais), "5"}});
    using enum TSituacaoTrib;
    // Exempt and immune share code "5", so the mapping can't be reversed exactly: from a "5" alone
    // the reader can't tell which of the two was meant.
    P.Conversoes.emplace_back(TTabelaConversao::tcSituacaoTrib,
                              TTabelaCodigos{{static_cast<int>(tsTributadaNoPrestador), "1"},
                                             {static_cast<int>(tsFixo), "2"},
                                             {static_cast<int>(tsTibutadaNoTomador), "3"},
                                             {static_cast<int>(tsOutroMunicipio), "4"},
                                             {static_cast<int>(tsIsenta), "5"},
                                             {static_cast<int>(tsImune), "5"},
                                             {static_cast<int>(tsNaoTributada), "6"}});
    return P;
  }();
  return Perfil;
}

// The writer receives this provider as a plain pointer and uses it to encode the person type and
// tax situation, so the provider must outlive it.
std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderISSCambe::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_ISSCambe>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderISSCambe::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ISSCambe>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderISSCambe::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // One flag picks both the URL and the namespace host, which keeps a request from mixing the two
  // environments.
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  const std::string URL = ExigeUrlServico(PegaUrlServico(Servico), Homologacao);
  const TConfigWebServices& W = PegaConfigWebServices();
  return std::make_unique<TVEZuNFSeXWebserviceISSCambe>(
      Componente(), URL, Servico, Homologacao ? W.Homologacao.NameSpace : W.Producao.NameSpace);
}

// No batch or root element is added here; Envia supplies the enclosing request element when the
// message is sent.
void TVEZuNFSeProviderISSCambe::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                  TNFSeParamsResponse& Params) {
  Resposta.XmlEnvio = Params.Xml;
}

// Filters either by number or by date. Query type 1 needs both ends of the number range, and a
// missing one records an error and returns before Metodo and XmlEnvio are set. For other types,
// faixaData is written just when both dates are filled; otherwise the message has no range and
// carries only servicosTomados and the provider's registration.
void TVEZuNFSeProviderISSCambe::PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  TMensagemXml Xml;
  Xml.Campo("", "servicosTomados", "2");
  if (Info.tpConsulta == 1) {
    if (Info.NumeroIniNFSe.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroInicial);
      return;
    }
    if (Info.NumeroFinNFSe.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroFinal);
      return;
    }
    // A query for notes 10 to 25 gives numeroInicial 10 and numeroFinal 25 inside faixaNumero.
    Xml.Abre("", "faixaNumero")
        .Campo("", "numeroInicial", Info.NumeroIniNFSe)
        .Campo("", "numeroFinal", Info.NumeroFinNFSe)
        .Campo("", "tipoFaixa", "1")
        .Fecha("", "faixaNumero");
  } else if (Info.DataInicial > 0 && Info.DataFinal > 0) {
    Xml.Abre("", "faixaData")
        .Campo("", "dataInicial", FormatDateTime("yyyy-mm-dd", Info.DataInicial))
        .Campo("", "dataFinal", FormatDateTime("yyyy-mm-dd", Info.DataFinal))
        .Campo("", "tipoFaixa", "1")
        .Fecha("", "faixaData");
  }
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorFaixa;
  Resposta.XmlEnvio =
      Xml.Abre("", "dadosPrestador")
          .Campo("", "prestadorCMC",
                 SomenteDigitos(Componente().Configuracoes().Geral().Emitente.InscMun))
          .Fecha("", "dadosPrestador")
          .Xml();
}

void TVEZuNFSeProviderISSCambe::LeMensagensRetorno(TElementoXml Raiz,
                                                   TNFSeWebserviceResponse& Resposta) {
  const TElementoXml Lista = Raiz.FilhoLocal("ListaMensagemRetorno");
  if (!Lista) return;
  for (const TElementoXml& Mensagem : Lista.Filhos("MensagemRetorno")) {
    const std::string Descricao = TextoDoFilho(Mensagem, "Mensagem");
    // An entry without text is skipped even if it has a code, so it doesn't count as an error when
    // TrataRetorno decides on success.
    if (Descricao.empty()) continue;
    TNFSeEventoCollectionItem& Erro = Resposta.Erros.AdicionaItem();
    Erro.Codigo = TextoDoFilho(Mensagem, "Codigo");
    Erro.Descricao = Descricao;
    Erro.Correcao = TextoDoFilho(Mensagem, "Correcao");
  }
}

// Failures are reported through Resposta.Erros and Sucesso rather than thrown. Messages and note
// are handled independently: a reply with both is marked as failed, yet its note is still loaded.
void TVEZuNFSeProviderISSCambe::TrataRetorno(TNFSeWebserviceResponse& Resposta) {
  if (Resposta.XmlRetorno.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    Resposta.Sucesso = false;
    return;
  }
  try {
    // The entities were decoded when the reply arrived, so a bare ampersand may stand in the text
    // and would make the XML malformed. The replacement is made in the response's own XmlRetorno,
    // which keeps the escaped form.
    TrocaTodos(Resposta.XmlRetorno, "&", "&amp;");
    const TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
    const TElementoXml Raiz = Doc.Raiz();
    LeMensagensRetorno(Raiz, Resposta);
    // Must follow LeMensagensRetorno, since success is judged by the errors collected so far.
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    TElementoXml No = Raiz;
    // Once a level is absent, No stays empty and the remaining names are skipped, so a single test
    // after the loop covers a gap at whichever depth.
    for (const char* Nivel :
         {"ListaDadosNFSeInfo", "DadosNFSe", "EspelhoXML", "NFSe", "identificacaoNFSe"})
      if (No) No = No.FilhoLocal(Nivel);
    if (!No) {
      // An answer with neither messages nor a note is no success.
      if (Resposta.Erros.Count() == 0) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        Resposta.Sucesso = false;
      }
      return;
    }
    Resposta.NumeroNota = TextoDoFilho(No, "numero");
    Resposta.Link = TextoDoFilho(No, "linkImpressao");
    // An ampersand that was still written as an entity got escaped a second time above. Parsing
    // undoes one layer, leaving "x=1&amp;y=2", and this step makes it "x=1&y=2".
    TrocaTodos(Resposta.Link, "&amp;", "&");
    TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorNumeroNFSe(Resposta.NumeroNota);
    // The whole root is passed, not the element just found, because the reader walks down from
    // ListaDadosNFSeInfo itself.
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Raiz.XmlExterno()));
  } catch (const std::exception& E) {
    // Catches failures of parsing, loading the note and saving the file alike; the exception text
    // is what distinguishes them.
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    Resposta.Sucesso = false;
  }
}

void TVEZuNFSeProviderISSCambe::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  TrataRetorno(Resposta);
}

void TVEZuNFSeProviderISSCambe::TrataRetornoConsultaNFSeporFaixa(
    TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetorno(Resposta);
}

// Web service.

TVEZuNFSeXWebserviceISSCambe::TVEZuNFSeXWebserviceISSCambe(TVEZuNFSeX& Componente, std::string URL,
                                                           TOperacaoNFSe Operacao,
                                                           const std::string& Host)
    : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", std::move(URL), Operacao),
      FNameSpaceSchema(SemBarraFinal(Host) + CaminhoSchema),
      FNameSpaceSeguranca(SemBarraFinal(Host) + CaminhoSeguranca) {}

// Builds the SOAP header from the issuer's configuration at each send, so changed credentials
// apply to the next request. Its elements use the security namespace, separate from the one of the
// body.
std::string TVEZuNFSeXWebserviceISSCambe::Autenticacao() const {
  const TEmitenteConfNFSe& E = FComponente.Configuracoes().Geral().Emitente;
  return TMensagemXml()
      .Abre("auth:", "authentication", DeclaracaoNamespace("auth", FNameSpaceSeguranca))
      .Campo("auth:", "username", E.WSUser)
      .Campo("auth:", "password", E.WSSenha)
      .Campo("auth:", "CNPJ", CaracteresCpfCnpj(E.CNPJ))
      .Fecha("auth:", "authentication")
      .Xml();
}

// Common path of both operations. The default namespace declared on the request element also
// covers the unprefixed elements inside it, which is why the messages are built without prefixes.
// Pronto inserts the message as finished XML, whereas Campo is used for single values.
std::string TVEZuNFSeXWebserviceISSCambe::Envia(const char* Nome, const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  const std::string Corpo =
      TMensagemXml().Abre("", Nome, DeclaracaoNamespacePadrao(FNameSpaceSchema)).Pronto(Mensagem).Fecha("", Nome).Xml();
  return ExecutaEnvio("", Autenticacao(), Corpo, {});
}

// The header argument is ignored, as the credentials come from Autenticacao.
std::string TVEZuNFSeXWebserviceISSCambe::GerarNFSe(const std::string&,
                                                    const std::string& Mensagem) {
  return Envia("GeracaoNFSeRequest", Mensagem);
}

std::string TVEZuNFSeXWebserviceISSCambe::ConsultarNFSePorFaixa(const std::string&,
                                                                const std::string& Mensagem) {
  return Envia("ConsultarNFSeRequest", Mensagem);
}

std::string TVEZuNFSeXWebserviceISSCambe::AjustaXmlRetorno(const std::string& Retorno) {
  // Runs from the inside out: the base class first, then entity decoding, then prefix removal.
  // Decoding has to come before the removal so that prefixes inside an escaped document are
  // exposed as markup too.
  return RemovePrefixosPadrao(
      DecodificaEntidadesNFSe(TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Retorno)));
}

}  // namespace NFSe
