#include "fiscal/nfe/impressao/DANFeRL.h"

#include "fiscal/impressao/DFeReportFortes.h"

TfrlDANFeRL::TfrlDANFeRL(TVEZuNFeDANFeRL& Componente, const TNFe& NFe)
    : TFormularioRL(Componente, "RLNFe"), NFeImpressa(NFe), CorFundoItem(Rel::Cor(0xE5, 0xE5, 0xE5)) {}

void TfrlDANFeRL::PreencheInfoPdf() { TFormularioRL::PreencheInfoPdf("DANFE - ", NFeImpressa, true); }

namespace {

TFormulariosRL CriaFormularios(TClasseDANFeRL Classe, TVEZuNFeDANFeRL& Componente,
                               const std::vector<const TNFe*>& Notas, int ReducaoLarguraPdf) {
  TFormulariosRL Formularios;
  for (const TNFe* NFe : Notas) {
    std::unique_ptr<TfrlDANFeRL> Form = Classe(Componente, *NFe);
    Form->AjustaEscala();
    Form->ReducaoLarguraPdf = ReducaoLarguraPdf;
    if (ReducaoLarguraPdf > 0) Form->PreencheInfoPdf();
    Formularios.push_back(std::move(Form));
  }
  return Formularios;
}

constexpr int ReducaoPdf = 10;

}  // namespace

void TfrlDANFeRL::ImprimeNotas(TClasseDANFeRL Classe, TVEZuNFeDANFeRL& Componente,
                               const std::vector<const TNFe*>& Notas) {
  ImprimeFormularios(CriaFormularios(Classe, Componente, Notas, 0), "DANFe");
}

std::string TfrlDANFeRL::GravaPdfEmArquivo(TClasseDANFeRL Classe, TVEZuNFeDANFeRL& Componente,
                                           const std::vector<const TNFe*>& Notas,
                                           const std::string& Arquivo) {
  const std::string Nome = TDFeReportFortes::ConfiguraFiltroPdf(Arquivo);
  GravaPdfFormularios(CriaFormularios(Classe, Componente, Notas, ReducaoPdf), Nome);
  return Nome;
}

void TfrlDANFeRL::GravaPdfEmFluxo(TClasseDANFeRL Classe, TVEZuNFeDANFeRL& Componente,
                                  const std::vector<const TNFe*>& Notas, std::ostream& Saida) {
  GravaPdfFormularios(CriaFormularios(Classe, Componente, Notas, ReducaoPdf), Saida);
}
