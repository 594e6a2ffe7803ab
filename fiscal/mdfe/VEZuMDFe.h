#pragma once
// The MDF-e component: its settings, its activity status and the lookups of
// the MDF-e services in the services table.
#include <cstdint>
#include <memory>
#include <string>

#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/mdfe/ConfiguracoesMDFe.h"

namespace MDFe {

struct EVEZuMDFeException : EVEZuDFeException {
  using EVEZuDFeException::EVEZuDFeException;
};

class TWebServices;

// Activity of the component.
enum TStatusMDFe : uint8_t {
  stMDFeIdle = 0,
  stMDFeStatusServico = 1,
  stMDFeRecepcao = 2,
  stMDFeRetRecepcao = 3,
  stMDFeConsulta = 4,
  stMDFeRecibo = 5,
  stMDFeEmail = 6,
  stMDFeEvento = 7,
  stMDFeDistDFeInt = 8,
  stMDFeEnvioWebService = 9
};

class TVEZuMDFe : public TVEZuDFe {
public:
  TVEZuMDFe();
  ~TVEZuMDFe() override;

  TConfiguracoesMDFe& Configuracoes() {
    return static_cast<TConfiguracoesMDFe&>(TVEZuDFe::Configuracoes());
  }
  TWebServices& WebServices() { return *FWebServices; }

  TStatusMDFe Status() const { return FStatus; }
  // Fires OnStatusChange when the value changes.
  void AtribuiStatus(TStatusMDFe Valor);

  std::string ObtemNomeModeloDFe() const override { return "MDFe"; }
  std::string ObtemNamespaceUri() const override;
  std::string ObtemSchemaDoServico(const std::string& Servico) const override;

  // The URL and version of a service for the configured UF and environment;
  // Versao comes in as 0 for VersaoDF.
  std::string LeServicoDaConfiguracao(TServicoMDFe Servico, double& Versao);
  double LeVersaoServico(TServicoMDFe Servico);

protected:
  std::unique_ptr<TConfiguracoes> CriaConfiguracoes() override;

private:
  TStatusMDFe FStatus = stMDFeIdle;
  std::unique_ptr<TWebServices> FWebServices;
};

}  // namespace MDFe
