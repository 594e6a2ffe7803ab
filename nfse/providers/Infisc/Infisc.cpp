/*
 * Builds the requests of one NFS-e provider and reads its answers, for layouts 1.00 and 1.01. A
 * profile built once per layout holds the fixed data (services, request elements, SOAP shape), and
 * registration binds each profile to its version. A request method checks its input and has Pedido
 * wrap the content into XmlEnvio; the matching answer method parses the return with LeRetorno,
 * collects messages and sets the response fields. The Resposta object carries everything between
 * the two steps, and Sucesso is decided by whether Erros is empty once the messages are read.
 */
#include "nfse/providers/Infisc/Infisc.h"

#include <exception>
#include <variant>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// Both layouts share this builder; V101 changes just the version text, the name given for signing
// and the signature settings. An operation is spread over several lists that have to stay aligned:
// the services flags, Mensagens.Elementos, Op.Linhas and, for 1.01, the signing list.
TPerfilProvedor MontaPerfil(bool V101) {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.ConsultarLote = S.ConsultarFaixaNfse = S.ConsultarNfseChave =
      S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Versoes = {V101 ? "1.1" : "1.00", "1.0", "versao"};

  P.Uris = {{"NameSpace", TFonteUri::fuNameSpace}};
  P.Mensagens.PapelNameSpace = "NameSpace";
  // The request elements, which the 1.01 layout signs whole.
  const auto Elemento = [V101](TDocElement TConfigMsgDados::*Campo, const char* Nome) {
    // The third field carries the element's name for 1.01 and stays empty for 1.00, matching the
    // signing list below, which is filled for 1.01 alone.
    return TPerfilElemento{Campo, std::nullopt, V101 ? Nome : "", Nome};
  };
  // These config fields are the ones the request methods later hand to Pedido, so each field used
  // there needs its entry here.
  P.Mensagens.Elementos = {Elemento(&TConfigMsgDados::LoteRps, "envioLote"),
                           Elemento(&TConfigMsgDados::ConsultarLote, "pedidoStatusLote"),
                           Elemento(&TConfigMsgDados::ConsultarNFSePorFaixa, "pedidoLoteNFSe"),
                           Elemento(&TConfigMsgDados::ConsultarNFSePorChave, "pedidoNFSe"),
                           Elemento(&TConfigMsgDados::CancelarNFSe, "pedCancelaNFSe")};
  if (V101) {
    // Holds the same five operations as Elementos, so in 1.01 queries are signed as well as the
    // batch and the cancellation.
    P.Assinatura.Assina = {&TConfigAssinar::LoteRps, &TConfigAssinar::ConsultarLote,
                           &TConfigAssinar::ConsultarNFSePorFaixa,
                           &TConfigAssinar::ConsultarNFSePorChave, &TConfigAssinar::CancelarNFSe};
    P.Assinatura.UsarIdentificador = false;
  }
  P.Schemas.Validar = false;

  // Each operation's request element holds the message; the namespace is
  // the envelope's default one and the action is empty.
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap11;
  Op.Forma.Envoltorios = {{"{Op}", "", "NameSpace", TLocalNamespace::lnNoEnvelope}};
  Op.Forma.Dados = {"", TConteudoParte::cpFilhoXml};
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  Op.Caminho = {"{Resposta}"};
  // One row per operation: the request element sent and the element expected in the reply. The
  // five rows match the five services switched on above.
  Op.Linhas = {
      {TOperacaoNFSe::opRecepcionar, "enviarLoteNotasRequest", "confirmaLote"},
      {TOperacaoNFSe::opConsultarLote, "obterCriticaLoteRequest", "resultadoLote"},
      {TOperacaoNFSe::opConsultarNFSePorFaixa, "obterLoteNotaFiscalRequest", "resPedidoLoteNFSe"},
      {TOperacaoNFSe::opConsultarNFSePorChave, "obterNotaFiscalRequest", "resPedidoNFSe"},
      {TOperacaoNFSe::opCancelarNFSe, "cancelarNotaFiscalRequest", "resCancelaNFSe"}};
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoRemoveEspacosEntreTags()};
  return P;
}

// A "yyyy-mm-dd hh:mm:ss" moment (or with "T"); 0 when empty or unreadable.
TDateTime DataHora(TElementoXml Pai, const char* Nome) {
  std::string Conteudo = TextoDoFilho(Pai, Nome);
  if (Conteudo.empty()) return 0;
  // Index 10 is the separator after the ten characters of yyyy-mm-dd. A space there becomes the T
  // that the date-time parser is given; a plain date has no index 10 and is left alone.
  if (Conteudo.size() > 10 && Conteudo[10] == ' ') Conteudo[10] = 'T';
  try {
    // The length picks the type: 10 characters or fewer are parsed as a date, while 19, as in
    // yyyy-mm-dd hh:mm:ss, are parsed as a date with time.
    return std::get<TDataHoraCampoXml>(
               LeConteudoTipado(Nome, Conteudo, Conteudo.size() > 10 ? tcxDataHora : tcxData))
        .Valor;
  } catch (const std::exception&) {
    // An unreadable date counts as absent, so it cannot abort the reading of the rest of the
    // answer.
    return 0;
  }
}

// The notes of an answer: its NFS-e children, else its NFSe ones.
std::vector<TElementoXml> Notas(TElementoXml Raiz) {
  // The second name is tried just when the first finds nothing, so an answer mixing both names
  // yields its NFS-e children alone.
  std::vector<TElementoXml> Lista = Raiz.Filhos("NFS-e");
  return Lista.empty() ? Raiz.Filhos("NFSe") : Lista;
}

}  // namespace

const TPerfilProvedor& PerfilInfisc() {
  // A function-local static is built on the first call and lives until the program ends.
  // Registration keeps its address in the factory, so it must not become a temporary or a plain
  // local.
  static const TPerfilProvedor Perfil = MontaPerfil(false);
  return Perfil;
}

const TPerfilProvedor& PerfilInfisc101() {
  static const TPerfilProvedor Perfil = MontaPerfil(true);
  return Perfil;
}

// One provider identifier is registered twice, and the version selects both the class and the
// profile. Pairing a class with the other profile would mix one layout's writer with the other's
// version and signature settings.
void RegistraInfisc(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proInfisc, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderInfisc>(&PerfilInfisc()));
  Registro.Registra(TnfseProvedor::proInfisc, {TVersaoNFSe::ve101},
                    FabricaDe<TVEZuNFSeProviderInfisc101>(&PerfilInfisc101()));
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderInfisc::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Infisc>(NFSe, this);
}

// The writer is the one method the 1.01 class replaces. Other differences come from its profile
// or, in the range query, from the configured version.
std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderInfisc101::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Infisc101>(NFSe, this);
}

// Not overridden for 1.01, so notes of both layouts go through the same reader.
std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderInfisc::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Infisc>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderInfisc::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

std::string TVEZuNFSeProviderInfisc::CodificaSimNao(TnfseSimNao Valor) {
  return Valor == TnfseSimNao::snSim ? "S" : "N";
}

// An unknown code yields snNao with Ok false, so the caller has to look at Ok to tell it from a
// real N. The comparison is case-sensitive: a lowercase s is unknown.
TnfseSimNao TVEZuNFSeProviderInfisc::DecodificaSimNao(bool& Ok, const std::string& Codigo) {
  Ok = Codigo == "S" || Codigo == "N";
  return Codigo == "S" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
}

// Replaces whatever opening tag the note has, attributes included, with a plain one. The search
// ignores case through the lowercase copy, while the content is cut from Xml itself and keeps its
// case.
std::string TVEZuNFSeProviderInfisc::TrocaRaizRps(const std::string& Xml) {
  const std::string Minusculo = Utf8::Minusculas(Xml);
  // The closing bracket is left out of the search text so that an opening tag with attributes is
  // found too; the next line then looks for where that tag ends.
  const size_t Abre = Minusculo.find("<nfs-e");
  const size_t Inicio = Abre == std::string::npos ? Abre : Xml.find('>', Abre);
  const size_t Fim = Minusculo.rfind("</nfs-e>");
  // Without an opening tag, its end or a closing tag after it, the text goes back unchanged. A
  // self-closed element falls here as well, having no closing tag.
  if (Inicio == std::string::npos || Fim == std::string::npos || Fim < Inicio) return Xml;
  return TMensagemXml()
      .Abre("", "NFS-e")
      .Pronto(Xml.substr(Inicio + 1, Fim - Inicio - 1))
      .Fecha("", "NFS-e")
      .Xml();
}

// The issuer's CNPJ always comes before the operation's own fields. Conteudo is inserted as
// finished XML, so callers build it with TMensagemXml rather than pass raw text.
std::string TVEZuNFSeProviderInfisc::Pedido(const TDocElement& Elemento,
                                            const TMensagemXml& Conteudo) {
  const TConfigWebServices& W = PegaConfigWebServices();
  // The envelope's namespace declared on the root too: the signature covers
  // the request in the namespace it is sent in.
  const std::string Declaracao = Elemento.xmlns.empty() ? std::string() : DeclaracaoNamespacePadrao(Elemento.xmlns);
  return TMensagemXml()
      .Abre("", Elemento.DocElemento,
            Declaracao + " " + W.AtribVerLote + "=\"" + EscapaTextoXml(W.VersaoAtrib) + "\"")
      .Campo("", "CNPJ", CaracteresCpfCnpj(Componente().Configuracoes().Geral().Emitente.CNPJ))
      .Pronto(Conteudo.Xml())
      .Fecha("", Elemento.DocElemento)
      .Xml();
}

// Adds to the lists without clearing them, so it can run once per note. Callers compute Sucesso
// from Erros.Count(), which makes it necessary to call this first.
void TVEZuNFSeProviderInfisc::LeMensagensRetorno(TElementoXml No,
                                                 TNFSeWebserviceResponse& Resposta,
                                                 bool Alertas) {
  const TElementoXml Motivos = No.FilhoLocal("motivos");
  // The text may sit in a mot nested inside the item or directly in the item; the nested one wins.
  // Blank items are skipped, since an empty entry in Erros would turn a good answer into a
  // failure.
  for (const TElementoXml& Item : (Motivos ? Motivos : No).Filhos("mot")) {
    std::string Mensagem = TextoDoFilho(Item, "mot");
    if (Mensagem.empty()) Mensagem = Utf8::Apara(Item.Texto());
    if (Mensagem.empty()) continue;
    TNFSeEventoCollectionItem& Entrada =
        Alertas ? Resposta.Alertas.AdicionaItem() : Resposta.Erros.AdicionaItem();
    Entrada.Descricao = Mensagem;
  }
}

std::optional<TArvoreXml> TVEZuNFSeProviderInfisc::LeRetorno(TNFSeWebserviceResponse& Resposta) {
  // Cleared before parsing, so an early return or an exception in any answer method leaves the
  // response marked as failed.
  Resposta.Sucesso = false;
  // The qualification selects the namespace's function; an unqualified name would find this member
  // and call it again without end.
  return NFSe::LeRetorno(Resposta);
}

void TVEZuNFSeProviderInfisc::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                TNFSeParamsResponse& Params) {
  // The transmission time goes ahead of the notes, whose XML is already complete in Params.Xml. In
  // the format, nn stands for minutes.
  Resposta.XmlEnvio =
      Pedido(PegaConfigMsgDados().LoteRps,
             TMensagemXml()
                 .Campo("", "dhTrans", FormatDateTime("yyyy-mm-dd hh:nn:ss", Agora()))
                 .Pronto(Params.Xml));
}

void TVEZuNFSeProviderInfisc::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    // Batch number, date and situation are filled before the messages are examined, so they are
    // available even when the answer carries errors.
    Resposta.NumeroLote = TextoDoFilho(Raiz, "cLote");
    Resposta.Data = DataHora(Raiz, "dhRecbto");
    Resposta.Situacao = TextoDoFilho(Raiz, "sit");
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderInfisc::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.NumeroLote.empty()) {
    // Returning here leaves XmlEnvio unset, as no request can be formed without the batch number.
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  Resposta.XmlEnvio = Pedido(PegaConfigMsgDados().ConsultarLote,
                             TMensagemXml().Campo("", "cLote", Resposta.NumeroLote));
}

void TVEZuNFSeProviderInfisc::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.NumeroLote = TextoDoFilho(Raiz, "cLote");
    Resposta.Data = DataHora(Raiz, "dhRecbto");
    Resposta.Situacao = TextoDoFilho(Raiz, "sit");
    const std::vector<TElementoXml> Lista = Notas(Raiz);
    // With no notes, the method ends with Sucesso still false from LeRetorno, and the batch's
    // number, date and situation remain in the response.
    if (Lista.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    for (const TElementoXml& No : Lista) {
      // IdNota and Situacao of the response are overwritten on each turn and end up with the last
      // note's values; the per-note values survive in Resumos. With situations 100 and then 200,
      // the response ends at 200 while the two summaries hold 100 and 200.
      Resposta.IdNota = TextoDoFilho(No, "chvAcessoNFSe");
      Resposta.Situacao = TextoDoFilho(No, "sit");
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.IdNota = Resposta.IdNota;
      Resumo.Situacao = Resposta.Situacao;
      // An accepted note's messages are warnings.
      LeMensagensRetorno(No, Resposta, Resposta.Situacao == "100");
    }
    // Judges the batch as a whole: if one note has situation 100 and a message, and another has
    // 200 and a message, there is one alert and one error, so Sucesso is false.
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderInfisc::PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  const auto Dia = [](TDateTime Data) { return FormatDateTime("yyyy-mm-dd", Data); };
  TMensagemXml Selecao;
  const bool V101 = PegaConfigGeral().Versao == TVersaoNFSe::ve101;
  // Layout 1.00 filters by number or by date, never both, and goes by number just when both ends
  // are given: an initial 10 without a final falls to the dates. Layout 1.01 can combine the
  // number fields with either date, and leaves out a date equal to 0.
  const bool PorNumero = V101 || (!Info.NumeroIniNFSe.empty() && !Info.NumeroFinNFSe.empty());
  if (PorNumero)
    Selecao.Campo("", "notaInicial", Info.NumeroIniNFSe).Campo("", "notaFinal", Info.NumeroFinNFSe);
  if (V101) {
    if (Info.DataInicial != 0) Selecao.Campo("", "emissaoInicial", Dia(Info.DataInicial));
    if (Info.DataFinal != 0) Selecao.Campo("", "emissaoFinal", Dia(Info.DataFinal));
  } else if (!PorNumero) {
    Selecao.Campo("", "emissaoInicial", Dia(Info.DataInicial))
        .Campo("", "emissaoFinal", Dia(Info.DataFinal));
  }
  if (!Info.SerieNFSe.empty()) Selecao.Campo("", "serieNotaFiscal", Info.SerieNFSe);
  // Metodo records which of the two note queries this is, as both use the same response type.
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorFaixa;
  Resposta.XmlEnvio = Pedido(PegaConfigMsgDados().ConsultarNFSePorFaixa, Selecao);
}

void TVEZuNFSeProviderInfisc::PreparaConsultaNFSeporChave(TNFSeConsultaNFSeResponse& Resposta) {
  const std::string& Chave = Resposta.InfConsultaNFSe().ChaveNFSe;
  if (Chave.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemChaveNFSe);
    return;
  }
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorChave;
  Resposta.XmlEnvio = Pedido(PegaConfigMsgDados().ConsultarNFSePorChave,
                             TMensagemXml().Campo("", "chvAcessoNFS-e", Chave));
}

// Shared by the range and key queries, whose answers have the same shape.
void TVEZuNFSeProviderInfisc::TrataRetornoConsultaNotas(TNFSeConsultaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const std::vector<TElementoXml> Lista = Notas(Raiz);
    if (Lista.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    for (const TElementoXml& No : Lista) {
      const TElementoXml Id = No.FilhoLocal("infNFSe").FilhoLocal("Id");
      if (!Id) break;
      // The number inside Id looks up the note among the component's own; the result goes to
      // CarregaNotaXml with the element's whole XML, and the loaded note is then saved.
      TNotaFiscal* Nota =
          Componente().NotasFiscais().BuscaPorNumeroNFSe(TextoDoFilho(Id, "nNFS-e"));
      SalvaArquivoNFSe(CarregaNotaXml(Nota, No.XmlExterno()));
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderInfisc::TrataRetornoConsultaNFSeporFaixa(
    TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetornoConsultaNotas(Resposta);
}

void TVEZuNFSeProviderInfisc::TrataRetornoConsultaNFSeporChave(
    TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetornoConsultaNotas(Resposta);
}

void TVEZuNFSeProviderInfisc::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  // The key is checked before the reason code, so a request lacking both reports the missing key
  // alone.
  if (Info.ChaveNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemChaveNFSe);
    return;
  }
  if (Info.CodigoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoCancelamento);
    return;
  }
  Resposta.XmlEnvio = Pedido(PegaConfigMsgDados().CancelarNFSe,
                             TMensagemXml()
                                 .Campo("", "chvAcessoNFS-e", Info.ChaveNFSe)
                                 .Campo("", "motivo", Info.CodigoCancelamento));
}

void TVEZuNFSeProviderInfisc::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    Resposta.DataCanc = DataHora(Raiz, "dhRecbto");
    Resposta.Protocolo = TextoDoFilho(Raiz, "nProt");
    Resposta.Situacao = TextoDoFilho(Raiz, "sit");
    // Situation 100 just adds the description; Sucesso was already settled by the messages.
    if (Resposta.Situacao == "100") Resposta.DescSituacao = "NFS-e Cancelada";
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
