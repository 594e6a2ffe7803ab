/*
 * Builds the composition tree of a production order and decides which repeated keys a grouped list
 * shows. Arvore starts from the root and AcrescentaFilhos descends through the sub-orders, sharing
 * one set of opened orders across the whole tree. The display functions compare each row only with
 * the one before, so they depend on the order of the rows.
 */
#include "regras/producao/ProducaoDosPedidos.h"

#include <set>

namespace ProducaoDosPedidos {

std::string TextoComponente(const TComponenteArvore& C) {
  std::string Texto = C.CodigoProduto + " - " + C.DescricaoProduto;
  if (C.CodigoSubOP != 0) Texto += " - OP: " + std::to_string(C.CodigoSubOP);
  return Texto;
}

namespace {

void AcrescentaFilhos(TNoArvore& No, const std::vector<TComponenteArvore>& Linhas, std::set<int>& Abertas) {
  // The set is never unwound, so a sub-order used in two places shows its components only where it
  // is reached first; its other node stays a leaf.
  if (No.PkOP == 0 || !Abertas.insert(No.PkOP).second) return;
  for (const TComponenteArvore& C : Linhas) {
    if (C.PkOP != No.PkOP) continue;
    TNoArvore Filho{.Texto = TextoComponente(C), .PkOP = C.PkSubOP};
    AcrescentaFilhos(Filho, Linhas, Abertas);
    // The child goes in with its own subtree already filled. Rows A, B, C end up as C, B, A.
    No.Filhos.insert(No.Filhos.begin(), std::move(Filho));
  }
}

}  // namespace

TNoArvore Arvore(int PkOP, const std::string& Texto, const std::vector<TComponenteArvore>& Linhas) {
  TNoArvore Raiz{.Texto = Texto, .PkOP = PkOP};
  std::set<int> Abertas;
  AcrescentaFilhos(Raiz, Linhas, Abertas);
  return Raiz;
}

std::vector<bool> PrimeirasDoItem(const std::vector<int>& CodigosItem) {
  std::vector<bool> R;
  // Codes 7, 7, 9, 7 give true, false, true, true: an item that comes back later counts as first
  // again.
  for (size_t I = 0; I < CodigosItem.size(); ++I) R.push_back(I == 0 || CodigosItem[I] != CodigosItem[I - 1]);
  return R;
}

std::vector<TExibicaoProducao> ExibicaoProducao(const std::vector<TChavesProducao>& Linhas) {
  std::vector<TExibicaoProducao> R;
  for (size_t I = 0; I < Linhas.size(); ++I) {
    if (I == 0) {
      R.push_back({});
      continue;
    }
    const TChavesProducao &A = Linhas[I - 1], &L = Linhas[I];
    const bool MesmaOrdem = A.Ordem == L.Ordem, MesmaFase = MesmaOrdem && A.Fase == L.Fase;
    // A change at one level shows the levels below it even if their keys repeat: after order 1,
    // phase 1, a row of order 2, phase 1 shows both.
    R.push_back(
        {.Ordem = !MesmaOrdem, .Fase = !MesmaFase, .Programacao = !(MesmaFase && A.Programacao == L.Programacao)});
  }
  return R;
}

TDecimal QuantidadeEstimada(const TDecimal& PorUnidade, const TDecimal& Prevista, int Decimais) {
  return TDecimal::Produto(PorUnidade, Prevista, Decimais);
}

}  // namespace ProducaoDosPedidos
