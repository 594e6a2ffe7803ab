/*
 * Builds the EXECUTE PROCEDURE text from the parameters the database declares, and moves values
 * into and out of the call. A new name drops the cached text and description; validating the
 * command fills them again when needed and lays out the parameter list. ExecProc then runs the
 * command and copies the result row into the output parameters.
 */
#include "platform/db/StoredProc.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

void TKvStoredProc::SetStoredProcName(std::string Nome) {
  if (Nome == FNomeProcedimento) return;
  Desprepara();
  FNomeProcedimento = std::move(Nome);
  // An empty text is the mark that makes LeParametros read the system tables again.
  FTexto.clear();
  FDescricao.clear();
  Params().Clear();
}

void TKvStoredProc::ValidaComando() {
  // The name goes unquoted into the command text, so an empty one or one with a space, quote or
  // dot is refused here.
  const bool NomeValido =
      !FNomeProcedimento.empty() && std::all_of(FNomeProcedimento.begin(), FNomeProcedimento.end(), [](char C) {
        return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == '$';
      });
  if (!NomeValido) throw EKvErroBanco(Name() + ": nome de procedimento inválido: " + FNomeProcedimento);
  LeParametros();
}

// The parameters come from the system tables once per name. Every run lays
// them out in the procedure's order, keeping the values of parameters of the
// same names (a provider may have replaced the list).
void TKvStoredProc::LeParametros() {
  if (FTexto.empty()) {
    TKvQuery Consulta(Name());
    Consulta.SetDatabase(Database());
    Consulta.SetTransaction(Transaction());
    Consulta.SetSQLText(
        "select trim(rdb$parameter_name) as NOME, rdb$parameter_type as TIPO\n"
        "from rdb$procedure_parameters\n"
        "where rdb$procedure_name = upper(:NOME) and rdb$package_name is null\n"
        "order by rdb$parameter_type, rdb$parameter_number");
    Consulta.Params().ParamByName("NOME").AsString(FNomeProcedimento);
    int Entradas = 0;
    for (Consulta.Open(); !Consulta.Eof(); Consulta.Next()) {
      const bool Saida = Consulta.FieldByName("TIPO").ComoInteiro() == 1;
      FDescricao.emplace_back(Consulta.FieldByName("NOME").ComoTexto(),
                              Saida ? TParamType::ptOutput : TParamType::ptInput);
      if (!Saida) ++Entradas;
    }
    Consulta.Close();
    FTexto = "EXECUTE PROCEDURE " + FNomeProcedimento;
    // Two inputs give "(?, ?)"; with none, no parentheses are written.
    for (int I = 0; I < Entradas; ++I) FTexto += I == 0 ? "(?" : ", ?";
    if (Entradas > 0) FTexto += ")";
  }
  // Built apart because the old list is still read for its values. Old parameters that the
  // procedure does not declare are dropped.
  TKvParams Ordenados;
  for (const auto& [Nome, Tipo] : FDescricao) {
    TKvParam& P = Ordenados.Add(TKvParam(Nome, Tipo));
    if (const TKvParam* Atual = Params().FindParam(Nome); Atual && Tipo == TParamType::ptInput)
      P.CopiaValor(*Atual);
  }
  Params() = std::move(Ordenados);
}

std::vector<const TKvParam*> TKvStoredProc::ParametrosEntrada() const {
  std::vector<const TKvParam*> R;
  // The pointers lead into Params() and hold until that list is changed or replaced.
  for (const TKvParam& P : Params())
    if (P.ParamType() == TParamType::ptInput) R.push_back(&P);
  return R;
}

void TKvStoredProc::ExecProc() {
  Executa();
  // An output without a field of its name keeps the value it had.
  for (TKvParam& P : Params())
    if (P.ParamType() == TParamType::ptOutput)
      if (const TValor* Valor = FindField(P.Name())) P.SetValue(*Valor);
}
