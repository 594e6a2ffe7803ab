#pragma once
// The web services of the GNRE portal: lot reception, lot result (polled
// until the lot is processed, then the generated guides are saved), lot
// result by a known receipt, and the UF configuration query; and the
// container that sends a lot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fiscal/core/DFeWebService.h"
#include "fiscal/gnre/ConfigUf.h"
#include "fiscal/gnre/ConversaoGNRE.h"
#include "fiscal/gnre/ResultLoteGNRE.h"
#include "fiscal/gnre/RetLoteGNRE.h"
#include "fiscal/gnre/VEZuGNRE.h"

class TGNREWebService : public TDFeWebService {
public:
  explicit TGNREWebService(TVEZuGNRE& GNRE);

  LayoutGNRE Layout = LayGNRERecepcao;

protected:
  void Inicializa() override;
  void DefineUrl() override;
  void DefineServicoEAcao() override;
  void FinalizaServico() override;
  std::string MontaNamespaceWsdl() const override;
  std::string GeraVersaoDadosSoap() override;
  void Limpa() override;
  // The answer element's content into RetWS.
  void ExtraiResposta(const std::string& Elemento);

  TVEZuGNRE& FGNRE;
  TConfiguracoesGNRE& FConfiguracoes;
  TStatusGNRE FStatus = stGNREIdle;
  std::string FSufixoServico;  // after the WSDL namespace, as "GnreLoteRecepcao"
  TdfTipoAmbiente FAmbiente = taHomologacao;
  int FCodigoUF = 0;
};

class TGNRERecepcao : public TGNREWebService {
public:
  explicit TGNRERecepcao(TVEZuGNRE& GNRE);

  TdfTipoAmbiente ambiente = taHomologacao;
  int codigo = 0;
  std::string descricao;
  std::string Recibo;
  TDateTime dataHoraRecibo = 0;
  int tempoEstimadoProc = 0;
  std::unique_ptr<TTretLote_GNRE> RetLote;

  void Limpa() override;

protected:
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
};

// The lot result by a known receipt, asked once.
class TGNRERecibo : public TGNREWebService {
public:
  explicit TGNRERecibo(TVEZuGNRE& GNRE);

  std::string Recibo;  // kept across requests
  TdfTipoAmbiente ambiente = taHomologacao;
  int codigo = 0;
  std::string descricao;
  std::string resultado;
  std::unique_ptr<TTResultLote_GNRE> ResultLote;

  void Limpa() override;

protected:
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
  std::string GeraPrefixoArquivo() const override { return Recibo; }
  // Reads the answer into the outputs.
  void LeResultado();
};

// The lot result asked until the lot is processed; the generated guides are
// then saved as files.
class TGNRERetRecepcao : public TGNRERecibo {
public:
  explicit TGNRERetRecepcao(TVEZuGNRE& GNRE);

  // Every wait of the polling goes through it (milliseconds).
  std::function<void(uint32_t)> Aguarda;

  bool Executa() override;
  bool SalvaGuias();

protected:
  bool TrataResposta() override;
  void FinalizaServico() override {}
};

class TGNREConsultaUF : public TGNREWebService {
public:
  explicit TGNREConsultaUF(TVEZuGNRE& GNRE);

  std::string UF;   // kept across requests; replaced by the answer's
  int receita = 0;  // kept across requests
  TdfTipoAmbiente ambiente = taHomologacao;
  int codigo = 0;
  std::string descricao;
  std::string exigeUfFavorecida, exigeReceita, exigeDetalhamentoReceita, exigeContribuinteEmitente,
      exigeProduto, exigeDataVencimento, exigeDocumentoOrigem, exigePeriodoApuracao,
      exigeDataPagamento, exigePeriodoReferencia, exigeContribuinteDestinatario, exigeParcela,
      exigeConvenio;
  std::unique_ptr<TTConfigUf> ConfigUf;

  void Limpa() override;

protected:
  void DefineDadosMsg() override;
  bool TrataResposta() override;
  std::string GeraMensagemLog() const override;
};

class TWebServicesGNRE {
public:
  explicit TWebServicesGNRE(TVEZuGNRE& GNRE)
      : Recepcao(GNRE), RetRecepcao(GNRE), Recibo(GNRE), ConsultaUF(GNRE), FGNRE(GNRE) {}

  TGNRERecepcao Recepcao;
  TGNRERetRecepcao RetRecepcao;
  TGNRERecibo Recibo;
  TGNREConsultaUF ConsultaUF;

  // Sends the lot and fetches its result; a failure raises with the
  // service's Msg.
  bool Envia();

private:
  TVEZuGNRE& FGNRE;
};
