/*
 * Fills the receipt fields from the text held in Leitor: the reader is pointed at the whole text
 * and the root group extracted before any field is read.
 */
#include "fiscal/nfe/RetEnvNFe.h"

#include "fiscal/core/Mensagem.h"

bool TretEnvNFe::LeXml() {
  return LeSemExcecao("retEnviNFe", [&] {
    Leitor.AtribuiGrupo(Leitor.Arquivo);
    if (Leitor.ExtraiGrupo(1, "retEnviNFe").empty()) return false;
    versao = Leitor.LeAtributo("versao", "retEnviNFe");
    tpAmb = LeAmbiente(Leitor);
    verAplic = LeTexto(Leitor, "verAplic");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    cUF = LeInteiro(Leitor, "cUF");
    infRec.nRec = LeTexto(Leitor, "nRec");
    infRec.dhRecbto = LeDataHora(Leitor, "dhRecbto");
    infRec.tMed = LeInteiro(Leitor, "tMed");
    return true;
  });
}
