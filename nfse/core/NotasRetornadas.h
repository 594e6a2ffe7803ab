#pragma once
// The notes an answer returns in a list, each loaded into the component's
// note of its RPS number, else of its NFS-e number, else into a new note,
// and its NFS-e file saved: the loop of the providers' own reply steps.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/xml/ArvoreXml.h"

namespace NFSe {

class TNFSeWebserviceResponse;
class TNotasFiscais;
class TVEZuNFSeXProvider;

struct TListaNotasRetornadas {
  std::vector<std::string> Lista;         // local names from the node; none: the node
  std::string Item, ItemAlternativo;      // sought when no item has Item
  std::string Envoltorio;                 // inside the item, around the note; none when empty
  std::vector<std::string> NumeroRps;     // from the note; none: not sought
  std::vector<std::string> NumeroNFSe;    // from the note; none: not sought
  // A note without this path ends the list; one without Pula is skipped.
  std::vector<std::string> Fim, Pula;
  // No list or no item adds "X203"; otherwise nothing is reported.
  bool ErroSemNotas = false;
};

// The notes of the list below No loaded by the provider into Notas; the
// count loaded.
size_t CarregaNotasRetornadas(TVEZuNFSeXProvider& Provedor, TNotasFiscais& Notas,
                              const TListaNotasRetornadas& Lista, TElementoXml No,
                              TNFSeWebserviceResponse& Resposta);

}  // namespace NFSe
