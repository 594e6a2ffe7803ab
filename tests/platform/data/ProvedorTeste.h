/*
 * Keeps everything in memory, so a client dataset can be tested without a server. A test fills
 * Dados and may set Recusa; afterwards it reads Pedidos, Recebidos and UltimosParametros to see
 * what the client sent. FProxima carries the read position from one AS_GetRecords call to the
 * next, so continued reads depend on call order.
 */
#pragma once
// An in-test provider: serves its packet in runs of the rows asked for and
// takes deltas, refusing the rows a test chooses.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/AppServer.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Params.h"

// Size is the length of a text column or the number of decimals of a ftBCD one.
inline TFieldDef Coluna(std::string Nome, TFieldType Tipo, int Size = 0) {
  TFieldDef D;
  D.Name = std::move(Nome);
  D.DataType = Tipo;
  D.Size = Size;
  return D;
}

// The PK column of each row, in the dataset's order.
inline std::vector<int> Chaves(TClientDataSet& D) {
  // Moves the dataset's cursor and leaves it at Eof. Only rows the current filter lets through are
  // collected.
  std::vector<int> R;
  for (D.First(); !D.Eof(); D.Next()) R.push_back(D.FieldByName("PK").AsInteger());
  return R;
}

class TProvedorTeste : public IAppServer {
public:
  TPacoteDados Dados;
  // Called for each delta row reached; a returned error refuses the row. Left unset, every row is
  // accepted.
  std::function<std::optional<TErroAplicacao>(const TLinhaDelta&)> Recusa;
  std::vector<TDelta> Recebidos;
  std::vector<int> Pedidos;  // rows asked by each read
  TParams UltimosParametros;

  std::string AS_GetRecords(const std::string&, int Count, bool Continuacao, const std::string&,
                            const TParams& Params) override {
    if (!Continuacao) FProxima = 0;
    Pedidos.push_back(Count);
    UltimosParametros = Params;
    TPacoteDados P;
    P.Campos = Dados.Campos;
    // A negative Count takes all rows from FProxima on. With 5 rows and Count 2, three reads serve
    // rows 0-1, 2-3 and 4. Dados must not lose rows between a read and its continuation.
    const size_t Fim = Count < 0 ? Dados.Linhas.size() : std::min(Dados.Linhas.size(), FProxima + Count);
    P.Linhas.assign(Dados.Linhas.begin() + FProxima, Dados.Linhas.begin() + Fim);
    FProxima = Fim;
    // Set on the read that reaches the last row, so 4 rows with Count 2 end on the second read and
    // no empty third one is needed.
    P.Fim = Fim == Dados.Linhas.size();
    return CodificaPacote(P);
  }

  std::vector<TErroAplicacao> AS_ApplyUpdates(const std::string&, const std::string& Delta, int) override {
    // Stored before any row is refused, so a test sees the whole delta whatever the outcome.
    Recebidos.push_back(DecodificaDelta(Delta));
    std::vector<TErroAplicacao> Erros;
    Percorre(Recebidos.back().Linhas, Erros);
    return Erros;
  }

  TValor AS_DataRequest(const std::string& ProviderName, const TValor& Data) override {
    return TValor::Texto(ProviderName + ":" + (Data.EhInteiro() ? std::to_string(Data.ComoInteiro()) : "?"));
  }

  void AS_Execute(const std::string&, const std::string&, TParams& Params) override {
    Params.ParamByName("Resultado").Value = TValor::Inteiro32(42);
  }

private:
  // Visits a row before its nested detail rows. The details of a refused row are skipped, so they
  // add no errors of their own.
  void Percorre(const std::vector<TLinhaDelta>& Linhas, std::vector<TErroAplicacao>& Erros) {
    for (const TLinhaDelta& L : Linhas) {
      if (Recusa)
        if (auto Erro = Recusa(L)) {
          Erros.push_back(*Erro);
          continue;
        }
      for (const auto& Detalhes : L.Aninhados) Percorre(Detalhes, Erros);
    }
  }

  size_t FProxima = 0;
};
