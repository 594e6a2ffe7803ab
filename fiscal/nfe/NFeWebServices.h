#pragma once
// The web services of the NF-e and NFC-e: the common base over the fiscal
// request cycle (address by layout, SOAP header up to layout 3.10, the
// component's status while a request runs, the Integrador for NFC-e only)
// and the service-status query.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "fiscal/core/DFeSSL.h"
#include "fiscal/core/DFeWebService.h"
#include "fiscal/nfe/VEZuNFe.h"

class TNFeWebService : public TDFeWebService {
public:
  explicit TNFeWebService(TVEZuNFe& NFe);

  TServicoNFe Layout = snStatusServico;
  TConfiguracoesNFe& ConfiguracoesNFe;

  void Limpa() override;
  // The model of an access key (its characters 21 and 22); the configured
  // one when the text is no such key.
  TdfModeloDF ObtemModeloDF(const std::string& Chave) const;

protected:
  void Inicializa() override;
  void DefineUrl() override;
  void DefineDadosIntegrador() override;
  void EnviaDados() override;
  void FinalizaServico() override;
  std::string GeraVersaoDadosSoap() override;
  // RetWS from the first non-empty element of Elementos in the answer,
  // checked for emptiness; character references decoded.
  void ExtraiResposta(std::initializer_list<const char*> Elementos);

  TVEZuNFe& FNFe;
  TStatusNFe CodigoStatus = stIdle;

private:
  TSSLType SSLTypeSalvo = LT_TLSv1_2;
  std::string ElementoCabecalhoSalvo;
};

class TNFeStatusServico : public TNFeWebService {
public:
  explicit TNFeStatusServico(TVEZuNFe& NFe);

  // Host by which an address is known as the SVRS authoriser.
  static constexpr const char* HostSVRS = "svrs.rs.gov.br";

  std::string versao;
  TdfTipoAmbiente tpAmb = taHomologacao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  int cUF = 0;
  TDateTime dhRecbto = 0;
  int tMed = 0;
  TDateTime dhRetorno = 0;
  std::string xObs;

  // The local clock of the SVRS time correction.
  std::function<TDateTime()> Relogio;

  void Limpa() override;

protected:
  void DefineServicoEAcao() override;
  void DefineDadosIntegrador() override;
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraMensagemErro(const std::exception&) const override;
};
