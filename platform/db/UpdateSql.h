#pragma once
// The statements that write a query's changes to its table: plain
// parameters (":CODIGO") take the row's new values and parameters named
// "OLD_" and a column (":OLD_PK") the values before the change. They run on
// the query's database and transaction.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Delta.h"
#include "platform/data/Valor.h"

class TKvCustomQuery;
class TKvQuery;

// The values of one row by column name (compared without regard to case);
// the names are those of the row's definitions, which outlive it.
struct TKvRegistro {
  std::vector<std::pair<std::string_view, TValor>> Campos;
  const TValor* Procura(std::string_view Nome) const;
};

// A table column the update statements write, under the query's field name.
// Blobs are written but never compared; a column kept by other routines is
// written by an insert only.
struct TKvColunaGerada {
  std::string Coluna;
  std::string Campo;
  bool Compara = true;
  bool SoNaInclusao = false;
};

// The statements written for each row: an insert writes the columns the row
// gives a value, so that a column left null takes the table's default; a
// row is found by its key's value before the change and, for a modify, by
// the values before the change of the columns the row changes, which are the
// only ones written. A row not found so (another user changed or deleted it
// since it was read) raises EKvErroBanco with MensagemRegistroAlterado.
struct TKvGeracaoPorLinha {
  std::string Tabela;
  std::string Chave;  // the key column, read from the field of its name
  std::vector<TKvColunaGerada> Colunas;
};

inline constexpr const char* MensagemRegistroAlterado = "Registro alterado por outro usuário";

class TKvUpdateSql {
public:
  explicit TKvUpdateSql(std::string Nome = {});
  ~TKvUpdateSql();
  TKvUpdateSql(const TKvUpdateSql&) = delete;
  TKvUpdateSql& operator=(const TKvUpdateSql&) = delete;

  const std::string& Name() const { return FNome; }
  TKvCustomQuery* DataSet() const { return FDataSet; }
  void SetDataSet(TKvCustomQuery* Query);

  const std::vector<std::string>& RefreshSQL() const { return FRefreshSql; }
  void SetRefreshSQL(std::vector<std::string> Linhas) { FRefreshSql = std::move(Linhas); }
  const std::vector<std::string>& SQL(TUpdateKind Tipo) const;
  void SetSQL(TUpdateKind Tipo, std::vector<std::string> Linhas);

  // A statement without SQL of its own is then written for each row.
  void SetGeracaoPorLinha(TKvGeracaoPorLinha Geracao);
  bool GeradoPorLinha(TUpdateKind Tipo) const;
  // The statement written for a row that changes (for an insert, gives a
  // value to) these columns, every one when null; the key and the values
  // before the change are parameters "OLD_" + field, the new values
  // parameters named after the fields.
  std::string ComandoGerado(TUpdateKind Tipo, const std::vector<bool>* Alteradas = nullptr) const;

  // Runs the statement of the kind for one row. A parameter whose column the
  // row does not have is null. Answers the rows the statement changed; a
  // modify that changes none (the row is gone) raises MensagemRegistroAlterado.
  int64_t Apply(TUpdateKind Tipo, const TKvRegistro& Novos, const TKvRegistro& Antigos);

private:
  TKvQuery& Query(TUpdateKind Tipo);
  int64_t AplicaGerado(TUpdateKind Tipo, const TKvRegistro& Novos, const TKvRegistro& Antigos);
  TKvQuery& Prepara(std::unique_ptr<TKvQuery>& Q, const std::string& Sql);
  TKvQuery& Liga(TKvQuery& Q) const;  // on the dataset's database and transaction

  std::string FNome;
  TKvCustomQuery* FDataSet = nullptr;
  std::vector<std::string> FRefreshSql;
  std::vector<std::string> FSql[3];
  std::unique_ptr<TKvQuery> FQueries[3];
  std::optional<TKvGeracaoPorLinha> FGeracao;
  std::map<std::string, std::unique_ptr<TKvQuery>> FGerados;  // by text
  // A kind's statement for the columns a row gives, written once (none: no
  // statement for them), with where each parameter's value lies: 2 I for
  // the new value of column I, 2 I + 1 for its old one, -1 found by name.
  struct TComandoGerado {
    TKvQuery* Comando = nullptr;
    std::vector<int> Origens;
  };
  std::map<std::pair<TUpdateKind, std::vector<bool>>, TComandoGerado> FGeradosPorColunas;
  // Where each generated column's field lies in a row of these field names
  // (-1: not there), found again whenever a row's names differ.
  struct TDisposicao {
    std::vector<std::string> Nomes;
    std::vector<int> Indices;
  };
  const std::vector<int>& IndicesDasColunas(const TKvRegistro& Registro, TDisposicao& Disposicao);
  TDisposicao FDisposicaoNovos, FDisposicaoAntigos;
};
