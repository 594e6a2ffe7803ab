#pragma once
// The fiscal printouts as the dispatcher drives them (TKvPrinter::Danfe,
// Gnre, Boleto, Damdfe). Each adapter refers to a printout its caller owns;
// a run to the report viewer turns the printout's preview on for that run.
#include "Lib/printing/SaidaFiscal.h"

class TVEZuNFeDANFeRL;
class TVEZuGNREGuiaClass;
class TVEZuBoletoFCFortes;
namespace MDFe {
class TVEZuMDFeDAMDFeRL;
}

// Mode 3 the event form, 4 the invalidation form, any other the DANFE.
class TKvSaidaDanfe : public TKvSaidaFiscal {
public:
  explicit TKvSaidaDanfe(TVEZuNFeDANFeRL& Danfe) : FDanfe(Danfe) {}
  void ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias,
                      bool Visualiza) override;
  void Executa(std::uint8_t Modo) override;

private:
  bool FVisualiza = false;
  TVEZuNFeDANFeRL& FDanfe;
};

class TKvSaidaGnre : public TKvSaidaFiscal {
public:
  explicit TKvSaidaGnre(TVEZuGNREGuiaClass& Guia) : FGuia(Guia) {}
  void ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias,
                      bool Visualiza) override;
  void Executa(std::uint8_t Modo) override;

private:
  bool FVisualiza = false;
  TVEZuGNREGuiaClass& FGuia;
};

class TKvSaidaBoleto : public TKvSaidaFiscal {
public:
  explicit TKvSaidaBoleto(TVEZuBoletoFCFortes& Boleto) : FBoleto(Boleto) {}
  void ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias,
                      bool Visualiza) override;
  void Executa(std::uint8_t Modo) override;

private:
  bool FVisualiza = false;
  TVEZuBoletoFCFortes& FBoleto;
};

class TKvSaidaDamdfe : public TKvSaidaFiscal {
public:
  explicit TKvSaidaDamdfe(MDFe::TVEZuMDFeDAMDFeRL& Damdfe) : FDamdfe(Damdfe) {}
  void ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias,
                      bool Visualiza) override;
  void Executa(std::uint8_t Modo) override;

private:
  bool FVisualiza = false;
  MDFe::TVEZuMDFeDAMDFeRL& FDamdfe;
};
