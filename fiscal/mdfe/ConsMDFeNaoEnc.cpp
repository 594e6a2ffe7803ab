/*
 * Writes the query for an issuer's open manifests and reads its answer. The request goes tag by
 * tag into Gerador, whose alerts decide the result, so an alert left from an earlier call also
 * makes it false. The answer must be in Leitor before LeXml, which takes the header fields first
 * and then the list.
 */
#include "fiscal/mdfe/ConsMDFeNaoEnc.h"

#include "fiscal/core/Mensagem.h"
#include "fiscal/mdfe/ProcMDFe.h"

namespace MDFe {

// The service text keeps its accent: the schema fixes it.
bool TConsMDFeNaoEnc::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  AbreRaiz(Gerador, "consMDFeNaoEnc", "xmlns=\"" + std::string(NamespaceMDFe) + "\"", Versao);
  GravaAmbiente(Gerador, "CP03", tpAmb);
  // The text has 24 characters, the Ã counted once, though it takes 25 bytes in UTF-8.
  Gerador.GravaCampo(ctTexto, "CP04", "xServ", 24, 24, 1, "CONSULTAR NÃO ENCERRADOS",
                     "Descrição do serviço", false);
  Gerador.GravaCnpjCpf("CP05", "CP05a", CNPJCPF, true, true);
  Gerador.GravaGrupo("/consMDFeNaoEnc");
  return Gerador.ListaDeAlertas.empty();
}

bool TRetConsMDFeNaoEnc::LeXml() {
  return LeSemExcecao("retConsMDFeNaoEnc", [&] {
    if (Leitor.ExtraiGrupo(1, "retConsMDFeNaoEnc").empty()) return false;
    versao = Leitor.LeAtributo("versao", "retConsMDFeNaoEnc");
    tpAmb = LeAmbiente(Leitor);
    verAplic = LeTexto(Leitor, "verAplic");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    cUF = LeInteiro(Leitor, "cUF");
    // Made only after the header fields, so a read that stops earlier leaves the previous list, or
    // null if there was none. An answer without manifests gives an empty list.
    InfMDFe = std::make_unique<TRetInfMDFeCollection>();
    // Occurrences count from 1, and the first one not found ends the loop. The same call selects
    // the group from which the key and protocol are read.
    for (int N = 1; !Leitor.ExtraiGrupo(1, "infMDFe", "", N).empty(); ++N) {
      TRetInfMDFeCollectionItem& Item = InfMDFe->CriaItem();
      Item.chMDFe = LeTexto(Leitor, "chMDFe");
      Item.nProt = LeTexto(Leitor, "nProt");
    }
    return true;
  });
}

}  // namespace MDFe
