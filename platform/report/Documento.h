#pragma once
// The prepared pages of a report or job, ready to be written, shown or
// printed (Saida.h, Visualizacao.h).
#include <memory>
#include <string>

#include "platform/report/Erros.h"

namespace Rel {

struct TDadosDocumento;

class TDocumento {
public:
  TDocumento();
  explicit TDocumento(std::shared_ptr<const TDadosDocumento> Dados);

  int QuantidadePaginas() const;
  double LarguraPagina(int Indice) const;  // millimetres; Indice from 0
  double AlturaPagina(int Indice) const;
  const std::string& Titulo() const;

  const TDadosDocumento& Dados() const { return *FDados; }

private:
  std::shared_ptr<const TDadosDocumento> FDados;
};

}  // namespace Rel
