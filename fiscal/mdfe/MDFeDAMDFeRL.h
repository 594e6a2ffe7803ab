#pragma once
// The DAMDFE printout on the report layer: manifests printed as one job or
// written as one PDF (file or stream), events printed or written one PDF
// each, and the output setting the print dispatcher uses.
#include <string>
#include <vector>

#include "fiscal/mdfe/MDFeDAMDFeClass.h"

namespace MDFe {

struct TInfEventoCollectionItem;

class TVEZuMDFeDAMDFeRL : public TVEZuMDFeDAMDFeClass {
 public:
  bool PrintDialog = true;
  // The PDF file of ImprimeOuGeraPdf; empty: the printer.
  std::string NomeArquivoSaida;

  void ConfiguraSaida(const std::string& Impressora, const std::string& ArquivoPdf, int Copias);
  // With NomeArquivoSaida, the PDF of every manifest; otherwise prints them
  // and NomeArquivoSaida becomes "DAMDFe".
  void ImprimeOuGeraPdf();

  void ImprimirDAMDFe(const TMDFe* MDFe = nullptr) override;
  // With a manifest, its own file in PathPDF (ArquivoPDF tells which);
  // without, every manifest in collection order into NomeArquivoSaida.
  void ImprimirDAMDFePDF(const TMDFe* MDFe = nullptr) override;
  // Raises EVEZuMDFeException without a stream.
  void ImprimirDAMDFePDF(std::ostream* Saida, const TMDFe* MDFe = nullptr) override;
  void ImprimirEVENTO(const TMDFe* MDFe = nullptr) override;
  // One file per event in PathPDF; ArquivoPDF lists them, CR LF between.
  void ImprimirEVENTOPDF(const TMDFe* MDFe = nullptr) override;

 private:
  std::vector<const TMDFe*> ListaManifestos(const TMDFe* MDFe) const;
  // The manifest whose key digits equal Chave; null when none.
  const TMDFe* ManifestoDaChave(const std::string& Chave) const;
};

}  // namespace MDFe
