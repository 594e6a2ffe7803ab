#pragma once
// Bands and the data levels that repeat them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/Objetos.h"

namespace Rel {

// Page headers print at the top of every page and page footers at its foot;
// titles once before the records and summaries once after them; column
// headers at the top of every page that holds records, below the page
// headers; details once per record; group headers and footers where the key
// of their group changes.
enum class TTipoBanda {
  Titulo, CabecalhoPagina, CabecalhoColuna, Detalhe, CabecalhoGrupo, RodapeGrupo, Sumario, RodapePagina
};

enum class TQuebraPagina { Nenhuma, Antes, Depois };

// A strip of the page width (or of one column). It grows with its auto-sized
// memos and panels: what lies below them moves down, and boxes and vertical
// lines that span them from top to bottom stretch. A band that does not fit in what is left of the page
// goes to the next one; with PodeDividir it is cut between lines of text
// instead (one taller than a whole page is always cut).
class TBanda : public TContainer {
public:
  TBanda(TTipoBanda Tipo, std::string Nome, double Altura)
      : Tipo(Tipo), Nome(std::move(Nome)), Altura(Altura) {}

  TTipoBanda Tipo;
  std::string Nome;
  double Altura;
  bool Visivel = true;
  bool AutoTamanho = false;  // the height is the bottom of the lowest visible object
  bool PodeDividir = false;
  TQuebraPagina Quebra = TQuebraPagina::Nenhuma;
  std::optional<TCor> CorFundo;
  TBordas Bordas;
  // Details side by side (label sheets): filled across, then down. Column
  // width 0: the page width shared among the columns.
  int Colunas = 1;
  double LarguraColuna = 0;
  double EspacoColunas = 0;

  // Runs each time the band is about to print; Imprime false skips it this
  // once. May change the band and its objects.
  std::function<void(TBanda&, bool& Imprime)> AntesDeImprimir;
  std::function<void(TBanda&)> DepoisDeImprimir;
};

class TSubDetalhe;

// A header and a footer around each run of records with the same key.
class TGrupo {
public:
  TGrupo(std::string Nome, std::function<std::string()> Chave)
      : Nome(std::move(Nome)), Chave(std::move(Chave)) {}
  std::string Nome;
  std::function<std::string()> Chave;  // read with the record current
  TBanda& AdicionaCabecalho(std::string Nome, double Altura);
  TBanda& AdicionaRodape(std::string Nome, double Altura);

  const std::vector<std::unique_ptr<TBanda>>& Cabecalhos() const { return FCabecalhos; }
  const std::vector<std::unique_ptr<TBanda>>& Rodapes() const { return FRodapes; }
  // Changes each time a band is added.
  const std::uint64_t& Versao() const { return FVersao; }

private:
  std::vector<std::unique_ptr<TBanda>> FCabecalhos, FRodapes;
  std::uint64_t FVersao = 0;
};

// Bands walked once per record of a data source: the report itself and its
// sub-details (which hold no page or column headers and no page footers).
// Bands and sub-details print in the order they were added; groups nest in
// the order they were added (the first is the outermost).
class TNivelDados {
public:
  TNivelDados();
  virtual ~TNivelDados();
  TNivelDados(const TNivelDados&) = delete;
  TNivelDados& operator=(const TNivelDados&) = delete;

  TBanda& AdicionaBanda(TTipoBanda Tipo, std::string Nome, double Altura);
  TSubDetalhe& AdicionaSubDetalhe(std::string Nome);
  TGrupo& AdicionaGrupo(std::string Nome, std::function<std::string()> Chave);
  // Moves a band or sub-detail to a position of the design order.
  void Move(const TBanda& Banda, size_t Posicao);

  // Every band of the level, of its groups and of its sub-details, in design
  // order.
  void ParaCadaBanda(const std::function<void(TBanda&)>& Faz) const;
  // The first object, or band, of that name among those bands; null when none.
  TObjeto* Procura(std::string_view Nome) const;
  TBanda* ProcuraBanda(std::string_view Nome) const;

  // The number of records, asked once each time the level prints; unset:
  // one record.
  std::function<int()> Registros;
  int RegistroAtual() const { return FRegistro; }  // from 0
  int QuantidadeRegistros() const { return FQuantidade; }

  struct TElemento {
    std::unique_ptr<TBanda> Banda;
    std::unique_ptr<TSubDetalhe> SubDetalhe;
  };
  const std::vector<TElemento>& Elementos() const { return FElementos; }
  const std::vector<std::unique_ptr<TGrupo>>& Grupos() const { return FGrupos; }
  // Changes each time a band, sub-detail or group is added or moved.
  const std::uint64_t& Versao() const { return FVersao; }

protected:
  void Mudou() { ++FVersao; }

private:
  friend class TPreparador;
  std::vector<TElemento> FElementos;
  std::vector<std::unique_ptr<TGrupo>> FGrupos;
  std::uint64_t FVersao = 0;
  int FRegistro = 0;
  int FQuantidade = 0;
};

// Records of their own inside each record of the level that holds them.
class TSubDetalhe : public TNivelDados {
public:
  explicit TSubDetalhe(std::string Nome) : Nome(std::move(Nome)) {}
  std::string Nome;
  bool Visivel = true;
};

// Resizes a design by Fator: band heights, the places and sizes of objects
// (also inside panels) and font sizes.
void Escala(const TNivelDados& Nivel, double Fator);
// The places, sizes and fonts of the objects held, also inside panels.
void Escala(const TContainer& Container, double Fator);

}  // namespace Rel
