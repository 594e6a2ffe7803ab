#pragma once
// The DANFSe on the report layer: the provider's data completed from the
// first note, the layout of the configured provider, and the notes printed
// as one job or written as PDF (a file per note, or a stream).
#include <iosfwd>
#include <vector>

#include "nfse/core/VEZuNFSeXDANFSeClass.h"
#include "nfse/impressao/DANFSeRL.h"

namespace NFSe {

class TVEZuNFSeXDANFSeRL : public TVEZuNFSeXDANFSeClass {
public:
  // Kept only: the layouts itemise by the provider's configuration.
  bool DetalharServico = false;

  void ImprimirDANFSe(const TNFSe* NFSe = nullptr) override;
  // Each note to its file, the note's identifier + "-nfse.pdf" in PathPDF;
  // with NomeDocumento the notes of the call, in order, go into that one file.
  void ImprimirDANFSePDF(const TNFSe* NFSe = nullptr) override;
  // Each note's PDF appended to the stream.
  void ImprimirDANFSePDF(std::ostream& Saida, const TNFSe* NFSe = nullptr) override;

private:
  // Each Prestador text from the first note, else from the configured
  // emitter; the logo is kept.
  void PreencheDadosPrestador();
  // The layout of the configured provider, given its line-break marker.
  TfrlXDANFSeRL::TCria EscolheLeiaute();
  std::vector<const TNFSe*> ListaNotas(const TNFSe* NFSe) const;
};

}  // namespace NFSe
