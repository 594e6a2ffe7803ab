#include <gtest/gtest.h>

#include "Lib/printing/fiscal/SaidasFiscais.h"
#include "ModoFiscal.h"
#include "tests/boleto/impressao/Boletos.h"

namespace {

class ModoBoletos : public ComBoletos {};

TEST_F(ModoBoletos, Boletos) {
  FC.MostrarPreview = false;
  TKvSaidaBoleto Saida(FC);
  ConfereModoFiscal(Saida,
                    {7, "Preparando Boletos...", [&] { return std::pair(FC.ImpressoraSaida, FC.ArquivoSaida); },
                     "06/00002125525-6"},
                    Pasta / "");
}

}  // namespace
