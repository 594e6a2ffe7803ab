#pragma once
// A profile's own reading of the messages of an answer, in place of the
// family's: where the list is, how its items and their fields are named and
// which messages are alerts rather than errors.
#include <string>
#include <vector>

#include "platform/xml/ArvoreXml.h"

namespace NFSe {

class TNFSeWebserviceResponse;

// An element's name, and the name sought when no element has it.
struct TNomeElemento {
  std::string Nome, Alternativo;
};

struct TRegraMensagens {
  std::vector<std::string> Listas;  // children of the node; the first present is read
  bool ProprioNo = true;            // no list present: the node itself
  TNomeElemento Item{"MensagemRetorno", ""};
  TNomeElemento Codigo{"Codigo", ""}, Descricao{"Mensagem", ""}, Correcao{"Correcao", ""};
  bool MensagemVazia = false;  // an item without description still counts
  // A list without items read as one item itself, when its description is filled.
  bool ListaComoItem = false;
  // An item whose code equals it marks success and is no message (when set).
  std::string CodigoSucesso;
  // The item's own text is the description.
  bool DescricaoNoItem = false;
  // A message is an alert when its code contains AlertaCodigoContem, equals
  // AlertaCodigoIgual (either when set) or comes from the ListaAlertas child.
  std::string AlertaCodigoContem, AlertaCodigoIgual, ListaAlertas;
};

// The node's messages, by the rule, appended to the response's errors and alerts.
void LeMensagensPorRegra(const TRegraMensagens& Regra, TElementoXml No,
                         TNFSeWebserviceResponse& Resposta);

}  // namespace NFSe
