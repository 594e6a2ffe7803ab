#pragma once
// The report form of an MDF-e event: one page to the preview, the printer or
// a PDF file.
#include <string>

#include "platform/report/Relatorio.h"
#include "platform/report/Saida.h"

namespace MDFe {

class TMDFe;
class TVEZuMDFeDAMDFeClass;
struct TInfEventoCollectionItem;

class TfrmMDFeDAEventoRL {
 public:
  // MDFe may be null: the event prints without the manifest's bands.
  TfrmMDFeDAEventoRL(const TVEZuMDFeDAMDFeClass& DAMDFe, const TInfEventoCollectionItem& Evento,
                     const TMDFe* MDFe);
  virtual ~TfrmMDFeDAEventoRL() = default;
  TfrmMDFeDAEventoRL(const TfrmMDFeDAEventoRL&) = delete;
  TfrmMDFeDAEventoRL& operator=(const TfrmMDFeDAEventoRL&) = delete;

  Rel::TRelatorio RLMDFeEvento;

  static void Imprime(const TVEZuMDFeDAMDFeClass& DAMDFe, const TInfEventoCollectionItem& Evento,
                      const TMDFe* MDFe);
  static void GeraPdf(const TVEZuMDFeDAMDFeClass& DAMDFe, const TInfEventoCollectionItem& Evento,
                      const TMDFe* MDFe, const std::string& Arquivo);

 protected:
  const TVEZuMDFeDAMDFeClass& FDAMDFe;
  const TInfEventoCollectionItem& FEvento;
  const TMDFe* FMDFe;

 private:
  void AplicaEscala();
  Rel::TOpcoesPdf PreencheInfoPdf() const;
};

}  // namespace MDFe
