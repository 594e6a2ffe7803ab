/*
 * Works out a product's new unit cost and its price in each table. CalculaPrecos and
 * CalculaDerivadas hand a working copy of the prices to TCalculoPrecos, which writes into it and
 * recurses from a table to its main one, so that a main price is ready before those derived from
 * it. Tables finished in one run are remembered and not computed twice. When the recursion meets a
 * table it is still computing, the run ends and the caller gets the prices as they came, with the
 * refusal.
 */
#include "regras/compras/PrecoMarkup.h"

#include <algorithm>
#include <set>

namespace RegrasPrecoMarkup {

TDecimal NovoCusto(const TCustoItem& I, int Casas) {
  const auto R = [Casas](const TDecimal& V) { return V.ComEscala(Casas); };
  // OutrosCustos is added as typed, so the result can carry more decimals than Casas.
  return R(I.ValorUnitario) - R(I.Desconto) + R(I.Ipi) + R(I.IcmsST) + R(I.Frete) + R(I.Seguro) + R(I.DespAcessoria) +
         I.OutrosCustos;
}

std::string MensagemCicloTabelas(const TTabelaPreco& Tabela) {
  return "A tabela de preço " + Tabela.Codigo + " - " + Tabela.Descricao +
         " deriva de si mesma pelas suas tabelas principais.";
}

namespace {

class TCalculoPrecos {
public:
  TCalculoPrecos(const TDecimal& Custo, const std::vector<TTabelaPreco>& Tabelas, std::vector<TPrecoTabela>& Precos,
                 int Casas)
      : FCusto(Custo), FPrecos(Precos), FCasas(Casas) {
    for (const TTabelaPreco& T : Tabelas) FTabelas.emplace(T.Pk, T);
  }
  // A table whose price stands as it is.
  void Mantem(int Tabela) { FFeitas.insert(Tabela); }
  // Whether the table's chain of main tables reaches Base (a cycle ends it).
  bool DerivaDe(int Tabela, int Base) const {
    // Each table enters the set once; a failed insert means the chain has closed without meeting
    // Base.
    std::set<int> Vistas;
    for (auto T = FTabelas.find(Tabela); T != FTabelas.end() && Vistas.insert(T->first).second;
         T = FTabelas.find(T->second.Principal))
      if (T->second.Principal == Base) return true;
    return false;
  }
  // False, with the refusal, when the table's chain comes back to a table.
  bool Calcula(int Tabela, std::set<int>& Cadeia) {
    if (FFeitas.count(Tabela)) return true;
    TPrecoTabela* P = Preco(Tabela);
    // Nothing to compute for a table without a price entry; the derived table that asked for it
    // then finds no main price and keeps its own.
    if (!P) return true;
    const auto T = FTabelas.find(Tabela);
    // Cadeia holds the tables still being computed above this one, so a second insert of the same
    // key is a cycle, not a table shared by two branches.
    if (!Cadeia.insert(Tabela).second) {
      if (T != FTabelas.end()) Recusa = MensagemCicloTabelas(T->second);
      return false;
    }
    // A price whose table is not in the list is treated as one without a main table: cost 80 and
    // margin 25 give 100.
    const int Principal = T == FTabelas.end() ? 0 : T->second.Principal;
    const TDecimal Cem(100, 0);
    if (Principal == 0) {
      P->Valor = TDecimal::Proporcao(FCusto, Cem + P->Margem, Cem, FCasas);
    } else {
      if (!Calcula(Principal, Cadeia)) return false;
      // A main price of 200 with a difference of -10 gives 200 * 90 / 100 = 180.
      if (const TPrecoTabela* M = Preco(Principal))
        P->Valor = TDecimal::Proporcao(M->Valor, Cem + T->second.PercDifPrincipal, Cem, FCasas);
    }
    Cadeia.erase(Tabela);
    FFeitas.insert(Tabela);
    return true;
  }
  std::string Recusa;

private:
  TPrecoTabela* Preco(int Tabela) {
    const auto P =
        std::find_if(FPrecos.begin(), FPrecos.end(), [Tabela](const TPrecoTabela& X) { return X.Tabela == Tabela; });
    // The pointer stays valid through the recursion because the vector is never resized during a
    // run.
    return P == FPrecos.end() ? nullptr : &*P;
  }
  const TDecimal& FCusto;
  std::map<int, TTabelaPreco> FTabelas;
  std::vector<TPrecoTabela>& FPrecos;
  int FCasas;
  std::set<int> FFeitas;
};

}  // namespace

TResultadoPrecos CalculaPrecos(const TDecimal& Custo, const std::vector<TTabelaPreco>& Tabelas,
                               std::vector<TPrecoTabela> Precos, int Casas) {
  // Kept both to walk the tables while Precos changes and to give back the prices whole on a
  // refusal.
  const std::vector<TPrecoTabela> Antes = Precos;
  TCalculoPrecos Calculo(Custo, Tabelas, Precos, Casas);
  for (const TPrecoTabela& P : Antes) {
    std::set<int> Cadeia;
    if (!Calculo.Calcula(P.Tabela, Cadeia)) return {Antes, Calculo.Recusa};
  }
  return {Precos, {}};
}

TResultadoPrecos CalculaDerivadas(const std::vector<TTabelaPreco>& Tabelas, std::vector<TPrecoTabela> Precos,
                                  int Base, int Casas) {
  const std::vector<TPrecoTabela> Antes = Precos;
  // A named object, since TCalculoPrecos keeps only a reference to the cost.
  const TDecimal SemCusto;
  TCalculoPrecos Calculo(SemCusto, Tabelas, Precos, Casas);
  // Marking Base as finished stops the recursion there, so its price is read as it stands and not
  // recomputed from its own main table.
  Calculo.Mantem(Base);
  for (const TPrecoTabela& P : Antes) {
    if (P.Tabela == Base || !Calculo.DerivaDe(P.Tabela, Base)) continue;
    std::set<int> Cadeia;
    if (!Calculo.Calcula(P.Tabela, Cadeia)) return {Antes, Calculo.Recusa};
  }
  return {Precos, {}};
}

std::vector<TTabelaPreco> TabelasSemPreco(const std::vector<TTabelaPreco>& Tabelas,
                                          const std::vector<TPrecoTabela>& Precos) {
  std::vector<TTabelaPreco> R;
  for (const TTabelaPreco& T : Tabelas)
    if (std::none_of(Precos.begin(), Precos.end(), [&T](const TPrecoTabela& P) { return P.Tabela == T.Pk; }))
      R.push_back(T);
  return R;
}

}  // namespace RegrasPrecoMarkup
