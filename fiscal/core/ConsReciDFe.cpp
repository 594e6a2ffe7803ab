/*
 * Writes the receipt query of a batch and reads its answer, with the kind suffix completing the
 * element names on both sides. Reading first extracts the root, takes the common fields from it,
 * and then walks the protocols one by one, each with its data in an inner group.
 */
#include "fiscal/core/ConsReciDFe.h"

#include "fiscal/core/Mensagem.h"

TConsReciDFe::TConsReciDFe(std::string Versao, std::string SufixoTipo,
                           std::string AtributoNamespace)
    : versao(std::move(Versao)),
      FAtributoNamespace(std::move(AtributoNamespace)),
      FSufixoTipo(std::move(SufixoTipo)) {}

bool TConsReciDFe::GeraXml() {
  // Lets a repeated call start from an empty text.
  Gerador.ArquivoFormatoXML.clear();
  AbreRaiz(Gerador, "consReci" + FSufixoTipo, FAtributoNamespace, versao);
  GravaAmbiente(Gerador, "BP03", tpAmb);
  Gerador.GravaCampo(ctDigitos, "BP04", "nRec", 15, 15, 1, nRec, "Numero do recibo");
  Gerador.GravaGrupo("/consReci" + FSufixoTipo);
  return Gerador.ListaDeAlertas.empty();
}

bool TRetConsReciDFe::LeXml() {
  const std::string Raiz = "retConsReci" + FSufixoTipo;
  return LeSemExcecao(Raiz, [&] {
    if (Leitor.ExtraiGrupo(1, Raiz).empty()) return false;
    versao = Leitor.LeAtributo("versao", Raiz);
    tpAmb = LeAmbiente(Leitor);
    verAplic = LeTexto(Leitor, "verAplic");
    nRec = LeTexto(Leitor, "nRec");
    cStat = LeInteiro(Leitor, "cStat");
    xMotivo = LeTexto(Leitor, "xMotivo");
    cUF = LeInteiro(Leitor, "cUF");
    cMsg = LeInteiro(Leitor, "cMsg");
    xMsg = LeTexto(Leitor, "xMsg");
    // Another status still counts as a good reading: true means that the answer was read, not that
    // the batch was processed.
    if (cStat != 104) return true;

    // Occurrences count from 1, and the first empty one ends the list.
    for (int N = 1;; ++N) {
      const std::string Protocolo = Leitor.ExtraiGrupo(1, "prot" + FSufixoTipo, "", N);
      if (Protocolo.empty()) break;
      TProtDFeCollectionItem& Item = ProtDFe.Acrescenta();
      Item.XmlProtocolo = Protocolo;
      // A protocol without "infProt" stays in the list with its XML alone, the other fields at
      // their defaults.
      if (Leitor.ExtraiGrupo(2, "infProt").empty()) continue;
      Item.Id = Leitor.LeAtributo("Id", "infProt");
      Item.tpAmb = LeAmbiente(Leitor);
      Item.verAplic = LeTexto(Leitor, "verAplic");
      // The key's element name follows the kind: "chNFe" for "NFe", "chMDFe" for "MDFe".
      Item.chDFe = LeTexto(Leitor, "ch" + FSufixoTipo);
      Item.dhRecbto = LeDataHora(Leitor, "dhRecbto");
      Item.nProt = LeTexto(Leitor, "nProt");
      Item.digVal = LeTexto(Leitor, "digVal");
      Item.cStat = LeInteiro(Leitor, "cStat");
      Item.xMotivo = LeTexto(Leitor, "xMotivo");
      Item.cMsg = LeInteiro(Leitor, "cMsg");
      Item.xMsg = LeTexto(Leitor, "xMsg");
    }
    return true;
  });
}
