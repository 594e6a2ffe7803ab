#pragma once
// The base of the DAMDFE printouts: the MDF-e print options, the link to the
// MDF-e component whose manifests and events it prints, and the print
// operations a concrete printout overrides. The base prints nothing.
#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

#include "fiscal/core/Conversao.h"
#include "fiscal/impressao/DFeReport.h"

class TVEZuDFe;

namespace MDFe {

class TMDFe;
class TVEZuMDFe;

enum TDadosExtrasMDFe : uint8_t { deValorTotal, deRelacaoDFe };
using TConjuntoDadosExtrasMDFe = std::set<TDadosExtrasMDFe>;

class TVEZuMDFeDAMDFeClass : public TVEZuDFeReport {
 public:
  TVEZuMDFeDAMDFeClass() = default;
  ~TVEZuMDFeDAMDFeClass() override;

  TVEZuMDFe* VEZuMDFe() const { return FVEZuMDFe; }
  // Raises EVEZuException for a component that is not a TVEZuMDFe, keeping
  // the link; otherwise links both ways.
  void AtribuiVEZuMDFe(TVEZuDFe* Valor);
  // The linked component that goes away.
  void TrataNotificacao(const TVEZuDFe* Removido);

  bool ImprimeHoraSaida = false;
  std::string ImprimeHoraSaida_Hora;
  TdfTipoImpressao TipoDAMDFe = tiSemGeracao;  // the portrait layout is always used
  TdfTamanhoPapel TamanhoPapel = tpA4;
  // Printed in place of the manifest's protocol in normal emission.
  std::string Protocolo;
  bool Cancelada = false;
  bool Encerrado = false;  // with status 100
  TConjuntoDadosExtrasMDFe ImprimeDadosExtras{deValorTotal, deRelacaoDFe};
  bool ExibirMunicipioDescarregamento = false;
  // Printed after "Consulte em:"; empty: the query address of the services
  // table for the manifest's state and environment.
  std::string EnderecoConsulta;
  // EnderecoConsulta, or the "URL-ConsultaMDFe" of the linked component for
  // the manifest's state and environment (empty when there is none).
  std::string MontaEnderecoConsulta(const TMDFe& MDFe) const;

  // The dated sub-folder of the first manifest, by the component's file
  // settings.
  std::string AjustaPastaPDF(const std::string& Pasta) override;

  // Without a manifest, every manifest of the linked component.
  virtual void ImprimirDAMDFe(const TMDFe* MDFe = nullptr);
  virtual void ImprimirDAMDFePDF(const TMDFe* MDFe = nullptr);
  virtual void ImprimirDAMDFePDF(std::ostream* Saida, const TMDFe* MDFe = nullptr);
  virtual void ImprimirEVENTO(const TMDFe* MDFe = nullptr);
  virtual void ImprimirEVENTOPDF(const TMDFe* MDFe = nullptr);

 private:
  TVEZuMDFe* FVEZuMDFe = nullptr;
};

}  // namespace MDFe
