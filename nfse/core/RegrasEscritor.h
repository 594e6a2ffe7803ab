#pragma once
// What a profile does to each note's writer besides its fixed settings: a
// setting chosen by a municipality parameter, rules run on each note before
// the writer writes it, and the namespace declared on the declaration.
#include <string>
#include <vector>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

class TVEZuNFSeXConfigParams;

// The setting applies when the parameter is present or, with Contem, when
// its value holds that text (letter case aside).
struct TAjustePorParametro {
  std::string Parametro;
  std::string Contem;
  TAjusteEscritor Ajuste;
};

// A rule on one note's writer, by name; the writer is new for each note, so
// nothing a rule sets reaches the next note.
struct TRegraPorNota {
  std::string Nome;
  void (*Aplica)(const TNFSe& NFSe, TNFSeWClass& Escritor) = nullptr;
};

// "Aliquota" always written for a note of the Simples Nacional.
extern const TRegraPorNota AliquotaSempreNoSimples;
// "ResponsavelRetencao" never written for a note without ISS retention.
extern const TRegraPorNota ResponsavelRetencaoSoComRetencao;
// The taker's "CodigoPais" written exactly for a taker abroad ("9999999").
extern const TRegraPorNota CodigoPaisDoTomadorNoExterior;
// "ResponsavelRetencao" never written unless the ISS is retained (code "1").
extern const TRegraPorNota ResponsavelRetencaoSoComIssRetido;

struct TRegrasEscritor {
  std::vector<TAjustePorParametro> PorParametro;
  std::vector<TRegraPorNota> PorNota;
  // The URI role the ABRASF 2 writer declares as the default namespace of
  // "InfDeclaracaoPrestacaoServico"; none: no declaration.
  std::string NamespaceDeclaracao;
};

// The settings of the parameters present and the rules of the note, in order.
void AplicaRegrasEscritor(const TRegrasEscritor& Regras, const TVEZuNFSeXConfigParams& Params,
                          const TNFSe& NFSe, TNFSeWClass& Escritor);

}  // namespace NFSe
