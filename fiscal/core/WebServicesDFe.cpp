/*
 * Cuts documents and events out of XML texts and joins such pieces into new documents, by
 * searching and concatenating text. Element names are built from Leiaute.Tipo, so the same code
 * serves different kinds. The events that TextoEventosDFe cuts from an answer have the form
 * ParaCadaEventoDFe takes apart, and ProcessaEventoDFe builds an event of that form from a signed
 * request and its answer. Pieces are inserted without escaping, so they must already be XML.
 */
#include "fiscal/core/WebServicesDFe.h"

#include "fiscal/core/DFeUtil.h"
#include "platform/base/DataHora.h"

std::string AtributoNamespaceDFe(const TLeiauteServicosDFe& Leiaute) {
  return "xmlns=\"" + std::string(Leiaute.Namespace) + "\"";
}

std::string ElementoDocumentoDFe(const TLeiauteServicosDFe& Leiaute, const std::string& Xml) {
  const std::string Tipo(Leiaute.Tipo);
  // Searched without ">" because the opening tag may carry attributes.
  const size_t Inicio = Xml.find("<" + Tipo);
  if (Inicio == std::string::npos) return {};
  const std::string Fecha = "</" + Tipo + ">";
  const size_t Fim = Xml.find(Fecha, Inicio);
  return Fim == std::string::npos ? std::string()
                                  : Xml.substr(Inicio, Fim + Fecha.size() - Inicio);
}

std::string TextoEventosDFe(const TLeiauteServicosDFe& Leiaute, const std::string& Resposta) {
  const std::string Tipo(Leiaute.Tipo);
  const size_t Inicio = Resposta.find("<procEvento" + Tipo);
  if (Inicio == std::string::npos) return {};
  const size_t Fim = Resposta.find("</retConsSit" + Tipo, Inicio);
  // Without the closing tag the text runs to the end of the answer.
  return Resposta.substr(Inicio, Fim == std::string::npos ? std::string::npos : Fim - Inicio);
}

std::string DocumentoComEventosDFe(const TLeiauteServicosDFe& Leiaute, const std::string& Versao,
                                   const std::string& Processado, const std::string& Eventos) {
  const std::string Tipo(Leiaute.Tipo);
  return "<" + Tipo + "DFe><proc" + Tipo + " versao=\"" + Versao + "\">" + Processado + "</proc" +
         Tipo + "><procEvento" + Tipo + " versao=\"" + Versao + "\">" + Eventos + "</procEvento" +
         Tipo + "></" + Tipo + "DFe>";
}

void ParaCadaEventoDFe(
    const TLeiauteServicosDFe& Leiaute, const std::string& Eventos, const std::string& Versao,
    const std::function<void(const std::string& Documento, const std::string& Nome,
                             TdfTpEvento Tipo, const std::string& Cnpj)>& Trata) {
  const std::string Elemento = "procEvento" + std::string(Leiaute.Tipo);
  const std::string Fecha = "</" + Elemento + ">";
  // The step is at the end of the body, which searches on from the closing tag; an event without
  // one ends the loop.
  for (size_t Inicio = Eventos.find("<" + Elemento); Inicio != std::string::npos;) {
    const size_t Fim = Eventos.find(Fecha, Inicio);
    if (Fim == std::string::npos) break;
    // The event keeps its own version; Versao only when it has none.
    const std::string Abertura = Eventos.substr(Inicio, Eventos.find('>', Inicio) - Inicio);
    const size_t Atributo = Abertura.find("versao=\"");
    // The 8 is the length of versao=" and leads to the first character of the value. In
    // <procEventoNFe versao="1.00" the attribute is at 15, the value at 23 and the closing quote
    // at 27, so 27 - 15 - 8 = 4 characters are taken.
    const std::string VersaoEvento =
        Atributo == std::string::npos
            ? Versao
            : Abertura.substr(Atributo + 8, Abertura.find('"', Atributo + 8) - Atributo - 8);
    // The opening tag is written anew around the event's content, so the namespace is present even
    // when the answer declared it on an outer element.
    const std::string Documento =
        "<" + Elemento + " versao=\"" + VersaoEvento + "\" " + AtributoNamespaceDFe(Leiaute) + ">" +
        ConteudoSemCaixa(Eventos.substr(Inicio, Fim + Fecha.size() - Inicio), Elemento).value_or("") +
        Fecha;
    // The event's identifier names the file only when it is 52 digits.
    std::string Nome = FormatDateTime("yyyymmddhhnnss", Now());
    const size_t Id = Documento.find("Id=");
    // The 6 skips Id="ID before the digits. The length is tested first because substr raises an
    // exception when it starts past the end.
    if (Id != std::string::npos && Id + 6 + 52 <= Documento.size() &&
        VerificaSomenteDigitos(Documento.substr(Id + 6, 52)))
      Nome = Documento.substr(Id + 6, 52);
    bool Ok = false;
    const TdfTpEvento Tipo = ConverteTextoEmTipoEventoDFe(
        Ok, ConteudoSemCaixa(Documento, "tpEvento").value_or(""), Leiaute.Tipo);
    Trata(Documento, Nome, Tipo, ConteudoSemCaixa(Documento, "CNPJ").value_or(""));
    Inicio = Eventos.find("<" + Elemento, Fim);
  }
}

// Evento and Retorno are separate because the answer may list its events in another order than the
// request.
std::string ProcessaEventoDFe(const TLeiauteServicosDFe& Leiaute, const std::string& Versao,
                              const std::string& Pedido, size_t Evento,
                              const std::string& Resposta, size_t Retorno) {
  const std::string Tipo(Leiaute.Tipo);
  const std::string Sinal(Leiaute.ElementoEvento);
  const std::string Ret(Leiaute.ElementoRetEvento);
  // The three parts must come from the same Evento as infEvento below: a signature holds only for
  // the content it was made for.
  const std::string Assinatura = ExtraiElementoPorOrdem(Pedido, "SignedInfo", Evento) +
                                 ExtraiElementoPorOrdem(Pedido, "SignatureValue", Evento) +
                                 ExtraiElementoPorOrdem(Pedido, "KeyInfo", Evento);
  return "<procEvento" + Tipo + " versao=\"" + Versao + "\" " + AtributoNamespaceDFe(Leiaute) + "><" +
         Sinal + " versao=\"" + Versao + "\">" + ExtraiElementoPorOrdem(Pedido, "infEvento", Evento) +
         "<Signature xmlns=\"" + std::string(NamespaceAssinatura) + "\">" + Assinatura +
         "</Signature></" + Sinal + "><" + Ret + " versao=\"" + Versao + "\">" +
         ExtraiElementoPorOrdem(Resposta, "infEvento", Retorno) + "</" + Ret + "></procEvento" + Tipo +
         ">";
}
