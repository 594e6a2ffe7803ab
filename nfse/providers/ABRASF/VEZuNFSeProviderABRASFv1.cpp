/*
 * Builds the ABRASF 1.00 requests and reads their answers for the providers that share this
 * layout. For each service a Prepara step checks the input and fills the parameters, a
 * GeraMsgDados step writes XmlEnvio, and a TrataRetorno step reads XmlRetorno into the same
 * response object. Most answers pass through TrataRetornoV1, which settles the messages and
 * Sucesso before the service's own reading. Returned notes go into the component's NotasFiscais,
 * shared by emission and queries. A profile with GerarNfseV1 diverts emission to a different
 * envelope and a different reader.
 */
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv1.h"

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/ABRASF/AjusteEscritor.h"
#include "nfse/providers/ABRASF/MensagensABRASF.h"
#include "nfse/providers/ABRASF/NFSeR_ABRASFv1.h"
#include "nfse/providers/ABRASF/NFSeW_ABRASFv1.h"
#include "nfse/providers/ABRASF/RespostaABRASF.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

using RespostaABRASF::Data;
using RespostaABRASF::IdentificadorAssinatura;
using RespostaABRASF::PrimeiroDe;
using RespostaABRASF::Texto;

namespace {

constexpr const char* NameSpaceAbrasf1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

}  // namespace

// The order sets the precedence: base configuration, then the defaults of this layout, then the
// profile, whose values therefore win. A default assigned after AplicaPerfil would undo the
// provider's own choice.
void TVEZuNFSeProviderABRASFv1::ConfiguraProvedor() {
  TVEZuNFSeXProvider::ConfiguraProvedor();
  FormatoDataRecebimento = tcxDataHora;
  FormatoDataEmissao = tcxDataHora;
  FormatoDataHora = tcxDataHora;

  TConfigGeral& Geral = PegaConfigGeral();
  Geral.Layout = TLayout::loABRASF;
  Geral.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  Geral.ConsultaSitLote = true;
  TVEZuNFSeXServicosDispobilizados& S = Geral.ServicosDisponibilizados;
  S.EnviarLoteAssincrono = S.ConsultarSituacao = S.ConsultarLote = true;
  S.ConsultarRps = S.ConsultarNfse = S.CancelarNfse = true;

  DefineNamespaces(NameSpaceAbrasf1);

  TConfigWebServices& WS = PegaConfigWebServices();
  WS.VersaoDados = "1.00";
  WS.VersaoAtrib = "1.00";

  // The header is assembled after the namespaces and the data version have been set, and before
  // the profile is applied.
  PegaConfigMsgDados().DadosCabecalho = MontaCabecalho();

  AplicaPerfil();
  // The profile's writer settings are checked against the names TNFSeW_ABRASFv1 knows, so a
  // misspelt setting is caught at configuration and not while a note is being written.
  if (const TPerfilProvedor* P = Perfil()) ConfereAjustes(P->Escritor, TNFSeW_ABRASFv1::ExisteAjuste);
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderABRASFv1::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_ABRASFv1>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderABRASFv1::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_ABRASFv1>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderABRASFv1::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

// Common parts.

std::string TVEZuNFSeProviderABRASFv1::CnpjEmitente(const std::string& t) {
  // The CNPJ goes directly in "Cnpj", with no "CpfCnpj" around it, followed by the municipal
  // registration. The prefix is a parameter because the same pair is used in the provider block,
  // the batch and the cancellation.
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  TMensagemXml M;
  return M.Campo(t, "Cnpj", CaracteresCpfCnpj(Emitente.CNPJ))
      .Pronto(MontaTagInscricaoMunicipal(Emitente.InscMun, t))
      .Xml();
}

// Two prefixes are at work: Prefixo for the elements of the message and Prefixo2 for the data
// types inside them. Swapping them would put the elements in the wrong namespace.
std::string TVEZuNFSeProviderABRASFv1::PrestadorEmitente(const TNFSeParamsResponse& Params) {
  TMensagemXml M;
  return M.Abre(Params.Prefixo, "Prestador")
      .Pronto(CnpjEmitente(Params.Prefixo2))
      .Fecha(Params.Prefixo, "Prestador")
      .Xml();
}

// Shared by the situation and batch queries, which differ only in the root name. That name comes
// from Envio, and Params.TagEnvio is not looked at.
std::string TVEZuNFSeProviderABRASFv1::PedidoDoProtocolo(const std::string& Envio, const TNFSeParamsResponse& Params,
                                                         const std::string& Protocolo) {
  const std::string& p = Params.Prefixo;
  TMensagemXml M;
  return M.Abre(p, Envio, Params.NameSpace)
      .Pronto(PrestadorEmitente(Params))
      .Campo(p, "Protocolo", Protocolo)
      .Fecha(p, Envio)
      .Xml();
}

void TVEZuNFSeProviderABRASFv1::TrataRetornoV1(TNFSeWebserviceResponse& Resposta,
                                               const std::function<void(TElementoXml)>& Passo) {
  RespostaABRASF::TrataRetorno(
      Resposta, [&](TElementoXml Raiz) { LeMensagensRetorno(Raiz, Resposta); },
      [&](TElementoXml Raiz) {
        // Sucesso is settled after the messages are read and before Passo runs, so each service's
        // step can test it to decide whether to read further.
        Resposta.Sucesso = Resposta.Erros.Count() == 0;
        Passo(Raiz);
      });
}

void TVEZuNFSeProviderABRASFv1::LeMensagensRetorno(TElementoXml Raiz,
                                                   TNFSeWebserviceResponse& Resposta,
                                                   const std::string& NomeItem,
                                                   const std::string& NomeLista) {
  // A reading rule in the profile replaces the whole search below, and then NomeItem and NomeLista
  // have no effect.
  if (Perfil() && Perfil()->LeituraMensagens) {
    LeMensagensPorRegra(*Perfil()->LeituraMensagens, Raiz, Resposta);
    return;
  }
  // The list is looked for under the requested name, then under two variants, and finally the root
  // itself serves as the list, which covers answers that put the messages directly beneath it.
  TElementoXml Lista = Raiz.FilhoLocal(NomeLista);
  if (!Lista) Lista = Raiz.FilhoLocal("ListaMensagemRetornoLote");
  if (!Lista) Lista = Raiz.FilhoLocal("Listamensagemretorno");
  if (!Lista) Lista = Raiz;
  std::vector<TElementoXml> Itens = Lista.Filhos(NomeItem);
  if (Itens.empty()) Itens = Lista.Filhos("tcMensagemRetorno");
  for (const TElementoXml& Item : Itens) {
    const std::string Mensagem = Texto(Item, "Mensagem");
    // An item without text is skipped even if it has a code, so it adds nothing to Erros and does
    // not count against Sucesso.
    if (Mensagem.empty()) continue;
    TNFSeEventoCollectionItem& Erro = Resposta.Erros.AdicionaItem();
    Erro.Codigo = Texto(Item, "Codigo");
    Erro.Descricao = Mensagem;
    Erro.Correcao = Texto(Item, "Correcao");
  }
}

// Returns false, before any summary is added, when the note has no "InfNfse"; the caller turns
// that into an error. Nfse is the element read, while Comp is the enclosing one that gets stored.
bool TVEZuNFSeProviderABRASFv1::CarregaNFSeRetornada(TElementoXml Nfse, TElementoXml Comp,
                                                     TNFSeWebserviceResponse& Resposta) {
  const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
  if (!Inf) return false;
  TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
  Resumo.NumeroNota = Texto(Inf, "Numero");
  Resumo.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
  const TElementoXml Rps = Inf.FilhoLocal("IdentificacaoRps");
  Resumo.NumeroRps = Texto(Rps, "Numero");
  Resumo.SerieRps = Texto(Rps, "Serie");
  // The response's own fields are overwritten at each call, so after a list they describe the last
  // note; Resumos keeps them all.
  Resposta.NumeroNota = Resumo.NumeroNota;
  Resposta.NumeroRps = Resumo.NumeroRps;

  TNotasFiscais& Notas = Componente().NotasFiscais();
  // A positive RPS number finds the note that was sent, which may not know its NFS-e number yet.
  // With "15" the search is by RPS; with "0" or a text that is not an integer it is by NFS-e
  // number.
  TNotaFiscal* Nota = TentaLeInteiroEstrito(Resumo.NumeroRps).value_or(0) > 0
                          ? Notas.BuscaPorNumeroRps(Resumo.NumeroRps)
                          : Notas.BuscaPorNumeroNFSe(Resumo.NumeroNota);
  // The whole enclosing element is stored, not just "Nfse", so sibling data such as a cancellation
  // stays with the note.
  TNotaFiscal& Carregada = CarregaNotaXml(Nota, Comp.XmlExterno());
  SalvaArquivoNFSe(Carregada);
  Resumo.NomeArq = Carregada.NomeArq;
  return true;
}

// Expects Raiz to have had its messages read already. A missing list and a list without notes give
// different errors, so the two cases can be told apart.
void TVEZuNFSeProviderABRASFv1::LeListaNfse(TElementoXml Raiz, TNFSeWebserviceResponse& Resposta) {
  const TElementoXml Lista = ListaNfseDe(Raiz);
  if (!Lista) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemListaNfse);
    return;
  }
  std::vector<TElementoXml> Comps = Lista.Filhos("CompNfse");
  if (Comps.empty()) Comps = Lista.Filhos("ComplNfse");
  if (Comps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    return;
  }
  for (const TElementoXml& Comp : Comps) {
    // Some answers nest the notes in "tcCompNfse" inside each item. When there is none, the item
    // itself stands as the single note, so one loop handles both forms.
    std::vector<TElementoXml> Notas = Comp.Filhos("tcCompNfse");
    if (Notas.empty()) Notas.push_back(Comp);
    for (const TElementoXml& Nota : Notas) {
      // The first item without note data ends the reading; notes loaded before it remain in the
      // component.
      if (!CarregaNFSeRetornada(Nota.FilhoLocal("Nfse"), Nota, Resposta)) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        return;
      }
      // Set after each note that loads, replacing the situation the batch query took from the
      // answer.
      Resposta.Situacao = "4";
    }
  }
}

// Emission.

const TGerarNfseV1* TVEZuNFSeProviderABRASFv1::GerarNfseDoModo(TModoEnvioNFSe Modo) const {
  // The pointer refers to the value held inside the profile, so callers neither own nor release
  // it. Null means that the profile has no such setting or that it does not serve this mode, and
  // emission then follows the ordinary path.
  const TPerfilProvedor* P = Perfil();
  return P && P->GerarNfseV1 && P->GerarNfseV1->Serve(Modo) ? &*P->GerarNfseV1 : nullptr;
}

bool TVEZuNFSeProviderABRASFv1::ExigeMinimoRps(TModoEnvioNFSe Modo) const {
  return !GerarNfseDoModo(Modo);
}

// With the egLote envelope the single-note emission still travels as a batch, so it uses the
// synchronous batch's element; other cases keep the base choice.
const TDocElement& TVEZuNFSeProviderABRASFv1::ElementoDoLote(TModoEnvioNFSe Modo) {
  const TGerarNfseV1* G = GerarNfseDoModo(Modo);
  if (G && G->Envelope == TEnvelopeGerarNfse::egLote) return PegaConfigMsgDados().LoteRpsSincrono;
  return TVEZuNFSeProviderProprio::ElementoDoLote(Modo);
}

// In a GerarNfse mode the setting chooses which flag decides: the one for RPS in batches or the
// one for GerarNfse. Either flag may still be off, so a true AssinaRpsDoLote does not by itself
// mean signing.
bool TVEZuNFSeProviderABRASFv1::AssinaRpsDoLote(TModoEnvioNFSe Modo) {
  const TGerarNfseV1* G = GerarNfseDoModo(Modo);
  if (!G) return TVEZuNFSeProviderProprio::AssinaRpsDoLote(Modo);
  return G->AssinaRpsDoLote ? PegaConfigAssinar().Rps : PegaConfigAssinar().RpsGerarNFSe;
}

void TVEZuNFSeProviderABRASFv1::PreparaEmite(TNFSeEmiteResponse& Resposta) {
  const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
  // Without a GerarNfse setting, only the asynchronous batch is accepted.
  if (Modo != TModoEnvioNFSe::envLoteAssincrono && !GerarNfseDoModo(Modo))
    AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
  // The quantity is checked even when the mode was refused, so both problems reach the caller in
  // one go; the error count then stops the refused mode.
  if (!ConfereQuantidadeRps(Resposta) || Resposta.Erros.Count() > 0) return;
  TVEZuNFSeProviderProprio::PreparaEmite(Resposta);
}

// Writes one of three forms: a GerarNfse envelope of the profile's choosing, the RPS alone inside
// the request element, or a batch with number, emitter and quantity. The batch form serves both
// the asynchronous mode and the egLote envelope.
void TVEZuNFSeProviderABRASFv1::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                  TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const std::string& E = Params.TagEnvio;
  const TGerarNfseV1* G = GerarNfseDoModo(Resposta.ModoEnvio);
  if (G && G->Envelope != TEnvelopeGerarNfse::egLote) {
    const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
    TLoteGerarNfse Lote;
    Lote.Numero = Resposta.NumeroLote;
    Lote.Cnpj = CaracteresCpfCnpj(Emitente.CNPJ);
    Lote.InscricaoMunicipal = SomenteDigitos(Emitente.InscMun);
    Lote.Quantidade = Componente().NotasFiscais().Count();
    // The identifier attribute is included only when signatures use identifiers; namespace and
    // version go in regardless. The pieces are simply concatenated, so each must bring its own
    // leading space.
    Lote.Atributos = Params.NameSpace2 +
                     (PegaConfigAssinar().UsarIdentificador ? Params.IdAttr : std::string()) +
                     Params.Versao;
    Resposta.XmlEnvio = MontaGerarNfseEnvio(G->Envelope, PegaConfigMsgDados().GerarNFSe.xmlns,
                                            Params.Xml, Lote);
    return;
  }
  TMensagemXml M;
  M.Abre(p, E, Params.NameSpace);
  if (!G && Resposta.ModoEnvio != TModoEnvioNFSe::envLoteAssincrono) {
    Resposta.XmlEnvio = M.Pronto(Params.Xml).Fecha(p, E).Xml();
    return;
  }
  // The batch is written into M, which already has the request element open; the closing tag is
  // added on the next line.
  GravaLoteRps(M, Params, Resposta.NumeroLote, CnpjEmitente(t), Componente().NotasFiscais().Count());
  Resposta.XmlEnvio = M.Fecha(p, E).Xml();
}

void TVEZuNFSeProviderABRASFv1::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  // GerarNfse answers carry the note itself, so they have their own reader, which receives the
  // component's notes. The callback lets that reader choose the name of the message list while the
  // messages still land in this response.
  if (const TGerarNfseV1* G = GerarNfseDoModo(Resposta.ModoEnvio)) {
    LeRetornoGerarNfse(*G, *this, Componente().NotasFiscais(), Resposta,
                       [&](TElementoXml Raiz, const std::string& Lista) {
                         LeMensagensRetorno(Raiz, Resposta, "MensagemRetorno", Lista);
                       });
    return;
  }
  // An asynchronous batch returns only a receipt. Date and protocol are read even when there are
  // messages; the protocol is what the later queries require.
  TrataRetornoV1(Resposta, [&](TElementoXml Raiz) {
    Resposta.Data = Data(Raiz, "DataRecebimento", FormatoDataRecebimento);
    Resposta.Protocolo = Texto(Raiz, "Protocolo");
  });
}

// Situation and batch queries.

void TVEZuNFSeProviderABRASFv1::PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) {
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarSituacao);
  // The root name is fixed in the GeraMsgDados step, so the configured tag is cleared here.
  Params.TagEnvio.clear();
  GeraMsgDadosConsultaSituacao(Resposta, Params);
}

void TVEZuNFSeProviderABRASFv1::GeraMsgDadosConsultaSituacao(
    TNFSeConsultaSituacaoResponse& Resposta, TNFSeParamsResponse& Params) {
  Resposta.XmlEnvio = PedidoDoProtocolo("ConsultarSituacaoLoteRpsEnvio", Params, Resposta.Protocolo);
}

void TVEZuNFSeProviderABRASFv1::TrataRetornoConsultaSituacao(
    TNFSeConsultaSituacaoResponse& Resposta) {
  TrataRetornoV1(Resposta, [&](TElementoXml Raiz) {
    Resposta.NumeroLote = Texto(Raiz, "NumeroLote");
    Resposta.Situacao = Texto(Raiz, "Situacao");
    // A failed answer is forced to "3" before the description is derived, so code and description
    // agree: an answer with messages and no "Situacao" ends up as "3" with the text for "3".
    if (!Resposta.Sucesso) Resposta.Situacao = "3";
    bool Ok = false;
    Resposta.DescSituacao =
        DescreveSituacaoLoteRps(DecodificaSituacaoLoteRps(Ok, Resposta.Situacao));
  });
}

void TVEZuNFSeProviderABRASFv1::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.Protocolo.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    return;
  }
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarLote);
  Params.TagEnvio.clear();
  GeraMsgDadosConsultaLoteRps(Resposta, Params);
}

void TVEZuNFSeProviderABRASFv1::GeraMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta,
                                                            TNFSeParamsResponse& Params) {
  Resposta.XmlEnvio = PedidoDoProtocolo("ConsultarLoteRpsEnvio", Params, Resposta.Protocolo);
}

void TVEZuNFSeProviderABRASFv1::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  // Assigned before parsing, so that an unreadable answer or one with messages leaves "3". Only a
  // successful answer replaces it below, first with "SituacaoLoteRps" and then with "4" once a
  // note is loaded. An empty answer leaves the situation untouched.
  if (!Resposta.XmlRetorno.empty()) Resposta.Situacao = "3";
  TrataRetornoV1(Resposta, [&](TElementoXml Raiz) {
    if (!Resposta.Sucesso) return;
    Resposta.Situacao = Texto(Raiz, "SituacaoLoteRps");
    LeListaNfse(Raiz, Resposta);
  });
}

// NFS-e by RPS.

void TVEZuNFSeProviderABRASFv1::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarNFSeRps);
  GeraMsgDadosConsultaNFSeporRps(Resposta, Params);
}

void TVEZuNFSeProviderABRASFv1::GeraMsgDadosConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta, TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  // Abre returns the message it was called on, so the identification is written into M itself and
  // the next line continues from there. The RPS must come before the provider in this request.
  GravaIdentificacaoRps(M.Abre(p, E, Params.NameSpace), Params, Resposta);
  Resposta.XmlEnvio = M.Pronto(PrestadorEmitente(Params)).Fecha(p, E).Xml();
}

// Looks for the cancellation date in the places where answers put it: "InfConfirmacaoCancelamento"
// first, then two names directly under the confirmation. Zero means no date yet, so the first one
// found stops the search.
void TVEZuNFSeProviderABRASFv1::LeConfirmacaoCancelamento(
    TElementoXml Comp, TNFSeConsultaNFSeporRpsResponse& Resposta) {
  const TElementoXml Cancelamento = Comp.FilhoLocal("NfseCancelamento");
  if (!Cancelamento) return;
  TElementoXml Confirmacao = Cancelamento.FilhoLocal("Confirmacao");
  // The confirmation may be a sibling of "NfseCancelamento" instead of its child, under another
  // name.
  if (!Confirmacao) Confirmacao = Comp.FilhoLocal("ConfirmacaoCancelamento");
  TDateTime& DataHora = Resposta.Cancelamento().DataHora;
  if (Confirmacao) {
    if (const TElementoXml Inf = Confirmacao.FilhoLocal("InfConfirmacaoCancelamento"))
      DataHora = Data(Inf, "DataHora", FormatoDataHora);
    if (DataHora == 0) DataHora = Data(Confirmacao, "DataHoraCancelamento", FormatoDataHora);
    if (DataHora == 0) DataHora = Data(Confirmacao, "DataHora", FormatoDataHora);
  }
  // The note is described as cancelled only when a date was found; a cancellation element without
  // one clears the description.
  Resposta.DescSituacao = DataHora > 0 ? SituacaoNotaCancelada : "";
}

void TVEZuNFSeProviderABRASFv1::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  // The list is emptied first, even if the answer turns out to be empty or a failure, so it does
  // not mix earlier notes with this result. The batch query does not do this, because it matches
  // the answer to notes already loaded.
  Componente().NotasFiscais().Clear();
  TrataRetornoV1(Resposta, [&](TElementoXml Raiz) {
    if (!Resposta.Sucesso) return;
    TElementoXml Comp = PrimeiroDe(Raiz, {"CompNfse", "ComplNfse"});
    if (!Comp) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    // From here on Comp is the inner element when there is one, so the cancellation, the note data
    // and the stored XML all come from the same level.
    if (const TElementoXml Interno = Comp.FilhoLocal("tcCompNfse")) Comp = Interno;
    LeConfirmacaoCancelamento(Comp, Resposta);
    const TElementoXml Nfse = Comp.FilhoLocal("Nfse");
    const TElementoXml Inf = Nfse ? Nfse.FilhoLocal("InfNfse") : TElementoXml();
    if (!Inf) return;
    Resposta.IdNota = Inf.Atributo("Id");
    Resposta.NumeroNota = Texto(Inf, "Numero");
    Resposta.Data = Data(Inf, "DataEmissao", FormatoDataEmissao);
    TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
    Resumo.NumeroNota = Resposta.NumeroNota;
    Resumo.CodigoVerificacao = Texto(Inf, "CodigoVerificacao");
    Resumo.Data = Resposta.Data;
    TNotaFiscal& Carregada = CarregaNotaXml(
        Componente().NotasFiscais().BuscaPorNumeroNFSe(Resposta.NumeroNota), Comp.XmlExterno());
    SalvaArquivoNFSe(Carregada);
    Resumo.NomeArq = Carregada.NomeArq;
  });
}

// NFS-e query.

void TVEZuNFSeProviderABRASFv1::PreparaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  // Metodo is filled in before unsupported kinds are refused, so the response still tells which
  // query was asked for. Kinds 0 and 2 go on; kind 3, for example, gets
  // opConsultarNFSeServicoPrestado and then the error.
  const TInfConsultaNFSe& F = Resposta.InfConsultaNFSe();
  switch (F.tpConsulta) {
    case 1:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorFaixa;
      break;
    case 3:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSeServicoPrestado;
      break;
    case 4:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSeServicoTomado;
      break;
    case 6:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorChave;
      break;
    default:
      Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  }
  if (F.tpConsulta != 0 && F.tpConsulta != 2) {
    AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
    return;
  }
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().ConsultarNFSe);
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  TMensagemXml M;
  // Writes into M by reference, so it must be called between the opening and closing of the
  // party's element. Taker and intermediary share it, and here the document does go inside
  // "CpfCnpj".
  const auto Parte = [&](const std::string& CpfCnpj, const std::string& Inscricao) {
    M.Abre(t, "CpfCnpj")
        .Pronto(MontaTagCnpjCpf(CpfCnpj, t))
        .Fecha(t, "CpfCnpj")
        .Pronto(MontaTagInscricaoMunicipal(Inscricao, t));
  };
  // Only the digits are used, so "12-3" is queried as "123"; a text with no digits drops the
  // filter.
  const std::string Numero = SomenteDigitos(F.NumeroIniNFSe);
  if (!Numero.empty()) M.Campo(p, "NumeroNfse", Numero);
  // The period needs both dates; with only one of them the query goes out without a period.
  if (F.DataInicial > 0 && F.DataFinal > 0)
    M.Abre(p, "PeriodoEmissao")
        .Campo(p, "DataInicial", FormatDateTime("yyyy-mm-dd", F.DataInicial))
        .Campo(p, "DataFinal", FormatDateTime("yyyy-mm-dd", F.DataFinal))
        .Fecha(p, "PeriodoEmissao");
  if (!F.CNPJTomador.empty()) {
    M.Abre(p, "Tomador");
    Parte(F.CNPJTomador, F.IMTomador);
    M.Fecha(p, "Tomador");
  }
  if (!F.CNPJIntermediario.empty()) {
    M.Abre(p, "IntermediarioServico");
    // The company name is optional, but when present it must precede the document.
    if (!F.RazaoIntermediario.empty()) M.Campo(t, "RazaoSocial", F.RazaoIntermediario);
    Parte(F.CNPJIntermediario, F.IMIntermediario);
    M.Fecha(p, "IntermediarioServico");
  }
  // The filters are kept in Params.Xml because the next step has to place the provider block ahead
  // of them.
  Params.Xml += M.Xml();
  GeraMsgDadosConsultaNFSe(Resposta, Params);
}

void TVEZuNFSeProviderABRASFv1::GeraMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta,
                                                         TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& E = Params.TagEnvio;
  TMensagemXml M;
  Resposta.XmlEnvio =
      M.Abre(p, E, Params.NameSpace).Pronto(PrestadorEmitente(Params)).Pronto(Params.Xml).Fecha(p, E).Xml();
}

void TVEZuNFSeProviderABRASFv1::TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  Componente().NotasFiscais().Clear();
  TrataRetornoV1(Resposta, [&](TElementoXml Raiz) { LeListaNfse(Raiz, Resposta); });
}

// Cancellation.

void TVEZuNFSeProviderABRASFv1::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  // Number and code are required, in that order, and the first one missing ends the step with a
  // single error and no XmlEnvio.
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  if (Inf.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Inf.CodigoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoCancelamento);
    return;
  }
  const TEmitenteConfNFSe& Emitente = Componente().Configuracoes().Geral().Emitente;
  TNFSeParamsResponse Params = ParametrosDe(PegaConfigMsgDados().CancelarNFSe);
  // The identifier combines the emitter's document, its registration and the note number, so
  // requests for different notes get different identifiers.
  Params.IdAttr = MontaAtributoIdCancelamento(CaracteresCpfCnpj(Emitente.CNPJ),
                                              SomenteDigitos(Emitente.InscMun), Inf.NumeroNFSe);
  // The reason is required only if the configuration asks for it. Otherwise Params.Motivo is not
  // filled here, and a reason the caller gave is not sent.
  if (PegaConfigGeral().CancPreencherMotivo) {
    if (Inf.MotivoCancelamento.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
      return;
    }
    Params.Motivo =
        TMensagemXml().Campo(Params.Prefixo2, "MotivoCancelamento", Utf8::Apara(Inf.MotivoCancelamento)).Xml();
  }
  GeraMsgDadosCancelaNFSe(Resposta, Params);
}

// The identifier attribute goes on "InfPedidoCancelamento", the element a signature refers to. The
// element order follows the layout, with the optional reason after the code, so new fields cannot
// be appended just anywhere.
void TVEZuNFSeProviderABRASFv1::GeraMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta,
                                                        TNFSeParamsResponse& Params) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  const int Cidade = Componente().Configuracoes().Geral().CodigoMunicipio();
  TMensagemXml M;
  Resposta.XmlEnvio = M.Abre(p, "CancelarNfseEnvio", Params.NameSpace)
                          .Abre(p, "Pedido")
                          .Abre(t, "InfPedidoCancelamento", Params.IdAttr)
                          .Abre(t, "IdentificacaoNfse")
                          .Campo(t, "Numero", Inf.NumeroNFSe)
                          .Pronto(CnpjEmitente(t))
                          .Campo(t, "CodigoMunicipio", std::to_string(Cidade))
                          .Fecha(t, "IdentificacaoNfse")
                          .Campo(t, "CodigoCancelamento", Inf.CodigoCancelamento)
                          .Pronto(Params.Motivo)
                          .Fecha(t, "InfPedidoCancelamento")
                          .Fecha(p, "Pedido")
                          .Fecha(p, "CancelarNfseEnvio")
                          .Xml();
}

// Goes down from the cancellation to the confirmation, then to the echoed request. Missing either
// of the first two means the cancellation is not confirmed; a missing request only leaves its
// fields blank, with the date already kept.
void TVEZuNFSeProviderABRASFv1::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  TrataRetornoV1(Resposta, [&](TElementoXml Raiz) {
    const TElementoXml Ret = PrimeiroDe(Raiz, {"Cancelamento", "RetCancelamento"});
    if (!Ret) {
      CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemRetornoCancelamento);
      return;
    }
    TElementoXml Canc = Ret.FilhoLocal("NfseCancelamento");
    // Answers without the inner "NfseCancelamento" have the confirmation directly under the outer
    // element, so that one is used instead.
    if (!Canc) Canc = Ret;
    const TElementoXml Confirmacao = Canc.FilhoLocal("Confirmacao");
    if (!Confirmacao) {
      CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemConfirmacaoCancelamento);
      return;
    }
    TRetCancelamento& RetCanc = Resposta.RetCancelamento();
    RetCanc.DataHora = Data(Confirmacao, "DataHoraCancelamento", FormatoDataHora);
    if (RetCanc.DataHora == 0) RetCanc.DataHora = Data(Confirmacao, "DataHora", FormatoDataHora);
    const TElementoXml Pedido = Confirmacao.FilhoLocal("Pedido");
    const TElementoXml InfPedido = Pedido ? Pedido.FilhoLocal("InfPedidoCancelamento")
                                          : TElementoXml();
    if (!InfPedido) return;
    TPedidoCancelamento& P = RetCanc.Pedido;
    // The attribute's name depends on the signature settings: the provider's configured identifier
    // when identifiers are in use, otherwise "ID".
    P.InfID.ID = InfPedido.Atributo(IdentificadorAssinatura(*this));
    P.CodigoCancelamento = Texto(InfPedido, "CodigoCancelamento");
    const TElementoXml Identificacao = InfPedido.FilhoLocal("IdentificacaoNfse");
    if (!Identificacao) return;
    P.IdentificacaoNfse.Numero = Texto(Identificacao, "Numero");
    P.IdentificacaoNfse.Cnpj = Texto(Identificacao, "Cnpj");
    P.IdentificacaoNfse.InscricaoMunicipal = Texto(Identificacao, "InscricaoMunicipal");
    P.IdentificacaoNfse.CodigoMunicipio = Texto(Identificacao, "CodigoMunicipio");
    // This inner element is read last, so its date takes the place of the one read from the
    // confirmation above.
    if (const TElementoXml Inf = Confirmacao.FilhoLocal("InfConfirmacaoCancelamento")) {
      RetCanc.Sucesso = Texto(Inf, "Sucesso");
      RetCanc.DataHora = Data(Inf, "DataHora", FormatoDataHora);
    }
  });
}

// The replacement, not offered.

void TVEZuNFSeProviderABRASFv1::PreparaSubstituiNFSe(TNFSeSubstituiNFSeResponse& Resposta) {
  // The error is recorded in the response before NaoImplementado is called, so the caller finds
  // the reason there.
  AdicionaErro(Resposta, TMensagemNFSe::msgServicoNaoImplementado);
  NaoImplementado();
}

// This step and the next just throw. A provider that offers replacement has to override all three
// steps, not only the first.
void TVEZuNFSeProviderABRASFv1::GeraMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse&,
                                                          TNFSeParamsResponse&) {
  RespostaABRASF::NaoOferecido();
}

void TVEZuNFSeProviderABRASFv1::TrataRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse&) {
  RespostaABRASF::NaoOferecido();
}

}  // namespace NFSe
