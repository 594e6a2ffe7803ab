#pragma once
// A batch query of the ABRASF families answered with a batch of many notes:
// the large-batch test and the benchmark.
#include <functional>
#include <string>
#include <vector>

#include "tests/nfse/providers/ABRASF/ComponenteABRASF.h"

namespace NFSe {

extern const std::string NamespaceLoteV1, NamespaceLoteV2;

// A note as a batch answer lists it, its number and its RPS's both Numero.
std::string CompNfseLoteV1(const std::string& Numero);
std::string CompNfseLoteV2(const std::string& Numero);

// The answer to a batch query of the family of Namespace: the notes of
// Numeros, in that order.
std::string RespostaLote(const std::string& Namespace, const std::vector<int>& Numeros,
                         const std::function<std::string(const std::string&)>& NotaDe);

// 1 to Notas, or Notas down to 1.
std::vector<int> Numeros(int Notas, bool Decrescentes = false);

class LoteGrande : public ComponenteABRASF {
protected:
  // The batch query answered with Corpo, the component without notes.
  const TNFSeConsultaLoteRpsResponse& ConsultaLote(int Cidade_, const std::string& Corpo);
};

}  // namespace NFSe
