/*
 * Builds a processed document by wrapping the signed document's own text and its authorisation
 * protocol in one root element, and carries the protocol fields between reader, receipt items and
 * members. GeraXml drives the building: when both texts are empty, PreparaTextos loads the
 * document, takes the key from its Id and picks one source for the protocol. The key must be set
 * before that choice, because the receipt search and the protocol made from the fields both use
 * it. Failures gather as alerts in Gerador and decide the result, while the layout row in FLeiaute
 * steers the points where the kinds differ.
 */
#include "fiscal/core/ProcDFe.h"

#include <algorithm>
#include <optional>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Enumerados.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/Mensagem.h"
#include "platform/base/Texto.h"
#include "platform/xml/DocumentoXml.h"

namespace {

constexpr std::string_view ArquivoNaoEncontrado = "Arquivo não encontrado";

// Only the text is escaped; Tag goes in as it stands and must already be a valid element name.
std::string Elemento(std::string_view Tag, std::string_view Texto) {
  const std::string Nome(Tag);
  return "<" + Nome + ">" + EscapaTextoXml(Texto) + "</" + Nome + ">";
}

std::string AtributoVersao(std::string_view Versao) {
  return "versao=\"" + EscapaTextoXml(Versao) + "\"";
}

}  // namespace

bool TProcDFe::GeraXml() {
  const TLeiauteProcDFe& L = *FLeiaute;
  Gerador.ListaDeAlertas.clear();
  Gerador.ArquivoFormatoXML.clear();
  // A preparation that fills either text is not repeated: a second call reuses what is there, and
  // both texts must be cleared before the files are read again.
  if (XmlDocumento().empty() && XmlProtocolo.empty()) PreparaTextos();

  // The mark stops before the equals sign, so Conteudo begins with that sign and the namespace
  // value. What surrounds the element, such as an XML declaration, stays out. The root must have
  // xmlns as its first attribute, one space after the name.
  const std::string Abertura = "<" + std::string(L.Documento) + " xmlns";
  const std::string Fechamento = "</" + std::string(L.Documento) + ">";
  const std::string_view Conteudo = TextoEntre(XmlDocumento(), Abertura, Fechamento);
  // Each check waits for an empty alert list, so a failure in PreparaTextos is reported alone and
  // at most one alert is added here.
  if (L.ExigeTextos) {
    if (Gerador.ListaDeAlertas.empty() && Conteudo.empty())
      Gerador.RegistraAlerta("XR01", std::string(L.IdAlerta), std::string(L.DescricaoDocumento),
                             NenhumValor);
    if (Gerador.ListaDeAlertas.empty() && XmlProtocolo.empty())
      Gerador.RegistraAlerta("XR01", "PROTOCOLO/" + std::string(L.Documento), "Numero do protocolo",
                             NenhumValor);
    if (!Gerador.ListaDeAlertas.empty()) return false;
  } else if (!Gerador.ListaDeAlertas.empty() || XmlDocumento().empty() || XmlProtocolo.empty()) {
    // A missing text is no error in these layouts: without alerts the result is true and
    // ArquivoFormatoXML stays empty, so true alone does not mean that a document was built.
    return Gerador.ListaDeAlertas.empty();
  }

  Gerador.GravaTexto(DeclaracaoXmlUtf8);
  Gerador.GravaGrupo(std::string(L.Processado) + " " + AtributoVersao(VersaoProcessado()) +
                     " xmlns=\"" + std::string(L.Namespace) + "\"");
  // The element goes back between the same marks with its content unchanged, since a change inside
  // the signed element would break its signature.
  Gerador.GravaTexto(Abertura + std::string(Conteudo) + Fechamento);
  Gerador.GravaTexto(XmlProtocolo);
  Gerador.GravaGrupo("/" + std::string(L.Processado));
  return true;
}

void TProcDFe::LeProtocolo(TLeitor& Leitor) {
  const auto Texto = [&Leitor](std::string_view Tag) { return Leitor.LeCampo(ctTexto, Tag).Texto(); };
  const auto Inteiro = [&Leitor](std::string_view Tag) {
    return static_cast<int32_t>(Leitor.LeCampo(ctInteiro, Tag).Inteiro());
  };
  tpAmb = ConverteCodigoLido(ConverteTextoEmTipoAmbiente, Texto("tpAmb"));
  verAplic = Texto("verAplic");
  Chave() = Texto("ch" + std::string(FLeiaute->Documento));
  Id = Leitor.LeAtributo("Id", "infProt");
  // The element is read twice, as text for the offset and as a date for the value; dhRecbto then
  // takes the date held in the result.
  FusoRecbto = LeFusoLido(Leitor.LeCampo(ctDigitos, "dhRecbto").Texto(),
                          Leitor.LeCampo(ctDataHora, "dhRecbto").DataHora());
  dhRecbto = FusoRecbto.DataHora;
  nProt = Texto("nProt");
  digVal = Texto("digVal");
  cStat = Inteiro("cStat");
  xMotivo = Texto("xMotivo");
  cMsg = Inteiro("cMsg");
  xMsg = Texto("xMsg");
}

void TProcDFe::AtribuiProtocolo(const TProtDFeCollectionItem& Protocolo, bool ComMensagem) {
  tpAmb = Protocolo.tpAmb;
  verAplic = Protocolo.verAplic;
  Chave() = Protocolo.chDFe;
  dhRecbto = Protocolo.dhRecbto;
  nProt = Protocolo.nProt;
  digVal = Protocolo.digVal;
  cStat = Protocolo.cStat;
  xMotivo = Protocolo.xMotivo;
  // Without ComMensagem the old cMsg and xMsg survive, so they may belong to an earlier protocol.
  if (!ComMensagem) return;
  cMsg = Protocolo.cMsg;
  xMsg = Protocolo.xMsg;
}

TProtDFeCollectionItem TProcDFe::ComoProtocolo(const std::string& XmlGrupo, bool ComMensagem) const {
  TProtDFeCollectionItem Protocolo;
  Protocolo.tpAmb = tpAmb;
  Protocolo.verAplic = verAplic;
  Protocolo.chDFe = Chave();
  Protocolo.dhRecbto = dhRecbto;
  Protocolo.nProt = nProt;
  Protocolo.digVal = digVal;
  Protocolo.cStat = cStat;
  Protocolo.xMotivo = xMotivo;
  if (ComMensagem) {
    Protocolo.cMsg = cMsg;
    Protocolo.xMsg = xMsg;
  }
  Protocolo.XmlProtocolo = XmlGrupo;
  return Protocolo;
}

void TProcDFe::LimpaAutorizacao(bool ComMensagem) {
  verAplic.clear();
  Chave().clear();
  dhRecbto = 0;
  nProt.clear();
  digVal.clear();
  cStat = 0;
  xMotivo.clear();
  if (!ComMensagem) return;
  cMsg = 0;
  xMsg.clear();
}

// The document from its file and the protocol from one answer file or, with
// no answer file, from the fields. Both answer files at once give no
// protocol.
void TProcDFe::PreparaTextos() {
  const TLeiauteProcDFe& L = *FLeiaute;
  const std::optional<std::string> Documento = LeArquivoSeExistir(CaminhoDocumento());
  if (!Documento)
    Gerador.RegistraAlerta("XR04", std::string(L.IdAlerta), std::string(L.DescricaoArquivo),
                           ArquivoNaoEncontrado);
  // A missing file goes on as empty text, so the alert for the key follows the one for the file.
  const std::string Texto = Documento.value_or("");
  // Ch refers to the member itself, so the key found replaces the old one, even with nothing when
  // the text has no such Id. Blanks count as missing for the alert but are not trimmed from the
  // stored key.
  std::string& Ch = Chave();
  Ch = TextoEntre(Texto, "Id=\"" + std::string(L.Documento), "\"");
  if (Utf8::Apara(Ch).empty())
    Gerador.RegistraAlerta("XR01", "ID/" + std::string(L.IdAlerta), std::string(L.DescricaoChave),
                           NenhumValor);

  // The paths choose the source, not the files: a path whose file is missing ends in an alert,
  // with no fall back to the fields.
  const bool Recibo = !CaminhoRetornoRecibo.empty();
  const bool Situacao = !CaminhoSituacao().empty();
  std::string Protocolo;
  if (!Recibo && !Situacao) {
    // Either the key or the number is enough to go on from the fields; the alert needs both to be
    // empty.
    if (Ch.empty() && nProt.empty()) {
      Gerador.RegistraAlerta("XR06", "RECIBO/SITUAÇÃO", std::string(L.DescricaoSemOrigem),
                             ArquivoNaoEncontrado);
    } else {
      const std::string Uf = L.FusoContingencia && verAplic.starts_with("SV")
                                 ? "SV"
                                 : ObtemSiglaDaUf(ExtraiCodigoUfDaChave(Ch));
      const std::string& Versao = VersaoProcessado();
      // Versions compare as text: against a limit of 3.10, 4.00 carries the offset and 2.00 does
      // not. This order holds while the versions have equally many digits before the point.
      Protocolo = ProtocoloDosCampos(AtributoVersao(Versao), Versao >= L.VersaoComFuso, Uf);
    }
  } else if (Recibo && !Situacao) {
    Protocolo = ProtocoloDoRecibo();
  } else if (Situacao && !Recibo) {
    Protocolo = ProtocoloDaSituacao();
  }
  // Both texts are stored last, so an exception on the way leaves them empty and the next GeraXml
  // prepares them again.
  XmlDocumento() = Texto;
  XmlProtocolo = std::move(Protocolo);
}

// Leaves two elements open for FechaProtocolo to close after the fields. AtributoVersao must come
// complete and escaped, while Id is escaped here.
std::string TProcDFe::AbreProtocolo(std::string_view AtributoVersao, std::string_view Id) const {
  const TLeiauteProcDFe& L = *FLeiaute;
  return "<prot" + std::string(L.Documento) + " " + std::string(AtributoVersao) + "><infProt" +
         (L.IdNoProtocolo ? " Id=\"" + EscapaTextoXml(Id) + "\"" : std::string()) + ">";
}

std::string TProcDFe::FechaProtocolo(const std::string& Mensagem) const {
  const std::string Fim = "</prot" + std::string(FLeiaute->Documento) + ">";
  if (FLeiaute->GrupoFisco)
    return "</infProt>" + (Mensagem.empty() ? "" : "<infFisco>" + Mensagem + "</infFisco>") + Fim;
  return Mensagem + "</infProt>" + Fim;
}

std::string TProcDFe::ProtocoloDosCampos(std::string_view AtributoVersao, bool ComFuso,
                                         std::string_view Uf) const {
  const std::string Recebimento =
      ComFuso ? FormataDataHoraUtcPorUf(Uf, dhRecbto) : FormataDataHoraXml(dhRecbto);
  // Text alone is enough: cMsg 0 with a filled xMsg writes both elements.
  const bool ComMensagem = (FLeiaute->GrupoFisco ? cMsg > 0 : cMsg != 0) || !xMsg.empty();
  // An nProt of 135 gives the Id ID135; one that already contains ID is used unchanged, so the
  // prefix is not doubled.
  return AbreProtocolo(AtributoVersao, nProt.find("ID") != std::string::npos ? nProt : "ID" + nProt) +
         Elemento("tpAmb", ConverteTipoAmbienteEmTexto(tpAmb)) + Elemento("verAplic", verAplic) +
         Elemento("ch" + std::string(FLeiaute->Documento), Chave()) +
         Elemento("dhRecbto", Recebimento) + Elemento("nProt", nProt) + Elemento("digVal", digVal) +
         Elemento("cStat", std::to_string(cStat)) + Elemento("xMotivo", xMotivo) +
         FechaProtocolo(ComMensagem
                            ? Elemento("cMsg", std::to_string(cMsg)) + Elemento("xMsg", xMsg)
                            : std::string());
}

// The first group of this document's key with a protocol number is taken;
// every group visited before it leaves an alert, which that group clears.
std::string TProcDFe::ProtocoloDoRecibo() {
  const std::string Documento(FLeiaute->Documento);
  // Cleared before the file is read: otherwise a number set earlier would survive a missing file
  // or a search without a group of this key.
  if (FLeiaute->ReciboLimpaNumero) nProt.clear();
  const std::optional<std::string> Resposta = LeArquivoSeExistir(CaminhoRetornoRecibo);
  if (!Resposta) {
    Gerador.RegistraAlerta("XR06", "PROTOCOLO", "", ArquivoNaoEncontrado);
    return {};
  }
  RecusaEntidadesDeclaradas(*Resposta);
  TLeitor Leitor;
  Leitor.Arquivo = *Resposta;
  // Groups count from 1 and the first empty one ends the search. An answer with no group at all
  // adds no alert here; GeraXml then judges the empty protocol.
  for (int N = 1;; ++N) {
    std::string Grupo = Leitor.ExtraiGrupo(1, "prot" + Documento, "", N);
    if (Grupo.empty()) return {};
    const bool DoDocumento = LeTexto(Leitor, "ch" + Documento) == Chave();
    // A group of the right key but with a blank number overwrites nProt too, and the search goes
    // on.
    if (DoDocumento) nProt = LeTexto(Leitor, "nProt");
    if (DoDocumento && !Utf8::Apara(nProt).empty()) {
      Gerador.ListaDeAlertas.clear();
      return Grupo;
    }
    Gerador.RegistraAlerta("XR01", "PROTOCOLO/" + Documento, "Numero do protocolo", NenhumValor);
  }
}

// A cancelled document's answer holds its protocol in "infCanc" in the
// older layouts and in "infProt" since cancellation became an event.
std::string TProcDFe::ProtocoloDaSituacao() {
  const TLeiauteProcDFe& L = *FLeiaute;
  const std::optional<std::string> Resposta = LeArquivoSeExistir(CaminhoSituacao());
  if (!Resposta) {
    Gerador.RegistraAlerta("XR06", "SITUAÇÃO", "", ArquivoNaoEncontrado);
    return {};
  }
  const std::string_view Texto = *Resposta;
  std::string_view Status = TextoEntre(Texto, "<cStat>", "</cStat>");
  // Status may become a view of Aparado, which therefore has to be a named string that lives as
  // long as Status is used.
  const std::string Aparado = Utf8::Apara(Status);
  if (L.SituacaoAparada) Status = Aparado;
  // The empty status is ruled out first, because a layout with fewer than three cancelled statuses
  // has empty entries that it would match.
  const bool Cancelado =
      !Status.empty() && std::ranges::find(L.StatusCancelado, Status) != L.StatusCancelado.end();
  std::string_view Parte;
  if (Cancelado) Parte = TextoEntre(Texto, "<infCanc", "</infCanc>");
  if (L.SituacaoExigeGrupo) {
    if (Parte.empty()) Parte = TextoEntre(Texto, "<infProt", "</infProt>");
    if (Parte.empty()) return {};
  } else if (!Cancelado) {
    Parte = TextoEntre(Texto, "<infProt", "</infProt>");
  }
  const bool ComMensagem = L.GrupoFisco ? !TextoEntre(Texto, "<cMsg>", "</cMsg>").empty()
                                        : Texto.find("<cMsg>") != std::string_view::npos ||
                                              Texto.find("<xMsg>") != std::string_view::npos;
  // The number and the receipt date come from the chosen group, the other fields from the whole
  // answer. The elements are copied complete from the answer, so they do not pass through Elemento
  // and its escaping.
  return AbreProtocolo(AtributoVersao(VersaoProcessado()),
                       "ID" + std::string(TextoEntre(Parte, "<nProt>", "</nProt>"))) +
         ExtraiTagCompleta("tpAmb", Texto) + ExtraiTagCompleta("verAplic", Texto) +
         ExtraiTagCompleta("ch" + std::string(L.Documento), Texto) +
         ExtraiTagCompleta("dhRecbto", Parte) + ExtraiTagCompleta("nProt", Parte) +
         ExtraiTagCompleta("digVal", Texto) + ExtraiTagCompleta("cStat", Texto) +
         ExtraiTagCompleta("xMotivo", Texto) +
         FechaProtocolo(ComMensagem
                            ? ExtraiTagCompleta("cMsg", Texto) + ExtraiTagCompleta("xMsg", Texto)
                            : std::string());
}
