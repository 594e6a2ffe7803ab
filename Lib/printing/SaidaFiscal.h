#pragma once
// What the dispatcher asks of a fiscal printout (DANFE and its event and
// invalidation forms, GNRE guide, boletos, DAMDFE): where it goes when the
// document starts, and the run of the mode when it ends. A PDF file name
// writes that PDF; without one the printout goes to the printer, or to the
// report viewer with Visualiza.
#include <cstdint>
#include <string>

class TKvSaidaFiscal {
public:
  virtual ~TKvSaidaFiscal() = default;
  virtual void ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias,
                              bool Visualiza) = 0;
  // Modo is the dispatcher's mode (2 DANFE, 3 event, 4 invalidation...).
  virtual void Executa(std::uint8_t Modo) = 0;
};
