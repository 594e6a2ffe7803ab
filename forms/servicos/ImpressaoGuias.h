#pragma once
// "Emissão de Guias": the GPS and DARF guides of a service invoice drawn by
// the report layer, one guide a page with its two copies on the sheet, and
// sent where the print set-up says (printer, file, e-mail). Without any
// printer installed the run is refused before the set-up.
#include <memory>
#include <string>
#include <vector>

#include "regras/servicos/GuiasNotaServico.h"

class TKvRelatorio;

inline constexpr const char* MensagemSemImpressoraGuias =
    "Não há impressoras instaladas no Windows...\r\nImpressão não pode ser realizada.";

class TKvRelatorioGuias {
public:
  TKvRelatorioGuias();
  ~TKvRelatorioGuias();
  // The guides as pages of one run; answers whether the run went to its end.
  bool ImprimeGuias(const std::vector<RegrasNotaServico::TGuia>& Guias);
  // The run: its job title "Emissão de Guias", its destinations.
  TKvRelatorio& Relatorio() { return *FRelatorio; }

private:
  std::unique_ptr<TKvRelatorio> FRelatorio;
};

// A guide's money as the guide writes it ("1.234,56"); zero leaves the
// field empty unless Sempre.
std::string ValorGuia(const TDecimal& Valor, bool Sempre = false);
