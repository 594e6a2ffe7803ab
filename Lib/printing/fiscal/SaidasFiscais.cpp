/*
 * Forwards the dispatcher's two calls to four fiscal printouts. ConfiguraSaida hands over printer,
 * file and copies at once but only remembers the viewer choice, which Executa applies for the
 * length of the run. ConfiguraSaida therefore comes first, and its choice holds for later runs
 * until it is called again.
 */
#include "Lib/printing/fiscal/SaidasFiscais.h"

#include "boleto/impressao/BoletoFCFortes.h"
#include "fiscal/gnre/GNREGuiaClass.h"
#include "fiscal/mdfe/MDFeDAMDFeRL.h"
#include "fiscal/nfe/impressao/NFeDANFeRL.h"

namespace {

// The printout's preview flag for one run, given back afterwards.
class TPreviaDaExecucao {
public:
  // FAntes takes the old value before the body writes the new one through the reference.
  TPreviaDaExecucao(bool& Previa, bool Visualiza) : FPrevia(Previa), FAntes(Previa) { FPrevia = Visualiza; }
  // Runs on every way out of the scope, so the flag is also restored when the printout throws.
  ~TPreviaDaExecucao() { FPrevia = FAntes; }
  // A copy would restore the flag a second time, possibly in the middle of another run.
  TPreviaDaExecucao(const TPreviaDaExecucao&) = delete;
  TPreviaDaExecucao& operator=(const TPreviaDaExecucao&) = delete;

private:
  bool& FPrevia;
  const bool FAntes;
};

}  // namespace

void TKvSaidaDanfe::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias,
                                   bool Visualiza) {
  FVisualiza = Visualiza;
  FDanfe.ConfiguraSaida(NomeImpressora, ArquivoPdf, Copias);
}

void TKvSaidaDanfe::Executa(std::uint8_t Modo) {
  // It needs a name: an unnamed temporary would restore the flag before the form is issued. The
  // returns below finish their call before this local is destroyed.
  const TPreviaDaExecucao Previa(FDanfe.MostraPreview, FVisualiza);
  if (Modo == 3) return FDanfe.EmiteEvento();
  if (Modo == 4) return FDanfe.EmiteInutilizacao();
  FDanfe.EmiteDanfe();
}

void TKvSaidaGnre::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias,
                                  bool Visualiza) {
  FVisualiza = Visualiza;
  FGuia.ConfiguraSaida(NomeImpressora, ArquivoPdf, Copias);
}

// The mode is ignored, as this adapter has a single action to run.
void TKvSaidaGnre::Executa(std::uint8_t) {
  const TPreviaDaExecucao Previa(FGuia.MostrarPreview, FVisualiza);
  FGuia.ImprimeOuGeraPdf();
}

void TKvSaidaBoleto::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias,
                                    bool Visualiza) {
  FVisualiza = Visualiza;
  FBoleto.ConfiguraSaida(NomeImpressora, ArquivoPdf, Copias);
}

void TKvSaidaBoleto::Executa(std::uint8_t) {
  const TPreviaDaExecucao Previa(FBoleto.MostrarPreview, FVisualiza);
  FBoleto.EmiteBoletos();
}

void TKvSaidaDamdfe::ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias,
                                    bool Visualiza) {
  FVisualiza = Visualiza;
  FDamdfe.ConfiguraSaida(NomeImpressora, ArquivoPdf, Copias);
}

void TKvSaidaDamdfe::Executa(std::uint8_t) {
  const TPreviaDaExecucao Previa(FDamdfe.MostraPreview, FVisualiza);
  FDamdfe.ImprimeOuGeraPdf();
}
