/*
 * Builds the portal's UF configuration request in Gerador.ArquivoFormatoXML. One revenue code also
 * needs an attribute on its tag, which is inserted into the finished text after the groups are
 * closed.
 */
#include "fiscal/gnre/ConsConfigUF.h"

#include "fiscal/core/CaixaAscii.h"
#include "fiscal/gnre/ConversaoGNRE.h"

namespace {

// The revenue that the portal configures by courier.
constexpr int ReceitaCourier = 100056;

}  // namespace

bool TConsConfigUF::GeraXml() {
  Gerador.ArquivoFormatoXML.clear();
  Gerador.GravaGrupo("TConsultaConfigUf xmlns=\"" + std::string(NamespaceGNRE) + "\"");
  Gerador.GravaCampo(ctTexto, "", "ambiente", 1, 1, 1, ConverteTipoAmbienteEmTexto(ambiente),
                     "Identificação do Ambiente");
  Gerador.GravaCampo(ctTexto, "", "uf", 2, 2, 1, UF, "Sigla da UF");
  if (receita > 0) Gerador.GravaCampo(ctInteiro, "", "receita", 6, 6, 1, receita);
  Gerador.GravaGrupo("/TConsultaConfigUf");
  if (receita == ReceitaCourier) {
    // Anything but "S" or "s", an empty courier included, is sent as "N".
    const std::string Atributo =
        std::string("  courier=\"") + (MaiusculasAscii(courier) == "S" ? "S" : "N") + "\" ";
    std::string& Xml = Gerador.ArquivoFormatoXML;
    // Pos moves past the 8 characters of "<receita" before inserting, so the search resumes behind
    // that tag and the loop ends.
    for (size_t Pos = 0; (Pos = Xml.find("<receita", Pos)) != std::string::npos;) {
      Pos += 8;
      Xml.insert(Pos, Atributo);
    }
  }
  return Gerador.ListaDeAlertas.empty();
}
