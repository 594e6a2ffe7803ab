#include "fiscal/mdfe/ProcMDFe.h"

#include <optional>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/Mensagem.h"
#include "platform/base/Texto.h"

namespace MDFe {

namespace {

constexpr std::string_view ArquivoNaoEncontrado = "Arquivo não encontrado";
constexpr std::string_view NenhumValor = "Nenhum valor informado";

std::string Elemento(std::string_view Tag, std::string_view Texto) {
  const std::string Nome(Tag);
  return "<" + Nome + ">" + EscapaTextoXml(Texto) + "</" + Nome + ">";
}

std::string AtributoVersao(std::string_view Versao) {
  return "versao=\"" + EscapaTextoXml(Versao) + "\"";
}

}  // namespace

bool TProcMDFe::GeraXml() {
  Gerador.ListaDeAlertas.clear();
  Gerador.ArquivoFormatoXML.clear();
  if (XmlMDFe.empty() && XmlProtocolo.empty()) PreparaTextos();
  if (!Gerador.ListaDeAlertas.empty() || XmlMDFe.empty() || XmlProtocolo.empty())
    return Gerador.ListaDeAlertas.empty();
  Gerador.GravaTexto(DeclaracaoXmlUtf8);
  Gerador.GravaGrupo("mdfeProc " + AtributoVersao(Versao) + " xmlns=\"" +
                     std::string(NamespaceMDFe) + "\"");
  Gerador.GravaTexto("<MDFe xmlns" + std::string(TextoEntre(XmlMDFe, "<MDFe xmlns", "</MDFe>")) +
                     "</MDFe>");
  Gerador.GravaTexto(XmlProtocolo);
  Gerador.GravaGrupo("/mdfeProc");
  return true;
}

void TProcMDFe::PreparaTextos() {
  const std::optional<std::string> Manifesto = LeArquivoSeExistir(CaminhoMDFe);
  if (!Manifesto) Gerador.RegistraAlerta("XR04", "MDFe", "MDFe", ArquivoNaoEncontrado);
  const std::string Texto = Manifesto.value_or("");
  chMDFe = TextoEntre(Texto, "Id=\"MDFe", "\"");
  if (Utf8::Apara(chMDFe).empty())
    Gerador.RegistraAlerta("XR01", "ID/MDFe", "Numero da chave do MDFe", NenhumValor);

  const bool Recibo = !CaminhoRetornoRecibo.empty();
  const bool Situacao = !CaminhoRetornoSituacao.empty();
  std::string Protocolo;
  if (!Recibo && !Situacao) {
    if (chMDFe.empty() && nProt.empty())
      Gerador.RegistraAlerta("XR06", "RECIBO/SITUAÇÃO", "RECIBO/SITUAÇÃO", ArquivoNaoEncontrado);
    else
      Protocolo = ProtocoloDosCampos(AtributoVersao(Versao), Versao >= "3.00",
                                     ExtraiCodigoUfDaChave(chMDFe));
  } else if (Recibo && !Situacao) {
    Protocolo = ProtocoloDoRecibo();
  } else if (Situacao && !Recibo) {
    Protocolo = ProtocoloDaSituacao();
  }
  XmlMDFe = Texto;
  XmlProtocolo = std::move(Protocolo);
}

std::string TProcMDFe::ProtocoloDosCampos(std::string_view AtributoVersao, bool ComFuso,
                                          int CodigoUf) const {
  const std::string Recebimento =
      ComFuso ? FormataDataHoraUtcPorCodigoUf(CodigoUf, dhRecbto) : FormataDataHoraXml(dhRecbto);
  std::string Protocolo = "<protMDFe " + std::string(AtributoVersao) + "><infProt>" +
                          Elemento("tpAmb", ConverteTipoAmbienteEmTexto(tpAmb)) +
                          Elemento("verAplic", verAplic) + Elemento("chMDFe", chMDFe) +
                          Elemento("dhRecbto", Recebimento) + Elemento("nProt", nProt) +
                          Elemento("digVal", digVal) + Elemento("cStat", std::to_string(cStat)) +
                          Elemento("xMotivo", xMotivo) + "</infProt>";
  if (cMsg > 0 || !xMsg.empty())
    Protocolo += "<infFisco>" + Elemento("cMsg", std::to_string(cMsg)) + Elemento("xMsg", xMsg) +
                 "</infFisco>";
  return Protocolo + "</protMDFe>";
}

// The first group of this manifest's key with a protocol number is taken;
// every group visited before it leaves an alert, which that group clears.
std::string TProcMDFe::ProtocoloDoRecibo() {
  nProt.clear();
  const std::optional<std::string> Resposta = LeArquivoSeExistir(CaminhoRetornoRecibo);
  if (!Resposta) {
    Gerador.RegistraAlerta("XR06", "PROTOCOLO", "", ArquivoNaoEncontrado);
    return {};
  }
  TLeitor Leitor;
  Leitor.Arquivo = *Resposta;
  for (int N = 1;; ++N) {
    std::string Grupo = Leitor.ExtraiGrupo(1, "protMDFe", "", N);
    if (Grupo.empty()) return {};
    if (LeTexto(Leitor, "chMDFe") == chMDFe) nProt = LeTexto(Leitor, "nProt");
    if (!Utf8::Apara(nProt).empty()) {
      Gerador.ListaDeAlertas.clear();
      return Grupo;
    }
    Gerador.RegistraAlerta("XR01", "PROTOCOLO/MDFe", "Numero do protocolo", NenhumValor);
  }
}

// A cancelled manifest (status 101) answers with "infCanc" in place of
// "infProt".
std::string TProcMDFe::ProtocoloDaSituacao() {
  const std::optional<std::string> Resposta = LeArquivoSeExistir(CaminhoRetornoSituacao);
  if (!Resposta) {
    Gerador.RegistraAlerta("XR06", "SITUAÇÃO", "", ArquivoNaoEncontrado);
    return {};
  }
  const std::string_view Texto = *Resposta;
  const std::string Status(Utf8::Apara(TextoEntre(Texto, "<cStat>", "</cStat>")));
  const std::string_view Parte = Status == "101" ? TextoEntre(Texto, "<infCanc", "</infCanc>")
                                                 : TextoEntre(Texto, "<infProt", "</infProt>");
  std::string Protocolo = "<protMDFe " + AtributoVersao(Versao) + "><infProt>" +
                          ExtraiTagCompleta("tpAmb", Texto) + ExtraiTagCompleta("verAplic", Texto) +
                          ExtraiTagCompleta("chMDFe", Texto) +
                          ExtraiTagCompleta("dhRecbto", Parte) + ExtraiTagCompleta("nProt", Parte) +
                          ExtraiTagCompleta("digVal", Texto) + ExtraiTagCompleta("cStat", Texto) +
                          ExtraiTagCompleta("xMotivo", Texto) + "</infProt>";
  if (!TextoEntre(Texto, "<cMsg>", "</cMsg>").empty())
    Protocolo += "<infFisco>" + ExtraiTagCompleta("cMsg", Texto) +
                 ExtraiTagCompleta("xMsg", Texto) + "</infFisco>";
  return Protocolo + "</protMDFe>";
}

}  // namespace MDFe
