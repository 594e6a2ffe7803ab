/*
 * Builds the XML requests and reads the answers of a municipal NFS-e service that follows the
 * ABRASF 2.x layout, from emission and queries to cancellation and replacement. A service goes
 * through a prepare step that checks the input and fills fragments in Params, a wrap step that
 * turns them into XmlEnvio, and a reply step that parses XmlRetorno. The steps meet in the
 * response object and in the component's note list, where returned notes are matched, loaded and
 * saved. Missing input or elements become entries of Resposta.Erros, and Sucesso is derived from
 * that list being empty.
 */
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"

#include <exception>
#include <functional>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/AjusteEscritor.h"
#include "nfse/providers/ABRASF/MensagensABRASF.h"
#include "nfse/providers/ABRASF/NFSeR_ABRASFv2.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv2.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

using RespostaABRASF::Data;
using RespostaABRASF::IdentificadorAssinatura;
using RespostaABRASF::NaoOferecido;
using RespostaABRASF::PrimeiroDe;
using RespostaABRASF::Texto;

namespace {

// The family's default namespace, set in ConfiguraProvedor before the profile is applied.
constexpr const char* NameSpaceAbrasf = "http://www.abrasf.org.br/nfse.xsd";

// The entries of a list: its children named Mensagem, or the list itself.
void LeListaMensagens(TElementoXml Lista, const std::string& Mensagem,
                      TNFSeWebserviceResponse& Resposta) {
  // An absent list is an ordinary case, since LeMensagensRetorno hands over whatever it found
  // under several optional names.
  if (!Lista) return;
  std::vector<TElementoXml> Entradas = Lista.Filhos(Mensagem);
  // A list without the expected children counts as one entry, which covers answers that put Codigo
  // and Mensagem directly inside it. If it has no text either, the loop drops it.
  if (Entradas.empty()) Entradas.push_back(Lista);
  for (const TElementoXml& E : Entradas) {
    const std::string Descricao = Texto(E, "Mensagem");
    // Entries without text are dropped, so an empty list element in a good answer adds no error
    // and cannot turn Sucesso false.
    if (Descricao.empty()) continue;
    const std::string Codigo = Texto(E, "Codigo");
    // The split matters because Sucesso looks at Erros alone. A code that contains "L000" anywhere
    // goes to Alertas and leaves the answer successful, while a code such as "E10", or an empty
    // one, goes to Erros.
    TNFSeEventoCollectionItem& Item = Codigo.find("L000") != std::string::npos
                                          ? Resposta.Alertas.AdicionaItem()
                                          : Resposta.Erros.AdicionaItem();
    Item.Codigo = Codigo;
    Item.Descricao = Descricao;
    Item.Correcao = Texto(E, "Correcao");
  }
}

// A reply step with the family's messages of the root.
void TrataRetorno(TVEZuNFSeProviderABRASFv2& P, TNFSeWebserviceResponse& Resposta,
                  const std::function<void(TElementoXml)>& Passo) {
  // The messages are read through the provider's own LeMensagensRetorno, so a profile's reading
  // rule applies here too. The steps passed in test Resposta.Erros near their start and therefore
  // rely on the root's messages being in the list by then.
  RespostaABRASF::TrataRetorno(
      Resposta, [&](TElementoXml Raiz) { P.LeMensagensRetorno(Raiz, Resposta); }, Passo);
}

}  // namespace

// Settings are layered: the base defaults, then the family's, then the profile's. A new family
// default belongs above AplicaPerfil, because below it the default would overwrite what the
// profile chose.
void TVEZuNFSeProviderABRASFv2::ConfiguraProvedor() {
  TVEZuNFSeXProvider::ConfiguraProvedor();
  // These three formats serve DataRecebimento of the emission answer, DataEmissao of returned
  // notes and DataHora of cancellations. They do not reach every reader: CarregaNotaEmitida and
  // CarregaNFSeRetornadaConsulta pass tcxDataHora themselves.
  FormatoDataRecebimento = tcxDataHora;
  FormatoDataEmissao = tcxDataHora;
  FormatoDataHora = tcxDataHora;

  TConfigGeral& Geral = PegaConfigGeral();
  Geral.Layout = TLayout::loABRASF;
  Geral.ModoEnvio = TModoEnvioNFSe::envLoteSincrono;
  // With false, a range query for a single number leaves NumeroNfseFinal out;
  // PreparaConsultaNFSeporFaixa makes that choice.
  Geral.ConsultaPorFaixaPreencherNumNfseFinal = false;
  TVEZuNFSeXServicosDispobilizados& S = Geral.ServicosDisponibilizados;
  // The situation query is not switched on here, which agrees with its wrap and reply steps at the
  // end, where both go straight to NaoOferecido.
  S.EnviarLoteAssincrono = S.EnviarLoteSincrono = S.EnviarUnitario = true;
  S.ConsultarLote = S.ConsultarRps = S.ConsultarFaixaNfse = true;
  S.ConsultarServicoPrestado = S.ConsultarServicoTomado = true;
  S.CancelarNfse = S.SubstituirNfse = true;

  DefineNamespaces(NameSpaceAbrasf);

  TConfigWebServices& WS = PegaConfigWebServices();
  WS.VersaoDados = "2.00";
  WS.VersaoAtrib = "2.00";
  WS.AtribVerLote = "versao";

  TConfigMsgDados& M = PegaConfigMsgDados();
  // The content of an RPS sits in the declaration element, and CarregaNFSe looks for the same name
  // inside returned notes.
  M.XmlRps.InfElemento = "InfDeclaracaoPrestacaoServico";
  M.XmlRps.DocElemento = "Rps";
  M.DadosCabecalho = MontaCabecalho();
  M.GerarNSLoteRps = false;

  AplicaPerfil();
  // The writer adjustments named by the profile are compared with those TNFSeW_ABRASFv2 knows
  // already at configuration, not when the first note is written. This has to follow AplicaPerfil.
  if (const TPerfilProvedor* P = Perfil()) ConfereAjustes(P->Escritor, TNFSeW_ABRASFv2::ExisteAjuste);
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderABRASFv2::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_ABRASFv2>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderABRASFv2::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ABRASFv2>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderABRASFv2::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

// Wraps the RPS already generated in Params.Xml. The two batch modes get a batch element with
// number, emitter and note count; the other modes get the bare RPS directly inside the request
// tag.
void TVEZuNFSeProviderABRASFv2::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                  TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const std::string& E = Params.TagEnvio;
  const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
  TMensagemXml M;
  M.Abre(p, E, Params.NameSpace);
  if (Modo != TModoEnvioNFSe::envLoteAssincrono && Modo != TModoEnvioNFSe::envLoteSincrono) {
    Resposta.XmlEnvio = M.Pronto(Params.Xml).Fecha(p, E).Xml();
    return;
  }
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  // The emitter's document and registration stand directly in the batch by default, or inside a
  // Prestador group when GerarPrestadorLoteRps is set. That group takes the types prefix t, unlike
  // the one PrestadorEmitente writes for queries.
  std::string Emissor = Identificacao(Emitente.CNPJ, Emitente.InscMun, t);
  if (PegaConfigMsgDados().GerarPrestadorLoteRps)
    Emissor = TMensagemXml().Abre(t, "Prestador").Pronto(Emissor).Fecha(t, "Prestador").Xml();
  // The quantity is the number of notes now in the component, so Params.Xml has to come from the
  // same list, with no note added or removed in between.
  GravaLoteRps(M, Params, Resposta.NumeroLote, Emissor, Componente().NotasFiscais().Count());
  Resposta.XmlEnvio = M.Fecha(p, E).Xml();
}

// Collects the messages under one node, which may be the root, the note list or a result element.
// Callers run it before they test Erros.Count(), since a message read later would not count
// against Sucesso.
void TVEZuNFSeProviderABRASFv2::LeMensagensRetorno(TElementoXml No,
                                                   TNFSeWebserviceResponse& Resposta,
                                                   const std::string& ListaNome,
                                                   const std::string& MensagemNome) {
  // A profile with its own rule replaces the whole reading below, the batch and alert lists
  // included.
  if (Perfil() && Perfil()->LeituraMensagens) {
    LeMensagensPorRegra(*Perfil()->LeituraMensagens, No, Resposta);
    return;
  }
  TElementoXml Lista = No.FilhoLocal(ListaNome);
  // Some answers put MensagemRetorno straight under the node, without a list. LeListaMensagens
  // then finds no nested entries in it and reads the element itself as the single message.
  if (!Lista) Lista = No.FilhoLocal("MensagemRetorno");
  LeListaMensagens(Lista, MensagemNome, Resposta);
  // The batch list is read in addition to the first one, not as a substitute, so an answer with
  // both contributes the messages of both.
  LeListaMensagens(No.FilhoLocal("ListaMensagemRetornoLote"), MensagemNome, Resposta);
  // Entries of this list go to Alertas whatever their code, so they never affect Sucesso. The
  // "L000" test of LeListaMensagens plays no part here.
  const TElementoXml Alertas = No.FilhoLocal("ListaMensagemAlertaRetorno");
  if (!Alertas) return;
  std::vector<TElementoXml> Entradas = Alertas.Filhos(MensagemNome);
  if (Entradas.empty()) Entradas.push_back(Alertas);
  for (const TElementoXml& E : Entradas) {
    const std::string Descricao = Texto(E, "Mensagem");
    if (Descricao.empty()) continue;
    TNFSeEventoCollectionItem& Item = Resposta.Alertas.AdicionaItem();
    Item.Codigo = Texto(E, "Codigo");
    Item.Descricao = Descricao;
    Item.Correcao = Texto(E, "Correcao");
  }
}

// Does its own parsing and exception handling instead of going through the TrataRetorno helper
// that the other reply steps use. Every early return for a missing piece leaves Sucesso false and
// an entry in Erros.
void TVEZuNFSeProviderABRASFv2::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  // Success is earned by reading the answer to its end.
  Resposta.Sucesso = false;
  try {
    if (Resposta.XmlRetorno.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      return;
    }
    const TArvoreXml Documento = TArvoreXml::Le(Resposta.XmlRetorno);
    const TElementoXml Raiz = Documento.Raiz();
    // The exception is caught at the end of this method, so a document without a root becomes an
    // error entry and does not reach the caller.
    if (!Raiz) throw EVEZuNFSeException(TextoArquivoXmlVazio);
    // Read before the note list is looked for, so the service's own reason for a refusal comes
    // ahead of the msgSemListaNfse that a missing list adds.
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Data = Data(Raiz, "DataRecebimento", FormatoDataRecebimento);
    Resposta.Protocolo = Texto(Raiz, "Protocolo");
    const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
    // Only the synchronous batch and GerarNFSe are expected to return notes at once. For the other
    // modes the answer ends with the protocol, which PreparaConsultaLoteRps later requires to
    // fetch the notes.
    if (Modo != TModoEnvioNFSe::envLoteSincrono && Modo != TModoEnvioNFSe::envGerarNFSe) {
      Resposta.Sucesso = Resposta.Erros.Count() == 0;
      return;
    }
    const TElementoXml Lista = ListaNfseDe(Raiz);
    if (!Lista) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
      return;
    }
    // ListaNfseDe can hand back the root itself, whose messages are already in the response.
    // Reading them again would list each one twice.
    if (Lista.No() != Raiz.No()) LeMensagensRetorno(Lista, Resposta);
    const std::vector<TElementoXml> Notas = Lista.Filhos("CompNfse");
    if (Notas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    // The first note that cannot be loaded ends the step with Sucesso false. Notes loaded before
    // it stay in the component and in Resumos.
    for (const TElementoXml& Item : Notas)
      if (!CarregaNotaEmitida(Item, Resposta)) return;
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    // Every standard exception of the block, a parsing failure included, is reported under this
    // one message, with its text telling the cases apart.
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
  }
}

// Loads one note of an emission answer. It asks CarregaNFSe to match by RPS number whenever one
// was returned, because that number links the answer to the note that was sent.
bool TVEZuNFSeProviderABRASFv2::CarregaNotaEmitida(TElementoXml CompNfse,
                                                   TNFSeEmiteResponse& Resposta) {
  const TElementoXml Comp = ComposicaoNota(CompNfse);
  if (!Comp || !CarregaNFSe(Comp.FilhoLocal("Nfse"), Comp, Resposta, tcxDataHora, true)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    return false;
  }
  // A successful CarregaNFSe has just added a summary, so the last index is valid. With several
  // notes in the answer, the response keeps the code of the last one.
  Resposta.CodigoVerificacao =
      Resposta.Resumos.PegaItem(Resposta.Resumos.Count() - 1).CodigoVerificacao;
  return true;
}

// False tells the caller's loop to stop; the error is already recorded here, so the caller adds
// none.
bool TVEZuNFSeProviderABRASFv2::CarregaNotaConsultada(TElementoXml CompNfse,
                                                      TNFSeConsultaNFSeResponse& Resposta) {
  if (CarregaNFSeRetornadaConsulta(NfseDe(CompNfse), CompNfse, Resposta)) return true;
  AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
  return false;
}

// Differs from the query variant below only in the date format, which here is the configurable
// FormatoDataEmissao.
bool TVEZuNFSeProviderABRASFv2::CarregaNFSeRetornada(TElementoXml Nfse, TElementoXml CompNfse,
                                                     TNFSeWebserviceResponse& Resposta) {
  return CarregaNFSe(Nfse, CompNfse, Resposta, FormatoDataEmissao, false);
}

// Used for the range, provided and taken service queries. The date format is fixed, so a profile
// that changes FormatoDataEmissao does not change how these answers are read.
bool TVEZuNFSeProviderABRASFv2::CarregaNFSeRetornadaConsulta(TElementoXml Nfse,
                                                             TElementoXml CompNfse,
                                                             TNFSeConsultaNFSeResponse& Resposta) {
  return CarregaNFSe(Nfse, CompNfse, Resposta, tcxDataHora, false);
}

// The common loader behind the variants above. It checks the required elements first and returns
// false before touching Resposta, so a failed note leaves no half-filled summary. After that it
// fills the summary, finds the matching note in the component, loads the XML into it and saves it.
bool TVEZuNFSeProviderABRASFv2::CarregaNFSe(TElementoXml Nfse, TElementoXml CompNfse,
                                            TNFSeWebserviceResponse& Resposta,
                                            TipoCampoXml FormatoData, bool PorRpsLido) {
  const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
  if (!Inf) return false;
  TElementoXml Declaracao = Inf.FilhoLocal("DeclaracaoPrestacaoServico");
  // Providers that answer true to DeclaracaoEmRps carry the declaration under the name Rps. That
  // name is tried only when the regular one is missing.
  if (!Declaracao && DeclaracaoEmRps()) Declaracao = Inf.FilhoLocal("Rps");
  const TElementoXml InfDeclaracao =
      Declaracao ? Declaracao.FilhoLocal("InfDeclaracaoPrestacaoServico") : TElementoXml();
  if (!InfDeclaracao) return false;

  TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
  Resumo.NumeroNota = Texto(Inf, "Numero");
  Resumo.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
  Resumo.Data = Data(Inf, "DataEmissao", FormatoData);
  const TElementoXml Rps = InfDeclaracao.FilhoLocal("Rps");
  const TElementoXml Identificacao = Rps ? Rps.FilhoLocal("IdentificacaoRps") : TElementoXml();
  Resumo.NumeroRps = Texto(Identificacao, "Numero");
  Resumo.SerieRps = Texto(Identificacao, "Serie");
  // These response fields are overwritten by each note, so after a list they hold the numbers of
  // the last one, while Resumos keeps them all.
  Resposta.NumeroNota = Resumo.NumeroNota;
  Resposta.NumeroRps = Resumo.NumeroRps;

  TNotasFiscais& Notas = Componente().NotasFiscais();
  // Decides which number finds the note. RPS "12" is used in both cases. RPS "0" is used only when
  // PorRpsLido is true; otherwise 0 is not above 0 and the NFS-e number is used. Text that is not
  // a whole number counts as 0 in that second case.
  const bool PorRps = PorRpsLido ? !Resumo.NumeroRps.empty()
                                 : TentaLeInteiroEstrito(Resumo.NumeroRps).value_or(0) > 0;
  TNotaFiscal* Nota = PorRps ? Notas.BuscaPorNumeroRps(Resumo.NumeroRps)
                             : Notas.BuscaPorNumeroNFSe(Resumo.NumeroNota);
  // The whole CompNfse is stored, not just Nfse, so what stands beside the note, such as a
  // cancellation group, stays in its XML. Nota is null when nothing matched, and the returned
  // reference is the note to go on with.
  TNotaFiscal& Carregada = CarregaNotaXml(Nota, CompNfse.XmlExterno());
  SalvaArquivoNFSe(Carregada);
  // Copied after the save, so the summary shows the file name the note has once it was stored.
  Resumo.NomeArq = Carregada.NomeArq;
  return true;
}


// Common parts of the requests.

std::string TVEZuNFSeProviderABRASFv2::Identificacao(const std::string& Documento,
                                                     const std::string& Inscricao,
                                                     const std::string& t) {
  TMensagemXml M;
  return M.Abre(t, "CpfCnpj")
      .Pronto(MontaTagCnpjCpf(Documento, t))
      .Fecha(t, "CpfCnpj")
      .Pronto(MontaTagInscricaoMunicipal(Inscricao, t))
      .Xml();
}

// The outer group takes the message prefix and its content the types prefix; the two differ when a
// municipality qualifies them separately.
std::string TVEZuNFSeProviderABRASFv2::PrestadorEmitente(const TNFSeParamsResponse& Params) {
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  TMensagemXml M;
  return M.Abre(Params.Prefixo, "Prestador")
      .Pronto(Identificacao(Emitente.CNPJ, Emitente.InscMun, Params.Prefixo2))
      .Fecha(Params.Prefixo, "Prestador")
      .Xml();
}

// Loads a note of a replacement answer, matched by NFS-e number alone. Only a missing CompNfse
// gives false; without InfNfse the note is still loaded and Numero comes out empty. Numero is an
// output that the caller binds to the response's field for the replaced or the replacing note.
bool TVEZuNFSeProviderABRASFv2::CarregaPorNumero(TElementoXml CompNfse,
                                                 TNFSeWebserviceResponse& Resposta,
                                                 std::string& Numero) {
  if (!CompNfse) {
    AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    return false;
  }
  const TElementoXml Nfse = NfseDe(CompNfse);
  const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
  Numero = Texto(Inf, "Numero");
  // An empty number is not searched for, since it could match a loaded note that has no NFS-e
  // number yet.
  TNotaFiscal* Nota = Numero.empty() ? nullptr
                                     : Componente().NotasFiscais().BuscaPorNumeroNFSe(Numero);
  TNotaFiscal& Carregada = CarregaNotaXml(Nota, CompNfse.XmlExterno());
  SalvaArquivoNFSe(Carregada);
  TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
  Resumo.NumeroNota = Numero;
  Resumo.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
  Resumo.Data = Data(Inf, "DataEmissao", FormatoDataEmissao);
  Resumo.NomeArq = Carregada.NomeArq;
  return true;
}

// Query of a batch.

void TVEZuNFSeProviderABRASFv2::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  // The protocol comes from an earlier batch answer. Without it the step ends with an error and
  // XmlEnvio is not written.
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarLote);
  GeraMsgDadosConsultaLoteRps(Resposta, Params);
}

// Writes the emitter, then the protocol, then the batch number for services that ask for it
// through UsarNumLoteConsLote.
void TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta,
                                                            TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  M.Abre(p, E, Params.NameSpace).Pronto(PrestadorEmitente(Params)).Campo(p, "Protocolo", Resposta.Protocolo);
  if (PegaConfigMsgDados().UsarNumLoteConsLote) M.Campo(p, "NumeroLote", Resposta.NumeroLote);
  Resposta.XmlEnvio = M.Fecha(p, E).Xml();
}

void TVEZuNFSeProviderABRASFv2::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  // A provisional value for a non-empty answer. It remains if processing stops before the step
  // below runs; otherwise the step replaces it with what the answer says.
  if (!Resposta.XmlRetorno.empty()) Resposta.Situacao = "3";
  TrataRetorno(*this, Resposta, [&](TElementoXml Raiz) {
    Resposta.Situacao = Texto(Raiz, "Situacao");
    // The second name is tried only when the first gives no text.
    if (Resposta.Situacao.empty()) Resposta.Situacao = Texto(Raiz, "SituacaoLoteRps");
    const TElementoXml Lista = ListaNfseDe(Raiz);
    if (!Lista) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
      return;
    }
    // The root's messages were read before this step, so the list is read only when it is a
    // separate element.
    if (Lista.No() != Raiz.No()) LeMensagensRetorno(Lista, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const std::vector<TElementoXml> Notas = Lista.Filhos("CompNfse");
    if (Notas.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    for (const TElementoXml& Comp : Notas) {
      if (!CarregaNFSeRetornada(NfseDe(Comp), Comp, Resposta)) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        return;
      }
      // A loaded note overrides the situation text of the answer. With two notes of which the
      // second fails, Situacao is "4" from the first and Erros holds the failure; if the first
      // fails, the answer's own value stays.
      Resposta.Situacao = "4";
    }
  });
}

// Query of an NFS-e by its RPS.

void TVEZuNFSeProviderABRASFv2::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarNFSeRps);
  GeraMsgDadosConsultaNFSeporRps(Resposta, Params);
}

// The RPS identification comes first and the emitter after it, the reverse of the batch query,
// where the emitter leads.
void TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  GravaIdentificacaoRps(M.Abre(p, E, Params.NameSpace), Params, Resposta);
  Resposta.XmlEnvio = M.Pronto(PrestadorEmitente(Params)).Fecha(p, E).Xml();
}

// Reads the single note expected for an RPS: first its cancellation and replacement marks, then
// its data, and last the matching note of the component. The marks are read early so that they
// survive the returns further down.
void TVEZuNFSeProviderABRASFv2::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  TrataRetorno(*this, Resposta, [&](TElementoXml Raiz) {
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const TElementoXml Lista = Raiz.FilhoLocal("ListaNfse");
    // The list wrapper is optional: CompNfse is looked for inside ListaNfse when that exists, and
    // directly under the root otherwise.
    const TElementoXml Comp = (Lista ? Lista : Raiz).FilhoLocal("CompNfse");
    if (!Comp) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    if (const TElementoXml Canc = Comp.FilhoLocal("NfseCancelamento")) {
      const TElementoXml Confirmacao = PrimeiroDe(Canc, {"Confirmacao", "ConfirmacaoCancelamento"});
      Resposta.Cancelamento().DataHora = Data(Confirmacao, "DataHora", FormatoDataHora);
      // Cleared first and set again only with a real date, so a cancellation group without a
      // usable DataHora does not mark the note as cancelled.
      Resposta.DescSituacao.clear();
      if (Resposta.Cancelamento().DataHora > 0) Resposta.DescSituacao = SituacaoNotaCancelada;
    }
    const TElementoXml Substituicao = PrimeiroDe(Comp, {"NfseSubstituicao"});
    const TElementoXml SubstituicaoNfse = PrimeiroDe(Substituicao, {"SubstituicaoNfse"});
    if (SubstituicaoNfse) {
      Resposta.NumeroNotaSubstituidora = Texto(SubstituicaoNfse, "NfseSubstituidora");
      // Placed after the cancellation on purpose of precedence: a note that is both cancelled and
      // replaced ends up described as replaced.
      if (!Resposta.NumeroNotaSubstituidora.empty()) Resposta.DescSituacao = "Nota Substituida";
    }
    const TElementoXml Nfse = Comp.FilhoLocal("Nfse");
    if (!Nfse) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    const TElementoXml Inf = Nfse.FilhoLocal("InfNfse");
    if (!Inf) return;
    Resposta.NumeroNota = Texto(Inf, "Numero");
    TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
    Resumo.NumeroNota = Resposta.NumeroNota;
    Resumo.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
    Resposta.Data = Resumo.Data = Data(Inf, "DataEmissao", FormatoDataEmissao);

    TNotasFiscais& Notas = Componente().NotasFiscais();
    // The order is the reverse of CarregaNFSe: NFS-e number first, RPS number as the fallback. A
    // note sent as RPS 15 and returned as NFS-e 2024 is not found under 2024 while it still lacks
    // that number, and is then found under 15.
    TNotaFiscal* Nota = Notas.BuscaPorNumeroNFSe(Resposta.NumeroNota);
    if (!Nota) {
      // The declaration may stand under either name here, without asking DeclaracaoEmRps.
      const TElementoXml Declaracao = PrimeiroDe(Inf, {"DeclaracaoPrestacaoServico", "Rps"});
      const TElementoXml InfDeclaracao =
          PrimeiroDe(Declaracao, {"InfDeclaracaoPrestacaoServico"});
      if (!InfDeclaracao) return;
      if (const TElementoXml Rps = InfDeclaracao.FilhoLocal("Rps")) {
        const TElementoXml Identificacao = Rps.FilhoLocal("IdentificacaoRps");
        if (!Identificacao) return;
        Nota = Notas.BuscaPorNumeroRps(Texto(Identificacao, "Numero"));
      }
    }
    TNotaFiscal& Carregada = CarregaNotaXml(Nota, Comp.XmlExterno());
    SalvaArquivoNFSe(Carregada);
    Resumo.NomeArq = Carregada.NomeArq;
  });
}

// NFS-e queries.

void TVEZuNFSeProviderABRASFv2::PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  switch (Resposta.InfConsultaNFSe().tpConsulta) {
    case 1:
    case 2:
      PreparaConsultaNFSeporFaixa(Resposta);
      return;
    case 3:
      PreparaConsultaNFSeServicoPrestado(Resposta);
      return;
    case 4:
      PreparaConsultaNFSeServicoTomado(Resposta);
      return;
    case 6:
      // Metodo is set even though the query is refused, so the response still names the operation
      // that was asked for.
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorChave;
      break;
    default:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  }
  AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
}

void TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta,
                                                         TNFSeParamsResponse& Params) {
  switch (Resposta.InfConsultaNFSe().tpConsulta) {
    case 1:
    case 2:
      GeraMsgDadosConsultaNFSeporFaixa(Resposta, Params);
      return;
    case 3:
      GeraMsgDadosConsultaNFSeServicoPrestado(Resposta, Params);
      return;
    case 4:
      GeraMsgDadosConsultaNFSeServicoTomado(Resposta, Params);
      return;
    default:
      AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
  }
}

void TVEZuNFSeProviderABRASFv2::AssinaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  const uint8_t Tipo = Resposta.InfConsultaNFSe().tpConsulta;
  // Only the kinds that the prepare step can build go on to the base signing; 0, 5 and 6, for
  // instance, get the not implemented error.
  if (Tipo >= 1 && Tipo <= 4)
    TVEZuNFSeXProvider::AssinaConsultaNFSe(Resposta);
  else
    AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
}

void TVEZuNFSeProviderABRASFv2::TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  switch (Resposta.InfConsultaNFSe().tpConsulta) {
    case 1:
    case 2:
      TrataRetornoConsultaNFSeporFaixa(Resposta);
      return;
    case 3:
      TrataRetornoConsultaNFSeServicoPrestado(Resposta);
      return;
    case 4:
      TrataRetornoConsultaNFSeServicoTomado(Resposta);
      return;
    default:
      AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
  }
}

void TVEZuNFSeProviderABRASFv2::PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) {
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorFaixa;
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarNFSePorFaixa);
  // Set after ParametrosDe, so this tag is the one used, whatever ParametrosDe put there.
  Params.TagEnvio = "ConsultarNfseFaixaEnvio";
  const TInfConsultaNFSe& Filtro = Resposta.InfConsultaNFSe();
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const std::string Inicial = SomenteDigitos(Filtro.NumeroIniNFSe);
  const std::string Final = SomenteDigitos(Filtro.NumeroFinNFSe);
  TMensagemXml M;
  M.Abre(p, "Faixa").Campo(t, "NumeroNfseInicial", Inicial);
  // Strips leading zeros for the comparison only. "0012" gives "12" and "000" gives an empty text.
  // Working on text keeps numbers too long for an integer comparable.
  auto SemZeros = [](const std::string& Digitos) {
    const size_t Inicio = Digitos.find_first_not_of('0');
    return Inicio == std::string::npos ? std::string() : Digitos.substr(Inicio);
  };
  // From "0012" to "12" is one number, so only NumeroNfseInicial is written, still as "0012". From
  // "12" to "15" writes both ends. ConsultaPorFaixaPreencherNumNfseFinal forces the final number
  // even for a single note.
  if (SemZeros(Inicial) != SemZeros(Final) ||
      PegaConfigGeral().ConsultaPorFaixaPreencherNumNfseFinal)
    M.Campo(t, "NumeroNfseFinal", Final);
  Params.Xml = M.Fecha(p, "Faixa").Xml();
  GeraMsgDadosConsultaNFSeporFaixa(Resposta, Params);
}

// Also wraps the provided services query, whose prepare step differs only in TagEnvio and in the
// filter left in Params.Xml. The filter goes between the emitter and the page.
void TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaNFSeporFaixa(
    TNFSeConsultaNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  Resposta.XmlEnvio = M.Abre(p, E, Params.NameSpace)
                          .Pronto(PrestadorEmitente(Params))
                          .Pronto(Params.Xml)
                          .Campo(p, "Pagina", std::to_string(Resposta.InfConsultaNFSe().Pagina))
                          .Fecha(p, E)
                          .Xml();
}

void TVEZuNFSeProviderABRASFv2::TrataRetornoConsultaNFSeporFaixa(
    TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetornoConsultaNFSeLista(Resposta, false);
}

// The filters shared by the provided and taken service queries, both optional. The number is taken
// from NumeroIniNFSe alone; NumeroFinNFSe has no effect in these queries.
std::string TVEZuNFSeProviderABRASFv2::NumeroEPeriodo(const TInfConsultaNFSe& Filtro,
                                                      const TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  TMensagemXml M;
  const std::string Numero = SomenteDigitos(Filtro.NumeroIniNFSe);
  if (!Numero.empty()) M.Campo(p, "NumeroNfse", Numero);
  // A date of 0 means not given. The period is written only when both ends are given, so a single
  // date filters nothing.
  if (Filtro.DataInicial > 0 && Filtro.DataFinal > 0)
    M.Abre(p, "PeriodoEmissao")
        .Campo(t, "DataInicial", FormatDateTime("yyyy-mm-dd", Filtro.DataInicial))
        .Campo(t, "DataFinal", FormatDateTime("yyyy-mm-dd", Filtro.DataFinal))
        .Fecha(p, "PeriodoEmissao");
  return M.Xml();
}

std::string TVEZuNFSeProviderABRASFv2::GrupoParte(const std::string& Grupo, const std::string& Documento,
                                                  const std::string& Inscricao, const TNFSeParamsResponse& Params) {
  // The document decides whether the group exists: a registration given without it is left out as
  // well.
  if (Documento.empty()) return {};
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  TMensagemXml M;
  return M.Abre(p, Grupo).Pronto(Identificacao(Documento, Inscricao, t)).Fecha(p, Grupo).Xml();
}

// The emitter is the provider in this query and is added by the wrap step, so only the taker and
// the intermediary are filters here.
void TVEZuNFSeProviderABRASFv2::PreparaConsultaNFSeServicoPrestado(
    TNFSeConsultaNFSeResponse& Resposta) {
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSeServicoPrestado;
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarNFSeServicoPrestado);
  Params.TagEnvio = "ConsultarNfseServicoPrestadoEnvio";
  const TInfConsultaNFSe& F = Resposta.InfConsultaNFSe();
  Params.Xml = NumeroEPeriodo(F, Params) +
               GrupoParte("Tomador", F.CNPJTomador, F.IMTomador, Params) +
               GrupoParte("Intermediario", F.CNPJIntermediario, F.IMIntermediario, Params);
  GeraMsgDadosConsultaNFSeServicoPrestado(Resposta, Params);
}

void TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaNFSeServicoPrestado(
    TNFSeConsultaNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  GeraMsgDadosConsultaNFSeporFaixa(Resposta, Params);
}

void TVEZuNFSeProviderABRASFv2::TrataRetornoConsultaNFSeServicoPrestado(
    TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetornoConsultaNFSeLista(Resposta, false);
}

// Here the provider is a filter like the taker and the intermediary, because the emitter takes
// part as the one asking.
void TVEZuNFSeProviderABRASFv2::PreparaConsultaNFSeServicoTomado(
    TNFSeConsultaNFSeResponse& Resposta) {
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSeServicoTomado;
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarNFSeServicoTomado);
  Params.TagEnvio = "ConsultarNfseServicoTomadoEnvio";
  const TInfConsultaNFSe& F = Resposta.InfConsultaNFSe();
  Params.Xml = NumeroEPeriodo(F, Params) +
               GrupoParte("Prestador", F.CNPJPrestador, F.IMPrestador, Params) +
               GrupoParte("Tomador", F.CNPJTomador, F.IMTomador, Params) +
               GrupoParte("Intermediario", F.CNPJIntermediario, F.IMIntermediario, Params);
  GeraMsgDadosConsultaNFSeServicoTomado(Resposta, Params);
}

// Names the emitter in a Consulente group where the other queries have Prestador. A Prestador in
// this request can therefore only come from the filter in Params.Xml.
void TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaNFSeServicoTomado(
    TNFSeConsultaNFSeResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  TMensagemXml M;
  Resposta.XmlEnvio = M.Abre(p, E, Params.NameSpace)
                          .Abre(p, "Consulente")
                          .Pronto(Identificacao(Emitente.CNPJ, Emitente.InscMun, Params.Prefixo2))
                          .Fecha(p, "Consulente")
                          .Pronto(Params.Xml)
                          .Campo(p, "Pagina", std::to_string(Resposta.InfConsultaNFSe().Pagina))
                          .Fecha(p, E)
                          .Xml();
}

void TVEZuNFSeProviderABRASFv2::TrataRetornoConsultaNFSeServicoTomado(
    TNFSeConsultaNFSeResponse& Resposta) {
  // True lets the notes stand directly under the root when the answer has no ListaNfse; the range
  // and provided services queries require the list.
  TrataRetornoConsultaNFSeLista(Resposta, true);
}

void TVEZuNFSeProviderABRASFv2::TrataRetornoConsultaNFSeLista(TNFSeConsultaNFSeResponse& Resposta,
                                                              bool ListaOpcional) {
  // Done before the answer is even parsed, so earlier notes are gone also when the query fails.
  // What is in the component afterwards comes from this answer alone.
  Componente().NotasFiscais().Clear();
  TrataRetorno(*this, Resposta, [&](TElementoXml Raiz) {
    TElementoXml Lista = Raiz.FilhoLocal("ListaNfse");
    if (!Lista && ListaOpcional) Lista = Raiz;
    if (!Lista) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
      return;
    }
    LeMensagensRetorno(Lista, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const std::vector<TElementoXml> Notas = Lista.Filhos("CompNfse");
    if (Notas.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    // Stops at the first note that fails. CarregaNotaConsultada has already added the error, and
    // the notes before it stay loaded.
    for (const TElementoXml& Comp : Notas)
      if (!CarregaNotaConsultada(Comp, Resposta)) return;
  });
}

// Cancellation.

void TVEZuNFSeProviderABRASFv2::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  if (Inf.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Inf.CodigoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoCancelamento);
    return;
  }
  const TConfigMsgDados& M = PegaConfigMsgDados();
  TNFSeParamsResponse Params;
  Params.Prefixo = M.Prefixo;
  // The first call only serves to get the namespaces for InfPedidoCancelamento, with an empty
  // types prefix in a local variable. Prefixo is assigned again afterwards so that the second call
  // starts from the configured value.
  std::string SemTipos;
  Params.NameSpace2 = MontaNamespaces(M.CancelarNFSe, M.CancelarNFSe, Params.Prefixo, SemTipos);
  // For services that reject or do not expect a namespace on the inner element, the profile leaves
  // only the one on the root.
  if (Perfil() && Perfil()->Mensagens.CancelamentoSemNamespace2) Params.NameSpace2.clear();
  Params.Prefixo = M.Prefixo;
  Params.Prefixo2 = M.PrefixoTS;
  Params.NameSpace = MontaNamespaces(M.CancelarNFSe, M.CancelarNFSe, Params.Prefixo,
                                     Params.Prefixo2);
  Params.TagEnvio = "CancelarNfseEnvio";
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  // The Id is derived from the emitter's document, the digits of the registration and the NFS-e
  // number. It ends up on InfPedidoCancelamento in the wrap step.
  Params.IdAttr = MontaAtributoIdCancelamento(CaracteresCpfCnpj(Emitente.CNPJ),
                                              SomenteDigitos(Emitente.InscMun), Inf.NumeroNFSe);
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const TConfigGeral& G = PegaConfigGeral();
  // The series, the reason and the verification code follow one pattern: each is demanded only
  // when its setting is on, and then an empty value ends the step. With the setting off, a value
  // given by the caller is ignored and the fragment stays empty.
  if (G.CancPreencherSerieNfse) {
    if (Inf.SerieNFSe.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieNFSe);
      return;
    }
    Params.Serie = TMensagemXml().Campo(t, "Serie", Utf8::Apara(Inf.SerieNFSe)).Xml();
  }
  if (G.CancPreencherMotivo) {
    if (Inf.MotivoCancelamento.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
      return;
    }
    Params.Motivo = TMensagemXml().Campo(p, "MotivoCancelamento", Utf8::Apara(Inf.MotivoCancelamento)).Xml();
  }
  if (G.CancPreencherCodVerificacao) {
    if (Inf.CodigoVerificacao.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoVerificacao);
      return;
    }
    Params.CodigoVerificacao = TMensagemXml().Campo(p, "CodigoVerificacao", Utf8::Apara(Inf.CodigoVerificacao)).Xml();
  }
  GeraMsgDadosCancelaNFSe(Resposta, Params);
}

// Expects the fragments of the prepare step to be complete elements or empty, as it places them
// without looking inside. The series follows the number, the verification code closes the
// identification, and the reason closes the request.
void TVEZuNFSeProviderABRASFv2::GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                                                        TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  const TConfiguracoesNFSe& Conf = Componente().Configuracoes();
  const TEmitenteConfNFSe& Emitente = Conf.Geral().Emitente;
  TMensagemXml M;
  Resposta.XmlEnvio = M.Abre(p, "CancelarNfseEnvio", Params.NameSpace)
                          .Abre(t, "Pedido")
                          .Abre(t, "InfPedidoCancelamento", Params.IdAttr + Params.NameSpace2)
                          .Abre(t, "IdentificacaoNfse")
                          .Campo(t, "Numero", Inf.NumeroNFSe)
                          .Pronto(Params.Serie)
                          .Pronto(Identificacao(Emitente.CNPJ, Emitente.InscMun, t))
                          .Campo(t, "CodigoMunicipio", std::to_string(Conf.Geral().CodigoMunicipio()))
                          .Pronto(Params.CodigoVerificacao)
                          .Fecha(t, "IdentificacaoNfse")
                          .Campo(t, "CodigoCancelamento", Inf.CodigoCancelamento)
                          .Pronto(Params.Motivo)
                          .Fecha(t, "InfPedidoCancelamento")
                          .Fecha(t, "Pedido")
                          .Fecha(p, "CancelarNfseEnvio")
                          .Xml();
}

// Walks from the result element down to the echoed request. Missing outer elements are reported as
// an unconfirmed cancellation; missing inner ones just end the reading, with what was read so far
// kept.
void TVEZuNFSeProviderABRASFv2::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  TrataRetorno(*this, Resposta, [&](TElementoXml Raiz) {
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const TElementoXml Ret = PrimeiroDe(Raiz, {"RetCancelamento", "RetornoCancelamento"});
    if (!Ret) {
      CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemRetornoCancelamento);
      return;
    }
    const TElementoXml Canc = Ret.FilhoLocal("NfseCancelamento");
    if (!Canc) {
      CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemNfseCancelamento);
      return;
    }
    TElementoXml Confirmacao = PrimeiroDe(Canc, {"Confirmacao", "ConfirmacaoCancelamento"});
    // Without a confirmation group, its fields are looked for directly in NfseCancelamento, so an
    // answer that skips this level still yields DataHora.
    if (!Confirmacao) Confirmacao = Canc;
    TRetCancelamento& RetCanc = Resposta.RetCancelamento();
    RetCanc.DataHora = Data(Confirmacao, "DataHora", FormatoDataHora);
    TElementoXml Pedido = PrimeiroDe(Confirmacao, {"Pedido", "PedidoCancelamento"});
    // The same fallback one level down: InfPedidoCancelamento may stand directly in the
    // confirmation.
    if (!Pedido) Pedido = Confirmacao;
    const TElementoXml InfPedido = Pedido.FilhoLocal("InfPedidoCancelamento");
    if (!InfPedido) return;
    TPedidoCancelamento& P = RetCanc.Pedido;
    // The attribute's name comes from the provider and is not fixed here, since services differ in
    // how they spell it.
    P.InfID.ID = InfPedido.Atributo(IdentificadorAssinatura(*this));
    P.CodigoCancelamento = Texto(InfPedido, "CodigoCancelamento");
    const TElementoXml Identificacao = InfPedido.FilhoLocal("IdentificacaoNfse");
    if (!Identificacao) return;
    P.IdentificacaoNfse.Numero = Texto(Identificacao, "Numero");
    const TElementoXml CpfCnpj = Identificacao.FilhoLocal("CpfCnpj");
    // The document is read from the CpfCnpj group or, when there is no group, from a Cnpj directly
    // in the identification. A CPF found in the group goes into the same Cnpj field, so that field
    // can hold either kind.
    P.IdentificacaoNfse.Cnpj = CpfCnpj ? Texto(CpfCnpj, "Cnpj") : Texto(Identificacao, "Cnpj");
    if (CpfCnpj && P.IdentificacaoNfse.Cnpj.empty())
      P.IdentificacaoNfse.Cnpj = Texto(CpfCnpj, "Cpf");
    P.IdentificacaoNfse.InscricaoMunicipal = Texto(Identificacao, "InscricaoMunicipal");
    P.IdentificacaoNfse.CodigoMunicipio = Texto(Identificacao, "CodigoMunicipio");
  });
}

// Replacement.

void TVEZuNFSeProviderABRASFv2::PreparaSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) {
  if (Resposta.PedCanc.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemPedidoCancelamento);
  const size_t N = Componente().NotasFiscais().Count();
  ConfereMaximoNotas(Resposta, N, 1);
  if (Resposta.Erros.Count() > 0) return;
  TVEZuNFSeProviderProprio::PreparaSubstituiNFSe(Resposta);
}

// PedCanc is inserted as it stands, so it has to be a complete element already. It comes before
// the new RPS in Params.Xml: first what is cancelled, then what takes its place.
void TVEZuNFSeProviderABRASFv2::GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta,
                                                          TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  Resposta.XmlEnvio = M.Abre(p, E, Params.NameSpace)
                          .Abre(p, "SubstituicaoNfse", Params.IdAttr)
                          .Pronto(Resposta.PedCanc)
                          .Pronto(Params.Xml)
                          .Fecha(p, "SubstituicaoNfse")
                          .Fecha(p, E)
                          .Xml();
}

// Reads the replaced note first and the replacing one after it. If the first is missing the second
// is not read, and both are stored in the component and in Resumos.
void TVEZuNFSeProviderABRASFv2::TrataRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) {
  TrataRetorno(*this, Resposta, [&](TElementoXml Raiz) {
    const TElementoXml Ret = Raiz.FilhoLocal("RetSubstituicao");
    if (!Ret) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemRetornoSubstituicao);
      return;
    }
    // The result element can carry messages of its own besides the root's. They have to be read
    // before Sucesso is decided.
    LeMensagensRetorno(Ret, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const TElementoXml Substituida = Ret.FilhoLocal("NfseSubstituida");
    if (!Substituida) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemNfseSubstituida);
      return;
    }
    const TElementoXml Comp = Substituida.FilhoLocal("CompNfse");
    if (!CarregaPorNumero(Comp, Resposta, Resposta.NumeroNFSeSubstituida)) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    const TElementoXml Nfse = Comp.FilhoLocal("Nfse");
    const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
    if (!Inf) return;
    // The response's date is that of the replaced note; the date of the replacing one is in its
    // own summary.
    Resposta.Data = Data(Inf, "DataEmissao", FormatoDataEmissao);
    const TElementoXml Substituidora = Ret.FilhoLocal("NfseSubstituidora");
    if (!Substituidora) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemNfseSubstituidora);
      return;
    }
    if (!CarregaPorNumero(Substituidora.FilhoLocal("CompNfse"), Resposta,
                          Resposta.NumeroNFSeSubstituidora))
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
  });
}

// Services the family does not offer.

void TVEZuNFSeProviderABRASFv2::GeraMsgDadosConsultaSituacao(TNFSeConsultaSituacaoResponse&,
                                                             TNFSeParamsResponse&) {
  // This family has no situation query; the outcome of a batch is read through
  // TrataRetornoConsultaLoteRps, which fills Situacao.
  NaoOferecido();
}

void TVEZuNFSeProviderABRASFv2::TrataRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse&) {
  NaoOferecido();
}

}  // namespace NFSe
