/*
 * Builds the XML requests of one NFS-e provider and reads its replies into the response object and
 * the component's notes. The fixed settings, code tables, service names and message rule sit in
 * one shared profile. Requests grow in a single TMensagemXml: AbreRaiz opens the root,
 * GravaPrestador adds the issuer, and the calling method adds its own fields and closes what is
 * open. The query and cancellation steps check their input first and, when a value is missing,
 * record one error and build nothing. Replies first pass through the member LeRetorno, which
 * settles Sucesso from the returned messages; the handlers then copy fields and load notes.
 */
#include "nfse/providers/Agili/Agili.h"

#include <exception>
#include <variant>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using R = TnfseRegimeEspecialTributacao;
using E = TnfseExigibilidadeISS;
using T = TTipoRps;

// Casting the enum to int gives the rows of different enums one common type, so a single table
// type serves every conversion below.
template <class TEnum>
std::pair<int, std::string> C(TEnum Valor, const char* Codigo) {
  return {static_cast<int>(Valor), Codigo};
}

// Fills the profile that PerfilAgili keeps. LeituraMensagens has to be set here, because the
// member LeRetorno dereferences it without testing it.
TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  G.UseCertificateHTTP = false;
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.NumMinRpsEnviar = 2;
  G.DetalharServico = true;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  // The key required here is the issuer's WSChaveAcesso, which GravaPrestador sends as
  // "ChaveDigital".
  A.RequerChaveAcesso = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  // One chained assignment turns on the services named; those not named keep the default of
  // TVEZuNFSeXServicosDispobilizados.
  S.EnviarLoteAssincrono = S.EnviarUnitario = S.ConsultarLote = S.ConsultarRps =
      S.ConsultarFaixaNfse = S.CancelarNfse = S.SubstituirNfse = true;
  G.ServicosDisponibilizados = S;

  // The schema's host is the municipality's or the vendor's published value.
  P.Uris = {{"AgiliEsquema", TFonteUri::fuSecao, "", "/nfse_v_1.00.xsd"}};
  P.Mensagens.PapelNameSpace = "AgiliEsquema";
  P.Mensagens.Elementos = {
      {&TConfigMsgDados::XmlRps, std::nullopt, "InfDeclaracaoPrestacaoServico", "Rps"},
      {&TConfigMsgDados::CancelarNFSe, std::nullopt, "", "CancelarNfseEnvio"}};
  P.Schemas.Todos = "nfse_v_1.00.xsd";
  P.Schemas.Validar = true;
  P.Schemas.DaInstalacao = true;

  // Each row ties an enum value to the text used in the XML, so exiISSFixo corresponds to "-8".
  // The codes are negative and have gaps: the regimes have no "-3", and the RPS types have neither
  // "-1" nor "-3".
  P.Conversoes = {
      // An unknown code reads as "no".
      {TTabelaConversao::tcSimNao, {C(TnfseSimNao::snNao, "0"), C(TnfseSimNao::snSim, "1")}},
      // No special regime is written as no group, and read from "-1".
      {TTabelaConversao::tcRegimeEspecialTributacao,
       {C(R::retNenhum, ""), C(R::retNenhum, "-1"), C(R::retEstimativa, "-2"),
        C(R::retCooperativa, "-4"), C(R::retMicroempresarioIndividual, "-5"),
        C(R::retMicroempresarioEmpresaPP, "-6")}},
      {TTabelaConversao::tcResponsavelRetencao,
       {C(TnfseResponsavelRetencao::rtTomador, "-1"),
        C(TnfseResponsavelRetencao::rtIntermediario, "-2"),
        C(TnfseResponsavelRetencao::rtPrestador, "-3")}},
      {TTabelaConversao::tcExigibilidadeISS,
       {C(E::exiExigivel, "-1"), C(E::exiNaoIncidencia, "-2"), C(E::exiIsencao, "-3"),
        C(E::exiExportacao, "-4"), C(E::exiImunidade, "-5"),
        C(E::exiSuspensaDecisaoJudicial, "-6"), C(E::exiSuspensaProcessoAdministrativo, "-7"),
        C(E::exiISSFixo, "-8")}},
      {TTabelaConversao::tcTipoRps,
       {C(T::trRPS, "-2"), C(T::trNFConjugada, "-4"), C(T::trCupom, "-5")}}};
  // Keyed by the same enum as the regime conversion, but the texts show the number without its
  // sign: retEstimativa is "-2" in the XML and "2 - Estimativa" here. retNenhum has no
  // description.
  P.DescricoesRegime =
      TTabelaCodigos{C(R::retEstimativa, "2 - Estimativa"), C(R::retCooperativa, "4 - Cooperativa"),
                     C(R::retMicroempresarioIndividual, "5 - Microempresário Individual (MEI)"),
                     C(R::retMicroempresarioEmpresaPP,
                       "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)")};

  // Every message posted as it stands, with an empty action.
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twNoSoap;
  Op.ContentType = "application/xml";
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Linhas = {{O::opRecepcionar, "Recepcionar"},
               {O::opGerarNFSe, "GerarNfse"},
               {O::opConsultarLote, "ConsultarLoteRps"},
               {O::opConsultarNFSeRps, "ConsultarNfseRps"},
               {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa"},
               {O::opCancelarNFSe, "CancelarNfse"},
               {O::opSubstituirNFSe, "SubstituirNfse"}};

  // The member LeRetorno applies this rule to the root of each reply, and the errors gathered
  // decide Sucesso, so a wrong element name here would let a refused request pass as successful.
  TRegraMensagens M;
  M.Listas = {"ListaMensagemRetorno"};
  M.Item = {"MensagemRetorno", ""};
  M.Codigo = {"Codigo", ""};
  M.Descricao = {"Mensagem", ""};
  M.Correcao = {"Correcao", ""};
  M.MensagemVazia = true;
  P.LeituraMensagens = M;
  return P;
}

// The notes of an answer: a note without its RPS ends the list, one
// without the RPS identification is skipped.
TListaNotasRetornadas ListaNfse() {
  // The paths start at the "Nfse" element and repeat the steps that TrataRetornoEmite and
  // TrataRetornoConsultaNFSeporRps walk by hand; a change of layout has to reach all three.
  TListaNotasRetornadas L;
  L.Item = "Nfse";
  L.NumeroRps = {"DeclaracaoPrestacaoServico", "Rps", "IdentificacaoRps", "Numero"};
  L.Fim = {"DeclaracaoPrestacaoServico", "Rps"};
  L.Pula = {"DeclaracaoPrestacaoServico", "Rps", "IdentificacaoRps"};
  L.ErroSemNotas = true;
  return L;
}

// Gives the child's text as a date and time, or 0 when the conversion yields some other kind of
// value.
TDateTime DataHoraDoFilho(TElementoXml Pai, const char* Nome) {
  // Kept in a named variable because std::get_if returns a pointer into it, which is read on the
  // last line.
  const TValorCampoXml Valor =
      LeConteudoTipado(Nome, TextoDoFilho(Pai, Nome), TipoCampoXml::DataHora);
  const TDataHoraCampoXml* Data = std::get_if<TDataHoraCampoXml>(&Valor);
  return Data ? Data->Valor : 0;
}

// The message's namespace as the root's attribute, when it has one.
std::string AtributoNamespace(const TDocElement& Mensagem) {
  return Mensagem.xmlns.empty() ? "" : DeclaracaoNamespacePadrao(Mensagem.xmlns);
}

}  // namespace

// The profile is built on the first call, with concurrent first calls held back by the language's
// rule for local statics, and the reference stays valid until the program ends.
const TPerfilProvedor& PerfilAgili() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderAgili::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Agili>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderAgili::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Agili>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderAgili::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

// Takes the part of the RPS found under "InfDeclaracaoPrestacaoServico" and places it, as ready
// XML, inside "DeclaracaoPrestacaoServico", the name under which the replies carry the declaration
// too.
std::string TVEZuNFSeProviderAgili::TrocaRaizRps(const std::string& Xml) {
  const std::string Conteudo =
      ExtraiConteudoTagNFSe(Xml, "InfDeclaracaoPrestacaoServico", false, true);
  return TMensagemXml()
      .Abre("", "DeclaracaoPrestacaoServico")
      .Pronto(Conteudo)
      .Fecha("", "DeclaracaoPrestacaoServico")
      .Xml();
}

// Appends the issuer's group to M and returns the same builder so that the chain can go on. It
// lands in whatever element is open at that moment, so the caller's position decides its parent.
TMensagemXml& TVEZuNFSeProviderAgili::GravaPrestador(TMensagemXml& M) const {
  // This E is the issuer's settings and hides the enum alias E declared above.
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  return M.Abre("", "IdentificacaoPrestador")
      .Campo("", "ChaveDigital", E.WSChaveAcesso)
      .Abre("", "CpfCnpj")
      .Pronto(MontaTagCnpjCpf(E.CNPJ, ""))
      .Fecha("", "CpfCnpj")
      .Campo("", "InscricaoMunicipal", E.InscMun)
      .Fecha("", "IdentificacaoPrestador");
}

// Opens the root and writes "UnidadeGestora" as its first child. The root stays open: the caller
// must close it with the same name.
TMensagemXml& TVEZuNFSeProviderAgili::AbreRaiz(TMensagemXml& M, const char* Raiz,
                                               const TDocElement& Mensagem) const {
  return M.Abre("", Raiz, AtributoNamespace(Mensagem)).Campo("", "UnidadeGestora", Componente().Configuracoes().Geral().CNPJPrefeitura);
}

std::optional<TArvoreXml> TVEZuNFSeProviderAgili::LeRetorno(TNFSeWebserviceResponse& Resposta) {
  // Cleared first, so a reply that gives no document, or an exception while reading it, leaves the
  // response unsuccessful.
  Resposta.Sucesso = false;
  // The qualifier is needed: without it the name would find this member, not the namespace
  // function that parses the reply.
  std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
  if (!Doc) return Doc;
  LeMensagensPorRegra(*PerfilAgili().LeituraMensagens, Doc->Raiz(), Resposta);
  // Counts all the errors the response holds, and the document is returned even when there are
  // some, so the handlers go on to read a refused reply.
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

// No must be the direct parent of the "Nfse" elements: "ListaNfse" in the batch and range queries,
// the root in the query by RPS, "NfseSubstituidora" in a substitution.
size_t TVEZuNFSeProviderAgili::CarregaNotas(TElementoXml No, TNFSeWebserviceResponse& Resposta) {
  return CarregaNotasRetornadas(*this, Componente().NotasFiscais(), ListaNfse(), No, Resposta);
}

// Emission.

void TVEZuNFSeProviderAgili::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                               TNFSeParamsResponse& Params) {
  const TConfigMsgDados& M = PegaConfigMsgDados();
  // A single emission puts the RPS straight under the root, with no batch number, issuer group,
  // count or version; the other modes fall through to the batch message.
  if (Resposta.ModoEnvio == TModoEnvioNFSe::envGerarNFSe) {
    TMensagemXml X;
    Resposta.XmlEnvio =
        AbreRaiz(X, "GerarNfseEnvio", M.GerarNFSe).Pronto(Params.Xml).Fecha("", "GerarNfseEnvio").Xml();
    return;
  }
  TMensagemXml X;
  AbreRaiz(X, "EnviarLoteRpsEnvio", M.LoteRps)
      .Abre("", "LoteRps")
      .Campo("", "NumeroLote", Resposta.NumeroLote);
  // The quantity is the number of loaded notes, not a count of what Params.Xml holds: with three
  // notes it says "3", so the list must carry the RPS of those same three. "Versao" comes after
  // "LoteRps" is closed and so belongs to the root.
  Resposta.XmlEnvio = GravaPrestador(X)
                          .Campo("", "QuantidadeRps", std::to_string(Componente().NotasFiscais().Count()))
                          .Abre("", "ListaRps")
                          .Pronto(Params.Xml)
                          .Fecha("", "ListaRps")
                          .Fecha("", "LoteRps")
                          .Campo("", "Versao", "1.00")
                          .Fecha("", "EnviarLoteRpsEnvio")
                          .Xml();
}

void TVEZuNFSeProviderAgili::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.Data = DataHoraDoFilho(Raiz, "DataRecebimento");
    Resposta.Protocolo = TextoDoFilho(Raiz, "Protocolo");
    // A batch reply ends here with its date and protocol. Its notes come later, through the batch
    // query, which needs that protocol.
    if (Resposta.ModoEnvio != TModoEnvioNFSe::envGerarNFSe) return;
    const TElementoXml Nfse = Raiz.FilhoLocal("Nfse");
    if (!Nfse) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    // No step of the chain is tested, which relies on an absent element giving another absent one;
    // the single test below covers all three levels.
    const TElementoXml Id = Nfse.FilhoLocal("DeclaracaoPrestacaoServico")
                                .FilhoLocal("Rps")
                                .FilhoLocal("IdentificacaoRps");
    // Without the identification there is no number to seek the note by, so nothing is loaded and
    // Sucesso stays as LeRetorno left it.
    if (!Id) return;
    Resposta.NumeroRps = TextoDoFilho(Id, "Numero");
    // Runs from the inside out: the note is sought by RPS number, loaded from the returned "Nfse"
    // with its own tag, then saved.
    SalvaArquivoNFSe(CarregaNotaXml(Componente().NotasFiscais().BuscaPorNumeroRps(
                                        Resposta.NumeroRps),
                                    Nfse.XmlExterno()));
  } catch (const std::exception& E) {
    // The exception goes no further than this handler, and fields filled before it, such as
    // Protocolo, keep their values.
    ErroLeitura(Resposta, E);
  }
}

// Queries.

void TVEZuNFSeProviderAgili::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  TMensagemXml M;
  Resposta.XmlEnvio =
      GravaPrestador(AbreRaiz(M, "ConsultarLoteRpsEnvio", PegaConfigMsgDados().ConsultarLote))
          .Campo("", "Protocolo", Resposta.Protocolo)
          .Campo("", "Versao", "1.00")
          .Fecha("", "ConsultarLoteRpsEnvio")
          .Xml();
}

void TVEZuNFSeProviderAgili::TrataRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.Situacao = TextoDoFilho(Raiz, "Situacao");
    // A reply may bring only the situation; without "ListaNfse" the notes stay untouched and no
    // error is added.
    if (const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse")) CarregaNotas(Lista, Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderAgili::PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) {
  // The checks stop at the first missing value, so a request lacking both number and series
  // reports only the number.
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  if (Resposta.SerieRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieRps);
    return;
  }
  if (Resposta.TipoRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemTipoRps);
    return;
  }
  TMensagemXml M;
  // The RPS identification comes before the issuer here. TipoRps is written as it stands, so it
  // must already hold the provider's code, such as "-2" for trRPS.
  AbreRaiz(M, "ConsultarNfseRpsEnvio", PegaConfigMsgDados().ConsultarNFSeRps)
      .Abre("", "IdentificacaoRps")
      .Campo("", "Numero", Resposta.NumeroRps)
      .Campo("", "Serie", Resposta.SerieRps)
      .Campo("", "Tipo", Resposta.TipoRps)
      .Fecha("", "IdentificacaoRps");
  Resposta.XmlEnvio =
      GravaPrestador(M).Campo("", "Versao", "1.00").Fecha("", "ConsultarNfseRpsEnvio").Xml();
}

void TVEZuNFSeProviderAgili::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    CarregaNotas(Raiz, Resposta);
    // A second pass, only to find the RPS number, with the same stop and skip as ListaNfse. The
    // last identified note wins: for RPS 10, 11, one without "Rps" and then 12, NumeroRps ends as
    // "11". If none is identified, the number asked for remains.
    for (const TElementoXml& Nfse : Raiz.Filhos("Nfse")) {
      const TElementoXml Rps = Nfse.FilhoLocal("DeclaracaoPrestacaoServico").FilhoLocal("Rps");
      if (!Rps) break;
      if (const TElementoXml Id = Rps.FilhoLocal("IdentificacaoRps"))
        Resposta.NumeroRps = TextoDoFilho(Id, "Numero");
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderAgili::PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  if (Info.NumeroIniNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroInicial);
    return;
  }
  if (Info.NumeroFinNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroFinal);
    return;
  }
  // Set only when both limits are present; this is the operation the profile links to
  // "ConsultarNfseFaixa".
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorFaixa;
  TMensagemXml M;
  Resposta.XmlEnvio =
      GravaPrestador(
          AbreRaiz(M, "ConsultarNfseFaixaEnvio", PegaConfigMsgDados().ConsultarNFSePorFaixa))
          .Campo("", "NumeroNfseInicial", Info.NumeroIniNFSe)
          .Campo("", "NumeroNfseFinal", Info.NumeroFinNFSe)
          .Campo("", "Versao", "1.00")
          .Fecha("", "ConsultarNfseFaixaEnvio")
          .Xml();
}

void TVEZuNFSeProviderAgili::TrataRetornoConsultaNFSeporFaixa(
    TNFSeConsultaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    if (const TElementoXml Lista = Doc->Raiz().FilhoLocal("ListaNfse"))
      CarregaNotas(Lista, Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Cancellation and substitution.

void TVEZuNFSeProviderAgili::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.CodigoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoCancelamento);
    return;
  }
  if (Info.MotivoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  TMensagemXml M;
  AbreRaiz(M, "CancelarNfseEnvio", PegaConfigMsgDados().CancelarNFSe)
      .Abre("", "PedidoCancelamento")
      .Abre("", "IdentificacaoNfse")
      .Campo("", "Numero", Info.NumeroNFSe);
  // The issuer goes inside "IdentificacaoNfse", beside the note's number, and "Versao" inside
  // "PedidoCancelamento", whereas the batch and query messages keep "Versao" directly under the
  // root.
  Resposta.XmlEnvio = GravaPrestador(M)
                          .Fecha("", "IdentificacaoNfse")
                          .Campo("", "CodigoCancelamento", Info.CodigoCancelamento)
                          .Campo("", "JustificativaCancelamento", Info.MotivoCancelamento)
                          .Campo("", "Versao", "1.00")
                          .Fecha("", "PedidoCancelamento")
                          .Fecha("", "CancelarNfseEnvio")
                          .Xml();
}

void TVEZuNFSeProviderAgili::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    // Neither value is tested: whether the cancellation succeeded rests on the messages LeRetorno
    // has already read.
    Resposta.Data = DataHoraDoFilho(Raiz, "DataHora");
    Resposta.Protocolo = TextoDoFilho(Raiz, "ProtocoloRequerimentoCancelamento");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderAgili::GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta,
                                                       TNFSeParamsResponse& Params) {
  // Joins two pieces of ready XML, the cancellation request first and the new RPS after it, so
  // PedCanc must be filled before this step. AbreRaiz is not used, so the root gets no
  // "UnidadeGestora" of its own.
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "SubstituirNfseEnvio",
                                AtributoNamespace(PegaConfigMsgDados().SubstituirNFSe))
                          .Pronto(Resposta.PedCanc)
                          .Pronto(Params.Xml)
                          .Fecha("", "SubstituirNfseEnvio")
                          .Xml();
}

void TVEZuNFSeProviderAgili::TrataRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Ret = Doc->Raiz().FilhoLocal("RetSubstituicao");
    // A reply without this group, such as one holding only messages, ends here with the result
    // LeRetorno gave.
    if (!Ret) return;
    Resposta.RetCancelamento().DataHora =
        DataHoraDoFilho(Ret.FilhoLocal("NfseSubstituida"), "DataHora");
    // The replaced note gives only its date; the new one is loaded into the notes by the same rule
    // as the query lists.
    if (const TElementoXml Nova = Ret.FilhoLocal("NfseSubstituidora")) CarregaNotas(Nova, Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
