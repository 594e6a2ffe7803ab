// ISSNet 1.x: the ABRASF 1 family on the ISSNet schema set, every request
// escaped with its XML declaration inside "xml" under the operation element
// of the ISSNet web-service namespace. ISSNet 2.04: the ABRASF 2 messages
// as XML under "nfse:" + operation, queries and cancellation of its own.
#include "nfse/providers/ABRASF/Provedores/ISSNet.h"

#include <algorithm>
#include <cctype>

#include "fiscal/core/DFeUtil.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/PerfilProvedor.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using A = TConfigAssinar;
using E = TConfigSchemas;
using M = TConfigMsgDados;

// The schema base of the messages, a provider setting of the table.
constexpr const char* BaseISSNet = "ISSNet";
// Key of the service address, kept apart from BaseISSNet because the schema files and the
// operations live under different paths of the same setting.
constexpr const char* ServicoISSNet = "ISSNetServico";

// Lowers byte by byte, so the result has the same length and a position found in it is valid in
// the original text; ValidaSchema depends on this. The unsigned char matters because std::tolower
// is undefined for negative values.
std::string Minusculas(std::string_view Texto) {
  std::string R(Texto);
  std::transform(R.begin(), R.end(), R.begin(),
                 [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return R;
}

// The opening tag Nome ("<Nome>" or "<Nome " ...) from De on.
size_t Abertura(std::string_view Texto, const std::string& Nome, size_t De = 0) {
  // A match counts only if the name ends there. In "<RpsX><Rps>" with Nome "Rps", the first hit is
  // at 0 and the character at 0 + 1 + 3 = 4 is "X", so the search goes on; the next hit is at 6,
  // the character at 10 is ">", and 6 is returned. A text cut right after the name gives no match.
  for (size_t P = Texto.find("<" + Nome, De); P != std::string_view::npos;
       P = Texto.find("<" + Nome, P + 1)) {
    const size_t Depois = P + 1 + Nome.size();
    if (Depois < Texto.size() && (Texto[Depois] == '>' || Texto[Depois] == '/' ||
                                  std::isspace(static_cast<unsigned char>(Texto[Depois]))))
      return P;
  }
  return std::string_view::npos;
}

// Settings of version 1.x: each message has its own schema file and namespace, and the request
// travels as escaped text. The writer and reader classes below cover what these options can't
// express.
const TPerfilProvedor PerfilISSNet = [] {
  TPerfilProvedor P;
  P.Geral.Identificador = "";
  P.Mensagens.PrefixoTS = "tc";
  // Each row joins a message with the schema path appended to the address of BaseISSNet. The path
  // is part of the namespace, so a change here changes the XML sent.
  P.Mensagens.Elementos = {
      {&M::XmlRps, "/tipos_complexos.xsd", {}, {}, BaseISSNet},
      {&M::LoteRps, "/servico_enviar_lote_rps_envio.xsd", {}, {}, BaseISSNet},
      {&M::ConsultarSituacao, "/servico_consultar_situacao_lote_rps_envio.xsd", {}, {}, BaseISSNet},
      {&M::ConsultarLote, "/servico_consultar_lote_rps_envio.xsd", {}, {}, BaseISSNet},
      {&M::ConsultarNFSeRps, "/servico_consultar_nfse_rps_envio.xsd", {}, {}, BaseISSNet},
      {&M::ConsultarNFSe, "/servico_consultar_nfse_envio.xsd", {}, {}, BaseISSNet},
      {&M::CancelarNFSe, "/servico_cancelar_nfse_envio.xsd", {}, {}, BaseISSNet},
      {&M::ConsultarLinkNFSe, "/servico_consultar_url_visualizacao_nfse_serie_envio.xsd", {}, {},
       BaseISSNet},
  };
  P.Assinatura.Assina = {&A::LoteRps, &A::CancelarNFSe};
  P.Schemas.Todos = "***";
  // The same file names as in Elementos, without the leading slash. Both tables must change
  // together, or a message would be checked against a schema other than the one it declares.
  P.Schemas.PorServico = {
      {&E::Recepcionar, "servico_enviar_lote_rps_envio.xsd"},
      {&E::ConsultarSituacao, "servico_consultar_situacao_lote_rps_envio.xsd"},
      {&E::ConsultarLote, "servico_consultar_lote_rps_envio.xsd"},
      {&E::ConsultarNFSeRps, "servico_consultar_nfse_rps_envio.xsd"},
      {&E::ConsultarNFSe, "servico_consultar_nfse_envio.xsd"},
      {&E::CancelarNFSe, "servico_cancelar_nfse_envio.xsd"},
      {&E::ConsultarLinkNFSe, "servico_consultar_url_visualizacao_nfse_serie_envio.xsd"}};
  P.Schemas.DaInstalacao = true;
  // "PrefixoPadrao" repeats the "tc" of PrefixoTS, so the writer's elements and the message's
  // types share one prefix.
  P.Escritor = {{"FormatoItemListaServico", 3}, {"DivAliq100", true},
                {"NrOcorrValorPis", 1},         {"NrOcorrValorCofins", 1},
                {"NrOcorrValorInss", 1},        {"NrOcorrValorIr", 1},
                {"NrOcorrValorCsll", 1},        {"NrOcorrValorIss", 1},
                {"NrOcorrAliquota", 1},         {"PrefixoPadrao", std::string("tc")}};
  // Provider parameters override the fixed options above: "NaoFormatarItemServico" takes the item
  // format from 3 to 4, and "NaoDividir100" turns the division of the rate off.
  P.RegrasEscritor.PorParametro = {{"NaoFormatarItemServico", "", {"FormatoItemListaServico", 4}},
                                   {"NaoDividir100", "", {"DivAliq100", false}}};
  // Both roles come from the provider's section and differ in the path that follows the address:
  // one for the schemas, one for the service.
  P.Uris = {{BaseISSNet, TFonteUri::fuSecao, "", "/webserviceabrasf/vsd"},
            {ServicoISSNet, TFonteUri::fuSecao, "", "/webservice/nfd"}};
  TOperacoesPerfil& Op = P.Operacoes;
  // With no prefix, the namespace is declared on the operation element itself, unlike the 2.04
  // profile, which declares "nfse" on the envelope.
  Op.Forma.Envoltorios = {{"{Op}", "", ServicoISSNet, TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"xml", TConteudoParte::cpEscapado, std::string(DeclaracaoXmlUtf8)};
  Op.Acao = {TOrigemAcao::oaPapel, ServicoISSNet, "/"};
  // "{Op}Result" follows the operation's exact spelling, so the batch answer is looked for in
  // "RecepcionarLoteRpsResult" and then in "EnviarLoteRpsResposta".
  Op.Caminho = {"{Op}Result", "{Resposta}"};
  // The spelling is irregular on purpose of the lookup: "ConsultaSituacaoLoteRPS" and
  // "ConsultarNFSePorRPS" also build the action and the result element, where XML names are
  // case-sensitive, so they must not be made uniform.
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opConsultarSituacao, "ConsultaSituacaoLoteRPS", "ConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "ConsultarNFSePorRPS", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
  };
  // Decoding goes first because the answer is text inside the result element. Only then is there
  // an inner XML declaration to remove, and spaces and prefixes of real tags to clean.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags(), PassoRemovePrefixosPadrao(),
                     PassoLimpaQuebrasDeLinha()};
  return P;
}();

// "CodigoPais" of the service written for a taker abroad.
void PaisDoServicoNoExterior(const TNFSe& NFSe, TNFSeWClass& Escritor) {
  // Either sign is enough, the municipality code "9999999" or the state "EX". The 2.04 profile
  // starts this option at -1, and the note's adjustment raises it to 1.
  const TEndereco& E = NFSe.Tomador.Endereco;
  if (E.CodigoMunicipio == "9999999" || E.UF == "EX")
    Escritor.AplicaAjuste({"NrOcorrCodigoPaisServico", 1});
}

// "ValorIss" and "Aliquota" always written for the Simples Nacional and the MEI.
void IssNoSimplesOuMei(const TNFSe& NFSe, TNFSeWClass& Escritor) {
  // One condition is enough: a note with the special regime gets both elements even when it isn't
  // marked as Simples Nacional.
  if (NFSe.OptanteSimplesNacional == TnfseSimNao::snSim ||
      NFSe.RegimeEspecialTributacao == TnfseRegimeEspecialTributacao::retMicroempresarioIndividual) {
    Escritor.AplicaAjuste({"NrOcorrValorIss", 1});
    Escritor.AplicaAjuste({"NrOcorrAliquota", 1});
  }
}

// Settings of version 2.04. The options in P.Escritor are the base for each note, and the two
// functions in RegrasEscritor.PorNota adjust the writer according to the note's data.
const TPerfilProvedor PerfilISSNet204 = [] {
  TPerfilProvedor P;
  P.Geral.ConsultaPorFaixaPreencherNumNfseFinal = true;
  TVEZuNFSeXServicosDispobilizados S;
  // Flags left out of these chains keep their defaults. The services turned on here have their
  // rows in Op.Linhas below.
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.ConsultarServicoPrestado = S.ConsultarServicoTomado = true;
  S.CancelarNfse = S.SubstituirNfse = S.ConsultarLinkNfse = true;
  P.Geral.ServicosDisponibilizados = S;
  P.Assinatura.Assina = {&A::Rps,
                         &A::LoteRps,
                         &A::ConsultarNFSeRps,
                         &A::ConsultarNFSePorFaixa,
                         &A::ConsultarNFSeServicoPrestado,
                         &A::ConsultarNFSeServicoTomado,
                         &A::ConsultarLinkNFSe,
                         &A::CancelarNFSe,
                         &A::RpsGerarNFSe,
                         &A::SubstituirNFSe};
  P.Assinatura.UsarIdentificador = false;
  P.Versoes = {"2.04", "1.00"};
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Mensagens.GerarPrestadorLoteRps = true;
  // "NrOcorrDiscriminacao" and "NrOcorrCodigoMunicipio" are at -1 while their "2" counterparts are
  // at 1. The members of each pair work together, so changing one calls for looking at the other.
  P.Escritor = {{"FormatoAliq", static_cast<int32_t>(tcxDecimal2)},
                {"NrOcorrCodigoTributacaoMunicipio", 0},
                {"NrOcorrCodigoNbs", 0},
                {"NrOcorrInformacoesComplementares", 0},
                {"NrOcorrDiscriminacao", -1},
                {"NrOcorrCodigoMunicipio", -1},
                {"NrOcorrDiscriminacao2", 1},
                {"NrOcorrCodigoMunicipio2", 1},
                {"NrOcorrCodigoPaisServico", -1},
                {"NrOcorrCodigoPaisTomador", -1},
                {"TagTomador", std::string("TomadorServico")}};
  // Each function is stored with its own name as text and runs with the note and its writer, so
  // its changes affect that note's writer and not the shared profile.
  P.RegrasEscritor.PorNota = {{"PaisDoServicoNoExterior", PaisDoServicoNoExterior},
                              {"IssNoSimplesOuMei", IssNoSimplesOuMei}};
  P.Uris = {{"WebService", TFonteUri::fuConstante, Uris::AbrasfWebService}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Forma.Envoltorios = {{"{Op}", "nfse", "WebService", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Cabecalho = {"nfseCabecMsg", TConteudoParte::cpFilhoXml};
  Op.Forma.Dados = {"nfseDadosMsg", TConteudoParte::cpFilhoXml};
  Op.Acao = {TOrigemAcao::oaPapel, "WebService", "/"};
  Op.Caminho = {"{Resposta}"};
  // Most answers end in "Resposta", but the substitution's is "SubstituirNfseResult", and the
  // range query answers as "ConsultarNfseFaixaResposta".
  Op.Linhas = {
      {O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
      {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
      {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
      {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
      {O::opConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"},
      {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
      {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
       "ConsultarNfseServicoPrestadoResposta"},
      {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
       "ConsultarNfseServicoTomadoResposta"},
      {O::opConsultarLinkNFSe, "ConsultarUrlNfse", "ConsultarUrlNfseResposta"},
      {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
      {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResult"},
  };
  // The bare "&" is escaped again right after decoding, before the text is handled as XML.
  // Prefixes are not removed in this list, unlike in 1.x; the note reader removes them in
  // AjustaTextoLimpo.
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoSubstitui("&", "&amp;"),
                     PassoRemoveEspacosEntreTags(), PassoLimpaQuebrasDeLinha()};
  return P;
}();

}  // namespace

// Shared by the readers of both versions, so a note is cleaned the same way whichever version it
// was issued in.
std::string LimpaTextoISSNet(std::string_view Texto) {
  return LimpaQuebrasDeLinha(RemovePrefixosPadrao(Texto));
}

// Wraps the first tax number of the message in "tc:CpfCnpj": "<tc:Cnpj>1</tc:Cnpj>" becomes
// "<tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj>". At most one element is wrapped, and the text
// comes back unchanged when there is nothing to wrap, when it is already wrapped, when an RPS
// opens before it or when it is not closed.
std::string EnvolveCpfCnpjISSNet(std::string_view Texto) {
  size_t Inicio = std::string_view::npos;
  std::string Tag;
  // Keeps the earlier of the two tags. A tag that isn't found gives npos, the largest size_t, so
  // it can never pass the "<" test.
  for (const char* Nome : {"Cnpj", "Cpf"})
    if (const size_t P = Texto.find(AberturaXml("tc:", Nome)); P < Inicio) {
      Inicio = P;
      Tag = Nome;
    }
  if (Inicio == std::string_view::npos) return std::string(Texto);
  const std::string Grupo = AberturaXml("tc:", "CpfCnpj");
  // Looks at the text just before the tag for the group's opening, which avoids a double wrap. The
  // size test comes first because the subtraction is unsigned and would wrap around near the start
  // of the text.
  if (Inicio >= Grupo.size() && Texto.substr(Inicio - Grupo.size(), Grupo.size()) == Grupo)
    return std::string(Texto);
  // A tax number after the start of an RPS belongs to that RPS, not to the message's own
  // identification. When neither spelling is found the minimum is npos, which is not below Inicio,
  // and the wrap goes on.
  if (std::min(Abertura(Texto, "tc:Rps"), Abertura(Texto, "Rps")) < Inicio)
    return std::string(Texto);
  const std::string Fecha = FechamentoXml("tc:", Tag);
  const size_t Fim = Texto.find(Fecha, Inicio);
  if (Fim == std::string_view::npos) return std::string(Texto);
  // Position just past the closing tag, so the element is moved whole, its own tags included.
  const size_t Ate = Fim + Fecha.size();
  return std::string(Texto.substr(0, Inicio)) +
         TMensagemXml()
             .Abre("tc:", "CpfCnpj")
             .Pronto(Texto.substr(Inicio, Ate - Inicio))
             .Fecha("tc:", "CpfCnpj")
             .Xml() +
         std::string(Texto.substr(Ate));
}

// Writes the tax number directly followed by the municipal registration; the order of the two
// calls is the order in the XML.
TElementoXml TNFSeW_ISSNet::GeraPrestador() {
  const TIdentificacao& I = NFSe.Prestador.IdentificacaoPrestador;
  TElementoXml Prestador = CriaNo("Prestador");
  Prestador.Adiciona(GeraCpfCnpj(I.CpfCnpj));
  Prestador.Adiciona(AdicionaNo(tcxTexto, "#35", "InscricaoMunicipal", 1, 15, 0,
                                I.InscricaoMunicipal, "Inscrição Municipal"));
  return Prestador;
}

// The place of service goes out under this version's own element name, with the code reduced to
// digits, so "52.08707" would be written as "5208707".
TElementoXml TNFSeW_ISSNet::GeraCodigoMunicipioServico() {
  return AdicionaNo(tcxTexto, "#33", "MunicipioPrestacaoServico", 1, 7, 1,
                    SomenteDigitos(NFSe.Servico.CodigoMunicipio), "Código do Município");
}

// Assigns the vector, so whatever the caller had in Nos is replaced by this pair: the city code,
// digits only, and the state.
void TNFSeW_ISSNet::GeraCodigoMunicipioTomador(std::vector<TElementoXml>& Nos) {
  const TEndereco& E = NFSe.Tomador.Endereco;
  Nos = {AdicionaNo(tcxTexto, "#43", "Cidade", 7, 7, 0, SomenteDigitos(E.CodigoMunicipio),
                    "Código do Município"),
         AdicionaNo(tcxTexto, "#44", "Estado", 2, 2, 0, E.UF, "Sigla da UF")};
}

// Hook of the reader: receives the cleaned text of a note and applies this provider's cleaning on
// top of it.
std::string TNFSeR_ISSNet::AjustaTextoLimpo(std::string Limpo) const {
  return LimpaTextoISSNet(Limpo);
}

// Built again from the same address on each call. GeraMsgDadosCancelaNFSe writes this text and
// ValidaSchema later searches for it, so the order and spacing of the three declarations must be
// the same for both.
std::string TVEZuNFSeProviderISSNet::NamespacesCancelamento() const {
  const std::string B = Uri(BaseISSNet);
  return DeclaracaoNamespace("ts", B + "/tipos_simples.xsd") + DeclaracaoNamespace("tc", B + "/tipos_complexos.xsd") +
         DeclaracaoNamespace("p1", B + "/servico_cancelar_nfse_envio.xsd");
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderISSNet::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_ISSNet>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderISSNet::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ISSNet>(NFSe, this);
}

// Builds only the "Pedido" part of the cancellation; ValidaSchema later wraps it in
// "p1:CancelarNfseEnvio". The note is identified by its number together with the configured
// emitter and municipality.
void TVEZuNFSeProviderISSNet::GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                                                      TNFSeParamsResponse& Params) {
  // Replaces the namespace received in Params, so the declarations on "Pedido" are exactly those
  // that ValidaSchema takes out.
  Params.NameSpace = NamespacesCancelamento();
  const std::string& t = Params.Prefixo2;
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  const int Cidade = Componente().Configuracoes().Geral().CodigoMunicipio();
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "Pedido", Params.NameSpace)
                          .Abre(t, "InfPedidoCancelamento", Params.IdAttr)
                          .Abre(t, "IdentificacaoNfse")
                          .Campo(t, "Numero", Inf.NumeroNFSe)
                          .Campo(t, "Cnpj", CaracteresCpfCnpj(Emitente.CNPJ))
                          .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, t))
                          .Campo(t, "CodigoMunicipio", std::to_string(Cidade))
                          .Fecha(t, "IdentificacaoNfse")
                          .Campo(t, "CodigoCancelamento", Inf.CodigoCancelamento)
                          .Pronto(Params.Motivo)
                          .Fecha(t, "InfPedidoCancelamento")
                          .Fecha("", "Pedido")
                          .Xml();
}

// Last change to the message before it goes out. Cancellation gets its root element here; the
// other services get the "tc:CpfCnpj" group and then the family's validation.
void TVEZuNFSeProviderISSNet::ValidaSchema(TNFSeWebserviceResponse& Resposta,
                                           TOperacaoNFSe Servico) {
  if (Servico != TOperacaoNFSe::opCancelarNFSe) {
    // The wrap must come before the family's validation, so that what is checked is the text that
    // will be sent.
    Resposta.XmlEnvio = EnvolveCpfCnpjISSNet(Resposta.XmlEnvio);
    TVEZuNFSeProviderABRASFv1::ValidaSchema(Resposta, Servico);
    return;
  }
  const std::string Declaracoes = NamespacesCancelamento();
  std::string Pedido = Resposta.XmlEnvio;
  // Removes the declarations from "Pedido", as they move to the new root. The search ignores case,
  // and the erase can use the length of Declaracoes because lowering keeps each byte's position.
  // If they aren't found, the request is wrapped as it is.
  if (const size_t P = Minusculas(Pedido).find(Minusculas(Declaracoes)); P != std::string::npos)
    Pedido.erase(P, Declaracoes.size());
  // The root uses "p1", the prefix that NamespacesCancelamento binds to the cancellation schema.
  // This branch ends here, without calling the family's ValidaSchema.
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("p1:", "CancelarNfseEnvio", Declaracoes)
                          .Pronto(Pedido)
                          .Fecha("p1:", "CancelarNfseEnvio")
                          .Xml();
}

// The 2.04 answers go through the same cleaning, since that profile's AjusteRetorno leaves the
// prefixes in place.
std::string TNFSeR_ISSNet204::AjustaTextoLimpo(std::string Limpo) const {
  return LimpaTextoISSNet(Limpo);
}

// Texts for the codes whose meaning is set here; a value without a case, such as no3, gets the
// family's description.
std::string TVEZuNFSeProviderISSNet204::DescreveNaturezaOperacao(TnfseNaturezaOperacao Valor) {
  using N = TnfseNaturezaOperacao;
  switch (Valor) {
    case N::no1: return "1 - Exigível";
    case N::no2: return "2 - Não Incidência";
    case N::no4: return "4 - Exportação";
    case N::no5: return "5 - Imunidade";
    case N::no6: return "6 - Exigibilidade Suspensa por Decisão Judicial";
    case N::no7: return "7 - Exigibilidade Suspensa por Processo Administrativo";
    default: return TVEZuNFSeProviderABRASFv2::DescreveNaturezaOperacao(Valor);
  }
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderISSNet204::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ISSNet204>(NFSe, this);
}

// Writes the configured emitter under the element named by Grupo and returns the same M, so
// callers go on chaining. M must outlive the chain, which is why they keep it in a local variable.
TMensagemXml& TVEZuNFSeProviderISSNet204::GravaEmitente(TMensagemXml& M, const std::string& Grupo) {
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  return M.Abre("", Grupo)
      .Abre("", "CpfCnpj")
      .Pronto(MontaTagCnpjCpf(Emitente.CNPJ, ""))
      .Fecha("", "CpfCnpj")
      .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, ""))
      .Fecha("", Grupo);
}

void TVEZuNFSeProviderISSNet204::GeraMsgDadosConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  // The inner call opens the root before GravaEmitente runs, so the emitter comes first inside it
  // and the protocol follows.
  GravaEmitente(M.Abre("", E, Params.NameSpace), "Prestador").Campo("", "Protocolo", Resposta.Protocolo);
  // The batch number is sent only when the configuration asks for it; otherwise the protocol alone
  // identifies the batch.
  if (PegaConfigMsgDados().UsarNumLoteConsLote) M.Campo("", "NumeroLote", Resposta.NumeroLote);
  Resposta.XmlEnvio = M.Fecha("", E).Xml();
}

void TVEZuNFSeProviderISSNet204::GeraMsgDadosConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  // The RPS comes first and the emitter after it, both inside "Pedido". The root is left open in
  // M, and the last statement closes "Pedido" and then the root.
  M.Abre("", E, Params.NameSpace)
      .Abre("", "Pedido")
      .Abre("", "IdentificacaoRps")
      .Campo("", "Numero", Resposta.NumeroRps)
      .Campo("", "Serie", Resposta.SerieRps)
      .Campo("", "Tipo", Resposta.TipoRps)
      .Fecha("", "IdentificacaoRps");
  Resposta.XmlEnvio = GravaEmitente(M, "Prestador").Fecha("", "Pedido").Fecha("", E).Xml();
}

// Common body of the range, provided-service and taken-service queries. Params.Xml arrives as
// ready XML with the filters and goes between the emitter and the page number; only the root and
// the emitter's group vary.
void TVEZuNFSeProviderISSNet204::ConsultaComPedido(TNFSeConsultaNFSeResponse& Resposta,
                                                   const TNFSeParamsResponse& Params,
                                                   const std::string& Raiz,
                                                   const std::string& Grupo) {
  TMensagemXml M;
  Resposta.XmlEnvio = GravaEmitente(M.Abre("", Raiz, Params.NameSpace).Abre("", "Pedido"), Grupo)
                          .Pronto(Params.Xml)
                          .Campo("", "Pagina", std::to_string(Resposta.InfConsultaNFSe().Pagina))
                          .Fecha("", "Pedido")
                          .Fecha("", Raiz)
                          .Xml();
}

void TVEZuNFSeProviderISSNet204::GeraMsgDadosConsultaNFSeporFaixa(
    TNFSeConsultaNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  // The root is written out here instead of taken from Params.TagEnvio, as in the other two
  // callers of ConsultaComPedido.
  ConsultaComPedido(Resposta, Params, "ConsultarNfseFaixaEnvio", "Prestador");
}

void TVEZuNFSeProviderISSNet204::GeraMsgDadosConsultaNFSeServicoPrestado(
    TNFSeConsultaNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  ConsultaComPedido(Resposta, Params, "ConsultarNfseServicoPrestadoEnvio", "Prestador");
}

void TVEZuNFSeProviderISSNet204::GeraMsgDadosConsultaNFSeServicoTomado(
    TNFSeConsultaNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  // In a query of services taken, the emitter is the one asking and not the provider, so it goes
  // under "Consulente".
  ConsultaComPedido(Resposta, Params, "ConsultarNfseServicoTomadoEnvio", "Consulente");
}

void TVEZuNFSeProviderISSNet204::GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                                                         TNFSeParamsResponse& Params) {
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  const TConfiguracoesNFSe& Conf = Componente().Configuracoes();
  const TEmitenteConfNFSe& Emitente = Conf.Geral().Emitente;
  // Outside production the service takes only its own test municipality.
  const std::string Municipio = Conf.WebServices().AmbienteCodigo() == 1
                                    ? std::to_string(Conf.Geral().CodigoMunicipio())
                                    : "5002704";
  // Serie, CodigoVerificacao and Motivo arrive as ready XML and are inserted as they are, while
  // the fields passed to Campo are plain values. "InfPedidoCancelamento" carries both the
  // identifier and the second namespace as attributes.
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "CancelarNfseEnvio", Params.NameSpace)
                          .Abre("", "Pedido")
                          .Abre("", "InfPedidoCancelamento", Params.IdAttr + Params.NameSpace2)
                          .Abre("", "IdentificacaoNfse")
                          .Campo("", "Numero", Inf.NumeroNFSe)
                          .Pronto(Params.Serie)
                          .Abre("", "CpfCnpj")
                          .Pronto(MontaTagCnpjCpf(Emitente.CNPJ, ""))
                          .Fecha("", "CpfCnpj")
                          .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, ""))
                          .Campo("", "CodigoMunicipio", Municipio)
                          .Pronto(Params.CodigoVerificacao)
                          .Fecha("", "IdentificacaoNfse")
                          .Campo("", "CodigoCancelamento", Inf.CodigoCancelamento)
                          .Pronto(Params.Motivo)
                          .Fecha("", "InfPedidoCancelamento")
                          .Fecha("", "Pedido")
                          .Fecha("", "CancelarNfseEnvio")
                          .Xml();
}

// Checks the data before building the request and stops at the first failure, so at most one error
// is added and XmlEnvio is not built here. A note number makes the other search data unnecessary.
void TVEZuNFSeProviderISSNet204::PreparaConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) {
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  const TInfConsultaLinkNFSe& Inf = Resposta.InfConsultaLinkNFSe();
  const auto Falha = [&](TMensagemNFSe Mensagem) { AdicionaErro(Resposta, Mensagem); };
  if (Emitente.CNPJ.empty()) return Falha(TMensagemNFSe::msgSemCnpj);
  if (Emitente.InscMun.empty()) return Falha(TMensagemNFSe::msgSemInscMun);
  if (Inf.NumeroNFSe.empty()) {
    // Zero means not given for the RPS number and both dates. Without a note number, at least one
    // of the three must be present.
    if (Inf.NumeroRps == 0 && Inf.Competencia == 0 && Inf.DtEmissao == 0) return Falha(TMensagemNFSe::msgSemNumeroNFSe);
    // An RPS number identifies nothing without its series and type, so both are required once it
    // is given.
    if (Inf.NumeroRps != 0 && Inf.SerieRps.empty()) return Falha(TMensagemNFSe::msgSemSerieRps);
    if (Inf.NumeroRps != 0 && Inf.TipoRps.empty()) return Falha(TMensagemNFSe::msgSemTipoRps);
  }
  if (Inf.NumeroPagina == 0) return Falha(TMensagemNFSe::msgSemPagina);
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarLinkNFSe);
  // The builder below writes its elements without a prefix, so the one that came with the
  // parameters is cleared.
  Params.Prefixo2.clear();
  GeraMsgDadosConsultaLinkNFSe(Resposta, Params);
}

// Writes one search criterion even when several are filled, in this order of preference: note
// number, RPS, emission date, competence. A query with both an RPS number and an emission date
// therefore goes out by RPS only.
void TVEZuNFSeProviderISSNet204::GeraMsgDadosConsultaLinkNFSe(
    TNFSeConsultaLinkNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  const TInfConsultaLinkNFSe& Inf = Resposta.InfConsultaLinkNFSe();
  TMensagemXml M;
  GravaEmitente(M.Abre("", "ConsultarUrlNfseEnvio", Params.NameSpace).Abre("", "Pedido"),
                "Prestador");
  // Captures M by reference, so the period is written straight into the message at the point of
  // the call.
  const auto Periodo = [&M](const char* Nome, TDateTime Inicio, TDateTime Fim) {
    M.Abre("", Nome)
        .Campo("", "DataInicial", FormatDateTime("yyyy-mm-dd", Inicio))
        .Campo("", "DataFinal", FormatDateTime("yyyy-mm-dd", Fim))
        .Fecha("", Nome);
  };
  if (!Inf.NumeroNFSe.empty()) {
    M.Campo("", "NumeroNfse", Inf.NumeroNFSe);
  } else if (Inf.NumeroRps != 0) {
    M.Abre("", "IdentificacaoRps")
        .Campo("", "Numero", std::to_string(Inf.NumeroRps))
        .Campo("", "Serie", Inf.SerieRps)
        .Campo("", "Tipo", Inf.TipoRps)
        .Fecha("", "IdentificacaoRps");
  } else if (Inf.DtEmissao != 0) {
    // A single emission date becomes a period of one day, with the same start and end.
    Periodo("PeriodoEmissao", Inf.DtEmissao, Inf.DtEmissao);
  } else if (Inf.Competencia != 0) {
    const TDataDecomposta D = DecodeDate(Inf.Competencia);
    // TDateTime keeps days in its integer part and the time in its fraction, so the cast leaves
    // today at midnight, comparable with what EncodeDate returns.
    const TDateTime Hoje = static_cast<TDateTime>(static_cast<int64_t>(Agora()));
    // The period ends on the last day of the month or today, whichever is earlier. For a
    // competence of 2024-02-15, a query on 2024-03-10 covers 2024-02-01 to 2024-02-29, and one on
    // 2024-02-10 ends on 2024-02-10.
    const TDateTime Fim = std::min(EncodeDate(D.Ano, D.Mes, DiasNoMes(D.Ano, D.Mes)), Hoje);
    Periodo("PeriodoCompetencia", EncodeDate(D.Ano, D.Mes, 1), Fim);
  }
  // The page closes the request after whichever criterion was chosen; PreparaConsultaLinkNFSe has
  // already refused page zero.
  Resposta.XmlEnvio = M.Campo("", "Pagina", std::to_string(Inf.NumeroPagina))
                          .Fecha("", "Pedido")
                          .Fecha("", "ConsultarUrlNfseEnvio")
                          .Xml();
}

// Adds a summary for each link read and copies one of them to the response's own fields, so a
// caller that expects a single note needn't go through Resumos.
void TVEZuNFSeProviderISSNet204::TrataRetornoConsultaLinkNFSe(
    TNFSeConsultaLinkNFSeResponse& Resposta) {
  using RespostaABRASF::Texto;
  const auto Aparado = [](TElementoXml No, const char* Nome) { return Utf8::Apara(Texto(No, Nome)); };
  RespostaABRASF::TrataRetorno(
      Resposta, [](TElementoXml) {},
      [&](TElementoXml Raiz) {
        const TElementoXml Lista = Raiz.FilhoLocal("ListaLinks");
        // Success depends on the list being present. The error messages are read from the root
        // only when it is missing.
        Resposta.Sucesso = static_cast<bool>(Lista);
        if (!Lista) {
          LeMensagensRetorno(Raiz, Resposta);
          return;
        }
        const std::vector<TElementoXml> Links = Lista.Filhos("Links");
        if (Links.empty()) {
          AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
          return;
        }
        for (const TElementoXml& Link : Links) {
          const TElementoXml Nfse = Link.FilhoLocal("IdentificacaoNfse");
          if (!Nfse) return;
          const TElementoXml Rps = Link.FilhoLocal("IdentificacaoRps");
          // The reference points to the item already in the list, so the fields below are filled
          // in place.
          TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
          Resumo.NumeroNota = Aparado(Nfse, "Numero");
          Resumo.NumeroRps = Aparado(Rps, "Numero");
          Resumo.SerieRps = Aparado(Rps, "Serie");
          Resumo.Link = Aparado(Link, "UrlVisualizacaoNfse");
          // The first summary with a non-empty link supplies the response's fields. One with an
          // empty link is copied too, but Resposta.Link stays empty and the next summary
          // overwrites it.
          if (Resposta.Link.empty()) {
            Resposta.NumeroNota = Resumo.NumeroNota;
            Resposta.NumeroRps = Resumo.NumeroRps;
            Resposta.SerieRps = Resumo.SerieRps;
            Resposta.Link = Resumo.Link;
          }
        }
      });
}

void RegistraISSNet(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proISSNet, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderISSNet>(&PerfilISSNet));
  Registro.Registra(TnfseProvedor::proISSNet, {TVersaoNFSe::ve204},
                    FabricaDe<TVEZuNFSeProviderISSNet204>(&PerfilISSNet204));
}

}  // namespace NFSe
