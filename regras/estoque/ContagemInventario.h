#pragma once
// The rules of an inventory count that need no window: the type and
// adjustment of a counted quantity or value, the counted value recomputed
// only when the quantity or the price really changed, the lots shown by the
// two check boxes and the lot rows to post, the serial numbers a count
// attaches, and the dialog each row of the count forms opens.
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

namespace ContagemInventario {

// "Entrada" when the counted figure exceeds the current one, "Saída" when it
// is lower, empty when they are equal; the adjustment is the difference.
struct TAjuste {
  std::string Tipo;
  TDecimal Quantidade;
  bool operator==(const TAjuste&) const = default;
};
TAjuste Ajuste(const TDecimal& Atual, const TDecimal& Apurado);
// The procedure's type letter: "E", "S" or empty.
std::string LetraTipo(const TAjuste& A);

// Counted value = counted quantity × unit price, rounded once at 2 decimals.
TDecimal ValorApurado(const TDecimal& Quantidade, const TDecimal& PrecoUnitario);

// The figures of one product's count. Leaving the counted quantity or the
// unit price with a value other than the one it held recomputes the counted
// value; a counted value typed by hand stands until then.
class TContagem {
public:
  TContagem(const TDecimal& Saldo, const TDecimal& ValorAtual, const TDecimal& ValorApuradoInicial);

  // True when the counted value was recomputed.
  bool SaiQuantidade(const TDecimal& Apurada);
  bool SaiPreco(const TDecimal& Preco);
  void DigitaValor(const TDecimal& Valor) { FValorApurado = Valor; }
  // The quantity and the price as they stand, recomputing the value.
  void Recalcula();

  const TDecimal& Apurada() const { return FApurada; }
  const TDecimal& Preco() const { return FPreco; }
  const TDecimal& ValorApurado() const { return FValorApurado; }
  TAjuste AjusteQuantidade() const { return Ajuste(FSaldo, FApurada); }
  TAjuste AjusteValor() const { return Ajuste(FValorAtual, FValorApurado); }
  bool NadaALancar() const;

private:
  TDecimal FSaldo, FValorAtual, FApurada, FPreco, FValorApurado;
};

// One lot of a lot count.
struct TLoteContado {
  int Pk = 0;
  std::string Numero;
  TDateTime Validade = 0;  // 0: none
  TDecimal Saldo, Apurado;
  TDecimal ALancar() const { return Apurado - Saldo; }
};

// Whether the lot grid shows a lot: a lot with a difference is always shown;
// "Ignorar Lotes Zerados" hides the others without a positive balance and
// "Ignora Lotes Vencidos" those whose validity is before the count's date
// without a positive balance, both together hide also every expired one.
bool LoteVisivel(const TLoteContado& L, bool IgnorarZerados, bool IgnorarVencidos, TDateTime Data);

// The counted quantity: the sum over the lots shown.
TDecimal TotalApurado(const std::vector<TLoteContado>& Lotes, bool IgnorarZerados, bool IgnorarVencidos,
                      TDateTime Data);

// A lot row of the count's movement.
struct TLinhaLote {
  int Lote = 0;
  TDecimal Quantidade;
  std::string EntradaSaida;  // "E" or "S"
  bool operator==(const TLinhaLote&) const = default;
};
// One row per lot shown whose counted quantity differs from its balance.
std::vector<TLinhaLote> LinhasLote(const std::vector<TLoteContado>& Lotes, bool IgnorarZerados, bool IgnorarVencidos,
                                   TDateTime Data);

struct TNumeroSerie {
  int Pk = 0;
  std::string Numero;
  bool operator==(const TNumeroSerie&) const = default;
};
// The serial numbers a serial count attaches to its movement: for an entry
// those listed that are not in the stock, for an exit those in the stock
// that were not listed. When they do not number exactly the quantity to
// post (or a count without movement finds serial numbers out of place), the
// disagreeing serial numbers, listed ones not in stock first.
struct TSeriesContagem {
  std::vector<TNumeroSerie> Anexar;
  std::vector<std::string> ForaDoEstoque, NaoListados;
  bool Confere() const { return ForaDoEstoque.empty() && NaoListados.empty(); }
};
TSeriesContagem SeriesDaContagem(const std::vector<TNumeroSerie>& EmEstoque, const std::vector<TNumeroSerie>& Listados,
                                 const TAjuste& AjusteQuantidade);
// The message of a disagreement.
std::string MensagemSeriesDivergentes(const TSeriesContagem& S);

// The dialog a row of a count form opens: mode 0 quantity, 1 value, 2 both;
// the lot flag first. The serial dialog of mode 2 gets 0 as average price
// and stock value.
struct TDialogoContagem {
  std::string Rotina;
  bool ComEstoque = false;   // the lot dialogs take the stock key
  bool ComValores = false;   // takes the average price and the stock value
  bool ValoresZero = false;  // those two passed as 0
  bool operator==(const TDialogoContagem&) const = default;
};
TDialogoContagem DialogoContagem(int Modo, bool ControlaLote, bool ControlaSerie);

// The three modes' titles and default observations.
const char* TituloModo(int Modo);
const char* ObservacaoModo(int Modo);

}  // namespace ContagemInventario
