#pragma once
// Links detail queries to a master dataset: a detail's parameters that were
// given no value take the master's current fields of the same names, and an
// open detail opens again whenever the master moves to another row.
#include <string>
#include <vector>

class TKvDataSet;
class TKvCustomQuery;

class TKvDataSource {
public:
  explicit TKvDataSource(std::string Nome = {}) : FNome(std::move(Nome)) {}
  ~TKvDataSource();
  TKvDataSource(const TKvDataSource&) = delete;
  TKvDataSource& operator=(const TKvDataSource&) = delete;

  const std::string& Name() const { return FNome; }
  TKvDataSet* DataSet() const { return FDataSet; }
  void SetDataSet(TKvDataSet* DataSet);

  // The detail queries, in the order they were linked.
  const std::vector<TKvCustomQuery*>& Detalhes() const { return FDetalhes; }

  // Internal to the layer.
  void RegistraDetalhe(TKvCustomQuery* Detalhe);
  void RetiraDetalhe(TKvCustomQuery* Detalhe);
  void MestreMudou();

private:
  std::string FNome;
  TKvDataSet* FDataSet = nullptr;
  std::vector<TKvCustomQuery*> FDetalhes;
};
