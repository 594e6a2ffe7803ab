/*
 * Turns a list of field names into sort keys, orders whole record lists by them and finds the
 * place of single records in a list already in order. Ordena copies each key column into flat
 * arrays and compares row numbers, while Posicao and NoLugar compare the cells of two records
 * through TIndiceOrdem::Compara. Both paths must give the same order, because the binary search in
 * Posicao relies on the one Ordena left. With no keys all records compare equal and a list keeps
 * its order.
 */
#include "platform/data/IndiceOrdem.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/base/Texto.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Registro.h"

TIndiceOrdem::TIndiceOrdem(std::string_view IndexFieldNames, const TProcuraSlot& ProcuraSlot) {
  // "NOME; VALOR:D" gives NOME ascending, then VALOR descending. Without a further ";" the find
  // returns npos, which min turns into the remaining length, so the last name empties the view and
  // ends the loop.
  while (!IndexFieldNames.empty()) {
    const size_t Fim = std::min(IndexFieldNames.find(';'), IndexFieldNames.size());
    std::string Nome = Utf8::Apara(IndexFieldNames.substr(0, Fim));
    IndexFieldNames.remove_prefix(std::min(Fim + 1, IndexFieldNames.size()));
    bool Descendente = false;
    if (const size_t DoisPontos = Nome.rfind(':'); DoisPontos != std::string::npos) {
      const std::string Sentido = Utf8::Maiusculas(Utf8::Apara(Nome.substr(DoisPontos + 1)));
      if (Sentido != "A" && Sentido != "D") throw EDatabaseError("Sentido de ordem inválido: '" + Nome + "'");
      Descendente = Sentido == "D";
      Nome = Utf8::Apara(Nome.substr(0, DoisPontos));
    }
    // Stray separators add no key: "A;;B" gives two. The direction, if there is one, has been
    // checked by now.
    if (Nome.empty()) continue;
    const std::optional<int> Slot = ProcuraSlot(Nome);
    if (!Slot) throw EDatabaseError("Campo '" + Nome + "' não encontrado");
    FChaves.push_back({*Slot, Descendente});
  }
}

namespace {

// One sort column's values side by side, so that comparing two records reads
// two array slots. Texts become their rank in the alphabetical order; integers
// and decimals of one scale their integer; reals, dates and times their double.
struct TColuna {
  enum { Inteiro, Real, Generico } Modo = Inteiro;
  bool Descendente = false;
  std::vector<uint8_t> Nulo;
  std::vector<int64_t> Inteiros;
  std::vector<double> Reais;
  std::vector<TCelula> Celulas;

  int Compara(uint32_t A, uint32_t B) const {
    // A null is settled here, so the value arrays may hold filler at its index. The caller's
    // reversal for a descending column covers nulls too.
    if (Nulo[A] || Nulo[B]) return Ordem(!Nulo[A], !Nulo[B]);
    switch (Modo) {
      case Inteiro: return Ordem(Inteiros[A], Inteiros[B]);
      case Real: return Reais[A] < Reais[B] ? -1 : (Reais[B] < Reais[A] ? 1 : 0);
      case Generico: break;
    }
    return ComparaCelulas(Celulas[A], Celulas[B]);
  }
};

// Replaces text comparisons in the record sort by integer ones. The folded key decides first and
// the raw text breaks ties, so texts differing only in case still get distinct ranks. For "b",
// "a", null, "a" the sorted rows are 1, 3, 0 and the ranks become 1, 0, 0, 0; the null's 0 is
// never compared.
void OrdenaTextos(TColuna& C) {
  const size_t N = C.Celulas.size();
  std::vector<std::string> Dobrados(N);
  std::vector<uint32_t> Ordem;
  for (uint32_t I = 0; I < N; ++I) {
    if (C.Nulo[I]) continue;
    Dobrados[I] = ChaveTextoOrdem(C.Celulas[I].ComoTexto());
    Ordem.push_back(I);
  }
  const auto Compara = [&](uint32_t A, uint32_t B) {
    const int R = Dobrados[A].compare(Dobrados[B]);
    return R != 0 ? R : C.Celulas[A].ComoTexto().compare(C.Celulas[B].ComoTexto());
  };
  std::sort(Ordem.begin(), Ordem.end(), [&](uint32_t A, uint32_t B) { return Compara(A, B) < 0; });
  C.Inteiros.assign(N, 0);
  // A rank grows only where neighbours differ, so equal texts share one and the next sort key can
  // decide between them.
  for (size_t K = 1; K < Ordem.size(); ++K)
    C.Inteiros[Ordem[K]] = C.Inteiros[Ordem[K - 1]] + (Compara(Ordem[K - 1], Ordem[K]) != 0);
}

// Picks the cheapest comparison that holds for all non-null values of the column. Decimals of
// scale 2 compare by their stored integers; one plain integer among them has scale 0 and sends the
// column to Generico. A column of nulls alone counts as text and gets rank 0 throughout.
TColuna MontaColuna(const std::vector<TRegistro*>& Registros, size_t Slot, bool Descendente) {
  const size_t N = Registros.size();
  TColuna C;
  C.Descendente = Descendente;
  C.Nulo.resize(N);
  C.Celulas.resize(N);
  bool Textos = true, Inteiros = true, Reais = true;
  int Escala = -1;
  for (size_t I = 0; I < N; ++I) {
    const TCelula V = Registros[I]->Celula(Slot);
    C.Celulas[I] = V;
    C.Nulo[I] = V.EhNulo();
    if (V.EhNulo()) continue;
    // -2 marks a value that is neither integer nor decimal. It clears Inteiros for good, so the
    // negative Escala it leaves behind cannot pass for "no value seen yet".
    const int EscalaDoValor = V.Tipo == TTipoValor::Decimal ? V.Escala : V.EhInteiro() ? 0 : -2;
    Textos = Textos && V.Tipo == TTipoValor::Texto;
    Inteiros = Inteiros && EscalaDoValor >= 0 && (Escala < 0 || Escala == EscalaDoValor);
    Reais = Reais && (V.Tipo == TTipoValor::Real || V.Tipo == TTipoValor::Data || V.Tipo == TTipoValor::Hora ||
                      V.Tipo == TTipoValor::DataHora);
    Escala = EscalaDoValor;
  }
  if (Textos) {
    OrdenaTextos(C);
  } else if (Inteiros) {
    C.Inteiros.resize(N);
    for (size_t I = 0; I < N; ++I)
      if (!C.Nulo[I]) C.Inteiros[I] = C.Celulas[I].Inteiro;
  } else if (Reais) {
    C.Modo = TColuna::Real;
    C.Reais.resize(N);
    for (size_t I = 0; I < N; ++I)
      if (!C.Nulo[I]) C.Reais[I] = C.Celulas[I].Real;
  } else {
    C.Modo = TColuna::Generico;
  }
  return C;
}

}  // namespace

int TIndiceOrdem::Compara(const TRegistro& A, const TRegistro& B) const {
  for (const TChave& C : FChaves) {
    const int R = ComparaCelulas(A.Celula(static_cast<size_t>(C.Slot)), B.Celula(static_cast<size_t>(C.Slot)));
    if (R != 0) return C.Descendente ? -R : R;
  }
  return 0;
}

// Sorts row numbers rather than records, since the columns are indexed by the original positions.
// Registros must therefore stay untouched until the sort is done.
void TIndiceOrdem::Ordena(std::vector<TRegistro*>& Registros) const {
  std::vector<TColuna> Colunas;
  for (const TChave& C : FChaves)
    Colunas.push_back(MontaColuna(Registros, static_cast<size_t>(C.Slot), C.Descendente));
  std::vector<uint32_t> Ordem(Registros.size());
  std::iota(Ordem.begin(), Ordem.end(), 0u);
  std::stable_sort(Ordem.begin(), Ordem.end(), [&](uint32_t A, uint32_t B) {
    for (const TColuna& C : Colunas)
      if (const int R = C.Compara(A, B); R != 0) return C.Descendente ? R > 0 : R < 0;
    return false;
  });
  std::vector<TRegistro*> Ordenados(Registros.size());
  for (size_t I = 0; I < Ordem.size(); ++I) Ordenados[I] = Registros[Ordem[I]];
  Registros = std::move(Ordenados);
}

// Registros must already be in this order. Inserting key 2 among 1, 2, 2, 3 gives position 3.
size_t TIndiceOrdem::Posicao(const std::vector<TRegistro*>& Registros, const TRegistro& Registro) const {
  const auto It =
      std::upper_bound(Registros.begin(), Registros.end(), &Registro,
                       [this](const TRegistro* A, const TRegistro* B) { return Compara(*A, *B) < 0; });
  return static_cast<size_t>(It - Registros.begin());
}

// Posicao must index an existing record. Equal neighbours count as in place, and a missing
// neighbour at either end is no obstacle.
bool TIndiceOrdem::NoLugar(const std::vector<TRegistro*>& Registros, size_t Posicao) const {
  return (Posicao == 0 || Compara(*Registros[Posicao - 1], *Registros[Posicao]) <= 0) &&
         (Posicao + 1 >= Registros.size() || Compara(*Registros[Posicao], *Registros[Posicao + 1]) <= 0);
}
