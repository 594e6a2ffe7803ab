/*
 * Turns events into report forms and sends them to the preview, the printer or a PDF. The caller
 * passes a factory function for the layout, so this code never names a concrete form. Each form
 * keeps a reference to its event and a pointer to its note, not copies; both must outlive the
 * printing.
 */
#include "fiscal/nfe/impressao/DANFeEventoRL.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/nfe/EventoNFe.h"
#include "fiscal/nfe/NFe.h"
#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"

TfrlDANFeEventoRL::TfrlDANFeEventoRL(TAparenciaDANFeRL& Componente, const TEventoImpresso& Evento)
    : TFormularioRL(Componente, "RLEvento"), EventoImpresso(*Evento.Evento), NFeImpressa(Evento.NFe) {}

namespace {

TFormulariosRL CriaFormularios(TClasseEventoRL Classe, TAparenciaDANFeRL& Componente,
                               const std::vector<TEventoImpresso>& Eventos, bool Pdf) {
  TFormulariosRL Formularios;
  for (const TEventoImpresso& Evento : Eventos) {
    std::unique_ptr<TfrlDANFeEventoRL> Form = Classe(Componente, Evento);
    Form->AjustaEscala();
    // The document information comes from the note, so an event without one gets none.
    if (Pdf && Evento.NFe) Form->PreencheInfoPdf("Evento - ", *Evento.NFe, true);
    Formularios.push_back(std::move(Form));
  }
  return Formularios;
}

}  // namespace

void TfrlDANFeEventoRL::ImprimeEvento(TClasseEventoRL Classe, TAparenciaDANFeRL& Componente,
                                      const TEventoImpresso& Evento) {
  TFormulariosRL Formularios = CriaFormularios(Classe, Componente, {Evento}, false);
  // One event was passed in, so the list has exactly one form and front() is valid.
  Rel::TRelatorio& Relatorio = Formularios.front()->Relatorio;
  if (Componente.MostraPreview && Evento.NFe) Relatorio.Titulo = SomenteDigitos(Evento.NFe->infNFe.Id);
  ImprimeFormularios(Formularios, Relatorio.Titulo);
}

std::string TfrlDANFeEventoRL::GravaPdfEmArquivo(TClasseEventoRL Classe, TAparenciaDANFeRL& Componente,
                                                 const std::vector<TEventoImpresso>& Eventos,
                                                 const std::string& Arquivo) {
  // Resolved once, so the name answered is the one the PDF was written under.
  const std::string Nome = TDFeReportFortes::ConfiguraFiltroPdf(Arquivo);
  GravaPdfFormularios(CriaFormularios(Classe, Componente, Eventos, true), Nome);
  return Nome;
}

void TfrlDANFeEventoRL::GravaPdfEmFluxo(TClasseEventoRL Classe, TAparenciaDANFeRL& Componente,
                                        const std::vector<TEventoImpresso>& Eventos, std::ostream& Saida) {
  GravaPdfFormularios(CriaFormularios(Classe, Componente, Eventos, true), Saida);
}
