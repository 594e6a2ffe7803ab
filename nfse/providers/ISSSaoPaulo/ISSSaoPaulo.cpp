/*
 * Builds the requests that São Paulo's NFS-e service expects, picks the web-service row for each
 * operation and turns the replies back into responses and notes. One static profile holds the
 * element names, schemas, signing list and service rows, and the provider's methods take their
 * configuration from it. A Prepara method checks its input, opens the request through AbrePedido
 * and leaves the finished text in XmlEnvio; the matching TrataRetorno method reads XmlRetorno
 * through LeRetorno. Sending needs a fixed order for each note: its signature is computed first,
 * its XML is generated next, and the batch is assembled last.
 */
#include "nfse/providers/ISSSaoPaulo/ISSSaoPaulo.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ISSSaoPaulo/ISSSaoPauloLayout.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// The municipality's published namespace.
constexpr const char* NameSpaceSP = "http://www.prefeitura.sp.gov.br/nfe";

// Builds one service row. The rows differ in four things: the operation, the request element, the
// path that completes the SOAP action and the root of the answer. The rest is the same for all
// operations, so a change here reaches every row of the profile.
TPerfilServicoWeb Linha(TOperacaoNFSe Operacao, const char* Requisicao, const char* Caminho,
                        const char* Retorno) {
  TPerfilServicoWeb L;
  L.Operacao = Operacao;
  // The action is the namespace with the path joined directly to it, so Caminho must start with a
  // slash.
  L.SoapAction = std::string(NameSpaceSP) + Caminho;
  L.Forma = TFormaMensagemWS::fmTextoEscapado;
  L.ElementoOperacao = std::string("nfe:") + Requisicao;
  L.ParametroCabecalho = "nfe:VersaoSchema";
  L.ParametroMensagem = "nfe:MensagemXML";
  L.Namespaces = {std::string("xmlns:nfe=\"") + NameSpaceSP + "\""};
  // The reply is wrapped twice: RetornoXML is the outer element and Retorno names the root of the
  // municipality's document inside it.
  L.TagsRetorno = {"RetornoXML", Retorno};
  return L;
}

// Callers pass groups that a reply may lack, as in the chains of FilhoLocal below, and count on an
// empty string in that case instead of testing each level.
std::string Texto(TElementoXml Pai, const char* Nome) {
  return Utf8::Apara(Pai.FilhoLocal(Nome).Texto());
}

// The group holding CNPJ for exactly 14 digits, CPF otherwise, as given.
void GrupoCpfOuCnpj(TMensagemXml& Xml, const char* Grupo, const std::string& Documento) {
  // Punctuation is dropped before counting, so a CNPJ typed with dots, slash and dash, 18
  // characters long, still counts as 14 digits and gets the CNPJ element.
  const std::string Digitos = SomenteDigitos(Documento);
  Xml.Abre("", Grupo).Campo("", Digitos.size() == 14 ? "CNPJ" : "CPF", Digitos).Fecha("", Grupo);
}

// What lies between the root's tags of an element's text.
std::string ConteudoDaRaiz(const std::string& Xml) {
  // The first closing bracket after the first opening one ends the root's start tag, so an XML
  // declaration must already be gone or its own bracket would be taken instead. With no opening
  // bracket the inner search starts at npos, finds nothing and falls into the empty return below.
  const size_t Inicio = Xml.find('>', Xml.find('<'));
  // Searching from the end finds the root's own closing tag, because the closing tags of its
  // children all come earlier.
  const size_t Fim = Xml.rfind("</");
  if (Inicio == std::string::npos || Fim == std::string::npos || Fim <= Inicio) return {};
  return Xml.substr(Inicio + 1, Fim - Inicio - 1);
}

}  // namespace

// The profile is built on the first call and shared by reference from then on. C++ makes that
// initialization happen once even with concurrent callers, and being const it needs no lock
// afterwards.
const TPerfilProvedor& PerfilISSSaoPaulo() {
  static const TPerfilProvedor Perfil = [] {
    using enum TOperacaoNFSe;
    TPerfilProvedor P;
    P.Geral.Identificador = "";
    // The writer takes this mark in GeraXml as its line-break option, so it ends up in the text
    // that is sent.
    P.Geral.QuebradeLinha = "|";
    P.Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
    TVEZuNFSeXServicosDispobilizados S;
    // The synchronous batch is not among the services switched on here, and PreparaEmite refuses
    // that mode with msgServicoNaoImplementado.
    S.EnviarLoteAssincrono = S.EnviarUnitario = S.TestarEnvio = S.ConsultarSituacao =
        S.ConsultarLote = S.ConsultarRps = S.ConsultarNfse = S.ConsultarServicoTomado =
            S.CancelarNfse = true;
    P.Geral.ServicosDisponibilizados = S;
    P.Mensagens.NameSpace = NameSpaceSP;
    // The last name in each row is the request's root. Batch and test sending share
    // PedidoEnvioLoteRPS, and the queries by RPS and by NFS-e number share PedidoConsultaNFe,
    // where only the key inside Detalhe tells them apart.
    P.Mensagens.Elementos = {
        {&TConfigMsgDados::XmlRps, std::nullopt, "RPS", "PedidoEnvioLoteRPS"},
        {&TConfigMsgDados::LoteRps, std::nullopt, "", "PedidoEnvioLoteRPS"},
        {&TConfigMsgDados::GerarNFSe, std::nullopt, "", "PedidoEnvioRPS"},
        {&TConfigMsgDados::ConsultarSituacao, std::nullopt, "", "PedidoInformacoesLote"},
        {&TConfigMsgDados::ConsultarLote, std::nullopt, "", "PedidoConsultaLote"},
        {&TConfigMsgDados::ConsultarNFSeRps, std::nullopt, "", "PedidoConsultaNFe"},
        {&TConfigMsgDados::ConsultarNFSe, std::nullopt, "", "PedidoConsultaNFe"},
        {&TConfigMsgDados::ConsultarNFSeServicoTomado, std::nullopt, "",
         "PedidoConsultaNFePeriodo"},
        {&TConfigMsgDados::CancelarNFSe, std::nullopt, "", "PedidoCancelamentoNFe"},
    };
    P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
    // The header message is this bare text instead of an XML document. It is the same 1 that
    // AbrePedido writes as the Versao attribute, so a change of layout version concerns both
    // places.
    P.Mensagens.TextoCabecalho = "1";
    // These are the whole requests to be signed. The single RPS is not listed because it carries a
    // signature of another kind, the Assinatura text filled in by CalculaAssinaturaRps.
    P.Assinatura.Assina = {&TConfigAssinar::LoteRps,
                           &TConfigAssinar::LoteGerarNFSe,
                           &TConfigAssinar::ConsultarSituacao,
                           &TConfigAssinar::ConsultarLote,
                           &TConfigAssinar::ConsultarNFSeRps,
                           &TConfigAssinar::ConsultarNFSe,
                           &TConfigAssinar::ConsultarNFSeServicoTomado,
                           &TConfigAssinar::CancelarNFSe};
    P.Assinatura.UsarIdentificador = false;
    P.Schemas.Todos = "***";
    // The test service validates against the batch schema because it sends the same
    // PedidoEnvioLoteRPS document as a real batch.
    P.Schemas.PorServico = {
        {&TConfigSchemas::Recepcionar, "PedidoEnvioLoteRPS_v01.xsd"},
        {&TConfigSchemas::Teste, "PedidoEnvioLoteRPS_v01.xsd"},
        {&TConfigSchemas::GerarNFSe, "PedidoEnvioRPS_v01.xsd"},
        {&TConfigSchemas::ConsultarSituacao, "PedidoInformacoesLote_v01.xsd"},
        {&TConfigSchemas::ConsultarLote, "PedidoConsultaLote_v01.xsd"},
        {&TConfigSchemas::ConsultarNFSeRps, "PedidoConsultaNFe_v01.xsd"},
        {&TConfigSchemas::ConsultarNFSe, "PedidoConsultaNFe_v01.xsd"},
        {&TConfigSchemas::ConsultarNFSeServicoTomado, "PedidoConsultaNFePeriodo_v01.xsd"},
        {&TConfigSchemas::CancelarNFSe, "PedidoCancelamentoNFe_v01.xsd"}};
    P.Schemas.Validar = true;
    // The municipality reports a batch with true or false, not with a numeric situation. LeRetorno
    // puts that text into Situacao, and TrataRetornoConsultaSituacao decodes it through this
    // table: true becomes situation 3 and false becomes 2.
    P.Conversoes = {{TTabelaConversao::tcSituacaoLoteRps, {{3, "true"}, {2, "false"}}}};
    // An operation without a row here makes CriaServicoWeb throw, so a service switched on above
    // also needs its line in this list.
    P.ServicosWeb = {
        Linha(opRecepcionar, "EnvioLoteRPSRequest", "/ws/envioLoteRPS", "RetornoEnvioLoteRPS"),
        Linha(opGerarNFSe, "EnvioRPSRequest", "/ws/envioRPS", "RetornoEnvioRPS"),
        Linha(opTesteEnvio, "TesteEnvioLoteRPSRequest", "/ws/testeenvio",
              "RetornoEnvioLoteRPS"),
        Linha(opConsultarSituacao, "ConsultaInformacoesLoteRequest",
              "/ws/consultaInformacoesLote", "RetornoInformacoesLote"),
        Linha(opConsultarLote, "ConsultaLoteRequest", "/ws/consultaLote", "RetornoConsulta"),
        Linha(opConsultarNFSeRps, "ConsultaNFeRequest", "/ws/consultaNFe", "RetornoConsulta"),
        Linha(opConsultarNFSe, "ConsultaNFeRequest", "/ws/consultaNFe", "RetornoConsulta"),
        Linha(opConsultarNFSeServicoTomado, "ConsultaNFeRecebidasRequest",
              "/ws/consultaNFeRecebidas", "RetornoConsulta"),
        Linha(opCancelarNFSe, "CancelamentoNFeRequest", "/ws/cancelamentoNFe",
              "RetornoCancelamentoNFe"),
    };
    return P;
  }();
  return Perfil;
}

// Writer, reader and web service.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderISSSaoPaulo::CriaEscritor(TNFSe& NFSe) {
  // The writer receives a plain pointer to this provider and asks it for the line-break mark, the
  // RPS namespace and the taxation letter, so the provider must outlive it.
  return std::make_unique<TNFSeW_ISSSaoPaulo>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderISSSaoPaulo::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ISSSaoPaulo>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderISSSaoPaulo::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // The row belongs to the static profile, so the reference passed on below stays valid however
  // long the web service object lives. Inside this method the name Linha means this pointer and
  // hides the helper function above.
  const TPerfilServicoWeb* Linha = PerfilISSSaoPaulo().ServicoWeb(Servico);
  if (!Linha) throw EVEZuNFSeException(TextoServicoNaoImplementado);
  // Environment code 2 selects the homologation address; any other code leaves the flag false.
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  return std::make_unique<TVEZuNFSeXWebserviceISSSaoPaulo>(
      Componente(), *Linha, ExigeUrlServico(PegaUrlServico(Servico), Homologacao),
      Linha->SoapAction);
}

std::string TVEZuNFSeXWebserviceISSSaoPaulo::AjustaXmlRetorno(const std::string& Retorno) {
  // The order matters. The municipality's document arrives escaped, so its XML declaration becomes
  // visible only after the entities are decoded. It would then sit in the middle of the outer
  // document, where XML does not allow a declaration, and has to be removed before parsing.
  return Utf8::Apara(SemDeclaracoesXml(
      DecodificaEntidadesNFSe(TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Retorno))));
}

// Signature of a note.

void TVEZuNFSeProviderISSSaoPaulo::CalculaAssinaturaRps(TNFSe& NFSe) {
  // The letter comes from the same conversion that the writer uses for TributacaoRPS, so the
  // signed text and the element agree.
  const std::string Texto =
      TextoAssinaturaRpsISSSaoPaulo(NFSe, CodificaTipoTributacaoRPS(NFSe.TipoTributacaoRPS));
  // The hash runs over bytes, so the text is first converted from UTF-8 to Windows-1252. An
  // accented letter takes two bytes in the former and one in the latter, which would give a
  // different signature.
  NFSe.Assinatura =
      Componente().SSL().CalculaHashAssinado(Utf8ParaWindows1252(Texto), TSSLDgst::dgstSHA1);
}

// Requests.

void TVEZuNFSeProviderISSSaoPaulo::AbrePedido(TMensagemXml& Xml,
                                              const TDocElement& Elemento) const {
  // An element configured without a namespace gets a root with no declaration at all, not an empty
  // one.
  const std::string NameSpace = Elemento.xmlns.empty() ? std::string() : DeclaracaoNamespacePadrao(Elemento.xmlns);
  // The empty xmlns takes Cabecalho and its children out of the root's default namespace, which
  // they would otherwise inherit. Both elements are still open on return, so every caller must
  // close Cabecalho and then the root.
  Xml.Abre("", Elemento.DocElemento, NameSpace).Abre("", "Cabecalho", " xmlns=\"\" Versao=\"1\"");
  GrupoCpfOuCnpj(Xml, "CPFCNPJRemetente", Componente().Configuracoes().Geral().Emitente.CNPJ);
}

// Builds the request for the batch, test and single modes in one pass over the loaded notes. The
// batch header needs the date range and totals of all notes, so the RPS elements are collected in
// a separate list and appended once the header is closed.
void TVEZuNFSeProviderISSSaoPaulo::PreparaEmite(TNFSeEmiteResponse& Resposta) {
  if (Resposta.ModoEnvio == TModoEnvioNFSe::envLoteSincrono) {
    AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
    return;
  }
  TNotasFiscais& Notas = Componente().NotasFiscais();
  const size_t N = Notas.Count();
  ConfereMaximoNotas(Resposta, N, Resposta.MaxRps);
  // Stops before the certificate is used or a file is saved when the count check, or anything
  // before it, has reported an error.
  if (Resposta.Erros.Count() > 0) return;

  TMensagemXml Lista;
  TDateTime Inicio = 0, Fim = 0;
  double TotalServicos = 0, TotalDeducoes = 0;
  for (size_t I = 0; I < N; ++I) {
    TNotaFiscal& Nota = Notas.PegaItem(I);
    // Must come before GeraXml, which copies Assinatura into the RPS. In the other order the XML
    // would carry the previous value or an empty one.
    CalculaAssinaturaRps(Nota.NFSe);
    Nota.GeraXml();
    // Normalizing before the save keeps the stored RPS and the one placed in the request
    // identical, both in UTF-8 and without line breaks.
    Nota.XmlRps = TrocaQuebraDeLinha(ConverteXmlParaUtf8(Nota.XmlRps), "");
    SalvaArquivoRps(Nota);
    const TDateTime Data = Nota.NFSe.DataEmissao;
    // The first note sets both limits whatever its date, since a starting value of 0 would
    // otherwise stay the earliest. Notes of days 5, 3 and 9 end with Inicio on day 3 and Fim on
    // day 9.
    if (I == 0 || Data < Inicio) Inicio = Data;
    if (I == 0 || Data > Fim) Fim = Data;
    TotalServicos += Nota.NFSe.Servico.Valores.ValorServicos;
    TotalDeducoes += Nota.NFSe.Servico.Valores.ValorDeducoes;
    // The writer's RPS root may declare the configured namespace, so only its content is kept and
    // wrapped in a new RPS with an empty xmlns. The declaration is stripped first because
    // ConteudoDaRaiz takes the first tag it meets as the root.
    Lista.Abre("", "RPS", " xmlns=\"\"")
        .Pronto(ConteudoDaRaiz(SemDeclaracaoXml(Nota.XmlRps)))
        .Fecha("", "RPS");
  }

  const TConfigMsgDados& M = PegaConfigMsgDados();
  const bool Unitario = Resposta.ModoEnvio == TModoEnvioNFSe::envGerarNFSe;
  // Any mode other than the single one, the test included, takes the batch element.
  const TDocElement& Elemento = Unitario ? M.GerarNFSe : M.LoteRps;
  TMensagemXml Xml;
  AbrePedido(Xml, Elemento);
  // The single request's header holds nothing but the sender. The condition governs just this one
  // chained statement; closing the header and adding the notes below applies to both forms.
  if (!Unitario)
    Xml.Campo("", "transacao", Notas.Transacao ? "true" : "false")
        .Campo("", "dtInicio", FormatDateTime("yyyy-mm-dd", Inicio))
        .Campo("", "dtFim", FormatDateTime("yyyy-mm-dd", Fim))
        .Campo("", "QtdRPS", std::to_string(N))
        .Campo("", "ValorTotalServicos", TotalSemCentavosZerados(TotalServicos))
        .Campo("", "ValorTotalDeducoes", TotalSemCentavosZerados(TotalDeducoes));
  Resposta.XmlEnvio =
      Xml.Fecha("", "Cabecalho").Pronto(Lista.Xml()).Fecha("", Elemento.DocElemento).Xml();
}

void TVEZuNFSeProviderISSSaoPaulo::PreparaConsultaSituacao(
    TNFSeConsultaSituacaoResponse& Resposta) {
  // On this early return XmlEnvio is left untouched and the error in Resposta is the only result.
  if (Resposta.NumeroLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  const TDocElement& Elemento = PegaConfigMsgDados().ConsultarSituacao;
  TMensagemXml Xml;
  AbrePedido(Xml, Elemento);
  // This query has no Detalhe: the batch number and the registration are header fields, so they
  // are written before Cabecalho is closed.
  Resposta.XmlEnvio = Xml.Campo("", "NumeroLote", Resposta.NumeroLote)
                          .Campo("", "InscricaoPrestador", SomenteDigitos(Emitente.InscMun))
                          .Fecha("", "Cabecalho")
                          .Fecha("", Elemento.DocElemento)
                          .Xml();
}

void TVEZuNFSeProviderISSSaoPaulo::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.NumeroLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  const TDocElement& Elemento = PegaConfigMsgDados().ConsultarLote;
  TMensagemXml Xml;
  AbrePedido(Xml, Elemento);
  // Unlike the situation query, this one identifies the batch by its number and the sender alone,
  // without the municipal registration.
  Resposta.XmlEnvio = Xml.Campo("", "NumeroLote", Resposta.NumeroLote)
                          .Fecha("", "Cabecalho")
                          .Fecha("", Elemento.DocElemento)
                          .Xml();
}

void TVEZuNFSeProviderISSSaoPaulo::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  // Both fields are checked before leaving, so a call that lacks number and series reports the two
  // errors together.
  if (Resposta.NumeroRps.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
  if (Resposta.SerieRps.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieRps);
  if (Resposta.Erros.Count() > 0) return;
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  const TDocElement& Elemento = PegaConfigMsgDados().ConsultarNFSeRps;
  TMensagemXml Xml;
  AbrePedido(Xml, Elemento);
  // Detalhe is a sibling of Cabecalho and does not inherit its empty xmlns, so it repeats the
  // attribute. ChaveRPS lies inside Detalhe and needs none.
  Resposta.XmlEnvio = Xml.Fecha("", "Cabecalho")
                          .Abre("", "Detalhe", " xmlns=\"\"")
                          .Abre("", "ChaveRPS")
                          .Campo("", "InscricaoPrestador", SomenteDigitos(Emitente.InscMun))
                          .Campo("", "SerieRPS", Resposta.SerieRps)
                          .Campo("", "NumeroRPS", Resposta.NumeroRps)
                          .Fecha("", "ChaveRPS")
                          .Fecha("", "Detalhe")
                          .Fecha("", Elemento.DocElemento)
                          .Xml();
}

void TVEZuNFSeProviderISSSaoPaulo::PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  // Type 4 is the services-taken query, which has its own required fields and request root. Every
  // other type is answered by the note number alone, so other filters in Info have no effect here.
  if (Info.tpConsulta == 4) {
    PreparaConsultaNFSeServicoTomado(Resposta);
    return;
  }
  if (Info.NumeroIniNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  // One response type serves two operations, so Metodo records which of them this request belongs
  // to. It is set only after the input has passed its checks.
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  const TDocElement& Elemento = PegaConfigMsgDados().ConsultarNFSe;
  TMensagemXml Xml;
  AbrePedido(Xml, Elemento);
  Resposta.XmlEnvio = Xml.Fecha("", "Cabecalho")
                          .Abre("", "Detalhe", " xmlns=\"\"")
                          .Abre("", "ChaveNFe")
                          .Campo("", "InscricaoPrestador", SomenteDigitos(Emitente.InscMun))
                          .Campo("", "NumeroNFe", Info.NumeroIniNFSe)
                          .Fecha("", "ChaveNFe")
                          .Fecha("", "Detalhe")
                          .Fecha("", Elemento.DocElemento)
                          .Xml();
}

void TVEZuNFSeProviderISSSaoPaulo::PreparaConsultaNFSeServicoTomado(
    TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  if (Info.CNPJTomador.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemCnpjTomador);
  // A date of 0 is the unset TDateTime. All three checks run before the return, so up to three
  // errors are reported at once.
  if (Info.DataInicial == 0) AdicionaErro(Resposta, TMensagemNFSe::msgSemDataInicial);
  if (Info.DataFinal == 0) AdicionaErro(Resposta, TMensagemNFSe::msgSemDataFinal);
  if (Resposta.Erros.Count() > 0) return;
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSeServicoTomado;
  const TDocElement& Elemento = PegaConfigMsgDados().ConsultarNFSeServicoTomado;
  TMensagemXml Xml;
  AbrePedido(Xml, Elemento);
  // Despite the field's name a CPF works too: 11 digits are written as CPF. The group goes into
  // the header, right after the sender's, because Cabecalho is still open.
  GrupoCpfOuCnpj(Xml, "CPFCNPJ", Info.CNPJTomador);
  Resposta.XmlEnvio = Xml.Campo("", "dtInicio", FormatDateTime("yyyy-mm-dd", Info.DataInicial))
                          .Campo("", "dtFim", FormatDateTime("yyyy-mm-dd", Info.DataFinal))
                          .Campo("", "NumeroPagina", std::to_string(Info.Pagina))
                          .Fecha("", "Cabecalho")
                          .Fecha("", Elemento.DocElemento)
                          .Xml();
}

void TVEZuNFSeProviderISSSaoPaulo::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  // The registration and the number are reduced to digits once and then used for both the signed
  // text and the XML, so the two cannot disagree.
  const std::string InscMun =
      SomenteDigitos(Componente().Configuracoes().Geral().Emitente.InscMun);
  const std::string Numero = SomenteDigitos(Info.NumeroNFSe);
  // The signed text is the registration filled to 8 digits followed by the note number filled to
  // 12. Registration 1234567 and note 45 give 01234567000000000045. The padding exists only in
  // this text; the XML below carries the plain digits.
  const std::string Assinatura = Componente().SSL().CalculaHashAssinado(
      Utf8ParaWindows1252(CompletaEsquerda(InscMun, 8, '0') + CompletaEsquerda(Numero, 12, '0')),
      TSSLDgst::dgstSHA1);
  const TDocElement& Elemento = PegaConfigMsgDados().CancelarNFSe;
  TMensagemXml Xml;
  AbrePedido(Xml, Elemento);
  // The signature belongs to Detalhe and not to the key, so it is written after ChaveNFe is
  // closed.
  Resposta.XmlEnvio = Xml.Campo("", "transacao", "false")
                          .Fecha("", "Cabecalho")
                          .Abre("", "Detalhe", " xmlns=\"\"")
                          .Abre("", "ChaveNFe")
                          .Campo("", "InscricaoPrestador", InscMun)
                          .Campo("", "NumeroNFe", Numero)
                          .Fecha("", "ChaveNFe")
                          .Campo("", "AssinaturaCancelamento", Assinatura)
                          .Fecha("", "Detalhe")
                          .Fecha("", Elemento.DocElemento)
                          .Xml();
}

// Replies.

void TVEZuNFSeProviderISSSaoPaulo::LeMensagensRetorno(TElementoXml Raiz,
                                                      TNFSeWebserviceResponse& Resposta,
                                                      const std::string& Elemento) {
  // An Erro is kept even without a description, because LeRetorno judges success by the number of
  // errors and dropping one could make a refused request look accepted. Alerts do not affect
  // success, so those without text are skipped.
  for (const TElementoXml& Erro : Raiz.Filhos(Elemento)) {
    TNFSeEventoCollectionItem& Item = Resposta.Erros.AdicionaItem();
    Item.Codigo = Texto(Erro, "Codigo");
    Item.Descricao = Texto(Erro, "Descricao");
    // When the error concerns one RPS of a batch, its number and series go into Correcao so that
    // the user can find the note.
    if (const TElementoXml Chave = Erro.FilhoLocal("ChaveRPS"))
      Item.Correcao =
          "Numero/Série Rps: " + Texto(Chave, "NumeroRPS") + "/" + Texto(Chave, "SerieRPS");
  }
  for (const TElementoXml& Alerta : Raiz.Filhos("Alerta")) {
    const std::string Descricao = Texto(Alerta, "Descricao");
    if (Descricao.empty()) continue;
    TNFSeEventoCollectionItem& Item = Resposta.Alertas.AdicionaItem();
    Item.Codigo = Texto(Alerta, "Codigo");
    Item.Descricao = Descricao;
  }
}

std::optional<TArvoreXml> TVEZuNFSeProviderISSSaoPaulo::LeRetorno(
    TNFSeWebserviceResponse& Resposta) {
  // Nothing thrown while parsing is caught here; the callers run this inside a try block and pass
  // the exception to ErroLeitura.
  if (Resposta.XmlRetorno.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    Resposta.Sucesso = false;
    return std::nullopt;
  }
  TArvoreXml Doc = TArvoreXml::Le(Resposta.XmlRetorno);
  LeMensagensRetorno(Doc.Raiz(), Resposta, "Erro");
  // Success means that no error is recorded in Resposta, including any added before the reply was
  // read. The municipality's own Sucesso text does not decide it and is only stored in Situacao.
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  Resposta.Situacao = Texto(Doc.Raiz().FilhoLocal("Cabecalho"), "Sucesso");
  return Doc;
}

std::string TVEZuNFSeProviderISSSaoPaulo::PegaNumeroNFe(TElementoXml NFe) {
  return Texto(NFe.FilhoLocal("ChaveNFe"), "NumeroNFe");
}

std::string TVEZuNFSeProviderISSSaoPaulo::PegaNumeroRps(TElementoXml NFe) {
  return Texto(NFe.FilhoLocal("ChaveRPS"), "NumeroRPS");
}

void TVEZuNFSeProviderISSSaoPaulo::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    // A batch reply brings the batch number and a single one brings the pair of keys. Both places
    // are read in either case, and fields whose element is missing become empty.
    Resposta.NumeroLote =
        Texto(Raiz.FilhoLocal("Cabecalho").FilhoLocal("InformacoesLote"), "NumeroLote");
    const TElementoXml Chaves = Raiz.FilhoLocal("ChaveNFeRPS");
    Resposta.NumeroRps = Texto(Chaves.FilhoLocal("ChaveRPS"), "NumeroRPS");
    Resposta.NumeroNota = Texto(Chaves.FilhoLocal("ChaveNFe"), "NumeroNFe");
    Resposta.CodigoVerificacao = Texto(Chaves.FilhoLocal("ChaveNFe"), "CodigoVerificacao");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSSaoPaulo::TrataRetornoConsultaSituacao(
    TNFSeConsultaSituacaoResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    bool Ok = false;
    // Uses the true or false that LeRetorno has just stored in Situacao, so it cannot move ahead
    // of that call.
    Resposta.DescSituacao =
        DescreveSituacaoLoteRps(DecodificaSituacaoLoteRps(Ok, Resposta.Situacao));
    Resposta.NumeroLote = Texto(
        Doc->Raiz().FilhoLocal("Cabecalho").FilhoLocal("InformacoesLote"), "NumeroLote");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSSaoPaulo::CarregaNotas(TNFSeWebserviceResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const std::vector<TElementoXml> Lidas = Doc->Raiz().Filhos("NFe");
    // A reply without notes gets msgNenhumaNFSe in addition to whatever errors the municipality
    // sent.
    if (Lidas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    TNotasFiscais& Notas = Componente().NotasFiscais();
    for (const TElementoXml& NFe : Lidas) {
      const std::string Rps = PegaNumeroRps(NFe), Numero = PegaNumeroNFe(NFe);
      // A note that was just sent is known by its RPS number and may not have an NFS-e number yet,
      // so the RPS is tried first. Empty numbers are never looked up, as they could match an
      // unrelated note that also lacks one. If both searches fail the pointer stays null and a new
      // note is loaded.
      TNotaFiscal* Nota = Rps.empty() ? nullptr : Notas.BuscaPorNumeroRps(Rps);
      if (!Nota && !Numero.empty()) Nota = Notas.BuscaPorNumeroNFSe(Numero);
      SalvaArquivoNFSe(CarregaNotaXml(Nota, NFe.XmlExterno()));
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderISSSaoPaulo::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  CarregaNotas(Resposta);
}

void TVEZuNFSeProviderISSSaoPaulo::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  CarregaNotas(Resposta);
}

void TVEZuNFSeProviderISSSaoPaulo::TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  // Serves the query by number and the services-taken query alike, since both replies list their
  // notes as NFe children of the root.
  CarregaNotas(Resposta);
}

void TVEZuNFSeProviderISSSaoPaulo::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    // The returned document is not needed: the messages, Sucesso and Situacao that LeRetorno
    // writes into Resposta are the whole outcome of a cancellation.
    LeRetorno(Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
