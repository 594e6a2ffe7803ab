/*
 * Turns the figures of a stock count into what has to be posted: adjustments of quantity and
 * value, lot rows and serial numbers. MovimentoDaContagem decides the direction of an adjustment,
 * and Ajuste words it for TContagem, which alone holds state between edits. LoteVisivel filters
 * both the total and the lot rows, so the two agree only when called with the same flags and date.
 * SeriesDaContagem depends on the type text that Ajuste produces, and MensagemSeriesDivergentes
 * words its disagreements.
 */
#include "regras/estoque/ContagemInventario.h"

#include <algorithm>

#include "regras/estoque/ImportacaoLoteEstoque.h"

namespace ContagemInventario {

TAjuste Ajuste(const TDecimal& Atual, const TDecimal& Apurado) {
  const auto M = ImportacaoEstoque::MovimentoDaContagem(Atual, Apurado);
  if (!M) return {"", TDecimal()};
  // SeriesDaContagem compares these exact texts, accent included, so a new spelling must be
  // changed there too.
  return {M->Entrada ? "Entrada" : "Saída", M->Quantidade};
}

// One byte is a whole letter here because both types begin with an ASCII character; the accented
// one comes later.
std::string LetraTipo(const TAjuste& A) { return A.Tipo.substr(0, A.Tipo.empty() ? 0 : 1); }

TDecimal ValorApurado(const TDecimal& Quantidade, const TDecimal& PrecoUnitario) {
  return TDecimal::Produto(Quantidade, PrecoUnitario, 2);
}

TContagem::TContagem(const TDecimal& Saldo, const TDecimal& ValorAtual, const TDecimal& ValorApuradoInicial)
    : FSaldo(Saldo), FValorAtual(ValorAtual), FApurada(Saldo), FValorApurado(ValorApuradoInicial) {}

bool TContagem::SaiQuantidade(const TDecimal& Apurada) {
  // With 10 units at 2.50 the value is 25.00; if 24.90 is then typed, leaving the quantity at 10
  // keeps 24.90, while leaving it at 12 gives 30.00.
  if (Apurada == FApurada) return false;
  FApurada = Apurada;
  Recalcula();
  return true;
}

bool TContagem::SaiPreco(const TDecimal& Preco) {
  if (Preco == FPreco) return false;
  FPreco = Preco;
  Recalcula();
  return true;
}

// The namespace must be written out, since inside the class the plain name finds the accessor
// without parameters.
void TContagem::Recalcula() { FValorApurado = ContagemInventario::ValorApurado(FApurada, FPreco); }

bool TContagem::NadaALancar() const {
  return AjusteQuantidade().Quantidade.EhZero() && AjusteValor().Quantidade.EhZero();
}

bool LoteVisivel(const TLoteContado& L, bool IgnorarZerados, bool IgnorarVencidos, TDateTime Data) {
  // Tested before the filters so that no check box can drop a counted difference from the total.
  if (!L.ALancar().EhZero()) return true;
  const bool ComSaldo = L.Saldo > TDecimal();
  // The casts compare whole days, so a lot whose validity is the day of the count has not expired,
  // whatever the time.
  const bool Vencido = L.Validade != 0 && static_cast<long>(L.Validade) < static_cast<long>(Data);
  // Both flags are stricter than each applied in turn: an expired lot with balance 5 and no
  // difference passes either flag alone but fails here.
  if (IgnorarZerados && IgnorarVencidos) return ComSaldo && !Vencido;
  if (IgnorarZerados) return ComSaldo;
  if (IgnorarVencidos) return ComSaldo || !Vencido;
  return true;
}

TDecimal TotalApurado(const std::vector<TLoteContado>& Lotes, bool IgnorarZerados, bool IgnorarVencidos,
                      TDateTime Data) {
  TDecimal Total;
  for (const auto& L : Lotes)
    if (LoteVisivel(L, IgnorarZerados, IgnorarVencidos, Data)) Total += L.Apurado;
  return Total;
}

std::vector<TLinhaLote> LinhasLote(const std::vector<TLoteContado>& Lotes, bool IgnorarZerados, bool IgnorarVencidos,
                                   TDateTime Data) {
  std::vector<TLinhaLote> Linhas;
  for (const auto& L : Lotes) {
    if (L.Apurado == L.Saldo || !LoteVisivel(L, IgnorarZerados, IgnorarVencidos, Data)) continue;
    // The quantity stays positive and the letter carries the direction: balance 8 counted as 5
    // gives 3 with "S".
    if (L.Saldo >= L.Apurado)
      Linhas.push_back({L.Pk, L.Saldo - L.Apurado, "S"});
    else
      Linhas.push_back({L.Pk, L.Apurado - L.Saldo, "E"});
  }
  return Linhas;
}

namespace {

bool Contem(const std::vector<TNumeroSerie>& Lista, const TNumeroSerie& S) {
  // Only the key identifies a serial number here, unlike the type's own equality, which also
  // compares the text.
  return std::any_of(Lista.begin(), Lista.end(), [&S](const TNumeroSerie& O) { return O.Pk == S.Pk; });
}

}  // namespace

TSeriesContagem SeriesDaContagem(const std::vector<TNumeroSerie>& EmEstoque, const std::vector<TNumeroSerie>& Listados,
                                 const TAjuste& AjusteQuantidade) {
  std::vector<TNumeroSerie> Fora, Faltam;
  for (const auto& S : Listados)
    if (!Contem(EmEstoque, S)) Fora.push_back(S);
  for (const auto& S : EmEstoque)
    if (!Contem(Listados, S)) Faltam.push_back(S);
  TSeriesContagem R;
  const bool Entrada = AjusteQuantidade.Tipo == "Entrada", Saida = AjusteQuantidade.Tipo == "Saída";
  R.Anexar = Entrada ? Fora : Saida ? Faltam : std::vector<TNumeroSerie>();
  // The count alone is not enough: with A, B, C in stock and A, B, D listed, an entry of 1 matches
  // D in number, yet the absent C still refuses it.
  const bool Confere = TDecimal(static_cast<int64_t>(R.Anexar.size()), 0) == AjusteQuantidade.Quantidade &&
                       (Entrada ? Faltam.empty()
                        : Saida ? Fora.empty()
                                : Fora.empty() && Faltam.empty());
  if (Confere) return R;
  // A disagreement must attach nothing, so the candidates are dropped before the texts are filled.
  R.Anexar.clear();
  for (const auto& S : Fora) R.ForaDoEstoque.push_back(S.Numero);
  for (const auto& S : Faltam) R.NaoListados.push_back(S.Numero);
  return R;
}

namespace {

std::string Junta(const std::vector<std::string>& Lista) {
  std::string R;
  for (const auto& S : Lista) R += (R.empty() ? "" : ", ") + S;
  return R;
}

}  // namespace

std::string MensagemSeriesDivergentes(const TSeriesContagem& S) {
  std::string M = "Os números de série listados não conferem com o estoque.";
  if (!S.ForaDoEstoque.empty()) M += "\nListados e fora do estoque: " + Junta(S.ForaDoEstoque) + ".";
  if (!S.NaoListados.empty()) M += "\nNo estoque e não listados: " + Junta(S.NaoListados) + ".";
  return M;
}

TDialogoContagem DialogoContagem(int Modo, bool ControlaLote, bool ControlaSerie) {
  if (Modo == 0) {
    if (ControlaLote) return {"AbreLctoInventarioQtdeLoteProduto", true, false, false};
    if (ControlaSerie) return {"AbreLctoInventarioQtdeNumeroSerie", false, false, false};
    return {"AbreLctoInventarioQtde", false, false, false};
  }
  // From here any mode other than 0 takes values; modes 1 and 2 share the lot and serial routines,
  // and only the serial one marks the difference, through ValoresZero.
  if (ControlaLote) return {"AbreLctoInventarioLoteProduto", true, true, false};
  if (ControlaSerie) return {"AbreLctoInventarioNumeroSerie", false, true, Modo == 2};
  return {Modo == 1 ? "AbreLctoInventarioValorizacao" : "AbreLctoInventario", false, true, false};
}

const char* TituloModo(int Modo) {
  switch (Modo) {
    case 0: return "Acerto de Quantidades";
    case 1: return "Acerto de Valorização de Estoque";
    // An unknown mode is treated as mode 2, as in ObservacaoModo and DialogoContagem.
    default: return "Acerto de Quantidades e Valorização de Estoque";
  }
}

const char* ObservacaoModo(int Modo) {
  switch (Modo) {
    case 0: return "Ajuste por Inventário - Quantidade de Estoque";
    case 1: return "Ajuste por Inventário - Valorização de Estoque";
    default: return "Ajuste por Inventário";
  }
}

}  // namespace ContagemInventario
