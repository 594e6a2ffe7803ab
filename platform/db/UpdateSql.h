#pragma once
// The statements that write a query's changes to its table: plain
// parameters (":CODIGO") take the row's new values and parameters named
// "OLD_" and a column (":OLD_PK") the values before the change. They run on
// the query's database and transaction.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Delta.h"
#include "platform/data/Valor.h"

class TKvCustomQuery;
class TKvQuery;

// The values of one row by column name (compared without regard to case).
struct TKvRegistro {
  std::vector<std::pair<std::string, TValor>> Campos;
  const TValor* Procura(std::string_view Nome) const;
};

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

  // Runs the statement of the kind for one row. A parameter whose column the
  // row does not have is null. Answers the rows the statement changed.
  int64_t Apply(TUpdateKind Tipo, const TKvRegistro& Novos, const TKvRegistro& Antigos);

private:
  TKvQuery& Query(TUpdateKind Tipo);

  std::string FNome;
  TKvCustomQuery* FDataSet = nullptr;
  std::vector<std::string> FRefreshSql;
  std::vector<std::string> FSql[3];
  std::unique_ptr<TKvQuery> FQueries[3];
};
