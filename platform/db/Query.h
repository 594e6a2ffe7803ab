#pragma once
// A query over one SQL text. With ParamCheck on (the default) the text
// defines the parameters: one per ":name" in the order they occur, and a new
// text keeps the values of the old parameters of the same names. The parsed
// text has every parameter written as "?".
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DataSet.h"

class TKvDataSource;
class TKvUpdateSql;

class TKvCustomQuery : public TKvDataSet {
public:
  explicit TKvCustomQuery(std::string Nome = {}) : TKvDataSet(std::move(Nome)) {}
  ~TKvCustomQuery() override;

  const std::vector<std::string>& SQL() const { return FSql; }
  void SetSQL(std::vector<std::string> Linhas);
  // The lines, each followed by CR LF.
  std::string SQLText() const;
  void SetSQLText(std::string_view Texto);

  bool ParamCheck() const { return FParamCheck; }
  void SetParamCheck(bool Valor) { FParamCheck = Valor; }
  const std::string& TextoAnalisado() const { return FTextoAnalisado; }

  // The master link: the detail column that holds the master's key.
  const std::string& FieldLink() const { return FFieldLink; }
  void SetFieldLink(std::string Campo) { FFieldLink = std::move(Campo); }
  TKvDataSource* DataSource() const { return FDataSource; }
  void SetDataSource(TKvDataSource* Fonte);

  TKvUpdateSql* UpdateObject() const { return FUpdateObject; }
  void SetUpdateObject(TKvUpdateSql* Atualizacao);

  // Runs a statement that returns no rows; the query must be closed. A
  // transaction that it starts ends by the transaction's auto-stop action,
  // whatever the outcome. Answers the rows the statement changed.
  int64_t ExecutaSQL();

  // What a provider asks of the query.
  // A non-empty text that differs from the current SQL replaces it.
  void AtribuiComandoSql(std::string_view Texto);
  // With ParamCheck on, a non-empty list gives each parameter of the text
  // the value of the one of its name; a name of the text missing from the
  // list, or one of the list the text does not use, raises EKvErroBanco.
  void AtribuiParametrosProvedor(const TKvParams& Parametros) override;
  // The master's fields and this query's fields that hold the link.
  void PegaCamposLigacao(std::vector<std::string>& CamposMestre, std::vector<std::string>& CamposDetalhe);

  // Internal to the layer: the master moved to another row.
  void AtualizaPeloMestre();

protected:
  std::string TextoComando() const override { return FTextoAnalisado; }
  void ValidaComando() override;
  void AntesDeTransferir() override;

private:
  void SqlAlterado();

  std::vector<std::string> FSql;
  std::string FTextoAnalisado;
  bool FParamCheck = true;
  std::string FFieldLink;
  TKvDataSource* FDataSource = nullptr;
  TKvUpdateSql* FUpdateObject = nullptr;
};

// The query of the server's modules. It keeps the plan of its last select,
// update or delete statement, taken when it opens and again before it closes.
class TKvQuery : public TKvCustomQuery {
public:
  using TKvCustomQuery::TKvCustomQuery;
  ~TKvQuery() override;
  const std::string& UltimoPlano() const { return FUltimoPlano; }
  // The detailed plan of the prepared statement.
  std::string PlanoDetalhado() { return PlanoComando(true); }

protected:
  void AposAbrir() override { FUltimoPlano = PlanoComando(); }
  void AntesDeFechar() override { FUltimoPlano = PlanoComando(); }

private:
  std::string FUltimoPlano;
};

// The parameters of a SQL text in their order, and the text with each of
// them written as "?". Quoted texts, quoted names and comments are skipped.
struct TSqlAnalisado {
  std::vector<std::string> Parametros;
  std::string Texto;
};
TSqlAnalisado AnalisaParametros(std::string_view Sql);

// The names the text starts with, up to Quantos, past blanks and comments
// (a quoted name as written, another in upper case); stops at anything else.
std::vector<std::string> PrimeirosNomes(std::string_view Sql, size_t Quantos);

// The table a select reads first: the name after the first FROM outside
// parentheses; a quoted name as written, another in upper case; empty when
// there is none (a derived table).
std::string TabelaDoSql(std::string_view Sql);
