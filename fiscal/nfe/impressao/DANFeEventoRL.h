#pragma once
// The form of the NF-e event printout: the event, the note that supplies
// emitter and recipient (may be absent), and the class operations that
// preview, print or write events as PDF.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "fiscal/nfe/impressao/FormularioRL.h"

struct TInfEventoCollectionItem;

// An event and its note (none: printed without one).
struct TEventoImpresso {
  const TInfEventoCollectionItem* Evento;
  const TNFe* NFe;
};

class TfrlDANFeEventoRL;

using TClasseEventoRL = std::unique_ptr<TfrlDANFeEventoRL> (*)(TAparenciaDANFeRL& Componente,
                                                               const TEventoImpresso& Evento);

class TfrlDANFeEventoRL : public TFormularioRL {
public:
  TfrlDANFeEventoRL(TAparenciaDANFeRL& Componente, const TEventoImpresso& Evento);

  Rel::TRelatorio& RLEvento = Relatorio;
  const TInfEventoCollectionItem& EventoImpresso;
  const TNFe* NFeImpressa;

  // Previewed or printed, one job.
  static void ImprimeEvento(TClasseEventoRL Classe, TAparenciaDANFeRL& Componente,
                            const TEventoImpresso& Evento);
  // One PDF of the events, in order; answers the file's full name.
  static std::string GravaPdfEmArquivo(TClasseEventoRL Classe, TAparenciaDANFeRL& Componente,
                                       const std::vector<TEventoImpresso>& Eventos,
                                       const std::string& Arquivo);
  static void GravaPdfEmFluxo(TClasseEventoRL Classe, TAparenciaDANFeRL& Componente,
                              const std::vector<TEventoImpresso>& Eventos, std::ostream& Saida);
};
