/*
 * Describes the SmarAPD service as a profile and supplies the steps of the provider that are its
 * own. For each call a Prepara or GeraMsg method checks its input and fills XmlEnvio, and the
 * matching Trata method reads the answer. The answers all pass through TrataRetorno, which reads
 * the messages first and then hands the root to a lambda for the data of that call. Emission
 * brings back only a receipt code, kept in Protocolo, and the batch query needs that code to fetch
 * the notes.
 */
#include "nfse/providers/SmarAPD/SmarAPD.h"

#include <exception>
#include <functional>
#include <optional>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/NotasRetornadas.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using F = TFonteCredencial;

// The user and the digest of the password, before the message.
const TBlocoCredenciais Credenciais = {
    "",
    {{.Nome = "cpfUsuario", .Fonte = F::fcWSUser},
     {.Nome = "hashSenha",
      .Fonte = F::fcWSSenha,
      .Transformacao = TTransformacaoCredencial::tcSha1Base64}}};

// Fills the profile from top to bottom: general options, namespace and message elements,
// signature, schemas, then one row for each SOAP operation. A service switched on here also needs
// its row in Op.Linhas and its pair of methods below.
TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "id";
  // The batch is asynchronous, so emission ends with a receipt and ConsultarLote has to be among
  // the services offered.
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.ConsultaNFSe = false;
  G.DetalharServico = true;
  TVEZuNFSeXAutenticacao A;
  // Login is required because Credenciais takes both of its fields from the configured web service
  // user and password.
  A.RequerLogin = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.ConsultarLote = S.CancelarNfse = S.ConsultarLinkNfse = true;
  G.ServicosDisponibilizados = S;

  P.Uris = {{"NameSpace", TFonteUri::fuNameSpace}};
  P.Mensagens.PapelNameSpace = "NameSpace";
  P.Mensagens.Elementos = {{&TConfigMsgDados::LoteRps, std::nullopt, "nfd", "tbnfd"},
                           {&TConfigMsgDados::CancelarNFSe, "", "nfdEntradaCancelar", "nfd"}};
  // Only the batch and the cancellation are listed for signing; the batch query and the link query
  // are not.
  P.Assinatura.Assina = {&TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe};
  P.Assinatura.UsarIdentificador = false;
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {{&TConfigSchemas::Recepcionar, "WSEntradaNfd.xsd"},
                          {&TConfigSchemas::ConsultarLote, "WSSaidaNfd.xsd"},
                          {&TConfigSchemas::CancelarNFSe, "WSEntradaCancelar.xsd"},
                          {&TConfigSchemas::ConsultarLinkNFSe, "WSUtil.xsd"}};
  // The schema names are filled in above, but validation against them is switched off.
  P.Schemas.Validar = false;
  P.Schemas.DaInstalacao = true;

  // Each operation element declares "sil" for the provider namespace; the
  // credentials go first, then the message escaped in its element (the link
  // query's as child XML, without credentials). The action is empty and the
  // answer is the whole body.
  P.SoHttps = true;
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap11;
  Op.Forma.Envoltorios = {{"{Op}", "sil", "NameSpace", TLocalNamespace::lnNoElemento}};
  Op.Forma.Dados = {"", TConteudoParte::cpEscapado};
  Op.Forma.CredenciaisAntesDosDados = true;
  Op.Acao = {TOrigemAcao::oaLiteral, "", "", false};
  // Used only by the batch query, which identifies the emitter beside the user. Its nfdSaida thus
  // carries cpfUsuario, hashSenha and inscricaoMunicipal, followed by recibo.
  const TBlocoCredenciais Inscricao = {
      "", {{.Nome = "inscricaoMunicipal", .Fonte = F::fcInscricaoMunicipal}}};
  Op.Linhas = {
      {.Servico = O::opRecepcionar, .Op = "nfdEntrada", .Dados = "nfd", .Blocos = {Credenciais}},
      {.Servico = O::opConsultarLote,
       .Op = "nfdSaida",
       .Dados = "recibo",
       .Blocos = {Credenciais, Inscricao}},
      {.Servico = O::opConsultarLinkNFSe, .Op = "urlNfd", .Conteudo = TConteudoParte::cpFilhoXml},
      {.Servico = O::opCancelarNFSe,
       .Op = "nfdEntradaCancelar",
       .Dados = "nfd",
       .Blocos = {Credenciais}}};
  // The order matters. The reply brings its XML escaped, so an inner declaration and the blanks
  // between inner tags become visible only after the entities are decoded; the last two steps must
  // stay behind that one.
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml(), PassoRemoveEspacosEntreTags()};
  return P;
}

// Walks down one child per name and stops at the first one missing, so a caller tests just the
// final element. With {"return", "nfd", "recibo"}, a reply without nfd gives an empty element, and
// recibo is not looked up on it.
TElementoXml Segue(TElementoXml No, std::initializer_list<const char*> Caminho) {
  for (const char* Nome : Caminho) {
    if (!No) break;
    No = No.FilhoLocal(Nome);
  }
  return No;
}

}  // namespace

// The profile is built on the first call and lives until the program ends, so the reference may be
// kept.
const TPerfilProvedor& PerfilSmarAPD() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// The writer gets this provider along with the note because GeraXml takes the line break setting
// and the nfd namespace from it.
std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSmarAPD::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_SmarAPD>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSmarAPD::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_SmarAPD>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderSmarAPD::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

// GeraXml puts the configured namespace on each nfd; this takes the attributes off again before
// the notes are joined in tbnfd.
std::string TVEZuNFSeProviderSmarAPD::TrocaRaizRps(const std::string& Xml) {
  return ElementoSemAtributos(Xml, "nfd");
}

void TVEZuNFSeProviderSmarAPD::LeMensagensRetorno(TElementoXml No,
                                                  TNFSeWebserviceResponse& Resposta,
                                                  const std::string& Lista,
                                                  const std::string& Grupo) {
  const TElementoXml Base = Grupo.empty() ? No : No.FilhoLocal(Grupo);
  if (!Base) return;
  for (const TElementoXml& Item : Base.Filhos(Lista)) {
    const std::string Texto = Item.Texto();
    // The "Erro:" test comes first because such an answer is plain text without a code. The text
    // of an inner return is preferred, the whole text serves when there is none, and the error
    // gets an empty code.
    if (Texto.find("Erro:") != std::string::npos) {
      const std::string Proprio = TextoDoFilho(Item, "return");
      AdicionaErro(Resposta, "", Proprio.empty() ? Texto : Proprio);
      continue;
    }
    const std::string Codigo = TextoDoFilho(Item, "Codigo");
    const std::string Descricao = TextoDoFilho(Item, "Descricao");
    // An item with only one of the two filled is passed over and does not count as an error.
    if (!Codigo.empty() && !Descricao.empty()) AdicionaErro(Resposta, Codigo, Descricao);
  }
}

void TVEZuNFSeProviderSmarAPD::TrataRetorno(TNFSeWebserviceResponse& Resposta,
                                            const std::function<void(TElementoXml)>& Le) {
  // Set before anything is read, so that the early return for an empty reply leaves the call
  // unsuccessful.
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
    if (!Doc) return;
    LeMensagensRetorno(Doc->Raiz(), Resposta, "return", "");
    // Success is settled before Le runs, which lets the emission overrule it from the receipt. Le
    // runs even when errors were found, and an exception thrown inside it ends in ErroLeitura like
    // a malformed reply.
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    if (Le) Le(Doc->Raiz());
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Emission.

void TVEZuNFSeProviderSmarAPD::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                 TNFSeParamsResponse& Params) {
  // Params.Xml is already markup, the nfd of the notes, so it goes in through Pronto and not as
  // the text of a field.
  Resposta.XmlEnvio = TMensagemXml().Abre("", "tbnfd").Pronto(Params.Xml).Fecha("", "tbnfd").Xml();
}

void TVEZuNFSeProviderSmarAPD::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  TrataRetorno(Resposta, [&Resposta](TElementoXml Raiz) {
    const TElementoXml Recibo = Segue(Raiz, {"return", "nfd", "recibo"});
    // Without a receipt, the success worked out from the messages stands. With one, only the flag
    // "N" denies it, so a missing flag counts as accepted.
    if (!Recibo) return;
    Resposta.Protocolo = TextoDoFilho(Recibo, "codrecibo");
    Resposta.Data = DataDoFilho(Recibo, "datahora");
    // The receipt's own flag decides, whatever the messages said.
    Resposta.Sucesso = TextoDoFilho(Recibo, "Sucesso") != "N";
  });
}

// Batch query.

void TVEZuNFSeProviderSmarAPD::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  // Protocolo is the codrecibo stored by TrataRetornoEmite; without it no message is built.
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "recibo")
                          .Campo("", "codrecibo", Resposta.Protocolo)
                          .Fecha("", "recibo")
                          .Xml();
}

void TVEZuNFSeProviderSmarAPD::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  TrataRetorno(Resposta, [this, &Resposta](TElementoXml Raiz) {
    TListaNotasRetornadas Lista;
    // Each tbnfd under return is one note, and its data lie three levels further down, in
    // NOTA_FISCAL. NumeroRps from there is the number given for finding the loaded note it belongs
    // to.
    Lista.Lista = {"return"};
    Lista.Item = "tbnfd";
    Lista.Pula = {"nfdok", "NewDataSet", "NOTA_FISCAL"};
    Lista.NumeroRps = {"nfdok", "NewDataSet", "NOTA_FISCAL", "NumeroRps"};
    Lista.ErroSemNotas = true;
    if (!CarregaNotasRetornadas(*this, Componente().NotasFiscais(), Lista, Raiz, Resposta)) return;
    // NumeroNota holds a single value, so with several notes in the batch the last one read
    // remains.
    for (const TElementoXml& Nota : Raiz.FilhoLocal("return").Filhos("tbnfd"))
      if (const TElementoXml Fiscal = Segue(Nota, {"nfdok", "NewDataSet", "NOTA_FISCAL"}))
        Resposta.NumeroNota = TextoDoFilho(Fiscal, "NumeroNota");
  });
}

// Link query.

void TVEZuNFSeProviderSmarAPD::PreparaConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& Resposta) {
  const TInfConsultaLinkNFSe& Info = Resposta.InfConsultaLinkNFSe();
  // Number and series are both needed; the first one missing is reported and ends the preparation.
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.SerieNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieNFSe);
    return;
  }
  const TGeralConfNFSe& Geral = Componente().Configuracoes().Geral();
  // The four fields have no element around them, because this operation takes them as its direct
  // children. The registration goes as digits only: "12.345-6" becomes "123456".
  Resposta.XmlEnvio = TMensagemXml()
                          .Campo("", "codigoMunicipio", std::to_string(Geral.CodigoMunicipio()))
                          .Campo("", "numeroNfd", Info.NumeroNFSe)
                          .Campo("", "serieNfd", Info.SerieNFSe)
                          .Campo("", "inscricaoMunicipal", SomenteDigitos(Geral.Emitente.InscMun))
                          .Xml();
}

void TVEZuNFSeProviderSmarAPD::TrataRetornoConsultaLinkNFSe(
    TNFSeConsultaLinkNFSeResponse& Resposta) {
  TrataRetorno(Resposta, [&Resposta](TElementoXml Raiz) {
    const TElementoXml Util = Segue(Raiz, {"return", "util"});
    if (!Util) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    Resposta.Link = TextoDoFilho(Util, "urlAutenticidade");
    // Cleared first, so that a link without a key leaves no older value behind.
    Resposta.Protocolo.clear();
    // The search runs on an upper-cased copy to ignore letter case, while the cut is made in the
    // original. The 7 is the length of "&CHAVE=", and at most 12 bytes follow:
    // "&chave=AB12CD34EF56&x=1" gives "AB12CD34EF56".
    const size_t Chave = Utf8::Maiusculas(Resposta.Link).find("&CHAVE=");
    if (Chave != std::string::npos)
      Resposta.Protocolo = Utf8::Apara(Resposta.Link.substr(Chave + 7, 12));
  });
}

// Cancellation.

void TVEZuNFSeProviderSmarAPD::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  // Number and reason are both required, and XmlEnvio stays unbuilt when either is empty.
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.MotivoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  const std::string& InscMun = Componente().Configuracoes().Geral().Emitente.InscMun;
  // The cancellation date is the current day, not one supplied by the caller.
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "nfd")
                          .Campo("", "inscricaomunicipalemissor", SomenteDigitos(InscMun))
                          .Campo("", "numeronf", Info.NumeroNFSe)
                          .Campo("", "motivocancelamento", Info.MotivoCancelamento)
                          .Campo("", "datacancelamento", FormatDateTime("dd/mm/yyyy", Agora()))
                          .Fecha("", "nfd")
                          .Xml();
}

void TVEZuNFSeProviderSmarAPD::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // The answer holds nothing to store beyond its messages, so success just means that no error was
  // found.
  TrataRetorno(Resposta, nullptr);
}

}  // namespace NFSe
