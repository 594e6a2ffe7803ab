#pragma once
// The form of the invalidation printout: the invalidation, the optional note
// that supplies the emitter, and the class operations that preview, print or
// write it as PDF.
#include <iosfwd>
#include <memory>
#include <string>

#include "fiscal/nfe/impressao/FormularioRL.h"

class TinutNFe;
class TfrmNFeDAInutRL;

using TClasseInutRL = std::unique_ptr<TfrmNFeDAInutRL> (*)(TAparenciaDANFeRL& Componente,
                                                           const TinutNFe& Inutilizacao,
                                                           const TNFe* NFe);

class TfrmNFeDAInutRL : public TFormularioRL {
public:
  TfrmNFeDAInutRL(TAparenciaDANFeRL& Componente, const TinutNFe& Inutilizacao, const TNFe* NFe);

  Rel::TRelatorio& RLNFeInut = Relatorio;
  const TinutNFe& InutilizacaoImpressa;
  const TNFe* NFeImpressa;

  static void ImprimeInutilizacao(TClasseInutRL Classe, TAparenciaDANFeRL& Componente,
                                  const TinutNFe& Inutilizacao, const TNFe* NFe);
  // Answers the file's full name.
  static std::string GravaPdfEmArquivo(TClasseInutRL Classe, TAparenciaDANFeRL& Componente,
                                       const TinutNFe& Inutilizacao, const TNFe* NFe,
                                       const std::string& Arquivo);
  static void GravaPdfEmFluxo(TClasseInutRL Classe, TAparenciaDANFeRL& Componente,
                              const TinutNFe& Inutilizacao, const TNFe* NFe, std::ostream& Saida);
};
