#pragma once
// The NF-e and NFC-e component: its configuration, the notes, the event
// batches and the invalidation request, its web services and the operation
// state they set, the operations over them (situation query of the loaded
// notes, correction letters and events, DF-e distribution), and its answers
// about the document kind: service, version and schema lookups by layout,
// the answer-code tests, the NFC-e QR code and query address and the
// contingency key of FS-DA forms.
#include <cstdint>
#include <memory>
#include <string>

#include "fiscal/core/DFe.h"
#include "fiscal/core/DFeException.h"
#include "fiscal/nfe/ConfiguracoesNFe.h"
#include "platform/base/Currency.h"

struct EVEZuNFeException : EVEZuDFeException {
  using EVEZuDFeException::EVEZuDFeException;
};

class TNFe;
class TNotasFiscais;
class TEventoNFe;
class TinutNFe;
class TVEZuDFeDANFeReport;
class TWebServices;

// The correction letters waiting to be sent.
class TCartaCorrecao {
public:
  TCartaCorrecao();
  ~TCartaCorrecao();
  TEventoNFe& Eventos() { return *FEventos; }

private:
  std::unique_ptr<TEventoNFe> FEventos;
};

// What the component is doing; each web service sets its own state and
// idle again when it ends.
enum TStatusNFe : uint8_t {
  stIdle = 0,
  stNFeStatusServico = 1,
  stNFeRecepcao = 2,
  stNFeRetRecepcao = 3,
  stNFeConsulta = 4,
  stNFeInutilizacao = 6,
  stNFeRecibo = 7,
  stNFeCadastro = 8,
  stNFeEmail = 9,
  stNFeEvento = 11,
  stNFeCSC = 14,
  stNFeDistDFeInt = 15,
};

class TVEZuNFe : public TVEZuDFe {
public:
  TVEZuNFe();
  ~TVEZuNFe() override;

  TConfiguracoesNFe& Configuracoes() {
    return static_cast<TConfiguracoesNFe&>(TVEZuDFe::Configuracoes());
  }
  TNotasFiscais& Notas() { return *FNotas; }
  TCartaCorrecao& LoteCartaCorrecao() { return *FLoteCartaCorrecao; }
  TEventoNFe& LoteEventos() { return *FLoteEventos; }
  TinutNFe& PedidoInutilizacao() { return *FPedidoInutilizacao; }
  TWebServices& Servicos() { return *FServicos; }

  // The linked DANFE printer, not owned; linking either side links both.
  TVEZuDFeDANFeReport* DANFE() const { return FDANFE; }
  void AtribuiDANFE(TVEZuDFeDANFeReport* Valor);
  // The linked DANFE that goes away.
  void TrataNotificacao(const TVEZuDFeDANFeReport* Removido);

  TStatusNFe EstadoOperacao() const { return FEstadoOperacao; }
  // Fires OnStatusChange when the value changes.
  void AtribuiStatus(TStatusNFe Valor);

  // The operations below report a refusal through TrataErro: it raises
  // EVEZuDFeException, or, when the log handler marked it handled, the
  // operation answers false at once.

  // The situation of the note of that key (Notas emptied first), or, with
  // no key, of every loaded note in turn. True unless refused.
  bool ConsultaSituacao(const std::string& Chave = "", bool ExtrairEventos = false);
  // The correction letters of LoteCartaCorrecao sent as the event batch.
  bool EnviaCartaCorrecao(int64_t Lote);
  // LoteEventos (1 to 20 events) completed from the loaded notes and sent.
  bool EnviaEventoNFe(int64_t Lote);
  bool ExecutaDistribuicaoDFe(int AcUFAutor, const std::string& ACNPJCPF,
                              const std::string& AultNSU, const std::string& ANSU,
                              const std::string& AchNFe);
  bool ConsultaDistribuicaoDFe(int AcUFAutor, const std::string& ACNPJCPF,
                               const std::string& AultNSU, const std::string& ANSU,
                               const std::string& AchNFe);
  bool ConsultaDistribuicaoNsu(int AcUFAutor, const std::string& ACNPJCPF,
                               const std::string& ANSU);
  bool ConsultaDistribuicaoChave(int AcUFAutor, const std::string& ACNPJCPF,
                                 const std::string& AchNFe);

  // "NFCe" or "NFe" by the configured model.
  std::string ObtemNomeModeloDFe() const override;
  std::string ObtemNamespaceUri() const override;
  std::string ObtemSchemaDoServico(const std::string& Servico) const override;

  // The 36 digits printed on the DANFE of an FS-DA contingency.
  static std::string MontaChaveContingencia(const TNFe& NFe);
  // Raises EVEZuNFeException when the CSC is not configured.
  std::string MontaUrlQrCode(int cUF, TdfTipoAmbiente tpAmb, const std::string& Chave,
                             const std::string& Consumidor, TDateTime dhEmi, Currency vNF,
                             Currency vICMS, const std::string& DigestValue, double Versao);
  std::string MontaUrlConsultaNFCe(int cUF, TdfTipoAmbiente tpAmb, double Versao);
  // None before layout 4.00; from it the configured one, at least version 1.
  static TdfVersaoQrCode IdentificaVersaoQrCode(TdfVersaoQrCode Configurada, TdfVersaoDF Versao);

  static bool VerificaStatusConfirmado(int cStat);
  static bool VerificaStatusProcessado(int cStat);
  static bool VerificaStatusCancelado(int cStat);
  static bool UsaServicoAutorizacao(TdfVersaoDF Versao, TdfModeloDF Modelo, int cUF);

  // The schema file of the service's request in PathSchemas; empty without one.
  std::string MontaNomeArquivoSchema(TServicoNFe Layout, double Versao);
  // The file of an event's detail schema; empty for version 0.
  std::string MontaNomeArquivoSchemaEvento(TSchemaNFe Schema, double Versao);
  // "4.00": the version of the service for the configured state and layout.
  std::string LeVersaoDoLayout(TServicoNFe Layout);
  // The address of the service, in contingency SVC-AN or SVC-RS by the
  // emission type; Versao starts as the configured layout's.
  void LeServicoDoLayout(TServicoNFe Layout, double& Versao, std::string& URL,
                         std::string& Servico, std::string& SoapAction);

protected:
  std::unique_ptr<TConfiguracoes> CriaConfiguracoes() override;
  void SinalizaEmail(bool Enviando) override;

private:
  std::unique_ptr<TNotasFiscais> FNotas;
  std::unique_ptr<TCartaCorrecao> FLoteCartaCorrecao;
  std::unique_ptr<TEventoNFe> FLoteEventos;
  std::unique_ptr<TinutNFe> FPedidoInutilizacao;
  std::unique_ptr<TWebServices> FServicos;
  TStatusNFe FEstadoOperacao = stIdle;
  TVEZuDFeDANFeReport* FDANFE = nullptr;
};
