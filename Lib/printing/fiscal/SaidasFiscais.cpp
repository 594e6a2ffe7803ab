#include "Lib/printing/fiscal/SaidasFiscais.h"

#include "boleto/impressao/BoletoFCFortes.h"
#include "fiscal/gnre/GNREGuiaClass.h"
#include "fiscal/mdfe/MDFeDAMDFeRL.h"
#include "fiscal/nfe/impressao/NFeDANFeRL.h"

void TKvSaidaDanfe::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias) {
  FDanfe.ConfiguraSaida(NomeImpressora, ArquivoPdf, Copias);
}

void TKvSaidaDanfe::Executa(std::uint8_t Modo) {
  if (Modo == 3) return FDanfe.EmiteEvento();
  if (Modo == 4) return FDanfe.EmiteInutilizacao();
  FDanfe.EmiteDanfe();
}

void TKvSaidaGnre::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias) {
  FGuia.ConfiguraSaida(NomeImpressora, ArquivoPdf, Copias);
}

void TKvSaidaGnre::Executa(std::uint8_t) { FGuia.ImprimeOuGeraPdf(); }

void TKvSaidaBoleto::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias) {
  FBoleto.ConfiguraSaida(NomeImpressora, ArquivoPdf, Copias);
}

void TKvSaidaBoleto::Executa(std::uint8_t) { FBoleto.EmiteBoletos(); }

void TKvSaidaDamdfe::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias) {
  FDamdfe.ConfiguraSaida(NomeImpressora, ArquivoPdf, Copias);
}

void TKvSaidaDamdfe::Executa(std::uint8_t) { FDamdfe.ImprimeOuGeraPdf(); }
