#pragma once
// The GNRE component: the guides of a lot (1 to 50) with their XML, the
// returned guides read from files, the portal's web services and the link
// to a guide printout.
#include <memory>
#include <string>
#include <vector>

#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/gnre/ConfiguracoesGNRE.h"
#include "fiscal/gnre/GNRE.h"
#include "fiscal/gnre/GNRER.h"
#include "fiscal/gnre/GNRERetorno.h"
#include "fiscal/gnre/GNREW.h"

struct EVEZuGNREException : EVEZuDFeException {
  using EVEZuDFeException::EVEZuDFeException;
};

class TVEZuGNRE;
class TVEZuGNREGuiaClass;
class TWebServicesGNRE;

class Guia {
public:
  explicit Guia(TVEZuGNRE& Componente);

  TGNRE GNRE;
  TGNREW GNREW{GNRE};
  TGNRER GNRER{GNRE};
  std::string XmlAssinado;  // ready to send
  std::string XmlOriginal;  // generated last
  std::string Alertas;      // of the last generation, one a line
  std::string NomeArquivo;  // empty: computed

  std::string GeraXml();
  // Checks the issuer against the certificate, generates and keeps the XML
  // to send (UTF-8 with its declaration).
  void Assina();
  const std::string& LeXmlAssinado();
  void AtribuiXmlOriginal(const std::string& Xml);
  std::string LeNumeroId() const;
  // The identifier's digits + "-gnre.xml"; raises EVEZuGNREException without digits.
  std::string CalculaNomeArquivo() const;
  std::string CalculaPastaArquivo() const;
  std::string CalculaNomeArquivoCompleto(std::string Nome = "", std::string Pasta = "") const;
  // Prints the returned guides through the linked printout.
  void Imprime();

private:
  TVEZuGNRE& FComponente;
};

class TGuias {
public:
  // Dono must be a TVEZuGNRE.
  explicit TGuias(TVEZuDFe& Dono);

  Guia& AdicionaGuia();
  Guia& PegaItem(size_t Indice) const { return *FItens.at(Indice); }
  size_t Quantidade() const { return FItens.size(); }
  void Limpa() { FItens.clear(); }
  void GeraGNRE();

private:
  TVEZuGNRE& FDono;
  std::vector<std::unique_ptr<Guia>> FItens;
};

// Activity of the component.
enum TStatusGNRE : uint8_t {
  stGNREIdle = 0,
  stGNRERecepcao = 1,
  stGNRERetRecepcao = 2,
  stGNREEmail = 5,
};

class TVEZuGNRE : public TVEZuDFe {
public:
  TVEZuGNRE();
  ~TVEZuGNRE() override;

  TConfiguracoesGNRE& Configuracoes() {
    return static_cast<TConfiguracoesGNRE&>(TVEZuDFe::Configuracoes());
  }
  TGuias& Guias() { return *FGuias; }
  TGuiasRetorno& GuiasRetorno() { return *FGuiasRetorno; }
  TWebServicesGNRE& WebServices() { return *FWebServices; }

  TStatusGNRE Status() const { return FStatus; }
  // Fires OnStatusChange when the value changes.
  void AtribuiStatus(TStatusGNRE Valor);

  TVEZuGNREGuiaClass* GNREGuia() const { return FGNREGuia; }
  // Two-way: the printout gets this component as its VEZuGNRE.
  void AtribuiGNREGuia(TVEZuGNREGuiaClass* Valor);
  // A linked printout that goes away.
  void TrataNotificacao(const TVEZuGNREGuiaClass* Removido);

  std::string ObtemNomeModeloDFe() const override { return "GNRE"; }
  std::string ObtemNamespaceUri() const override;
  std::string ObtemSchemaDoServico(const std::string& Servico) const override;

  // The version and URL of a service of the portal for VersaoDF and the
  // configured environment.
  double LeVersaoServico(LayoutGNRE Layout);
  std::string LeServicoDaConfiguracao(LayoutGNRE Layout, double& Versao);

  // Generates, sends 1 to 50 guides and saves the generated ones; with
  // Imprimir and a linked printout prints them.
  bool EnviaLote(bool Imprimir);

protected:
  std::unique_ptr<TConfiguracoes> CriaConfiguracoes() override;
  void SinalizaEmail(bool Enviando) override;

private:
  // The generated guides of the last lot result as returned guides.
  void CarregaGuiasGeradas();

  TStatusGNRE FStatus = stGNREIdle;
  TVEZuGNREGuiaClass* FGNREGuia = nullptr;
  std::unique_ptr<TGuias> FGuias;
  std::unique_ptr<TWebServicesGNRE> FWebServices;
  std::unique_ptr<TGuiasRetorno> FGuiasRetorno;
};
