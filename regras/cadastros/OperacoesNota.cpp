/*
 * Gives a new operation its tax switches and settles whether a document asks for customer or
 * supplier.
 */
#include "regras/cadastros/OperacoesNota.h"

TImpostosOperacao ImpostosNovaOperacao(const std::string& SimplesNacional, const std::string& TipoEmpresa) {
  // Tested before the kind, so an industry under Simples gets "N" four times.
  if (SimplesNacional == "S") return {"N", "N", "N", "N"};
  if (TipoEmpresa == "I") return {"S", "S", "S", "S"};
  if (TipoEmpresa == "C") return {"S", "N", "S", "S"};
  return {};
}

std::string SolicitaClienteFornecedor(const std::string& Tipo, int Finalidade) {
  const bool Entrada = Tipo == "E";
  const bool Devolucao = Finalidade == 4;
  // Equal flags give "C": "E" with purpose 4 is true and true. Any type other than "E" counts as
  // outgoing.
  return Entrada == Devolucao ? "C" : "F";
}

std::string ParteDaOperacao(const std::string& Solicita, const std::string& Tipo, int Finalidade) {
  if (Solicita == "C" || Solicita == "F") return Solicita;
  return SolicitaClienteFornecedor(Tipo, Finalidade);
}
