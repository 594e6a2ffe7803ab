/*
 * Turns a search request into text of one "key=value" line per item, and such text back into a
 * request. Encoding writes the struct as it stands; the checks are made on decoding, where each
 * line's key selects a small checker that returns the typed value or throws through Recusa. A
 * request is therefore returned whole or not at all. The two directions share the header and the
 * table of type names, so a change of format has to be made in both.
 */
#include "platform/data/PedidoPesquisa.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

namespace {

constexpr size_t TamanhoMaximo = 64 * 1024;
constexpr size_t MaximoItens = 256;

// Indexed by the value of TTipo when encoding and searched for it when decoding, so the order here
// must stay that of the enum: "Lista" is at 2, as TTipo::Lista is.
const char* const NomesTipos[] = {"Campos", "Pesquisa", "Lista", "Extremo"};

[[noreturn]] void Recusa(const std::string& Motivo) { throw EPedidoPesquisa("Pesquisa recusada: " + Motivo + "."); }

bool CaractereDeNome(unsigned char C) { return std::isalnum(C) || C == '_' || C == '$'; }

// A name, or a name qualified by an alias: "Descricao", "D.Documento".
bool NomeSimples(std::string_view Nome) {
  if (Nome.empty() || Nome.size() > 63) return false;
  // True while the current part has no character yet. It refuses ".A", "A..B" and, at the final
  // return, "A."; "D.Documento" passes with its one dot.
  bool Inicio = true;
  int Pontos = 0;
  for (const char C : Nome) {
    if (C == '.') {
      if (Inicio || ++Pontos > 1) return false;
      Inicio = true;
      continue;
    }
    if (!CaractereDeNome(static_cast<unsigned char>(C))) return false;
    Inicio = false;
  }
  return !Inicio;
}

std::string Nome(std::string_view Valor, const char* Chave) {
  if (!NomeSimples(Valor)) Recusa(std::string("o nome \"") + std::string(Valor.substr(0, 64)) + "\" em " + Chave);
  return std::string(Valor);
}

// An empty value is an empty list, but an empty item is refused by Nome, so both "A,,B" and "A,"
// throw.
std::vector<std::string> Lista(std::string_view Valor, const char* Chave) {
  std::vector<std::string> R;
  if (Valor.empty()) return R;
  size_t Inicio = 0;
  while (true) {
    // With no comma left, find's npos is cut down to the size, so the last item runs to the end
    // and the test on Fim below ends the loop.
    const size_t Fim = std::min(Valor.find(',', Inicio), Valor.size());
    R.push_back(Nome(Valor.substr(Inicio, Fim - Inicio), Chave));
    if (R.size() > MaximoItens) Recusa(std::string("itens demais em ") + Chave);
    if (Fim == Valor.size()) return R;
    Inicio = Fim + 1;
  }
}

int Inteiro(std::string_view Valor, const char* Chave, int Minimo, int Maximo) {
  int R = 0;
  const auto [Fim, Erro] = std::from_chars(Valor.data(), Valor.data() + Valor.size(), R);
  // from_chars stops at the first character it cannot read, so its end is compared with the
  // value's: "12x" is refused, and so are "+5" and " 5". A number too large for an int comes back
  // in Erro.
  if (Valor.empty() || Erro != std::errc() || Fim != Valor.data() + Valor.size() || R < Minimo || R > Maximo)
    Recusa(std::string("o número \"") + std::string(Valor.substr(0, 16)) + "\" em " + Chave);
  return R;
}

bool Booleano(std::string_view Valor, const char* Chave) {
  if (Valor != "S" && Valor != "N") Recusa(std::string("o valor de ") + Chave);
  return Valor == "S";
}

// Only the characters of the tokens: "[Filtro01]", the words, parentheses and blanks.
std::string Expressao(std::string_view Valor) {
  for (const char C : Valor)
    if (!std::isalnum(static_cast<unsigned char>(C)) && C != '[' && C != ']' && C != '(' && C != ')' && C != ' ')
      Recusa("a expressão dos filtros");
  return std::string(Valor);
}

std::string Junta(const std::vector<std::string>& Itens) {
  std::string R;
  for (const std::string& I : Itens) R += (R.empty() ? "" : ",") + I;
  return R;
}

}  // namespace

std::string NomeParamFiltro(size_t I) {
  return std::string(ParamFiltroPesquisa) + (I + 1 < 10 ? "0" : "") + std::to_string(I + 1);
}

// substr cuts the count to what there is, so a text shorter than the header just compares unequal.
bool EhPedidoPesquisa(std::string_view Texto) {
  return Texto.substr(0, CabecalhoPedidoPesquisa.size()) == CabecalhoPedidoPesquisa;
}

// Keys at their default are left out and decoding gives the default back. Tipo is written even so,
// because the decoder demands it. Finalidade goes out only together with Extras. A Pesquisa with
// one filter on Descricao, mode 2, ignoring case, gives "Tipo=Pesquisa" and "Filtro=Descricao;2;S"
// after the header.
std::string CodificaPedidoPesquisa(const TPedidoPesquisa& P) {
  std::string R(CabecalhoPedidoPesquisa);
  auto Linha = [&](const char* Chave, const std::string& Valor) { R += std::string(Chave) + "=" + Valor + "\n"; };
  Linha("Tipo", NomesTipos[static_cast<int>(P.Tipo)]);
  if (!P.Campos.empty()) Linha("Campos", Junta(P.Campos));
  if (!P.Extras.empty()) {
    Linha("Extras", Junta(P.Extras));
    Linha("Finalidade", std::to_string(P.Finalidade));
  }
  for (const TFiltroPesquisa& F : P.Filtros)
    Linha("Filtro", F.Campo + ";" + std::to_string(F.Modo) + ";" + (F.IgnoraCaixa ? "S" : "N"));
  if (!P.Expressao.empty()) {
    // The expression's blanks are spaces on its one line.
    std::string Expressao = P.Expressao;
    // The decoder ends a line at '\n' and its check of the expression refuses tabs and carriage
    // returns, so "[Filtro01]\r\nand" has to leave as "[Filtro01]" and "and" with two spaces
    // between.
    std::replace_if(
        Expressao.begin(), Expressao.end(), [](char C) { return C == '\t' || C == '\r' || C == '\n'; }, ' ');
    Linha("Expressao", Expressao);
  }
  if (!P.Ordem.empty()) Linha("Ordem", Junta(P.Ordem));
  if (P.Decrescente) Linha("Decrescente", "S");
  // Tests that a bound is present, not its value: a bound of 0 is still written.
  if (P.MaiorChave) Linha("MaiorChave", std::to_string(*P.MaiorChave));
  if (P.Vazio) Linha("Vazio", "S");
  return R;
}

TPedidoPesquisa DecodificaPedidoPesquisa(std::string_view Texto) {
  if (!EhPedidoPesquisa(Texto)) Recusa("o texto não é um pedido de pesquisa");
  if (Texto.size() > TamanhoMaximo) Recusa("pedido grande demais");
  TPedidoPesquisa P;
  std::set<std::string> Vistas;
  bool TemTipo = false, TemFinalidade = false;
  std::string_view Resto = Texto.substr(CabecalhoPedidoPesquisa.size());
  while (!Resto.empty()) {
    const size_t Fim = Resto.find('\n');
    // Each line, the last included, must end in '\n', so a text cut in the middle of a line is
    // refused instead of being read in part.
    if (Fim == std::string_view::npos) Recusa("linha sem fim");
    const std::string_view Linha = Resto.substr(0, Fim);
    Resto.remove_prefix(Fim + 1);
    const size_t Igual = Linha.find('=');
    if (Igual == std::string_view::npos) Recusa("linha sem chave");
    const std::string Chave(Linha.substr(0, Igual));
    const std::string_view Valor = Linha.substr(Igual + 1);
    // Filtro is the one key that may repeat, a line per filter. The others are recorded at their
    // first use, so a second value cannot silently replace the first.
    if (Chave != "Filtro" && !Vistas.insert(Chave).second) Recusa("a chave " + Chave + " repetida");
    if (Chave == "Tipo") {
      const auto* It = std::find(std::begin(NomesTipos), std::end(NomesTipos), Valor);
      if (It == std::end(NomesTipos)) Recusa("o tipo de pesquisa");
      P.Tipo = static_cast<TPedidoPesquisa::TTipo>(It - std::begin(NomesTipos));
      TemTipo = true;
    } else if (Chave == "Campos") {
      P.Campos = Lista(Valor, "Campos");
    } else if (Chave == "Extras") {
      P.Extras = Lista(Valor, "Extras");
    } else if (Chave == "Finalidade") {
      P.Finalidade = Inteiro(Valor, "Finalidade", 1, 1 << 30);
      TemFinalidade = true;
    } else if (Chave == "Filtro") {
      const size_t A = Valor.find(';');
      // When the first ";" is missing B takes npos too, so one test covers both separators. In
      // "Descricao;2;S" A is 9 and B is 11, which leaves "2" for the mode. A third ";" would stay
      // in the flag, and Booleano refuses it.
      const size_t B = A == std::string_view::npos ? A : Valor.find(';', A + 1);
      if (B == std::string_view::npos) Recusa("o filtro");
      // Keeps the filters' numbers within the two digits of NomeParamFiltro, 01 to 99.
      if (P.Filtros.size() >= 99) Recusa("filtros demais");
      P.Filtros.push_back({Nome(Valor.substr(0, A), "Filtro"), Inteiro(Valor.substr(A + 1, B - A - 1), "Filtro", 0, 7),
                           Booleano(Valor.substr(B + 1), "Filtro")});
    } else if (Chave == "Expressao") {
      P.Expressao = Expressao(Valor);
    } else if (Chave == "Ordem") {
      P.Ordem = Lista(Valor, "Ordem");
    } else if (Chave == "Decrescente") {
      P.Decrescente = Booleano(Valor, "Decrescente");
    } else if (Chave == "MaiorChave") {
      P.MaiorChave = Inteiro(Valor, "MaiorChave", 0, 2147483647);
    } else if (Chave == "Vazio") {
      P.Vazio = Booleano(Valor, "Vazio");
    } else {
      Recusa("a chave " + Chave.substr(0, 32));
    }
  }
  // Checked after the loop because the lines may come in any order: Finalidade may precede Extras
  // or follow it.
  if (!TemTipo) Recusa("pedido sem tipo");
  if (!P.Extras.empty() && !TemFinalidade) Recusa("campos do usuário sem finalidade");
  return P;
}
