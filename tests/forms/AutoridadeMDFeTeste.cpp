/*
 * Builds the canned XML answers of a fake MDF-e service and takes apart the requests sent to it.
 * The answer builders give only the inner element, which EnvelopeMDFe wraps into a SOAP reply; a
 * processed event goes first through the Eventos argument of the situation answer. The path
 * constants also feed the services table, so a program reading that table posts to these same
 * paths under Base. In the other direction, the message taken out of a request body can be given
 * to the schema check.
 */
#include "tests/forms/AutoridadeMDFeTeste.h"

#include <fstream>

#include "platform/xml/EsquemaXml.h"

// The paths start with a slash because GravaServicosMDFe appends them directly to Base, which
// therefore must not end in one.
const char* const CaminhoStatusMDFe = "/ws/MDFeStatusServico/MDFeStatusServico.asmx";
const char* const CaminhoLoteMDFe = "/ws/MDFeRecepcao/MDFeRecepcao.asmx";
const char* const CaminhoReciboMDFe = "/ws/MDFeRetRecepcao/MDFeRetRecepcao.asmx";
const char* const CaminhoConsultaMDFe = "/ws/MDFeConsulta/MDFeConsulta.asmx";
const char* const CaminhoEventoMDFe = "/ws/MDFeRecepcaoEvento/MDFeRecepcaoEvento.asmx";
// This is the whole xmlns attribute, quotes included, to be pasted inside an opening tag.
const char* const NamespaceMDFe = "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"";
const char* const ProtocoloAutorizacao = "935240000077001";

// HTTP status is fixed at 200, so a refusal by the authority is expressed by the cStat inside
// Conteudo. Conteudo is inserted unescaped and must be well-formed XML that declares its own
// namespace, otherwise it would inherit the wsdl one of the wrapper.
TRespostaFalsa EnvelopeMDFe(const std::string& Elemento, const std::string& Servico, const std::string& Conteudo) {
  return {200,
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
          "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><" +
              Elemento + " xmlns=\"http://www.portalfiscal.inf.br/mdfe/wsdl/" + Servico + "\">" + Conteudo + "</" +
              Elemento + "></soap:Body></soap:Envelope>"};
}

// Only cStat varies: the reason text stays the same for a paused service too, so the code is what
// tells the states apart.
std::string RetornoStatusMDFe(int cStat) {
  return std::string("<retConsStatServMDFe versao=\"3.00\" ") + NamespaceMDFe +
         "><tpAmb>2</tpAmb><verAplic>SP20240710</verAplic><cStat>" + std::to_string(cStat) +
         "</cStat><xMotivo>Servico em Operacao</xMotivo><cUF>35</cUF>"
         "<dhRecbto>2026-12-17T10:15:42-03:00</dhRecbto><tMed>2</tMed><xObs>Sem pendencias</xObs>"
         "</retConsStatServMDFe>";
}

// The receipt number is present only for 103, the lot received; with another cStat there is
// nothing to query afterwards. It is the same number that both receipt answers carry.
std::string RetornoLoteMDFe(int cStat, const std::string& xMotivo) {
  return std::string("<retEnviMDFe ") + NamespaceMDFe + " versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
         "<verAplic>SVRS202406</verAplic><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>" + xMotivo +
         "</xMotivo>" +
         (cStat == 103 ? "<infRec><nRec>351000000123456</nRec><dhRecbto>2024-05-20T10:40:00-03:00</dhRecbto>"
                         "<tMed>1</tMed></infRec>"
                       : "") +
         "</retEnviMDFe>";
}

// Two statuses are nested here: the lot is always 104, and cStat is the one of the manifest's own
// protocol. With cStat 100 the answer reads lot 104, manifest 100.
std::string RetornoReciboMDFe(const std::string& Chave, int cStat) {
  return std::string("<retConsReciMDFe versao=\"3.00\" ") + NamespaceMDFe +
         "><tpAmb>2</tpAmb><verAplic>SVRS202406</verAplic><nRec>351000000123456</nRec><cStat>104</cStat>"
         "<xMotivo>Lote processado</xMotivo><cUF>35</cUF><protMDFe versao=\"3.00\"><infProt Id=\"MDFe" +
         ProtocoloAutorizacao + "\"><tpAmb>2</tpAmb><verAplic>SVRS202406</verAplic><chMDFe>" + Chave +
         "</chMDFe><dhRecbto>2024-05-20T10:45:30-03:00</dhRecbto><nProt>" + ProtocoloAutorizacao +
         "</nProt><cStat>" + std::to_string(cStat) + "</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo>"
         "</infProt></protMDFe></retConsReciMDFe>";
}

std::string RetornoReciboEmProcessamento() {
  return std::string("<retConsReciMDFe versao=\"3.00\" ") + NamespaceMDFe +
         "><tpAmb>2</tpAmb><verAplic>SVRS202406</verAplic><nRec>351000000123456</nRec><cStat>105</cStat>"
         "<xMotivo>Lote em processamento</xMotivo><cUF>35</cUF></retConsReciMDFe>";
}

// Eventos is pasted as it is after cUF, so several processed events can be concatenated into it.
std::string RetornoConsultaMDFe(int cStat, const std::string& Eventos) {
  return std::string("<retConsSitMDFe ") + NamespaceMDFe + " versao=\"3.00\"><tpAmb>2</tpAmb>"
         "<verAplic>SVRS202406</verAplic><cStat>" + std::to_string(cStat) +
         "</cStat><xMotivo>Situacao</xMotivo><cUF>35</cUF>" + Eventos + "</retConsSitMDFe>";
}

std::string RetornoEventoMDFe(const std::string& Chave, const char* Tipo, int cStat) {
  return std::string("<retEventoMDFe ") + NamespaceMDFe + " versao=\"3.00\"><infEvento Id=\"ID935240000054321\">"
         "<tpAmb>2</tpAmb><verAplic>SVRS202406</verAplic><cOrgao>35</cOrgao><cStat>" + std::to_string(cStat) +
         "</cStat><xMotivo>Evento registrado e vinculado a MDF-e</xMotivo><chMDFe>" + Chave + "</chMDFe><tpEvento>" +
         Tipo + "</tpEvento><xEvento>Evento</xEvento><nSeqEvento>1</nSeqEvento>"
         "<dhRegEvento>2024-05-22T10:15:30-03:00</dhRegEvento><nProt>935240000054321</nProt></infEvento>"
         "</retEventoMDFe>";
}

// No namespace is declared because the event inherits it from the retConsSitMDFe around it. The Id
// joins the type, the key and 01, the two-digit form of nSeqEvento 1, and Quando serves as both
// the event and the registration time.
std::string ProcEventoMDFe(const std::string& Chave, const char* Tipo, const char* Quando, const char* Protocolo) {
  return std::string("<procEventoMDFe versao=\"3.00\"><eventoMDFe versao=\"3.00\"><infEvento Id=\"ID") + Tipo + Chave +
         "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>12345678000195</CNPJ><chMDFe>" + Chave +
         "</chMDFe><dhEvento>" + Quando + "</dhEvento><tpEvento>" + Tipo +
         "</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"3.00\"/></infEvento></eventoMDFe>"
         "<retEventoMDFe versao=\"3.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SVRS202406</verAplic><cOrgao>35"
         "</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chMDFe>" + Chave + "</chMDFe><tpEvento>" +
         Tipo + "</tpEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>" + Quando + "</dhRegEvento><nProt>" + Protocolo +
         "</nProt></infEvento></retEventoMDFe></procEventoMDFe>";
}

// Searching for the end of the opening tag skips its attributes: a body with <mdfeDadosMsg
// xmlns="x">abc</mdfeDadosMsg> gives abc. The element must be unprefixed; with neither tag
// present, npos + 1 wraps to 0 and the whole body comes back.
std::string MensagemDaRequisicao(const TRequisicaoRecebida& R) {
  const size_t Inicio = R.Corpo.find("<mdfeDadosMsg");
  const size_t Abre = R.Corpo.find('>', Inicio) + 1;
  return R.Corpo.substr(Abre, R.Corpo.find("</mdfeDadosMsg>") - Abre);
}

// The outcome is read from the error text, so an empty string is what a test expects of a valid
// message.
std::string ValidaMDFeNoEsquema(const std::string& Xml, const char* Esquema) {
  std::string Erros;
  ValidaXmlPorEsquema(Xml, std::string(KV_ESQUEMAS_DFE) + "/MDFe/" + Esquema, Erros);
  return Erros;
}

// The SP section only points to the SVRS one through Usar, so the addresses are written once. The
// temporary stream closes at the end of the statement, leaving the file complete when the function
// returns.
void GravaServicosMDFe(const std::filesystem::path& Arquivo, const std::string& Base) {
  std::ofstream(Arquivo) << "[MDFe_SP_H]\nUsar=MDFe_SVRS_H\n[MDFe_SVRS_H]\nMDFeStatusServico_3.00=" << Base
                         << CaminhoStatusMDFe << "\nMDFeRecepcao_3.00=" << Base << CaminhoLoteMDFe
                         << "\nMDFeRetRecepcao_3.00=" << Base << CaminhoReciboMDFe
                         << "\nMDFeConsultaProtocolo_3.00=" << Base << CaminhoConsultaMDFe
                         << "\nRecepcaoEvento_3.00=" << Base << CaminhoEventoMDFe
                         << "\nURL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode\n";
}
