#pragma once
// The month's EFD-Contribuições registers of blocks 0, A, C and F filled
// from the SPED export module's rows; blocks D, M, P and 1 stay without data
// and the component writes block I itself.
#include "fiscal/sped/contribuicoes/SPEDPisCofins.h"
#include "platform/base/DataHora.h"

class TClientDataSet;

namespace RegrasSpedContribuicoes {

// The row sets of one run; A170 holds the items of the current A100 row.
struct TConjuntosSpedContribuicoes {
  TClientDataSet& Empresas;
  TClientDataSet& Entidades;
  TClientDataSet& UnidadeMedida;
  TClientDataSet& Produtos;
  TClientDataSet& A100;
  TClientDataSet& A170;
  TClientDataSet& C180;
  TClientDataSet& C181;
  TClientDataSet& C185;
  TClientDataSet& C190;
  TClientDataSet& C191;
  TClientDataSet& C195;
  TClientDataSet& C199;
  TClientDataSet& C491;
  TClientDataSet& C495;
};

// The company's CNPJ (its letters kept) followed by its CPF's digits.
std::string DocumentoEmpresa(const TClientDataSet& Linha);

// 0000 to 0200, A001 to A170, C001 to C495, F001 (F010 given, not written
// without data), for the period.
void PreencheSpedContribuicoes(SPEDPisCofins::TVEZuSPEDPisCofins& Componente, const TConjuntosSpedContribuicoes& C,
                               TDateTime Inicio, TDateTime Fim);

}  // namespace RegrasSpedContribuicoes
