#pragma once
// The GNRE guide printout on the report layer: one A4 page per returned
// guide, printed, previewed or written as PDF.
#include "fiscal/gnre/GNREGuiaClass.h"
#include "platform/report/Saida.h"

class TVEZuGNREGuiaRL : public TVEZuGNREGuiaClass {
public:
  bool PrintDialog = true;

  // Raises EVEZuGNREException without a guide and without a linked component.
  void Imprimir(const TGNRERetorno* Guia = nullptr) override;
  // Into NomeArquivoSaida, every guide a page; without a name, each guide
  // to its own file in PathPDF named by the digits of IdentificadorGuia.
  void ImprimirPDF(const TGNRERetorno* Guia = nullptr) override;

  // The printer by Impressora and, when NumCopias is above 0, the copies.
  Rel::TOpcoesImpressao OpcoesImpressao() const;
};
