#pragma once
// The report form of the DAMDFE: the report of one manifest, and the print,
// PDF and stream runs over one or several manifests (one job, one file).
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"

namespace MDFe {

class TMDFe;
class TVEZuMDFeDAMDFeClass;

class TfrlDAMDFeRL {
 public:
  TfrlDAMDFeRL(const TMDFe& MDFe, const TVEZuMDFeDAMDFeClass& DAMDFe);
  virtual ~TfrlDAMDFeRL() = default;
  TfrlDAMDFeRL(const TfrlDAMDFeRL&) = delete;
  TfrlDAMDFeRL& operator=(const TfrlDAMDFeRL&) = delete;

  Rel::TRelatorio RLMDFe;

  // The manifests chained into one job, previewed or printed. Raises
  // EVEZuException "Nenhum relatorio foi inicializado." without any.
  static void Imprime(const TVEZuMDFeDAMDFeClass& DAMDFe, const std::vector<const TMDFe*>& Manifestos);
  // The manifests, in order, as the pages of one PDF file or stream.
  static void GeraPdf(const TVEZuMDFeDAMDFeClass& DAMDFe, const std::vector<const TMDFe*>& Manifestos,
                      const std::string& Arquivo);
  static void GeraPdfEmFluxo(const TVEZuMDFeDAMDFeClass& DAMDFe,
                             const std::vector<const TMDFe*>& Manifestos, std::ostream& Saida);

 protected:
  const TMDFe& FMDFe;
  const TVEZuMDFeDAMDFeClass& FDAMDFe;

  // With AlterarEscalaPadrao, the layout resized to NovaEscala.
  void AplicaEscala();
  // Title and keywords of the manifest.
  Rel::TOpcoesPdf PreencheInfoPdf() const;

 private:
  // One portrait layout per manifest, each numbering its own pages.
  static std::vector<std::unique_ptr<TfrlDAMDFeRL>> CriaFormularios(
      const TVEZuMDFeDAMDFeClass& DAMDFe, const std::vector<const TMDFe*>& Manifestos);
};

}  // namespace MDFe
