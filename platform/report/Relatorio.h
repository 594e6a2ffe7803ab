#pragma once
// A report: paper, margins, and the bands walked over its records.
#include <functional>
#include <string>

#include "platform/report/Banda.h"
#include "platform/report/Documento.h"

namespace Rel {

// Millimetres, as the page stands (a landscape sheet is wider than tall).
struct TPapel {
  double Largura = 210;
  double Altura = 297;
};
inline constexpr TPapel PapelA4{210, 297};
inline constexpr TPapel PapelCarta{215.9, 279.4};
inline constexpr TPapel PapelA5{148, 210};
constexpr TPapel Paisagem(TPapel Papel) { return {Papel.Altura, Papel.Largura}; }

struct TMargens {  // millimetres
  double Esquerda = 10, Superior = 10, Direita = 10, Inferior = 10;
};

class TRelatorio : public TNivelDados {
public:
  explicit TRelatorio(std::string Nome = {}) : Nome(std::move(Nome)) {}

  std::string Nome;
  std::string Titulo;  // the document's title unless the output gives one
  TPapel Papel = PapelA4;
  TMargens Margens;
  // In a job, numbers this report's pages from 1 and counts them apart.
  bool ReiniciaNumeracao = false;

  // Runs once at the start of each preparation.
  std::function<void(TRelatorio&)> AntesDeImprimir;

  // While preparing: the page being filled, numbered as its system fields
  // will show it.
  int PaginaAtual() const { return FPagina; }
  // The next band starts a new page (also the band whose hook asks it).
  void NovaPagina() { FNovaPagina = true; }

  // Lays out all pages.
  TDocumento Prepara();

private:
  friend class TPreparador;
  int FPagina = 0;
  bool FNovaPagina = false;
};

}  // namespace Rel
