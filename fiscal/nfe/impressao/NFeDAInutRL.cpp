/*
 * Builds one invalidation form through the creation function the caller passes and sends it to the
 * preview, the printer, a PDF file or a stream. Each operation makes a new form, wraps it in a
 * list and hands it to the shared output functions, so no form is reused between outputs.
 */
#include "fiscal/nfe/impressao/NFeDAInutRL.h"

#include "fiscal/impressao/DFeReportFortes.h"
#include "platform/report/Banda.h"

// Keeps a reference and a pointer, so the invalidation and the note must outlive the form. NFe may
// be null.
TfrmNFeDAInutRL::TfrmNFeDAInutRL(TAparenciaDANFeRL& Componente, const TinutNFe& Inutilizacao,
                                 const TNFe* NFe)
    : TFormularioRL(Componente, "RLNFeInut"), InutilizacaoImpressa(Inutilizacao), NFeImpressa(NFe) {}

namespace {

// For the PDF: the note's title and keywords, and the rectangles drawn with
// a pen of 1.
TFormulariosRL CriaFormulario(TClasseInutRL Classe, TAparenciaDANFeRL& Componente,
                              const TinutNFe& Inutilizacao, const TNFe* NFe, bool Pdf) {
  std::unique_ptr<TfrmNFeDAInutRL> Form = Classe(Componente, Inutilizacao, NFe);
  // Comes after Classe, which supplies the design to resize, and before the PDF borders, so that
  // these end at exactly 1.
  Form->AjustaEscala();
  if (Pdf) {
    // Without a note the PDF information stays as the form left it.
    if (NFe) Form->PreencheInfoPdf("Inutilização - ", *NFe, false);
    Form->RLNFeInut.ParaCadaBanda([](Rel::TBanda& B) {
      for (const auto& O : B.Objetos())
        if (auto* Caixa = dynamic_cast<Rel::TCaixa*>(O.get())) Caixa->LarguraBorda = 1;
    });
  }
  TFormulariosRL Formularios;
  Formularios.push_back(std::move(Form));
  return Formularios;
}

}  // namespace

void TfrmNFeDAInutRL::ImprimeInutilizacao(TClasseInutRL Classe, TAparenciaDANFeRL& Componente,
                                          const TinutNFe& Inutilizacao, const TNFe* NFe) {
  ImprimeFormularios(CriaFormulario(Classe, Componente, Inutilizacao, NFe, false), "Inutilização");
}

std::string TfrmNFeDAInutRL::GravaPdfEmArquivo(TClasseInutRL Classe, TAparenciaDANFeRL& Componente,
                                               const TinutNFe& Inutilizacao, const TNFe* NFe,
                                               const std::string& Arquivo) {
  // The configured name is both the one written to and the one returned, which may differ from
  // Arquivo.
  const std::string Nome = TDFeReportFortes::ConfiguraFiltroPdf(Arquivo);
  GravaPdfFormularios(CriaFormulario(Classe, Componente, Inutilizacao, NFe, true), Nome);
  return Nome;
}

void TfrmNFeDAInutRL::GravaPdfEmFluxo(TClasseInutRL Classe, TAparenciaDANFeRL& Componente,
                                      const TinutNFe& Inutilizacao, const TNFe* NFe,
                                      std::ostream& Saida) {
  GravaPdfFormularios(CriaFormulario(Classe, Componente, Inutilizacao, NFe, true), Saida);
}
