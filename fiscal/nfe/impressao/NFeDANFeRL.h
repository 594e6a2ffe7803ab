#pragma once
// The DANFE printer on the report layer: the layout form by the DANFE kind,
// one form per note, previewed, printed or written as PDF; the same for the
// NF-e events and the invalidation of a number range; and the dispatcher's
// output set-up.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "fiscal/nfe/impressao/AparenciaDANFeRL.h"
#include "fiscal/nfe/impressao/DANFeRL.h"

struct TEventoImpresso;

class TVEZuNFeDANFeRL : public TAparenciaDANFeRL {
public:
  // Without a note, every note loaded in the component, in one job or one
  // PDF, the pages of each note numbered from 1. The stream variants raise
  // EVEZuNFeException without a stream; all raise it when a loaded document
  // is wanted and no component is linked.
  void ImprimirDANFE(const TNFe* NFe = nullptr) override;
  void ImprimirDANFEPDF(const TNFe* NFe = nullptr) override;
  void ImprimirDANFEPDF(std::ostream* Saida, const TNFe* NFe = nullptr) override;
  // The summarised DANFE NFC-e, without the items; other kinds have none.
  void ImprimirDANFEResumido(const TNFe* NFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(const TNFe* NFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(std::ostream* Saida, const TNFe* NFe = nullptr) override;
  // Every event loaded in the component: a job each on paper, one PDF of
  // them all.
  void ImprimirEVENTO(const TNFe* NFe = nullptr) override;
  void ImprimirEVENTOPDF(const TNFe* NFe = nullptr) override;
  void ImprimirEVENTOPDF(std::ostream* Saida, const TNFe* NFe = nullptr) override;
  void ImprimirINUTILIZACAO(const TNFe* NFe = nullptr) override;
  void ImprimirINUTILIZACAOPDF(const TNFe* NFe = nullptr) override;
  void ImprimirINUTILIZACAOPDF(std::ostream* Saida, const TNFe* NFe = nullptr) override;

  // The print dispatcher's set-up: an empty file prints on paper; a negative
  // copy count keeps the one set.
  void ConfiguraSaida(const std::string& NomeImpressora, const std::string& Arquivo, int Copias);
  void EmiteDanfe();
  void EmiteEvento();
  void EmiteInutilizacao();

protected:
  std::string NomeClasse() const override { return "TVEZuNFeDANFeRL"; }

private:
  std::string FArquivoSaida;

  // The given note, or the loaded ones.
  std::vector<const TNFe*> Notas(const TNFe* NFe);
  // Every loaded event with the given note, or with the loaded note of its key.
  std::vector<TEventoImpresso> EventosImpressos(const TNFe* NFe);
  TComponenteNFe& Componente();
  // The summarised layout; EVEZuNFeException for Operacao unless the kind is NFC-e.
  TClasseDANFeRL ClasseResumida(const std::string& Operacao) const;
  // The notes' PDF in the output file, its name kept as the PDF's.
  void GravaPdf(TClasseDANFeRL Classe, const TNFe* NFe);
  void GravaPdf(TClasseDANFeRL Classe, std::ostream& Destino, const TNFe* NFe);
};
