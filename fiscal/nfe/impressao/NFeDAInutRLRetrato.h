#pragma once
// The invalidation of a range of NF-e numbers on an A4 portrait page.
#include <memory>

#include "fiscal/nfe/impressao/NFeDAInutRL.h"

class TfrmNFeDAInutRLRetrato : public TfrmNFeDAInutRL {
public:
  TfrmNFeDAInutRLRetrato(TAparenciaDANFeRL& Componente, const TinutNFe& Inutilizacao, const TNFe* NFe);

  static std::unique_ptr<TfrmNFeDAInutRL> Cria(TAparenciaDANFeRL& Componente,
                                               const TinutNFe& Inutilizacao, const TNFe* NFe);

private:
  void MontaTitulo();
  void MontaEmitente();
  void MontaInutilizacao();
  void MontaRodape();
  void RLInutBeforePrint();
  void Dados();
};
