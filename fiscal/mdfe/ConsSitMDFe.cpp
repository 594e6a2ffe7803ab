/*
 * Writes the situation query of one manifest and reads the answer into protocols and events. The
 * request is judged by the alerts gathered in Gerador. The answer must be in Leitor before LeXml,
 * which reads the status first, because the status decides whether the protocols are looked at,
 * and then hands each processed event to a reader of its own.
 */
#include "fiscal/mdfe/ConsSitMDFe.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Mensagem.h"

namespace MDFe {

bool TConsSitMDFe::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  AbreRaiz(Gerador, "consSitMDFe", "xmlns=\"" + std::string(NamespaceMDFe) + "\"", Versao);
  GravaAmbiente(Gerador, "CP03", tpAmb);
  Gerador.GravaCampo(ctTexto, "CP04", "xServ", 9, 9, 1, "CONSULTAR", "Descrição do serviço");
  Gerador.GravaCampo(ctDigitos, "CP05", "chMDFe", 44, 44, 1, SomenteDigitos(chMDFe),
                     "Chave do CTe");
  // The tag gets only the digits, while the check sees the key as the caller gave it. A bad key
  // raises an alert and the request is still written to its end, with false as the result.
  if (!ValidaChaveAcesso(chMDFe))
    Gerador.RegistraAlerta("CP05", "chMDFe", "", "Chave do MDFe inválida");
  Gerador.GravaGrupo("/consSitMDFe");
  return Gerador.ListaDeAlertas.empty();
}

bool TRetConsSitMDFe::LeXml() {
  return LeSemExcecao("retConsSitMDFe", [&] {
    if (Leitor.ExtraiGrupo(1, "retConsSitMDFe").empty()) return false;
    versao = Leitor.LeAtributo("versao", "retConsSitMDFe");
    tpAmb = LeAmbiente(Leitor);
    verAplic = LeTexto(Leitor, "verAplic");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    cUF = LeInteiro(Leitor, "cUF");
    if (cStat == 100 || cStat == 101 || cStat == 132) {
      std::string Protocolo = Leitor.ExtraiGrupo(1, "protMDFe");
      if (!Protocolo.empty()) XMLprotMDFe = std::move(Protocolo);
      // infProt is sought at level 2, inside the protMDFe group just extracted at level 1, so that
      // extraction has to come first.
      if (!XMLprotMDFe.empty() && !Leitor.ExtraiGrupo(2, "infProt").empty()) {
        protMDFe.tpAmb = LeAmbiente(Leitor);
        protMDFe.verAplic = LeTexto(Leitor, "verAplic");
        protMDFe.chMDFe = LeTexto(Leitor, "chMDFe");
        protMDFe.dhRecbto = LeDataHora(Leitor, "dhRecbto");
        protMDFe.nProt = LeTexto(Leitor, "nProt");
        protMDFe.digVal = LeTexto(Leitor, "digVal");
        protMDFe.cStat = LeInteiro(Leitor, "cStat");
        protMDFe.xMotivo = LeTexto(Leitor, "xMotivo");
        protMDFe.cMsg = LeInteiro(Leitor, "cMsg");
        protMDFe.xMsg = LeTexto(Leitor, "xMsg");
        // The key is replaced only when a protocol was read; otherwise the caller's value stays.
        chMDFe = protMDFe.chMDFe;
      }
      if (!Leitor.ExtraiGrupo(1, "procInfraSA").empty()) {
        procInfraSA.nProtDTe = LeTexto(Leitor, "nProtDTe");
        procInfraSA.dhProt = LeDataHora(Leitor, "dhProt");
      }
    }
    procEventoMDFe = std::make_unique<TRetEventoMDFeCollection>();
    // Leaves at the first occurrence not found, so no events gives an empty list, not null.
    for (int N = 1;; ++N) {
      const std::string Processado = Leitor.ExtraiGrupo(1, "procEventoMDFe", "", N);
      if (Processado.empty()) break;
      TRetEventoMDFe& Evento = procEventoMDFe->CriaItem().RetEventoMDFe;
      // The event parses its own copy of the group, which leaves the outer Leitor on the whole
      // answer for the next occurrence.
      Evento.Leitor.Arquivo = Processado;
      Evento.XML = Processado;
      Evento.LeXml();
    }
    return true;
  });
}

}  // namespace MDFe
