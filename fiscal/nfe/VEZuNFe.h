#pragma once
// The NF-e and NFC-e component: its configuration, the notes, the event
// batches and the invalidation request, its web services and the operation
// state they set, the operations over them (situation query of the loaded
// notes, correction letters and events, DF-e distribution), and the answers
// about the document kind of TComponenteNFe.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fiscal/nfe/ComponenteNFe.h"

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

class TVEZuNFe : public TComponenteNFe {
public:
  TVEZuNFe();
  ~TVEZuNFe() override;

  TNotasFiscais& Notas() override { return *FNotas; }
  TCartaCorrecao& LoteCartaCorrecao() { return *FLoteCartaCorrecao; }
  TEventoNFe& LoteEventos() override { return *FLoteEventos; }
  TinutNFe& PedidoInutilizacao() override { return *FPedidoInutilizacao; }
  TWebServices& Servicos() { return *FServicos; }

  TVEZuDFeDANFeReport* DANFE() const override { return FDANFE; }
  void AtribuiDANFE(TVEZuDFeDANFeReport* Valor) override;
  void TrataNotificacao(const TVEZuDFeDANFeReport* Removido) override;
  std::optional<TdfTipoImpressao> TipoDANFE() const override;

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

private:
  std::unique_ptr<TNotasFiscais> FNotas;
  std::unique_ptr<TCartaCorrecao> FLoteCartaCorrecao;
  std::unique_ptr<TEventoNFe> FLoteEventos;
  std::unique_ptr<TinutNFe> FPedidoInutilizacao;
  std::unique_ptr<TWebServices> FServicos;
  TVEZuDFeDANFeReport* FDANFE = nullptr;
};
