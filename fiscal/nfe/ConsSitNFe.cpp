#include "fiscal/nfe/ConsSitNFe.h"

#include <algorithm>
#include <initializer_list>

#include "fiscal/core/Mensagem.h"

namespace {

bool SituacaoPertence(int32_t cStat, std::initializer_list<int32_t> Codigos) {
  return std::find(Codigos.begin(), Codigos.end(), cStat) != Codigos.end();
}

}  // namespace

bool TConsSitNFe::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  Gerador.ListaDeAlertas.clear();
  AbreRaiz(Gerador, "consSitNFe", "xmlns=\"" + std::string(NamespaceNFe) + "\"", versao);
  GravaAmbiente(Gerador, "EP03", tpAmb);
  Gerador.GravaCampo(ctTexto, "EP04", "xServ", 9, 9, 1, "CONSULTAR", "Descrição do serviço");
  Gerador.GravaCampo(ctDigitos, "EP05", "chNFe", 44, 44, 1, chNFe, "Chave da NFe");
  Gerador.GravaGrupo("/consSitNFe");
  return Gerador.ListaDeAlertas.empty();
}

bool TRetConsSitNFe::LeXml() {
  return LeSemExcecao("retConsSitNFe", [&] {
    if (Leitor.ExtraiGrupo(1, "retConsSitNFe").empty()) return false;
    versao = Leitor.LeAtributo("versao", "retConsSitNFe");
    tpAmb = LeAmbiente(Leitor);
    verAplic = LeTexto(Leitor, "verAplic");
    nRec = LeTexto(Leitor, "nRec");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    cUF = LeInteiro(Leitor, "cUF");
    dhRecbto = LeDataHora(Leitor, "dhRecbto");
    chNFe = LeTexto(Leitor, "chNFe");
    if (SituacaoPertence(cStat, {100, 101, 104, 110, 150, 151, 155, 301, 302, 303})) LeProtocolo();
    retCancNFe.cStat = 0;
    if (SituacaoPertence(cStat, {101, 151, 155})) LeCancelamento();
    procEventoNFe = std::make_unique<TRetEventoNFeCollection>();
    for (int N = 1;; ++N) {
      const std::string Grupo = Leitor.ExtraiGrupo(1, "procEventoNFe", "", N);
      if (Grupo.empty()) return true;
      TRetEventoNFe& Evento = procEventoNFe->Acrescenta().RetEventoNFe;
      Evento.Leitor.Arquivo = Grupo;
      Evento.LeXml();
    }
  });
}

void TRetConsSitNFe::LeProtocolo() {
  XmlProtNFe = Leitor.ExtraiGrupo(1, "protNFe");
  if (XmlProtNFe.empty() || Leitor.ExtraiGrupo(2, "infProt").empty()) return;
  protNFe.tpAmb = LeAmbiente(Leitor);
  protNFe.verAplic = LeTexto(Leitor, "verAplic");
  protNFe.chNFe = LeTexto(Leitor, "chNFe");
  protNFe.dhRecbto = LeDataHora(Leitor, "dhRecbto");
  protNFe.nProt = LeTexto(Leitor, "nProt");
  protNFe.digVal = LeTexto(Leitor, "digVal");
  protNFe.cStat = LeInteiro(Leitor, "cStat");
  protNFe.xMotivo = LeTexto(Leitor, "xMotivo");
  protNFe.cMsg = LeInteiro(Leitor, "cMsg");
  protNFe.xMsg = LeTexto(Leitor, "xMsg");
}

void TRetConsSitNFe::LeCancelamento() {
  if (Leitor.ExtraiGrupo(1, "infCanc").empty()) return;
  retCancNFe.tpAmb = LeAmbiente(Leitor);
  retCancNFe.verAplic = LeTexto(Leitor, "verAplic");
  retCancNFe.cStat = LeInteiro(Leitor, "cStat");
  retCancNFe.xMotivo = LeTexto(Leitor, "xMotivo");
  retCancNFe.cUF = LeInteiro(Leitor, "cUF");
  retCancNFe.chNFe = LeTexto(Leitor, "chNFe");
  retCancNFe.dhRecbto = LeDataHora(Leitor, "dhRecbto");
  retCancNFe.nProt = LeTexto(Leitor, "nProt");
}
