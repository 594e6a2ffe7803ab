/*
 * Selects the root group of Leitor first, because the fields after it are read from that group,
 * and copies them inside LeSemExcecao, whose lambda answers false for a missing root.
 */
#include "fiscal/mdfe/RetEnvMDFe.h"

#include "fiscal/core/Mensagem.h"

namespace MDFe {

bool TretEnvMDFe::LeXml() {
  return LeSemExcecao("retEnviMDFe", [&] {
    if (Leitor.ExtraiGrupo(1, "retEnviMDFe").empty()) return false;
    versao = Leitor.LeAtributo("versao", "retEnviMDFe");
    tpAmb = LeAmbiente(Leitor);
    cUF = LeInteiro(Leitor, "cUF");
    verAplic = LeTexto(Leitor, "verAplic");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    infRec.nRec = LeTexto(Leitor, "nRec");
    infRec.dhRecbto = LeDataHora(Leitor, "dhRecbto");
    infRec.tMed = LeInteiro(Leitor, "tMed");
    return true;
  });
}

}  // namespace MDFe
