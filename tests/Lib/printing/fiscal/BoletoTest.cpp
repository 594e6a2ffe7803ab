/*
 * Runs the fixture's boletos through the common fiscal check as mode 7, with the printout's own
 * preview off and printer and copies read from FC.
 */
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
                    {7, "Preparando Boletos...", [&] { return FC.ImpressoraSaida + "|" + std::to_string(FC.NumCopias()); },
                     "06/00002125525-6"},
                    Pasta / "");
}

}  // namespace
