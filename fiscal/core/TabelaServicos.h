#pragma once
// A services table held in memory: INI text of [sections] and key=value
// lines, comments starting with ";". Section and key names compare without
// regard to case; the keys of a section keep their order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TTabelaServicos {
public:
  using TValores = std::vector<std::pair<std::string, std::string>>;

  // The lines replace the whole table.
  void Carrega(const std::vector<std::string>& Linhas);

  bool ExisteSecao(std::string_view Secao) const;
  // Empty when the section or the key is missing.
  std::string LeTexto(std::string_view Secao, std::string_view Chave) const;
  // The keys and values of the section, in file order.
  const TValores& LeSecao(std::string_view Secao) const;

private:
  const TValores* Secao(std::string_view Nome) const;
  std::vector<std::pair<std::string, TValores>> FSecoes;
};
