/*
 * Writes a lookup request as lines of key=value and parses it back. The coder leaves out optional
 * lines that are empty and does not check names; the decoder takes the lines in any order, checks
 * each name with NomeLookupValido and throws EPedidoLookup on an unknown key or on one that
 * already has its value. EhPedidoLookup tells such a text by its first line, so the coder must
 * keep writing that one first.
 */
#include "platform/data/PedidoLookup.h"

#include <sstream>
#include <utility>

namespace {

constexpr std::string_view CabecalhoPedidoLookup = "lookup=";

// Serves both directions. A mode without a row here would be coded as an empty text, which the
// decoder refuses.
constexpr std::pair<TModoLookup, const char*> Modos[] = {
    {TModoLookup::Nenhum, "nenhum"}, {TModoLookup::Todos, "todos"}, {TModoLookup::Filtro, "filtro"},
    {TModoLookup::Chave, "chave"},   {TModoLookup::Texto, "texto"}, {TModoLookup::Primeiro, "primeiro"},
    {TModoLookup::Ultimo, "ultimo"}};

std::string Nome(const std::string& Valor) {
  if (!NomeLookupValido(Valor)) throw EPedidoLookup("Nome inválido no pedido de lookup: \"" + Valor + "\".");
  return Valor;
}

// An empty item in the middle is kept and later refused as a name, but one trailing ";" adds
// nothing: "A;B;" gives two items.
std::vector<std::string> Lista(const std::string& Valor) {
  std::vector<std::string> Itens;
  if (Valor.empty()) return Itens;
  std::istringstream S(Valor);
  for (std::string Item; std::getline(S, Item, ';');) Itens.push_back(Item);
  return Itens;
}

}  // namespace

std::string MensagemLookupSemDireito(const std::string& Nome) { return "Acesso negado ao lookup " + Nome + "."; }

// The allowed characters exclude "=", ";", ":" and line breaks, so a valid name cannot disturb the
// format around it.
bool NomeLookupValido(const std::string& Nome) {
  if (Nome.empty() || Nome.size() > 63) return false;
  for (size_t I = 0; I < Nome.size(); ++I) {
    const char C = Nome[I];
    const bool Letra = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
    if (!Letra && !(I > 0 && C >= '0' && C <= '9')) return false;
  }
  return true;
}

std::string CodificaPedidoLookup(const TPedidoLookup& P) {
  std::string Modo;
  for (const auto& [M, Texto] : Modos)
    if (M == P.Modo) Modo = Texto;
  std::string R = std::string(CabecalhoPedidoLookup) + P.Nome + "\nmodo=" + Modo;
  if (!P.Coluna.empty()) R += "\ncoluna=" + P.Coluna;
  if (!P.Chave.empty()) R += "\nchave=" + P.Chave;
  if (!P.Acessos.empty()) {
    R += "\nacessos=";
    // A numeric column EMPRESA and a text column SETOR give "EMPRESA:n;SETOR:t".
    for (size_t I = 0; I < P.Acessos.size(); ++I)
      R += (I ? ";" : "") + P.Acessos[I].Coluna + (P.Acessos[I].Numerico ? ":n" : ":t");
  }
  if (!P.Colunas.empty()) {
    R += "\ncolunas=";
    for (size_t I = 0; I < P.Colunas.size(); ++I) R += (I ? ";" : "") + P.Colunas[I];
  }
  if (!P.Ordem.empty()) R += "\nordem=" + P.Ordem;
  return R;
}

// Tests the prefix alone; the rest is checked on decoding.
bool EhPedidoLookup(std::string_view Texto) { return Texto.starts_with(CabecalhoPedidoLookup); }

TPedidoLookup DecodificaPedidoLookup(const std::string& Texto) {
  TPedidoLookup P;
  bool TemNome = false, TemModo = false;
  std::istringstream Linhas(Texto);
  for (std::string Linha; std::getline(Linhas, Linha);) {
    // Splits at the first "=", leaving later ones in the value. A blank line has none and is
    // refused.
    const size_t Igual = Linha.find('=');
    if (Igual == std::string::npos) throw EPedidoLookup("Pedido de lookup malformado.");
    const std::string Chave = Linha.substr(0, Igual), Valor = Linha.substr(Igual + 1);
    if (Chave == "lookup" && !TemNome) {
      P.Nome = Nome(Valor);
      TemNome = true;
    } else if (Chave == "modo" && !TemModo) {
      TemModo = true;
      bool Achou = false;
      // Nome here is the mode's text and hides the checking function of that name within the loop.
      for (const auto& [M, Nome] : Modos)
        if (Valor == Nome) {
          P.Modo = M;
          Achou = true;
        }
      if (!Achou) throw EPedidoLookup("Modo inválido no pedido de lookup: \"" + Valor + "\".");
    } else if (Chave == "coluna" && P.Coluna.empty()) {
      // Nome throws on an empty value, so a non-empty P.Coluna doubles as the mark that the key
      // was seen; a second such line falls to the last else.
      P.Coluna = Nome(Valor);
    } else if (Chave == "chave" && P.Chave.empty()) {
      P.Chave = Nome(Valor);
    } else if (Chave == "acessos" && P.Acessos.empty()) {
      for (const std::string& Item : Lista(Valor)) {
        const size_t Dois = Item.rfind(':');
        const std::string Tipo = Dois == std::string::npos ? std::string() : Item.substr(Dois + 1);
        // An item without ":" has an empty Tipo and stops here, before its name is cut out.
        if (Tipo != "n" && Tipo != "t") throw EPedidoLookup("Acesso inválido no pedido de lookup: \"" + Item + "\".");
        P.Acessos.push_back({Nome(Item.substr(0, Dois)), Tipo == "n"});
      }
    } else if (Chave == "colunas" && P.Colunas.empty()) {
      for (const std::string& Item : Lista(Valor)) P.Colunas.push_back(Nome(Item));
    } else if (Chave == "ordem" && P.Ordem.empty()) {
      P.Ordem = Nome(Valor);
    } else {
      throw EPedidoLookup("Pedido de lookup malformado.");
    }
  }
  if (!TemNome || !TemModo) throw EPedidoLookup("Pedido de lookup malformado.");
  return P;
}
