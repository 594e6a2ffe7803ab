#include <gtest/gtest.h>

#include "Lib/printing/fiscal/SaidasFiscais.h"
#include "ModoFiscal.h"
#include "tests/fiscal/nfe/impressao/ImpressaoNFe.h"

namespace {

class ModoDanfe : public ImpressaoNFe {};

TEST_F(ModoDanfe, Danfe) {
  CarregaNota(123);
  DANFE.MostraPreview = false;
  TKvSaidaDanfe Saida(DANFE);
  ConfereModoFiscal(Saida,
                    {2, "Preparando Danfe...", [&] { return DANFE.Impressora + "|" + std::to_string(DANFE.NumCopias()); },
                     "000.000.123"},
                    Arquivo(""));
}

}  // namespace
