/*
 * Builds one portrait form per manifest and joins the forms into a single prepared document, which
 * is then previewed, printed or written as PDF. The three public runs share that path:
 * CriaFormularios builds and scales the forms, PreparaJuntos chains their reports, and the first
 * form supplies the preview title or the PDF details for the whole run. The forms keep references
 * to the manifests and the settings, which must outlive them.
 */
#include "fiscal/mdfe/DAMDFeRL.h"

#include <memory>

#include "fiscal/core/DFeUtil.h"
#include "fiscal/impressao/DFeReportFortes.h"
#include "fiscal/mdfe/DAMDFeRLRetrato.h"
#include "fiscal/mdfe/MDFe.h"
#include "fiscal/mdfe/MDFeDAMDFeClass.h"
#include "platform/base/Erros.h"
#include "platform/report/Trabalho.h"
#include "platform/report/Unidades.h"
#include "platform/report/Visualizacao.h"

namespace MDFe {

namespace {

using TFormularios = std::vector<std::unique_ptr<TfrlDAMDFeRL>>;

Rel::TDocumento PreparaJuntos(const TFormularios& Formularios) {
  Rel::TTrabalho Trabalho;
  for (const auto& F : Formularios) Trabalho.Adiciona(F->RLMDFe);
  return Trabalho.Prepara();
}

}  // namespace

// Paper and margins are set before the derived constructor runs, so a layout can still replace
// them while it builds its bands.
TfrlDAMDFeRL::TfrlDAMDFeRL(const TMDFe& MDFe, const TVEZuMDFeDAMDFeClass& DAMDFe)
    : FMDFe(MDFe), FDAMDFe(DAMDFe) {
  RLMDFe.Papel = Rel::PapelA4;
  RLMDFe.Margens = {6, 6, 6, 6};
}

// Scales what the report already holds, so it has to run after the derived constructor has built
// the bands. A NovaEscala equal to UnidadesPorPolegada gives the factor 1, and zero or a negative
// value leaves the layout alone.
void TfrlDAMDFeRL::AplicaEscala() {
  if (FDAMDFe.AlterarEscalaPadrao && FDAMDFe.NovaEscala > 0)
    Rel::Escala(RLMDFe, FDAMDFe.NovaEscala / Rel::UnidadesPorPolegada);
}

Rel::TOpcoesPdf TfrlDAMDFeRL::PreencheInfoPdf() const {
  const std::string Numero = FormataNumeroDocumentoFiscal(std::to_string(FMDFe.ide.nMDF));
  Rel::TOpcoesPdf Opcoes;
  Opcoes.Titulo = "DAMDFe - MDFe nº " + Numero;
  Opcoes.PalavrasChave = "Número:" + Numero + "; Data de emissão: " +
                         FormatDateTime("dd/mm/yyyy", FMDFe.ide.dhEmi) + "; CNPJ: " + FMDFe.emit.CNPJCPF;
  return Opcoes;
}

std::vector<std::unique_ptr<TfrlDAMDFeRL>> TfrlDAMDFeRL::CriaFormularios(
    const TVEZuMDFeDAMDFeClass& DAMDFe, const std::vector<const TMDFe*>& Manifestos) {
  TFormularios Formularios;
  for (const TMDFe* M : Manifestos) {
    auto F = std::make_unique<TfrlDAMDFeRLRetrato>(*M, DAMDFe, DAMDFe.MontaEnderecoConsulta(*M));
    F->AplicaEscala();
    F->RLMDFe.ReiniciaNumeracao = true;
    Formularios.push_back(std::move(F));
  }
  // The public runs call front() on this list without testing it, and this throw is what
  // guarantees them an element.
  if (Formularios.empty()) throw EVEZuException("Nenhum relatorio foi inicializado.");
  return Formularios;
}

void TfrlDAMDFeRL::Imprime(const TVEZuMDFeDAMDFeClass& DAMDFe, const std::vector<const TMDFe*>& Manifestos) {
  const TFormularios Formularios = CriaFormularios(DAMDFe, Manifestos);
  const Rel::TDocumento Documento = PreparaJuntos(Formularios);
  if (DAMDFe.MostraPreview) {
    Rel::Visualiza(Documento, Formularios.front()->RLMDFe.Titulo);
    return;
  }
  Rel::TOpcoesImpressao Opcoes;
  TDFeReportFortes::ConfiguraImpressao(Opcoes, DAMDFe);
  Rel::Imprime(Documento, Opcoes);
}

void TfrlDAMDFeRL::GeraPdf(const TVEZuMDFeDAMDFeClass& DAMDFe, const std::vector<const TMDFe*>& Manifestos,
                           const std::string& Arquivo) {
  const std::string Nome = TDFeReportFortes::ConfiguraFiltroPdf(Arquivo);
  const TFormularios Formularios = CriaFormularios(DAMDFe, Manifestos);
  Rel::GravaPdf(PreparaJuntos(Formularios), Nome, Formularios.front()->PreencheInfoPdf());
}

void TfrlDAMDFeRL::GeraPdfEmFluxo(const TVEZuMDFeDAMDFeClass& DAMDFe,
                                  const std::vector<const TMDFe*>& Manifestos, std::ostream& Saida) {
  const TFormularios Formularios = CriaFormularios(DAMDFe, Manifestos);
  Rel::GravaPdf(PreparaJuntos(Formularios), Saida, Formularios.front()->PreencheInfoPdf());
}

}  // namespace MDFe
