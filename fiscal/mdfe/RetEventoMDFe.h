#pragma once
// The reader of the authority's answer to an MDF-e event ("retEventoMDFe"),
// also inside a processed event "procEventoMDFe" with the event itself; the
// processed events of a situation answer; its infrastructure protocol.
#include <string>

#include "fiscal/core/Colecao.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/core/Signature.h"
#include "fiscal/mdfe/EventoMDFe.h"

namespace MDFe {

struct TRetInfEventoCollectionItem {
  TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TColecao<TRetInfEventoCollectionItem>;

class TRetEventoMDFe {
 public:
  TLeitor Leitor;  // holds the text to read
  std::string versao;
  TdfTipoAmbiente tpAmb = taProducao;
  int32_t cStat = 0;  // of the last answered event
  std::string xMotivo;
  TRetInfEventoCollection retEvento;
  TInfEvento InfEvento;  // the event found in the text
  TSignature Signature;
  std::string XML;  // set by the callers: the text the answer came from

  // Reads the event "eventoMDFe" and the answer "retEnvEvento" or
  // "retEventoMDFe" of Leitor.Arquivo. An answer without infEvento gives one
  // empty answered event. False, without raising, when a value does not
  // read (what was read stays) or when the text holds neither an event nor
  // an answer.
  bool LeXml();

 private:
  void LeEvento();
  void LeDetalhe();
  void LeResposta();
};

struct TRetEventoMDFeCollectionItem {
  TRetEventoMDFe RetEventoMDFe;
};
using TRetEventoMDFeCollection = TColecao<TRetEventoMDFeCollectionItem>;

// The infrastructure protocol of a situation answer.
struct TProcInfraSA {
  std::string nProtDTe;
  TDateTime dhProt = 0;
};

}  // namespace MDFe
