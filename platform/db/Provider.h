#pragma once
// The provider of one query (or stored procedure) of a server module: it
// reads the query into data packets, with each detail query linked to it
// through a data source (at any depth) as a nested dataset field named after
// the detail; it applies a client dataset's delta through the queries'
// update statements; and it answers the client's data requests.
//
// Deletes cascade: a deleted master carries no deletes of its nested details
// (the database's cascading foreign keys remove them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Delta.h"
#include "platform/data/Valor.h"

class TKvDataSet;
class TKvTransaction;
class TParams;

// poAllowCommandText: the caller's SQL text replaces the query's (the server
// gives a lookup's provider the select it built). The text is then refused
// before it runs when it is not a select as the engine reports it, or when it
// names a monitoring table (MON$): the engine shows every attachment of one
// database user there. Such a provider writes nothing: a delta is refused
// whole.
enum TProviderOption : unsigned { poAllowCommandText = 1 };

inline constexpr const char* MensagemComandoNaoPermitido = "Comando não permitido: o servidor só executa select.";
inline constexpr const char* MensagemGravacaoNaoPermitida =
    "Comando não permitido: o provedor genérico não grava; as gravações passam pelos módulos.";
inline constexpr const char* MensagemMonitoramento =
    "Comando não permitido: as tabelas de monitoramento não podem ser lidas.";

class TKvDataSetProvider {
public:
  explicit TKvDataSetProvider(std::string Nome = {}) : FNome(std::move(Nome)) {}
  TKvDataSetProvider(const TKvDataSetProvider&) = delete;
  TKvDataSetProvider& operator=(const TKvDataSetProvider&) = delete;

  const std::string& Name() const { return FNome; }
  TKvDataSet* DataSet() const { return FDataSet; }
  void SetDataSet(TKvDataSet* DataSet) {
    FDataSet = DataSet;
    FLendo = false;
  }
  unsigned Options = 0;  // TProviderOption flags
  // A read of every row that begins its transaction reads in a read-only
  // snapshot (TKvDataSet::AbreInstantaneo), for a dataset of plain selects:
  // a select that writes is run again, and what it took outside the
  // transaction (a generator's value) is taken twice.
  bool LeituraInstantanea = false;
  // Hooks of the module: each row of the dataset as it goes into a packet
  // (its values in the order of the dataset's fields), and each delta
  // before it is applied.
  std::function<void(std::vector<TValor>& Valores)> AoLerLinha;
  std::function<void(TDelta& Delta)> AoAplicar;

  // An encoded data packet of at most Count rows (-1 all). A first read
  // (Continuacao false) gives the client's parameters (when there are any)
  // and command text to the dataset and opens it; the next reads go on where
  // the last one stopped. The dataset closes when its last row was read. A
  // row that would take the packet past Limite bytes stops the read
  // (EDatabaseError MensagemPacoteGrande).
  std::string GetRecords(int Count, bool Continuacao, const std::string& CommandText, const TParams& Params,
                         size_t Limite = TamanhoMaximoPacote);
  // Applies an encoded delta in the dataset's transaction, starting it when
  // it is not active (and then committing it, or rolling it back when more
  // than MaxErrors rows failed); answers the rows refused.
  std::vector<TErroAplicacao> ApplyUpdates(std::string_view Delta, int MaxErrors);
  // The same for a delta already decoded.
  std::vector<TErroAplicacao> ApplyUpdates(const TDelta& Alteracoes, int MaxErrors);
  // Runs the dataset's statement (a stored procedure's outputs go back into Params).
  void Execute(const std::string& CommandText, TParams& Params);
  // The data-request protocol: integers 5 (the last plan), 1, 4, 2, 3 (the
  // transaction); anything else answers null: the query's text stays on the server.
  TValor DataRequest(const TValor& Dado);

  // The transaction the data requests 1 to 4 act on; nullptr when there is none.
  TKvTransaction* Transacao() const;

  std::string PegaPlano() const;

private:
  TKvDataSet& DataSetObrigatorio() const;
  void AtribuiComando(const std::string& CommandText, const TParams& Params);
  // A first read's command given to the dataset and opened; Inteira: every
  // row is read now.
  void AbreLeitura(const std::string& CommandText, const TParams& Params, bool Inteira);
  void ExecutaComandoTransacao(int Pedido);
  void FechaLeitura();

  std::string FNome;
  TKvDataSet* FDataSet = nullptr;
  bool FLendo = false;  // the dataset was opened by a read that has not reached its end
};
