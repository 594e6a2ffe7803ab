#pragma once
// The values a new product starts with, from the company's settings; the
// keys are those of the reference rows the database seeds. The three
// product screens share them.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/data/Valor.h"

struct TConfigNovoProduto {
  std::string TipoEmpresa;      // "I" industry, "C" commerce, "S" services
  std::string SimplesNacional;  // "S" or "N"
  TValor AliquotaPis, AliquotaCofins, AliquotaIcmsPadrao;
  int UnidadeMedidaDefault = 0;  // 0: none
  int TipoCodigoBarras = 0;      // 0: none
};

// The service product type, whose products have the service layout.
inline constexpr int TipoProdutoServico = 10;

// Each field of the product row with its value; the company scope is the screen's.
std::vector<std::pair<std::string, TValor>> PadroesNovoProduto(const TConfigNovoProduto& Config, TDateTime Hoje);
