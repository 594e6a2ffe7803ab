#pragma once
// Several reports prepared as one document (one per note, title or
// manifest), their pages numbered per report or over the whole job as each
// report's ReiniciaNumeracao asks.
#include <vector>

#include "platform/report/Documento.h"

namespace Rel {

class TRelatorio;

class TTrabalho {
public:
  // The report must live until Prepara.
  void Adiciona(TRelatorio& Relatorio) { FRelatorios.push_back(&Relatorio); }
  TDocumento Prepara();

private:
  std::vector<TRelatorio*> FRelatorios;
};

}  // namespace Rel
