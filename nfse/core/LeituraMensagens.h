#pragma once
// A profile's own reading of the messages of an answer, in place of the
// family's: where the list is, how its items and their fields are named and
// which messages are alerts rather than errors.
#include <cstdint>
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
  // Code, description and correction from the item's attribute of that
  // name, else from its child.
  bool ValoresEmAtributos = false;
  // An item without description takes its whole text (when set), else
  // MensagemPadrao (when set).
  bool TextoDoItemComoDescricao = false;
  std::string MensagemPadrao;
  // Items whose code is one of these are no message.
  std::vector<std::string> CodigosIgnorados;
  // An item is an alert when its child ElementoAlerta holds one of ValoresAlerta.
  std::string ElementoAlerta;
  std::vector<std::string> ValoresAlerta;
  // With ElementoStatus, the node's child of that name, read as a whole
  // number, decides: equal to StatusSemMensagens, no item is read.
  std::string ElementoStatus;
  int64_t StatusSemMensagens = 0;
};

// The node's messages, by the rule, appended to the response's errors and alerts.
void LeMensagensPorRegra(const TRegraMensagens& Regra, TElementoXml No,
                         TNFSeWebserviceResponse& Resposta);

}  // namespace NFSe
