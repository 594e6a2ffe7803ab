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
class TVEZuMDFeDAMDFeClass;
class TManifestos;
class TEventoMDFe;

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
  TManifestos& Manifestos() { return *FManifestos; }
  TEventoMDFe& EventoMDFe() { return *FEventoMDFe; }

  // The linked DAMDFE printout, not owned; linking either side links both.
  TVEZuMDFeDAMDFeClass* DAMDFE() const { return FDAMDFE; }
  void AtribuiDAMDFE(TVEZuMDFeDAMDFeClass* Valor);
  // The linked printout that goes away.
  void TrataNotificacao(const TVEZuMDFeDAMDFeClass* Removido);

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

  static bool VerificaStatusConfirmado(int cStat);  // 100, 150
  static bool VerificaStatusProcessado(int cStat);  // 100, 110, 150, 301, 302
  static bool VerificaStatusCancelado(int cStat);   // 101, 151, 155

  // The modal group the XML holds; schErro when none.
  static TSchemaMDFe IdentificaSchemaModal(const std::string& Xml);
  // Schema files in PathSchemas; empty for version 0.
  std::string MontaArquivoSchemaServico(TServicoMDFe Servico, double Versao);
  std::string MontaArquivoSchemaModal(const std::string& Xml, double Versao);
  std::string MontaArquivoSchema(TSchemaMDFe Schema, double Versao);

  // The QR-code text of a manifest; in contingency signed with the
  // certificate's key. The version is not used.
  std::string MontaUrlQRCode(int cUF, TdfTipoAmbiente tpAmb, TdfTipoEmissao tpEmis,
                             const std::string& Id, double Versao);
  // Sends the one event of EventoMDFe, completed from the loaded manifests.
  // A refusal goes through TrataErro; false when it was handled.
  bool EnviaEventoMDFe(int64_t Lote);

protected:
  std::unique_ptr<TConfiguracoes> CriaConfiguracoes() override;
  void SinalizaEmail(bool Enviando) override;

private:
  TStatusMDFe FStatus = stMDFeIdle;
  TVEZuMDFeDAMDFeClass* FDAMDFE = nullptr;
  std::unique_ptr<TManifestos> FManifestos;
  std::unique_ptr<TEventoMDFe> FEventoMDFe;
  std::unique_ptr<TWebServices> FWebServices;
};

}  // namespace MDFe
