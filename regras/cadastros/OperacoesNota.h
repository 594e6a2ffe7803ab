#pragma once
// Rules of the invoice operations that need no screen: the tax switches of a
// new operation by the company's kind and the party a document asks for.
#include <string>

// "S", "N" or empty (left unset) for each computed tax of a new operation.
struct TImpostosOperacao {
  std::string CalculaIcms, CalculaIpi, CalculaPis, CalculaCofins;
};

// A Simples Nacional company ("S") computes none of the four; otherwise an
// industry ("I") all, a commerce ("C") all but IPI, and any other kind
// leaves them unset.
TImpostosOperacao ImpostosNovaOperacao(const std::string& SimplesNacional, const std::string& TipoEmpresa);

// "C" (customer) or "F" (supplier): an incoming operation asks for the
// supplier and an outgoing one for the customer, the other way round for a
// return of goods (purpose 4).
std::string SolicitaClienteFornecedor(const std::string& Tipo, int Finalidade);

// The party an operation asks for: its own Solicita when "C" or "F", else
// the one its type and purpose ask for (SolicitaClienteFornecedor).
std::string ParteDaOperacao(const std::string& Solicita, const std::string& Tipo, int Finalidade);
