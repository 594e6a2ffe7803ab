/*
 * Prints, previews or saves returned guides by building one TfrlGuiaRLRetrato form per guide and
 * preparing its report. Guias chooses the guides for both output methods, and the settings come
 * from the base class.
 */
#include "fiscal/gnre/GNREGuiaRL.h"

#include <memory>
#include <vector>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/gnre/GuiaRLRetrato.h"
#include "fiscal/gnre/VEZuGNRE.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "platform/report/Trabalho.h"
#include "platform/report/Visualizacao.h"

namespace {

// The given guide, or every returned guide of the component.
std::vector<const TGNRERetorno*> Guias(const TGNRERetorno* Guia, TVEZuGNRE* Componente) {
  if (Guia) return {Guia};
  if (!Componente) throw EVEZuGNREException("Componente VEZuGNRE não associado.");
  std::vector<const TGNRERetorno*> Lista;
  // The pointers refer to guides owned by the component's list, so they hold only until that list
  // is cleared.
  for (size_t I = 0; I < Componente->GuiasRetorno().Quantidade(); ++I)
    Lista.push_back(&Componente->GuiasRetorno().PegaItem(I).GNRE());
  return Lista;
}

}  // namespace

Rel::TOpcoesImpressao TVEZuGNREGuiaRL::OpcoesImpressao() const {
  Rel::TOpcoesImpressao Opcoes;
  Opcoes.Impressora = Impressora;
  Opcoes.Copias = NumCopias > 0 ? NumCopias : 0;
  return Opcoes;
}

void TVEZuGNREGuiaRL::Imprimir(const TGNRERetorno* Guia) {
  for (const TGNRERetorno* G : Guias(Guia, VEZuGNRE())) {
    TfrlGuiaRLRetrato Formulario(*G, *this);
    // Each guide is a document of its own, so previews and print jobs come one per guide.
    const Rel::TDocumento Documento = Formulario.RLGNRe.Prepara();
    if (MostrarPreview)
      Rel::Visualiza(Documento, "GNRE");
    else
      Rel::Imprime(Documento, OpcoesImpressao());
  }
}

void TVEZuGNREGuiaRL::ImprimirPDF(const TGNRERetorno* Guia) {
  const std::vector<const TGNRERetorno*> Lista = Guias(Guia, VEZuGNRE());
  // Leaves before any file is written when the component has no guides.
  if (Lista.empty()) return;
  if (NomeArquivoSaida.empty()) {
    for (const TGNRERetorno* G : Lista) {
      TfrlGuiaRLRetrato Formulario(*G, *this);
      // An identifier of "123" gives "123-guia.pdf".
      Rel::GravaPdf(Formulario.RLGNRe.Prepara(),
                    PegaPathPDF() + SomenteDigitos(G->IdentificadorGuia) + "-guia.pdf");
    }
    return;
  }
  const std::string Arquivo = TDFeReportFortes::ConfiguraFiltroPdf(NomeArquivoSaida);
  // The forms must outlive the loop because the job is prepared after it, and unique_ptr keeps
  // each report at a fixed address while the vector grows.
  std::vector<std::unique_ptr<TfrlGuiaRLRetrato>> Formularios;
  Rel::TTrabalho Trabalho;
  for (const TGNRERetorno* G : Lista) {
    Formularios.push_back(std::make_unique<TfrlGuiaRLRetrato>(*G, *this));
    Formularios.back()->RLGNRe.ReiniciaNumeracao = true;
    Trabalho.Adiciona(Formularios.back()->RLGNRe);
  }
  Rel::GravaPdf(Trabalho.Prepara(), Arquivo);
}
