#include "regras/produtos/PrecosProduto.h"

#include <set>

#include "platform/funcoes/LibFuncoesNumero.h"

double CalculaPrecoPelaMargem(double Custo, double Margem, int Casas) {
  return Custo + static_cast<double>(Arredonda(Casas, static_cast<long double>(Custo) * Margem / 100));
}

double PrecoTabelaSeguinte(double PrecoPrincipal, double PercDif, int Casas) {
  return PrecoPrincipal + static_cast<double>(Arredonda(Casas, static_cast<long double>(PrecoPrincipal) * PercDif / 100));
}

std::optional<double> PrecoVendaPeloCusto(double Custo, double Margem, int Casas) {
  const double C = static_cast<double>(Arredonda(4, Custo)), M = static_cast<double>(Arredonda(4, Margem));
  if (C == 0 || M == 0) return std::nullopt;
  return CalculaPrecoPelaMargem(C, M, Casas);
}

double PrecoSeguindoTabela(double Preco, double PercDif, int Casas) {
  return static_cast<double>(Arredonda(Casas, static_cast<long double>(Preco) * (PercDif / 100 + 1)));
}

double PrecoEmbalagem(double Preco, double QtdeEmbalagem) { return Preco * QtdeEmbalagem; }

std::vector<std::pair<int, double>> AtualizaDependentes(const std::map<int, TTabelaPrecoProduto>& Tabelas,
                                                        std::map<int, double>& Precos, int Tabela, int Casas) {
  std::vector<std::pair<int, double>> Atualizadas;
  std::set<int> Vistas{Tabela};
  std::vector<int> Pendentes{Tabela};
  while (!Pendentes.empty()) {
    const int Principal = Pendentes.front();
    Pendentes.erase(Pendentes.begin());
    for (auto& [Chave, Preco] : Precos) {
      const auto T = Tabelas.find(Chave);
      if (T == Tabelas.end() || T->second.Principal != Principal || !T->second.AtualizacaoAutomatica) continue;
      // A table met twice would loop: each is refreshed once.
      if (!Vistas.insert(Chave).second) continue;
      Preco = PrecoTabelaSeguinte(Precos.at(Principal), T->second.PercDif, Casas);
      Atualizadas.emplace_back(Chave, Preco);
      Pendentes.push_back(Chave);
    }
  }
  return Atualizadas;
}
