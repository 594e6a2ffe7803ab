#pragma once
// A report: paper, margins, and the bands walked over its records.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

enum class TLado { Esquerda, Direita };

// A panel at one side of the pages, as tall as the space between the
// margins; the bands take the width that is left. Panels of a side stand from
// the margin inwards in design order. Whether one shows is settled when a
// page starts.
class TLateral : public TPainel {
public:
  TLado Lado = TLado::Esquerda;
};

class TRelatorio : public TNivelDados {
public:
  explicit TRelatorio(std::string Nome = {});
  ~TRelatorio() override;

  std::string Nome;
  std::string Titulo;  // the document's title unless the output gives one
  TPapel Papel = PapelA4;
  TMargens Margens;
  // In a job, numbers this report's pages from 1 and counts them apart.
  bool ReiniciaNumeracao = false;

  TLateral& AdicionaLateral(std::string Nome, TLado Lado, double Largura);
  const std::vector<std::unique_ptr<TLateral>>& Laterais() const { return FLaterais; }
  // As TNivelDados::Procura, then among the side panels and what they hold.
  // While a report is being prepared, the names are looked up in an index
  // made once per preparation and again when objects, bands or panels are
  // added; an object renamed by a hook is found by its new name only from the
  // next preparation on.
  TObjeto* Procura(std::string_view Nome) const;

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
  struct TIndice;
  TObjeto* ProcuraEmOrdem(std::string_view Nome) const;

  int FPagina = 0;
  bool FNovaPagina = false;
  std::vector<std::unique_ptr<TLateral>> FLaterais;
  std::uint64_t FVersaoLaterais = 0;
  mutable std::unique_ptr<TIndice> FIndice;
};

// As Escala of its bands, and its side panels with them.
void Escala(const TRelatorio& Relatorio, double Fator);

}  // namespace Rel
