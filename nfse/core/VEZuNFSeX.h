#pragma once
// The service-invoice component: its configuration, the provider of the
// configured municipality, the notes, one response per service, the DANFSe
// it prints through and the status of what it is doing.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "fiscal/core/DFe.h"
#include "nfse/core/ConfiguracoesNFSe.h"
#include "nfse/core/NFSeWebserviceResponse.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeXDANFSeClass.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/Espera.h"

namespace NFSe {

class TRegistroProvedores;

// Status values of the component.
inline constexpr int StatusOcioso = 0, StatusEmitindo = 1, StatusConsultandoSituacao = 2,
                     StatusConsultando = 3, StatusCancelando = 4, StatusSubstituindo = 5,
                     StatusImprimindo = 6, StatusEmail = 7, StatusAbrindoSessao = 8,
                     StatusFechandoSessao = 9, StatusProcessando = 10,
                     StatusEnviando = 11, StatusTokenEvento = 12, StatusConsultandoEvento = 13,
                     StatusConsultandoDFe = 14, StatusConsultandoParametros = 15,
                     StatusConsultandoSeqRps = 16;

class TVEZuNFSeX : public TVEZuDFe {
public:
  // Providers from the registry given, else from the program's.
  explicit TVEZuNFSeX(const TRegistroProvedores* Registro = nullptr);
  ~TVEZuNFSeX() override;

  TConfiguracoesNFSe& Configuracoes() {
    return static_cast<TConfiguracoesNFSe&>(TVEZuDFe::Configuracoes());
  }
  IVEZuNFSeXProvider* Provider() const { return FProvider.get(); }
  TVEZuNFSeXDANFSeClass* DANFSE() const { return FDANFSE; }
  void AtribuiDANFSE(TVEZuNFSeXDANFSeClass* Valor);
  TNotasFiscais& NotasFiscais() { return FNotasFiscais; }
  TWebServices& WebService() { return FWebService; }
  int Status() const { return FStatus; }
  void AtribuiStatus(int Novo);
  // The waits between sending and querying; the tests replace it.
  TEspera Espera = EsperaReal;

  void CarregaTabelaServicos();
  // The provider of the configured provider and version, replacing the one held.
  void CriaProvedor();
  void Emite(const std::string& NumeroLote,
             TModoEnvioNFSe ModoEnvio = TModoEnvioNFSe::envAutomatico, bool Imprimir = true);
  void ConsultaDFePorNSU(int32_t NSU);
  std::string MontaLinkNFSe(const std::string& NumeroNFSe, const std::string& CodigoVerificacao,
                            const std::string& ChaveAcesso, const std::string& ValorServico);
  // Lower-case hexadecimal SHA-512 of the printable characters of the text
  // with the access key appended, as Windows-1252 bytes.
  std::string CalculaHashAutenticacao(const std::string& Texto);
  // Names a note's files.
  std::string MontaIdentificadorNota(const TNFSe* NFSe);
  // The provider; raises "Nenhum provedor selecionado" without one.
  IVEZuNFSeXProvider& ProvedorSelecionado() const;

  std::string ObtemNomeModeloDFe() const override { return "NFSe"; }
  std::string ObtemNamespaceUri() const override { return {}; }

protected:
  std::unique_ptr<TConfiguracoes> CriaConfiguracoes() override;
  void SinalizaEmail(bool Enviando) override;

private:
  friend class TVEZuNFSeXDANFSeClass;
  void Espere(uint32_t Milissegundos);

  const TRegistroProvedores* FRegistro;
  std::unique_ptr<IVEZuNFSeXProvider> FProvider;
  TVEZuNFSeXDANFSeClass* FDANFSE = nullptr;
  TNotasFiscais FNotasFiscais{*this};
  TWebServices FWebService;
  int FStatus = StatusOcioso;
};

}  // namespace NFSe
