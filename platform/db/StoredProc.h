#pragma once
// A stored procedure run with EXECUTE PROCEDURE. Preparing reads its input
// and output parameters from the database; ExecProc binds the inputs and
// gives the outputs to the output parameters. Opened as a dataset it has
// one row, its outputs.
#include <string>
#include <utility>
#include <vector>

#include "platform/db/DataSet.h"

class TKvStoredProc : public TKvDataSet {
public:
  using TKvDataSet::TKvDataSet;

  const std::string& StoredProcName() const { return FNomeProcedimento; }
  void SetStoredProcName(std::string Nome);

  void ExecProc();

protected:
  std::string TextoComando() const override { return FTexto; }
  void ValidaComando() override;
  std::vector<const TKvParam*> ParametrosEntrada() const override;

private:
  void LeParametros();

  std::string FNomeProcedimento;
  std::string FTexto;
  std::vector<std::pair<std::string, TParamType>> FDescricao;
};
