#include "fiscal/nfe/ProcNFe.h"

#include <optional>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/Mensagem.h"
#include "platform/base/Texto.h"

namespace {

constexpr std::string_view ArquivoNaoEncontrado = "Arquivo não encontrado";
constexpr std::string_view NenhumValor = "Nenhum valor informado";

std::string Elemento(std::string_view Tag, std::string_view Texto) {
  const std::string Nome(Tag);
  return "<" + Nome + ">" + EscapaTextoXml(Texto) + "</" + Nome + ">";
}

std::string AbreProtocolo(std::string_view Versao, std::string_view Id) {
  return "<protNFe versao=\"" + EscapaTextoXml(Versao) + "\"><infProt Id=\"" + EscapaTextoXml(Id) +
         "\">";
}

constexpr std::string_view FechaProtocolo = "</infProt></protNFe>";

}  // namespace

bool TProcNFe::GeraXml() {
  Gerador.ListaDeAlertas.clear();
  Gerador.ArquivoFormatoXML.clear();
  if (XmlNFe.empty() && XmlProtocolo.empty()) PreparaTextos();

  const std::string_view ConteudoNFe = TextoEntre(XmlNFe, "<NFe xmlns", "</NFe>");
  if (Gerador.ListaDeAlertas.empty() && ConteudoNFe.empty())
    Gerador.RegistraAlerta("XR01", "NFE", "NF-e", NenhumValor);
  if (Gerador.ListaDeAlertas.empty() && XmlProtocolo.empty())
    Gerador.RegistraAlerta("XR01", "PROTOCOLO/NFe", "Numero do protocolo", NenhumValor);
  if (!Gerador.ListaDeAlertas.empty()) return false;

  Gerador.GravaTexto("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  Gerador.GravaGrupo("nfeProc versao=\"" + EscapaTextoXml(versao) + "\" xmlns=\"" +
                     std::string(NamespaceNFe) + "\"");
  Gerador.GravaTexto("<NFe xmlns" + std::string(ConteudoNFe) + "</NFe>");
  Gerador.GravaTexto(XmlProtocolo);
  Gerador.GravaGrupo("/nfeProc");
  return true;
}

// The note from its file and the protocol from one answer file or, with no
// answer file, from the fields. Both answer files at once give no protocol.
void TProcNFe::PreparaTextos() {
  const std::optional<std::string> Nota = LeArquivoSeExistir(CaminhoNFe);
  if (!Nota) Gerador.RegistraAlerta("XR04", "NFE", "", ArquivoNaoEncontrado);
  const std::string TextoNota = Nota.value_or("");
  chNFe = TextoEntre(TextoNota, "Id=\"NFe", "\"");
  if (Utf8::Apara(chNFe).empty())
    Gerador.RegistraAlerta("XR01", "ID/NFE", "Numero da chave da NFe", NenhumValor);

  const bool Recibo = !CaminhoRetornoRecibo.empty();
  const bool Consulta = !CaminhoRetornoConsulta.empty();
  std::string Protocolo;
  if (!Recibo && !Consulta) {
    if (chNFe.empty() && nProt.empty())
      Gerador.RegistraAlerta("XR06", "RECIBO/SITUAÇÃO", "", ArquivoNaoEncontrado);
    else
      Protocolo = ProtocoloDosCampos();
  } else if (Recibo && !Consulta) {
    Protocolo = ProtocoloDoRecibo();
  } else if (Consulta && !Recibo) {
    Protocolo = ProtocoloDaConsulta();
  }
  XmlNFe = TextoNota;
  XmlProtocolo = std::move(Protocolo);
}

// The reception time carries the offset of the authorising state from layout
// 3.10 on; a contingency authoriser ("SV..." application) is its own zone.
// The optional message pair is written only when the authority sent one.
std::string TProcNFe::ProtocoloDosCampos() const {
  const std::string Uf =
      verAplic.starts_with("SV") ? "SV" : ObtemSiglaDaUf(ExtraiCodigoUfDaChave(chNFe));
  const std::string Recebimento =
      versao >= "3.10" ? FormataDataHoraUtcPorUf(Uf, dhRecbto) : FormataDataHoraXml(dhRecbto);
  std::string Protocolo =
      AbreProtocolo(versao, nProt.find("ID") != std::string::npos ? nProt : "ID" + nProt) +
      Elemento("tpAmb", ConverteTipoAmbienteEmTexto(tpAmb)) + Elemento("verAplic", verAplic) +
      Elemento("chNFe", chNFe) + Elemento("dhRecbto", Recebimento) + Elemento("nProt", nProt) +
      Elemento("digVal", digVal) + Elemento("cStat", std::to_string(cStat)) +
      Elemento("xMotivo", xMotivo);
  if (cMsg != 0 || !xMsg.empty())
    Protocolo += Elemento("cMsg", std::to_string(cMsg)) + Elemento("xMsg", xMsg);
  return Protocolo + std::string(FechaProtocolo);
}

// Only a protocol of this note's key is taken; every group visited before it
// leaves an alert, which the protocol found clears.
std::string TProcNFe::ProtocoloDoRecibo() {
  const std::optional<std::string> Resposta = LeArquivoSeExistir(CaminhoRetornoRecibo);
  if (!Resposta) {
    Gerador.RegistraAlerta("XR06", "PROTOCOLO", "", ArquivoNaoEncontrado);
    return {};
  }
  TLeitor Leitor;
  Leitor.Arquivo = *Resposta;
  for (int N = 1;; ++N) {
    std::string Grupo = Leitor.ExtraiGrupo(1, "protNFe", "", N);
    if (Grupo.empty()) return {};
    const bool DaNota = LeTexto(Leitor, "chNFe") == chNFe;
    if (DaNota) nProt = LeTexto(Leitor, "nProt");
    if (DaNota && !Utf8::Apara(nProt).empty()) {
      Gerador.ListaDeAlertas.clear();
      return Grupo;
    }
    Gerador.RegistraAlerta("XR01", "PROTOCOLO/NFe", "Numero do protocolo", NenhumValor);
  }
}

// A cancelled note's answer (status 101, 151 or 155) holds its protocol in
// "infCanc" in the older layouts and in "infProt" since cancellation became
// an event; an answer with neither gives no protocol.
std::string TProcNFe::ProtocoloDaConsulta() {
  const std::optional<std::string> Resposta = LeArquivoSeExistir(CaminhoRetornoConsulta);
  if (!Resposta) {
    Gerador.RegistraAlerta("XR06", "SITUAÇÃO", "", ArquivoNaoEncontrado);
    return {};
  }
  const std::string_view Texto = *Resposta;
  const std::string_view Status = TextoEntre(Texto, "<cStat>", "</cStat>");
  std::string_view Parte;
  if (Status == "101" || Status == "151" || Status == "155")
    Parte = TextoEntre(Texto, "<infCanc", "</infCanc>");
  if (Parte.empty()) Parte = TextoEntre(Texto, "<infProt", "</infProt>");
  if (Parte.empty()) return {};

  std::string Protocolo =
      AbreProtocolo(versao, "ID" + std::string(TextoEntre(Parte, "<nProt>", "</nProt>"))) +
      ExtraiTagCompleta("tpAmb", Texto) + ExtraiTagCompleta("verAplic", Texto) +
      ExtraiTagCompleta("chNFe", Texto) + ExtraiTagCompleta("dhRecbto", Parte) +
      ExtraiTagCompleta("nProt", Parte) + ExtraiTagCompleta("digVal", Texto) +
      ExtraiTagCompleta("cStat", Texto) + ExtraiTagCompleta("xMotivo", Texto);
  if (Texto.find("<cMsg>") != std::string_view::npos ||
      Texto.find("<xMsg>") != std::string_view::npos)
    Protocolo += ExtraiTagCompleta("cMsg", Texto) + ExtraiTagCompleta("xMsg", Texto);
  return Protocolo + std::string(FechaProtocolo);
}
