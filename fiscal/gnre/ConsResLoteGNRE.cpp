/*
 * Builds the lot-result query for one receipt number in Gerador.ArquivoFormatoXML, which is
 * emptied first so that a second call does not append to the earlier request.
 */
#include "fiscal/gnre/ConsResLoteGNRE.h"

#include "fiscal/gnre/ConversaoGNRE.h"

bool TConsResLoteGNRE::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  Gerador.GravaGrupo("TConsLote_GNRE xmlns=\"" + std::string(NamespaceGNRE) + "\"");
  Gerador.GravaCampo(ctTexto, "", "ambiente", 1, 1, 1, ConverteTipoAmbienteEmTexto(ambiente),
                     "Identificação do Ambiente");
  Gerador.GravaCampo(ctTexto, "", "numeroRecibo", 10, 10, 1, numeroRecibo, "Numero do recibo");
  Gerador.GravaGrupo("/TConsLote_GNRE");
  return Gerador.ListaDeAlertas.empty();
}
