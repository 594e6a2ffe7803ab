#pragma once
// What an ICMS situation allows on an NCM's line for a pair of states (the
// situations by their keys in the static table): the internal rate, the
// reduction, and the ST values, which the average-load estimate replaces.
#include <optional>
#include <string>

struct THabilitacaoLinhaIcms {
  bool AliquotaInterna = false;
  bool Reducao = false;
  bool CargaMedia = false;  // the box of the average-load estimate
  bool ValoresST = false;   // ST reduction, IVA-ST, imported and Simples IVA
};

struct TValoresLinhaIcms {
  std::optional<double> AliquotaInterna, Reducao, ReducaoST, IVAST, IVAImportados, IVASimples;
  std::string CalculaSTPorCargaMedia = "N";
};

THabilitacaoLinhaIcms HabilitacaoLinhaIcms(int Situacao, bool CargaMedia);

// Clears what the situation does not allow; the average-load estimate
// clears the four ST values.
void AplicaSituacaoLinhaIcms(int Situacao, TValoresLinhaIcms& Valores);
