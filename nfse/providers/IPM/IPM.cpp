/*
 * Builds the requests and reads the replies of IPM services 1.00 and 1.01, and registers those
 * versions together with 2.04. For each operation a preparing method picks the address suffix and
 * writes XmlEnvio; CriaServicoWeb then appends that suffix, kept in SufixoUrl, and creates the web
 * service of the configured version. AjustaRetornoIPM normalises the reply text, turning JSON
 * answers into XML, and the TrataRetorno variants share one reader that sorts messages, fills the
 * response and loads the notes. Because SufixoUrl is state left for the next request, a request
 * must be prepared before its web service is created.
 */
#include "nfse/providers/IPM/IPM.h"

#include <cmath>
#include <exception>
#include <variant>

#include <nlohmann/json.hpp>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/JsonNFSe.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Documentos.h"
#include "platform/base/Municipios.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using A = TConfigAssinar;

// Builds the profile that 1.00 and 1.01 share; the flag changes nothing but the availability of
// the query by RPS, so any other setting made here reaches both versions.
TPerfilProvedor MontaPerfil(bool Versao101) {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  G.ConsultaNFSe = false;
  G.DetalharServico = true;
  G.FormatoArqEnvioSoap = TFormatoArq::tfaTxt;
  TVEZuNFSeXAutenticacao Autenticacao;
  Autenticacao.RequerLogin = true;
  G.Autenticacao = Autenticacao;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarLote = S.ConsultarNfse = S.CancelarNfse = true;
  // The 1.01 service has no query by RPS.
  S.ConsultarRps = !Versao101;
  G.ServicosDisponibilizados = S;
  P.Mensagens.NameSpace = "";
  P.Mensagens.Elementos = {{&TConfigMsgDados::XmlRps, "", "nfse", "nfse"},
                           {&TConfigMsgDados::GerarNFSe, "", "nfse", "nfse"},
                           {&TConfigMsgDados::CancelarNFSe, "", "nfse", "nfse"}};
  P.Schemas.Validar = false;
  // Payment conditions by ordinal; yes/no also read as "S" and "N".
  P.Conversoes = {
      {TTabelaConversao::tcSimNao, {{0, "1"}, {1, "0"}, {0, "S"}, {1, "N"}}},
      {TTabelaConversao::tcCondicaoPagamento,
       {{0, "1"}, {2, "2"}, {5, "3"}, {1, "4"}, {4, "5"}, {3, "6"}, {6, "7"}, {7, "8"}}}};
  return P;
}

// "<nfse><pesquisa>" around the fields the query fills.
template <typename TConteudo>
std::string PesquisaIPM(const TConteudo& Conteudo) {
  TMensagemXml M;
  M.Abre("", "nfse").Abre("", "pesquisa");
  // The caller's fields land while "pesquisa" is still open, so the callback must close whatever
  // it opens. A query by code gives
  // <nfse><pesquisa><codigo_autenticidade>...</codigo_autenticidade></pesquisa></nfse>.
  Conteudo(M);
  return M.Fecha("", "pesquisa").Fecha("", "nfse").Xml();
}

// The steps are built once and reused by both web service classes. The JSON step is listed first
// and replaces the base for answers that look like JSON, so what follows deals with XML in either
// case.
std::string AjustaRetornoIPM(const std::string& Retorno) {
  static const TAjusteRetorno Passos = {
      PassoRetornoJsonIPM("retorno", "mensagem", "codigo"), PassoDecodificaEntidadesHtml(),
      PassoRemoveDeclaracaoXml(), PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha(),
      PassoEscapaEComercial()};
  return AplicaAjusteRetorno(Passos, Retorno,
                             [](const std::string& Texto) { return CortaCodigoHtml(Texto); });
}

// A date "dd/mm/yyyy" with an optional time after a space.
TDateTime LeDataHoraTexto(const std::string& Valor) {
  // Trimming first lets callers join a date and a time with a space without checking either: two
  // empty parts give " ", which becomes empty and returns 0, the value used here for "no date".
  const std::string Texto = Utf8::Apara(Valor);
  if (Texto.empty()) return 0;
  const size_t Espaco = Texto.find(' ');
  try {
    const TValorCampoXml D = LeConteudoTipado("", Texto.substr(0, Espaco), tcxDataBR);
    const auto* Dia = std::get_if<TDataHoraCampoXml>(&D);
    // Without a valid day the time is not added, so a result can never be a bare time that would
    // look like a date other than 0.
    if (!Dia || Dia->Valor == 0) return 0;
    // The whole part is the day and the fraction the time: "05/03/2024 12:00:00" gives the day
    // number of 5 March plus 0.5. Both floors keep a stray fraction in the date, or a stray day in
    // the time, out of the sum.
    TDateTime R = std::floor(Dia->Valor);
    if (Espaco != std::string::npos) {
      const TValorCampoXml H = LeConteudoTipado("", Utf8::Apara(Texto.substr(Espaco + 1)), tcxHora);
      if (const auto* Hora = std::get_if<TDataHoraCampoXml>(&H))
        R += Hora->Valor - std::floor(Hora->Valor);
    }
    return R;
  } catch (const std::exception&) {
    // The try covers both parts, so a time that throws discards a date already read.
    return 0;
  }
}

}  // namespace

// Returns a step that owns its three names, moved into the lambda, so it can outlive the call that
// made it, as it does in the static list of AjustaRetornoIPM.
TPassoAjusteRetorno PassoRetornoJsonIPM(std::string Raiz, std::string Entrada,
                                        std::string Codigo) {
  TPassoAjusteRetorno Passo;
  Passo.EmVezDaBase = true;
  Passo.Contem = "{\"";
  Passo.ContemTambem = "\":\"";
  Passo.Aplica = [Raiz = std::move(Raiz), Entrada = std::move(Entrada),
                  Codigo = std::move(Codigo)](std::string_view Retorno) -> std::string {
    nlohmann::json Json;
    try {
      Json = nlohmann::json::parse(Retorno);
    } catch (const std::exception&) {
      // Text that holds both markers but is not valid JSON ends as an empty answer; the exception
      // does not leave the step.
      return {};
    }
    // The JSON key is always "retorno", whatever Raiz is: Raiz only names the root of the XML
    // written below.
    const nlohmann::json* Objeto = ObjetoJson(Json, "retorno");
    if (!Objeto) return {};
    std::string Code = Utf8::Apara(TextoJson(*Objeto, "code"));
    // LeMensagensRetorno compares codes as five-character text, so "1" must become "00001" to be
    // filed as an alert. An empty code becomes "00000" and counts as an error; five or more
    // characters stay as they are.
    if (Code.size() < 5) Code = std::string(5 - Code.size(), '0') + Code;
    const std::string Msg = DecodificaEntidadesHtml(TextoJson(*Objeto, "msg"));
    return TMensagemXml()
        .Abre("", Raiz)
        .Abre("", Entrada)
        .Campo("", Codigo, Code)
        .Campo("", "Mensagem", Msg)
        .Campo("", "Correcao", "")
        .Fecha("", Entrada)
        .Fecha("", Raiz)
        .Xml();
  };
  return Passo;
}

const TPerfilProvedor& PerfilIPM() {
  // Built on the first call and kept until the program ends, which RegistraIPM relies on when it
  // hands out the profile's address.
  static const TPerfilProvedor Perfil = MontaPerfil(false);
  return Perfil;
}

const TPerfilProvedor& PerfilIPM101() {
  static const TPerfilProvedor Perfil = MontaPerfil(true);
  return Perfil;
}

// Web services.

std::string TVEZuNFSeXWebserviceIPM::Envia(const std::string& Mensagem) {
  // Each operation of this class ends here and ignores its Cabecalho argument. The calls differ
  // only in the document and in the address given when the object was created.
  MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {});
}

std::string TVEZuNFSeXWebserviceIPM::GerarNFSe(const std::string&, const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceIPM::ConsultarLote(const std::string&,
                                                   const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceIPM::ConsultarNFSePorRps(const std::string&,
                                                         const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceIPM::ConsultarNFSe(const std::string&,
                                                   const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceIPM::Cancelar(const std::string&, const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceIPM::AjustaXmlRetorno(const std::string& Retorno) {
  return AjustaRetornoIPM(Retorno);
}

// Same path as in 1.00, but on a base class with another form layout. There is no query by RPS
// among the callers, in line with the profile built by MontaPerfil(true).
std::string TVEZuNFSeXWebserviceIPM101::Envia(const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {});
}

std::string TVEZuNFSeXWebserviceIPM101::GerarNFSe(const std::string&,
                                                  const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceIPM101::ConsultarLote(const std::string&,
                                                      const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceIPM101::ConsultarNFSe(const std::string&,
                                                      const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceIPM101::Cancelar(const std::string&,
                                                 const std::string& Mensagem) {
  return Envia(Mensagem);
}

void TVEZuNFSeXWebserviceIPM101::IncluiAutorizacao(std::vector<std::string>& Cabecalhos) {
  // Basic authorisation only encodes the password, so the https requirement in CriaServicoWeb
  // matters for this class as much as for the one sending it as a form part.
  CabecalhosCredenciais({CabecalhoAutorizacaoBasic()}, Cabecalhos);
}

std::string TVEZuNFSeXWebserviceIPM101::AjustaXmlRetorno(const std::string& Retorno) {
  return AjustaRetornoIPM(Retorno);
}

// Provider: set-up and factories.

void TVEZuNFSeProviderIPM::ConfiguraProvedor() {
  // The base runs first so that the two signing flags set below have the last word. Each is on
  // only when the municipality's "Assinar" parameter names it.
  TVEZuNFSeProviderProprio::ConfiguraProvedor();
  const TVEZuNFSeXConfigParams& Params = PegaConfigGeral().Params;
  TConfigAssinar& Assinar = PegaConfigAssinar();
  Assinar.RpsGerarNFSe = Params.ParametroContem("Assinar", "AssRpsGerarNfse");
  Assinar.CancelarNFSe = Params.ParametroContem("Assinar", "AssCancelarNfse");
}

// Read from the configuration at each call, this decides the writer, the web service and some tag
// names; any version other than 1.01 takes the 1.00 branch.
bool TVEZuNFSeProviderIPM::Versao101() { return PegaConfigGeral().Versao == TVersaoNFSe::ve101; }

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderIPM::CriaEscritor(TNFSe& NFSe) {
  if (Versao101()) return std::make_unique<TNFSeW_IPM101>(NFSe, this);
  return std::make_unique<TNFSeW_IPM>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderIPM::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_IPM>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderIPM::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  std::string URL = PegaUrlServico(Servico);
  // An empty address stays empty, so the check below does not see a lone suffix as an address. One
  // that already has "?pg=rest" is left alone, because a second "?" would not start a new query
  // string.
  if (!URL.empty() && URL.find("?pg=rest") == std::string::npos) URL += SufixoUrl;
  ExigeUrlServico(URL, Homologacao);
  // The password travels in every request.
  ExigeHttpsParaCredenciais(URL, NomeProvedor(PegaConfigGeral().Provedor));
  if (Versao101())
    return std::make_unique<TVEZuNFSeXWebserviceIPM101>(Componente(), "text/xml", "POST", URL,
                                                        Servico);
  return std::make_unique<TVEZuNFSeXWebserviceIPM>(Componente(), "text/xml", "POST", URL,
                                                   Servico);
}

// Must run before CriaServicoWeb, or the request goes out with the suffix of the previous
// operation. The later lines override the earlier ones: a query gets "?formato_saida=2", the
// parameter "eletron=1" changes it to "?eletron=1", and "nenhum" wins over both and leaves no
// suffix.
void TVEZuNFSeProviderIPM::DefineSufixo(TOperacaoIPM Operacao) {
  const TVEZuNFSeXConfigParams& Params = PegaConfigGeral().Params;
  SufixoUrl = Operacao == TOperacaoIPM::oiConsulta ? "?formato_saida=2" : "?eletron=1";
  if (Params.ParametroContem("ParametroExtra", "eletron=1")) SufixoUrl = "?eletron=1";
  if (Params.ParametroContem("ParametroExtra", "nenhum")) SufixoUrl.clear();
}

// Requests.

void TVEZuNFSeProviderIPM::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                             TNFSeParamsResponse& Params) {
  DefineSufixo(TOperacaoIPM::oiEmissao);
  // The RPS document is itself the request, so it is passed on as it stands, with no envelope.
  Resposta.XmlEnvio = Params.Xml;
}

void TVEZuNFSeProviderIPM::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  DefineSufixo(TOperacaoIPM::oiConsulta);
  // On a missing value the method adds an error and returns before touching XmlEnvio; the other
  // preparing methods that check input do the same.
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  // The protocol doubles as the authenticity code: LeValoresNota stores one value in both
  // Protocolo and CodigoVerificacao, so the protocol of an issued note can be searched for here.
  Resposta.XmlEnvio = PesquisaIPM(
      [&](TMensagemXml& M) { M.Campo("", "codigo_autenticidade", Resposta.Protocolo); });
}

void TVEZuNFSeProviderIPM::PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) {
  DefineSufixo(TOperacaoIPM::oiConsulta);
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  if (Resposta.SerieRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieRps);
    return;
  }
  // This query has its own root, "consulta_rps", without "nfse" and "pesquisa". The service
  // expects the city as a TOM code, while the configuration holds the IBGE one.
  Resposta.XmlEnvio =
      TMensagemXml()
          .Abre("", "consulta_rps")
          .Campo("", "cidade",
                 ConverteMunicipioIbgeParaTom(Componente().Configuracoes().Geral().CodigoMunicipio()))
          .Campo("", "serie_rps", SomenteDigitos(Resposta.SerieRps))
          .Campo("", "numero_rps", SomenteDigitos(Resposta.NumeroRps))
          .Fecha("", "consulta_rps")
          .Xml();
}

void TVEZuNFSeProviderIPM::PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  DefineSufixo(TOperacaoIPM::oiConsulta);
  // Set before the kind is examined, so the response carries the operation even when the query is
  // refused below.
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  switch (Info.tpConsulta) {
    case 0:
      if (Info.NumeroIniNFSe.empty()) {
        AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
        return;
      }
      if (Info.SerieNFSe.empty()) {
        AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieNFSe);
        return;
      }
      // A query by number needs all three values: number, series and economic registration. The
      // first one missing is the only one reported.
      if (Info.CadEconomico.empty()) {
        AdicionaErro(Resposta, TMensagemNFSe::msgSemCadastroEconomico);
        return;
      }
      Resposta.XmlEnvio = PesquisaIPM([&](TMensagemXml& M) {
        // The series is the one tag that depends on the version: "serie_nfse" in 1.01, "serie" in
        // 1.00.
        M.Campo("", "numero", SomenteDigitos(Info.NumeroIniNFSe))
            .Campo("", Versao101() ? "serie_nfse" : "serie", SomenteDigitos(Info.SerieNFSe))
            .Campo("", "cadastro", SomenteDigitos(Info.CadEconomico));
      });
      return;
    case 5:
      if (Info.CodVerificacao.empty()) {
        AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoVerificacao);
        return;
      }
      Resposta.XmlEnvio = PesquisaIPM(
          [&](TMensagemXml& M) { M.Campo("", "codigo_autenticidade", Info.CodVerificacao); });
      return;
    default:
      // No request of this kind: nothing is sent.
      AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
  }
}

TMensagemXml& TVEZuNFSeProviderIPM::GravaPrestador(TMensagemXml& M) {
  const TConfiguracoesNFSe& Conf = Componente().Configuracoes();
  // Writes a complete element and returns the same M, so the caller goes on chaining inside
  // whatever element it had open.
  return M.Abre("", "prestador")
      .Campo("", "cpfcnpj", CaracteresCpfCnpj(Conf.Geral().Emitente.CNPJ))
      .Campo("", "cidade", ConverteMunicipioIbgeParaTom(Conf.Geral().CodigoMunicipio()))
      .Fecha("", "prestador");
}

void TVEZuNFSeProviderIPM::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  DefineSufixo(TOperacaoIPM::oiCancelamento);
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.SerieNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieNFSe);
    return;
  }
  if (Info.MotivoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  // With this parameter the municipality receives a request for cancellation, a separate document
  // with its own root; otherwise the note itself is sent again below with situation "C".
  if (PegaConfigGeral().Params.ExisteParametro("SolicitarCancelamento")) {
    TMensagemXml M;
    // GravaPrestador leaves "solicitacao_cancelamento" open, so "documentos" becomes a sibling of
    // "prestador". The note's "nfse" also stays open after this statement, to take the optional
    // "substituta".
    GravaPrestador(M.Abre("", "solicitacao_cancelamento"))
        .Abre("", "documentos")
        .Abre("", "nfse")
        .Campo("", "numero", Info.NumeroNFSe)
        .Campo("", "serie", Info.SerieNFSe)
        .Campo("", "observacao", Info.MotivoCancelamento);
    // The substitute's number alone decides whether the group is written; its series is not
    // checked.
    if (!Info.NumeroNFSeSubst.empty())
      M.Abre("", "substituta")
          .Campo("", "numero", Info.NumeroNFSeSubst)
          .Campo("", "serie", Info.SerieNFSeSubst)
          .Fecha("", "substituta");
    Resposta.XmlEnvio =
        M.Fecha("", "nfse").Fecha("", "documentos").Fecha("", "solicitacao_cancelamento").Xml();
    return;
  }
  TMensagemXml M;
  // The Id is written only when signing of cancellations is on, as set in ConfiguraProvedor.
  M.Abre("", "nfse", PegaConfigAssinar().CancelarNFSe ? " Id=\"nota\"" : "")
      .Abre("", "nf")
      .Campo("", "numero", Info.NumeroNFSe);
  if (Versao101()) M.Campo("", "serie_nfse", Info.SerieNFSe);
  M.Campo("", "situacao", "C").Campo("", "observacao", Info.MotivoCancelamento).Fecha("", "nf");
  // "nf" was closed on the line above, so "prestador" follows it as a sibling inside "nfse".
  Resposta.XmlEnvio = GravaPrestador(M).Fecha("", "nfse").Xml();
}

// Replies.

void TVEZuNFSeProviderIPM::LeMensagensRetorno(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                                              const std::string& MensagemTag,
                                              const std::string& GrupoTag) {
  if (!No) return;
  TElementoXml Lista = GrupoTag.empty() ? TElementoXml() : No.FilhoLocal(GrupoTag);
  // A missing group falls back to No, so the same call reads messages with or without a wrapping
  // list.
  if (!Lista) Lista = No;
  for (const TElementoXml& Entrada : Lista.Filhos(MensagemTag)) {
    std::string Mensagem = TextoDoFilho(Entrada, "Mensagem");
    std::string Codigo = TextoDoFilho(Entrada, "codigo");
    if (Codigo.empty()) Codigo = TextoDoFilho(Entrada, "Codigo");
    // The service may put everything in the code field. A code of up to five characters then also
    // serves as the description, so the entry is not shown without text.
    if (Mensagem.empty()) {
      Mensagem = Codigo;
      // "00012 - text": the code and the text after " - ".
      if (Utf8::Tamanho(Codigo) > 5) {
        // Offsets count characters from 0: in "00012 - text" the code fills 0 to 4, " - " fills 5
        // to 7 and the text starts at 8. The message must be copied first, because the next line
        // shortens Codigo.
        Mensagem = Utf8::Copia(Codigo, 8, std::string::npos);
        Codigo = Utf8::Copia(Codigo, 0, 5);
      }
    }
    // The choice of list decides the outcome: TrataRetorno counts only Erros, so a reply whose
    // messages all have code "00001" still succeeds.
    TNFSeEventoCollectionItem& Item =
        Codigo == "00001" ? Resposta.Alertas.AdicionaItem() : Resposta.Erros.AdicionaItem();
    Item.Codigo = Codigo;
    Item.Descricao = Mensagem;
  }
}

void TVEZuNFSeProviderIPM::LeValoresNota(TElementoXml No, TNFSeWebserviceResponse& Resposta,
                                         bool PorRps) {
  // The second name is tried only for a query by RPS, whose replies may use other tags for the
  // same values; elsewhere a missing first name gives an empty value.
  const auto Valor = [&](const char* Nome, const char* Alternativa) {
    std::string V = TextoDoFilho(No, Nome);
    if (V.empty() && PorRps) V = TextoDoFilho(No, Alternativa);
    return V;
  };
  // Each call overwrites the response's own fields but adds a new summary. After a reply with
  // three notes the response describes the last one read, while Resumos holds all three.
  Resposta.NumeroNota = Valor("numero_nfse", "numero_nfe");
  Resposta.SerieNota = Valor("serie_nfse", "serie_nfe");
  Resposta.Data = LeDataHoraTexto(TextoDoFilho(No, "data_nfse") + " " + TextoDoFilho(No, "hora_nfse"));
  // The combined date and time field is a fallback for replies by RPS, used when the separate
  // fields gave no valid date.
  if (Resposta.Data == 0 && PorRps)
    Resposta.Data = LeDataHoraTexto(TextoDoFilho(No, "data_hora_conversao"));
  Resposta.Situacao = TextoDoFilho(No, "situacao_codigo_nfse");
  Resposta.DescSituacao = Valor("situacao_descricao_nfse", "situacao");
  Resposta.Link = SemEntidadeEComercial(TextoDoFilho(No, "link_nfse"));
  Resposta.Protocolo = Valor("cod_verificador_autenticidade", "codigo_autenticidade");
  Resposta.CodigoVerificacao = Resposta.Protocolo;
  TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
  Resumo.NumeroNota = Resposta.NumeroNota;
  Resumo.SerieRps = Resposta.SerieNota;
  Resumo.Data = Resposta.Data;
  Resumo.Situacao = Resposta.Situacao;
  Resumo.DescSituacao = Resposta.DescSituacao;
  Resumo.Link = Resposta.Link;
  Resumo.CodigoVerificacao = Resposta.Protocolo;
}

void TVEZuNFSeProviderIPM::TrataRetorno(TNFSeWebserviceResponse& Resposta, bool Varias,
                                        TBuscaNota Busca, bool ListaAbrasf, bool PorRps,
                                        bool Cancelamento) {
  // Set first so that a reply LeRetorno cannot turn into a document, which returns early, is left
  // as a failure.
  Resposta.Sucesso = false;
  try {
    // Looks for the bare opening tag in the reply text before LeRetorno receives the response. It
    // later chooses between two layouts: values directly in the top level, or notes in "nfse"
    // elements.
    const bool ComNfse = Resposta.XmlRetorno.find("<nfse>") != std::string::npos;
    const std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    TElementoXml Origem = Raiz;
    // Cancellation replies may wrap their messages and notes in "documentos"; without that element
    // the root is used as for other operations.
    if (Cancelamento)
      if (const TElementoXml Documentos = Raiz.FilhoLocal("documentos")) Origem = Documentos;
    LeMensagensRetorno(Origem, Resposta, "mensagem");
    if (ListaAbrasf) LeMensagensRetorno(Raiz, Resposta, "MensagemRetorno", "ListaMensagemRetorno");
    // Alerts do not prevent success. For a cancellation with notes this result is provisional and
    // is worked out again after the note's own messages are read.
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    if (!ComNfse) {
      // Without "nfse" only the response and one summary are filled; no note is loaded or saved. A
      // reply by RPS may hold its values one level lower, in "rps".
      TElementoXml No = Raiz;
      if (PorRps)
        if (const TElementoXml Rps = Raiz.FilhoLocal("rps")) No = Rps;
      LeValoresNota(No, Resposta, PorRps);
      return;
    }
    // With Varias each "nfse" child is a note; without it the root itself is the note, so the list
    // then has exactly one entry and the empty case below cannot arise.
    const std::vector<TElementoXml> Notas =
        Varias ? Origem.Filhos("nfse") : std::vector<TElementoXml>{Raiz};
    if (Notas.empty()) {
      // A reply that already gave errors explains itself, so the "no note" message is raised only
      // when none was read.
      if (Resposta.Sucesso) CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    if (Cancelamento) {
      // The service may put the reason for a refused cancellation inside the note. Only the first
      // note is examined, and success is recomputed because an error may have been added.
      LeMensagensRetorno(Notas.front(), Resposta, "mensagem");
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
    }
    TNotasFiscais& Lista = Componente().NotasFiscais();
    for (const TElementoXml& Entrada : Notas) {
      const std::string NumeroRps =
          TextoDoFilho(Entrada.FilhoLocal("rps"), "nro_recibo_provisorio");
      // An entry without nf is found by its own number only, never by the
      // number of the entry before it.
      std::string NumeroNota;
      if (const TElementoXml Nf = Entrada.FilhoLocal("nf")) {
        LeValoresNota(Nf, Resposta, false);
        // LeValoresNota has just added its summary, so the last item belongs to this entry.
        // Placing other additions between the two calls would put the RPS number on the wrong
        // summary.
        Resposta.Resumos.PegaItem(Resposta.Resumos.Count() - 1).NumeroRps = NumeroRps;
        NumeroNota = Resposta.NumeroNota;
      }
      TNotaFiscal* Nota = nullptr;
      // The RPS number has priority, and when it is present but matches nothing the note number is
      // not tried. With bnSoRps an entry without RPS number is not searched for at all, so Nota
      // may still be null in the call below.
      if (!NumeroRps.empty())
        Nota = Lista.BuscaPorNumeroRps(NumeroRps);
      else if (Busca == TBuscaNota::bnRpsOuNumero && !NumeroNota.empty())
        Nota = Lista.BuscaPorNumeroNFSe(NumeroNota);
      SalvaArquivoNFSe(CarregaNotaXml(Nota, Entrada.XmlExterno()));
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderIPM::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  // The notes are the "nfse" children of the root. A note is matched by RPS number or, if the
  // entry has none, by its own number.
  TrataRetorno(Resposta, true, TBuscaNota::bnRpsOuNumero, false, false, false);
}

void TVEZuNFSeProviderIPM::TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  // The root is the single note here, and this is the only caller that also reads messages from
  // "ListaMensagemRetorno".
  TrataRetorno(Resposta, false, TBuscaNota::bnRpsOuNumero, true, false, false);
}

void TVEZuNFSeProviderIPM::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  // The only caller with PorRps on, which allows the "rps" element, the alternative tag names and
  // the combined date.
  TrataRetorno(Resposta, false, TBuscaNota::bnSoRps, false, true, false);
}

void TVEZuNFSeProviderIPM::TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetorno(Resposta, false, TBuscaNota::bnSoRps, false, false, false);
}

void TVEZuNFSeProviderIPM::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // Like emission, but messages and notes may come from "documentos", and the first note's
  // messages also decide the success.
  TrataRetorno(Resposta, true, TBuscaNota::bnRpsOuNumero, false, false, true);
}

// Versions 1.00 and 1.01 share one provider class and differ by profile and by what Versao101
// reads at run time; 2.04 has a class and a profile of its own.
void RegistraIPM(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proIPM, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderIPM>(&PerfilIPM()));
  Registro.Registra(TnfseProvedor::proIPM, {TVersaoNFSe::ve101},
                    FabricaDe<TVEZuNFSeProviderIPM>(&PerfilIPM101()));
  Registro.Registra(TnfseProvedor::proIPM, {TVersaoNFSe::ve204},
                    FabricaDe<TVEZuNFSeProviderIPM204>(&PerfilIPM204()));
}

}  // namespace NFSe
